/*
 * Runs the dialog's reads and switches as device calls and reports their outcome by signals. Each
 * call gets the function in m_login, which yields the login when the call starts, and the lane in
 * m_pLane, which keeps calls in order. SetLoginId or FollowDevice therefore has to come before
 * ReadStates or Switch. Open stands apart: it is static, uses neither member and answers through a
 * callback.
 */
#include "ui/AlarmEvent/AlarmOutTarget.h"

#include "ui/BusinessRelated/BusyDeviceWork.h"
#include "ui/Public/Async/DeviceWriteEnd.h"
#include "ui/Public/Async/FollowLogin.h"

using Vantic::CAlarmOutputAccess;
using Vantic::CDeviceWriteGate;
using Vantic::DeviceWriteFate;

CAlarmOutTarget::CAlarmOutTarget(QObject* parent)
    : QObject(parent)
    , m_pLane(CDeviceCallLane::Create())
{
    // Registered under the name the signal's signature uses, so that Qt can copy the array when a
    // connection is queued.
    qRegisterMetaType<CAlarmOutTarget::States>("CAlarmOutTarget::States");
}

CAlarmOutTarget::~CAlarmOutTarget() = default;

void CAlarmOutTarget::SetLoginId(int loginId)
{
    m_login = [loginId] { return loginId; };
}

void CAlarmOutTarget::FollowDevice(const Vantic::CHandle<Vantic::CDevice>& hDevice, int opened)
{
    // Login and lane are replaced together. Calls started earlier were given the former lane, so
    // their order against later ones is not kept.
    m_login = CurrentLoginOf(hDevice, opened);
    m_pLane = CDeviceCallLane::OfDevice(hDevice.Lock());
}

void CAlarmOutTarget::ReadStates()
{
    RunDeviceCall(this,
                  [](const CDeviceCallToken& call) {
                      return CAlarmOutputAccess::Read(call.Login()).states;
                  })
        .LoginFrom(m_login)
        .Lane(m_pLane)
        .OnResult([this](const States& states) { emit SignalStatesRead(states); })
        .Start();
}

void CAlarmOutTarget::Switch(int output, bool open)
{
    RunDeviceCall(this,
                  [output, open](const CDeviceCallToken& call) {
                      // The fate is read right after the switch, inside the same call, so that it
                      // belongs to this switch and not to a later write.
                      CAlarmOutputAccess::Switch(call.Login(), output, open);
                      return CDeviceWriteGate::LastFate();
                  })
        .LoginFrom(m_login)
        .Lane(m_pLane)
        .OnResult([this, output, open](DeviceWriteFate fate) {
            // The empty text makes the dialog word a refusal itself.
            emit SignalSwitched(output, open, fate, QString());
        })
        .OnEnd([this, output, open](DeviceCallEnd end, const CDeviceCallToken& call) {
            // The call ended without handing over a result, yet the write may have got through;
            // the fate is taken from the call itself. If it shows that the device answered or
            // refused, no text about the ended wait goes along; otherwise the text says how the
            // call ended.
            const DeviceWriteFate fate = CDeviceWriteEnd::ActionFate(call);
            const bool answered = fate == DeviceWriteFate::Answered
                                  || fate == DeviceWriteFate::Refused;
            emit SignalSwitched(output, open, fate,
                                answered ? QString() : CDeviceWriteEnd::ActionText(
                                                           end, call, QString(), QString()));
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
            // Runs off the GUI thread, so it touches only its own copy of the handle and this
            // local result. Without a login nothing is read, and the receiver gets a negative
            // userId with default outputs.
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
            // The same callback serves success and failure, so the caller needs to test only
            // userId.
            if (then)
                then(-1, CAlarmOutputAccess::Outputs());
        })
        .Start();
}
