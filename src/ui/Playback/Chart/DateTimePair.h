#pragma once

#include <QDateTime>
#include <QMap>
#include <QVariant>

// A time-line section: begin and end with values by role (132 section type, 133 brush,
// Qt::UserRole tag name).
class CDateTimePair
{
public:
    static constexpr int TypeRole = 132;
    static constexpr int BrushRole = 133;

    CDateTimePair() = default;
    CDateTimePair(const QDateTime& begin, const QDateTime& end) : m_begin(begin), m_end(end) {}

    QDateTime GetBegin() const { return m_begin; }
    QDateTime GetEnd() const { return m_end; }
    // An invalid value removes the role.
    void SetData(const QVariant& value, int role)
    {
        if (value.isValid())
            m_data.insert(role, value);
        else
            m_data.remove(role);
    }
    QVariant GetData(int role) const { return m_data.value(role); }

private:
    QDateTime m_begin;
    QDateTime m_end;
    QMap<int, QVariant> m_data;
};
