#pragma once

#include "ui/ClientConfig/CustomEventTypes.h"
#include "ui/Public/Table/UserDataInterface.h"

#include <QEvent>
#include <QMetaType>
#include <QVariant>

namespace qVantic {

// A typed event carrying integer keys with values (page types, rates, keyboard codes).
class CCustomEvent : public QEvent
{
public:
    CCustomEvent();
    explicit CCustomEvent(int type);
    CCustomEvent(const CCustomEvent& other);
    CCustomEvent& operator=(const CCustomEvent& other) = default;
    ~CCustomEvent() override = default;

    // Setting a key again replaces its value; an invalid value removes the key.
    void SetData(const QVariant& value, int key) { m_data.SetData(value, key); }
    // An unset key reads as an invalid value.
    QVariant GetData(int key) const { return m_data.GetData(key); }

private:
    CUserDataInterface m_data;
};

} // namespace qVantic

Q_DECLARE_METATYPE(qVantic::CCustomEvent)
