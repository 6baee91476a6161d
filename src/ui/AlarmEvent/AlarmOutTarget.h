// The alarm-output dialog's talk with the device: which outputs exist and whether each
// is open, and switching one. The device answers on the device-call pool; the answers
// reach the dialog on the GUI thread, and only while this object lives. Switches run one
// after another, in the order they were asked for. The dialog only shows them.
#pragma once

#include "ui/Public/Async/DeviceCall.h"

#include "module/InfoMgr/CapabilitySet/AlarmOutputAccess.h"
#include "module/InfoMgr/DeviceMgr/Device.h"
#include "module/Public/Handle.h"

#include <QObject>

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

    void SetLoginId(int loginId) { m_nLoginId = loginId; }
    int LoginId() const { return m_nLoginId; }

    // Reads the output states: SignalStatesRead (all closed when the read failed).
    void ReadStates();
    // Opens or closes one output (0-31 analog, 32-95 IP): SignalSwitched.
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
    void SignalSwitched(int output, bool open, bool switched);

private:
    int m_nLoginId = -1;
    std::shared_ptr<CDeviceCallLane> m_pLane; // owned (shared with the calls in flight)
};
