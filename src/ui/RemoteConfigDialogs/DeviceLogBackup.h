#pragma once

#include "ui/RemoteConfigDialogs/BackupDialogBase.h"

#include <memory>

namespace Ui {
class CDeviceLogBackup;
}

// Has the device copy the log kept on the checked hard disks onto one of its backup disks.
class CDeviceLogBackup : public CBackupDialogBase
{
    Q_OBJECT
public:
    CDeviceLogBackup(CUiContext& context, QWidget* parent);
    ~CDeviceLogBackup() override;

    // request: from CBackupAccess::LogRequest.
    void SetLogBackupParam(int userID, const std::vector<std::uint8_t>& request);
    void InitDiskList();

    Ui::CDeviceLogBackup& Form() { return *m_pForm; }

public slots:
    void OnClose();
    void OnStartBackup();
    void OnStopBackup();
    void OnBackupOnTimer();
    void OnDiskChange(int index);
    void OnSlotSettings();

protected:
    QString DiskText(const Vantic::tagBackupDisk& disk) const override;
    QString FreeSpaceText(int freeMB) const override;
    void ReportNoDiskList(const QString& why) override;
    void ReportNoDiskChosen() override;
    void ReportRefusal(std::uint32_t error) override;
    void ReportUnconfirmed(const QString& text) override;
    void ReportEnd(bool complete) override;

private:
    std::unique_ptr<Ui::CDeviceLogBackup> m_pForm;
};
