// The alarm-output dialog's talk with the device: which outputs exist and whether each
// is open, and switching one. The device answers on the device-call pool; the answers
// reach the dialog on the GUI thread, and only while this object lives. Switches run one
// after another, in the order they were asked for. The dialog only shows them.
#pragma once

#include "ui/Public/Async/DeviceCall.h"

#include "module/InfoMgr/CapabilitySet/AlarmOutputAccess.h"
#include "module/InfoMgr/DeviceMgr/Device.h"
#include "module/Public/DeviceWriteGate.h"
#include "module/Public/Handle.h"

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QWidget;

class CAlarmOutTarget : public QObject
{
    Q_OBJECT
public:
    using States = std::array<std::uint8_t, Vantic::CAlarmOutputAccess::kMaxOutputs>;

    explicit CAlarmOutTarget(QObject* parent = nullptr);
    ~CAlarmOutTarget() override;

    // A login of its own (a device the client does not keep).
    void SetLoginId(int loginId);
    // Follows the device's login of the moment each call starts (after it logged in again,
    // the new one; opened: the login it had when the dialog opened), on the device's lane,
    // behind what other screens left with it.
    void FollowDevice(const Vantic::CHandle<Vantic::CDevice>& hDevice, int opened);

    // Reads the output states: SignalStatesRead (all closed when the read failed).
    void ReadStates();
    // Opens or closes one output (0-31 analog, 32-95 IP): SignalSwitched, with the write's
    // fate and, when the call ended before its answer came, the end's words.
    void Switch(int output, bool open);
    // Switches asked for that have not been answered yet.
    int PendingSwitches() const;

    // Logs the device in when needed and reads which outputs exist and their states,
    // behind the busy view over busyParent's window; then(userId, outputs) runs on the GUI
    // thread while receiver lives (userId below 0: the login failed, or the wait was
    // cancelled or timed out).
    static void Open(QObject* receiver, const Vantic::CHandle<Vantic::CDevice>& hDevice,
                             std::function<void(int userId,
                                                const Vantic::CAlarmOutputAccess::Outputs&)>
                                 then,
                             QWidget* busyParent = nullptr);

signals:
    void SignalStatesRead(const CAlarmOutTarget::States& states);
    void SignalSwitched(int output, bool open, Vantic::DeviceWriteFate fate,
                        const QString& endText);

private:
    std::function<int()> m_login; // asked on the worker as each call starts
    std::shared_ptr<CDeviceCallLane> m_pLane; // shared with the calls in flight (and the
                                              // device's other screens)
};
