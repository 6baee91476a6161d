#pragma once

#include "ui/RemoteConfigDialogs/BackupDialogBase.h"

#include <memory>

namespace Ui {
class RemoteBackup;
}

// Has the device copy the checked record files or pictures onto one of its backup disks.
class CRemoteBackup : public CBackupDialogBase
{
    Q_OBJECT
public:
    CRemoteBackup(CUiContext& context, QWidget* parent);
    ~CRemoteBackup() override;

    // request: from CBackupAccess::FileRequest; requiredMB: what the files need.
    void SetFileBackupParam(int userID, std::int32_t requiredMB, const std::vector<std::uint8_t>& request);
    void SetBackupMode(bool files);

    Ui::RemoteBackup& Form() { return *m_pForm; }

public slots:
    void OnClose();
    void OnGetDiskInfo();
    void OnStartBackup();
    void OnStopBackup();
    void BackupOnTimer();
    void DiskChange(int index);
    void SlotSettings();

protected:
    QString DiskText(const Vantic::tagBackupDisk& disk) const override;
    void DiskAdded(int index) override;
    QString FreeSpaceText(int freeMB) const override;
    void ReportNoDiskList(const QString& why) override;
    void ReportNoDiskChosen() override;
    bool ConfirmSpace(int freeMB) override;
    void PrepareRequest() override;
    void ReportRefusal(std::uint32_t error) override;
    void ReportUnconfirmed(const QString& text) override;
    void ReportEnd(bool complete) override;

private:
    std::unique_ptr<Ui::RemoteBackup> m_pForm;
    std::int64_t m_required = -1; // MB for files, KB for pictures
    bool m_files = true;
};
