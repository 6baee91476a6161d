#include "ui/AlarmEvent/AlarmOutTarget.h"

#include "ui/BusinessRelated/BusyDeviceWork.h"

using Vantic::CAlarmOutputAccess;

CAlarmOutTarget::CAlarmOutTarget(QObject* parent)
    : QObject(parent)
    , m_pLane(CDeviceCallLane::Create())
{
    qRegisterMetaType<CAlarmOutTarget::States>("CAlarmOutTarget::States");
}

CAlarmOutTarget::~CAlarmOutTarget() = default;

void CAlarmOutTarget::ReadStates()
{
    RunDeviceCall(this,
                  [loginId = m_nLoginId] { return CAlarmOutputAccess::Read(loginId).states; })
        .Lane(m_pLane)
        .OnResult([this](const States& states) { emit SignalStatesRead(states); })
        .Start();
}

void CAlarmOutTarget::Switch(int output, bool open)
{
    RunDeviceCall(this,
                  [loginId = m_nLoginId, output, open] {
                      return CAlarmOutputAccess::Switch(loginId, output, open);
                  })
        .Lane(m_pLane)
        .OnResult([this, output, open](bool switched) {
            emit SignalSwitched(output, open, switched);
        })
        .Start();
}

int CAlarmOutTarget::PendingSwitches() const
{
    return m_pLane->Pending();
}

void CAlarmOutTarget::Open(
    QObject* receiver, const Vantic::CHandle<Vantic::CDevice>& hDevice,
    std::function<void(int userId, const CAlarmOutputAccess::Outputs&)> then,
    QWidget* busyParent)
{
    struct Opened
    {
        int userId = -1;
        CAlarmOutputAccess::Outputs outputs;
    };
    RunBehindBusyDialog(
        receiver,
        [hDevice] {
            Opened opened;
            opened.userId = LoginHandleNow(hDevice);
            if (opened.userId >= 0)
                opened.outputs = CAlarmOutputAccess::Read(opened.userId);
            return opened;
        },
        busyParent)
        .OnResult([then](const Opened& opened) {
            if (then)
                then(opened.userId, opened.outputs);
        })
        // A wait that ended without an answer reads as a failed login.
        .OnEnd([then](DeviceCallEnd) {
            if (then)
                then(-1, CAlarmOutputAccess::Outputs());
        })
        .Start();
}
