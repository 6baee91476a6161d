#pragma once

#include "ui/Public/Table/UserDataInterface.h"

#include <QDateTime>
#include <QVariant>

// One section of a time line: its start, its end and what it shows (role 132 the section's
// record kind, role 133 its brush).
class CDateTimePair
{
public:
    static constexpr int kRecordKindRole = 132;
    static constexpr int kBrushRole = 133;

    CDateTimePair() = default;
    CDateTimePair(const QDateTime& start, const QDateTime& end) : m_start(start), m_end(end) {}

    const QDateTime& GetStart() const { return m_start; }
    const QDateTime& GetEnd() const { return m_end; }
    void SetStart(const QDateTime& start) { m_start = start; }
    void SetEnd(const QDateTime& end) { m_end = end; }
    // An invalid value removes the role.
    void SetData(const QVariant& value, int role) { m_attributes.SetData(value, role); }
    QVariant GetData(int role) const { return m_attributes.GetData(role); }

private:
    QDateTime m_start;
    QDateTime m_end;
    CUserDataInterface m_attributes;
};
Q_DECLARE_METATYPE(CDateTimePair)
