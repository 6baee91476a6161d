#include "ui/RemoteConfigDialogs/BackupEdit.h"

#include <QCoreApplication>

#include <algorithm>

CBackupEdit::Poll CBackupEdit::Classify(std::uint32_t state)
{
    if (state < 100)
        return Poll::Percent;
    if (state == 100)
        return Poll::Complete;
    if (state == 101 || state == 400 || state >= 500)
        return Poll::Abnormal;
    return Poll::Unchanged;
}

QString CBackupEdit::RequiredText(bool files, std::int64_t required)
{
    const QString head = QCoreApplication::translate("CRemoteBackup", "Space required for backup:");
    if (files)
        return head + QString::number(required) + QStringLiteral("MB");
    const float megabytes = std::max(0.01f, float(std::uint64_t(required)) / 1024.0f);
    return head + QString::number(double(megabytes), 'f', 2) + QStringLiteral("MB");
}

std::int64_t CBackupEdit::RequiredMB(bool files, std::int64_t required)
{
    return files ? required : std::int64_t(std::uint64_t(required) / 1024);
}

CBackupEdit::Refusal CBackupEdit::FileStartRefusal(std::uint32_t error)
{
    switch (error) {
    case 23:
        return {QCoreApplication::translate("CRemoteBackup", "Device doesn't support this function."),
                false, {}};
    case 59:
        return {QCoreApplication::translate("CRemoteBackup",
                                            "No enough space, operation cannot continue."),
                true, {}};
    case 60:
        return {QCoreApplication::translate("CRemoteBackup", "Cannot find the disk."), true, {}};
    case 90:
        return {QCoreApplication::translate("CRemoteBackup", "File backup in progress."), false, {}};
    default:
        return {QCoreApplication::translate("CRemoteBackup", "Failed to backup files!"), true, {}};
    }
}

CBackupEdit::Refusal CBackupEdit::LogStartRefusal(std::uint32_t error)
{
    switch (error) {
    case 503:
        return {QCoreApplication::translate("CDeviceLogBackup",
                                            "No enough space, operation cannot continue."),
                false, QCoreApplication::translate("CDeviceLogBackup", "Warning")};
    case 506:
        return {QCoreApplication::translate("CDeviceLogBackup", "Backup device not exist"), false,
                QCoreApplication::translate("CDeviceLogBackup", "Warning")};
    case 510:
        return {QCoreApplication::translate("CDeviceLogBackup", "Device do not have log"), false,
                QCoreApplication::translate("CDeviceLogBackup", "Information")};
    default:
        return {QCoreApplication::translate("CDeviceLogBackup", "Failed to backup files!"), false,
                QCoreApplication::translate("CDeviceLogBackup", "Error")};
    }
}
