#pragma once

#include "ui/Public/BaseDialog.h"
#include "ui/RemoteConfigDialogs/BackupEdit.h"

#include "module/InfoMgr/CapabilitySet/BackupAccess.h"

#include <functional>
#include <vector>

class CUiContext;
class QComboBox;
class QLabel;
class QProgressBar;
class QTimer;

// What the two backup dialogs share: the device's backup disks in a list, a start that
// first reads the chosen disk's free space again, a poll every second until the copy ends,
// and a stop. Every device call goes through the runner. A copy still running when the
// dialog goes is stopped on the device.
class CBackupDialogBase : public CBaseDialog
{
    Q_OBJECT
public:
    ~CBackupDialogBase() override;

    bool IsRunning() const { return m_running; }
    // A device call of the dialog is on its way.
    bool IsWaiting() const { return m_waiting > 0; }
    const std::vector<std::uint8_t>& Request() const { return m_request; }

protected:
    using Kind = Vantic::CBackupAccess::Kind;
    struct Controls {
        QComboBox* disks = nullptr;
        QLabel* freeSpace = nullptr;
        QProgressBar* bar = nullptr;
        std::vector<QWidget*> idleOnly; // enabled only while no copy runs
    };

    CBackupDialogBase(CUiContext& context, QWidget* parent, Kind kind);
    void SetControls(const Controls& controls) { m_controls = controls; }

    void Reset();
    void LoadDiskList();
    void ChangeDisk();
    void StartBackup();
    void StopBackup();
    void PollBackup();
    void CloseWhenIdle();

    // How each dialog names and tells things.
    virtual QString DiskText(const Vantic::tagBackupDisk& disk) const = 0;
    virtual void DiskAdded(int) {}
    virtual QString FreeSpaceText(int freeMB) const = 0;
    // why: how the device's wait ended without an answer, or empty.
    virtual void ReportNoDiskList(const QString& why) = 0;
    virtual void ReportNoDiskChosen() = 0;
    virtual bool ConfirmSpace(int) { return true; }
    virtual void PrepareRequest() {}
    virtual void ReportRefusal(std::uint32_t error) = 0;
    // A start whose wait ended: text says whether it left (and may still run) or not.
    virtual void ReportUnconfirmed(const QString& text) = 0;
    // text, followed by why when there is one.
    static QString WithWhy(const QString& text, const QString& why);
    virtual void ReportEnd(bool complete) = 0;

    CUiContext& m_context; // not owned
    int m_userID = -1;
    Kind m_kind;
    std::vector<std::uint8_t> m_request;

private:
    // Reads the list again; done(true) when the chosen disk is still there with its space.
    void RefreshFreeSpace(std::function<void(bool)> done);
    void Begin();
    void End(bool complete);
    void SetIdle(bool idle);
    void StopOnDevice(int handle);

    Controls m_controls;
    std::vector<Vantic::tagBackupDisk> m_disks;
    bool m_running = false;
    int m_handle = -1;
    QTimer* m_pTimer = nullptr; // owned (child)
    int m_freeMB = 0;
    int m_waiting = 0;
    bool m_polling = false;
};
