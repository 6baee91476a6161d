#pragma once

#include <QEvent>

namespace Vantic {
class CAlarmInfo;
}

// An alarm start (1000) or end (1001) on its way to the GUI thread; owns a
// clone of the alarm and gives it back to its pool when it goes.
class CAlarmInfoEvent : public QEvent
{
public:
    enum { AlarmStart = 1000, AlarmEnd = 1001 };

    // Takes ownership of the clone.
    CAlarmInfoEvent(Vantic::CAlarmInfo* pClone, bool isStart);
    ~CAlarmInfoEvent() override;
    CAlarmInfoEvent(const CAlarmInfoEvent&) = delete;
    CAlarmInfoEvent& operator=(const CAlarmInfoEvent&) = delete;

    const Vantic::CAlarmInfo* GetAlarmInfo() const { return m_pAlarmInfo; }
    bool IsStart() const { return type() == static_cast<QEvent::Type>(AlarmStart); }

private:
    Vantic::CAlarmInfo* m_pAlarmInfo = nullptr; // owned
};
