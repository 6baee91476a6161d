#include "ui/LocalLog/LogSubTypeModel.h"

CLogSubTypeModel::CLogSubTypeModel(QObject* parent)
    : QStandardItemModel(parent)
{
    OnLogTypeChanged(0);
}

QString CLogSubTypeModel::GetSubTypeName(int logType, int code)
{
    switch (logType) {
    case 0:
        return GetAlarmSubTypeName(code);
    case 1:
        return GetOperationSubTypeName(code);
    case 2:
        return GetSystemSubTypeName(code);
    default:
        return QString();
    }
}

QString CLogSubTypeModel::GetAlarmSubTypeName(int code)
{
    switch (code) {
    case -1: return tr("All");
    case 0: return tr("Sensor Alarm");
    case 1: return tr("HDD Full Alarm");
    case 2: return tr("Video lost Alarm");
    case 3: return tr("Motion Detection Alarm");
    case 4: return tr("HDD unFormatted Alarm");
    case 5: return tr("HDD R/W error Alarm");
    case 6: return tr("Video tampering Alarm");
    case 7: return tr("Video Standard Mismatch Alarm");
    case 8: return tr("Illegal Access Alarm");
    case 9: return tr("Video Signal error Alarm");
    case 10: return tr("Alarm for record error Alarm");
    case 13: return tr("Input/recording resolution mismatch Alarm");
    case 801: return tr("Unknow Alarm");
    case 802: return tr("Pir Alarm");
    case 803: return tr("Wireless Alarm");
    case 804: return tr("Emergency Alarm");
    case 901: return tr("Cross armed surface Alarm");
    case 902: return tr("Enter Alarm");
    case 903: return tr("Leave Alarm");
    case 904: return tr("Intrusion Alarm");
    case 905: return tr("Loitering Alarm");
    case 906: return tr("Things take place Alarm");
    case 907: return tr("Parking Alarm");
    case 908: return tr("Rapid motion Alarm");
    case 909: return tr("People Gathering Alarm");
    default: return QString();
    }
}

QString CLogSubTypeModel::GetOperationSubTypeName(int code)
{
    switch (code) {
    case -1: return tr("All");
    case 0: return tr("Device Manage");
    case 1: return tr("Group Manage");
    case 2: return tr("Network Preview");
    case 3: return tr("PTZ");
    case 4: return tr("Voice Talk");
    case 5: return tr("Synchronization");
    case 6: return tr("Channel Parameters Settings");
    case 8: return tr("Playback");
    case 9: return tr("Preview Snapshot File");
    case 10: return tr("Local Playback");
    case 11: return tr("Local File Backup");
    case 12: return tr("Device Parameters Settings");
    case 13: return tr("Log Search");
    case 14: return tr("Log Backup");
    case 15: return tr("EMap Manage");
    case 16: return tr("Send Email");
    case 18: return tr("Local Parameters Settings");
    case 19: return tr("User Manage");
    case 20: return tr("Broadcast");
    case 21: return tr("Device Setalarm");
    default: return QString();
    }
}

QString CLogSubTypeModel::GetSystemSubTypeName(int code)
{
    switch (code) {
    case -1: return tr("All");
    case 0: return tr("User Login");
    case 1: return tr("User Logout");
    case 2: return tr("Lock");
    case 3: return tr("UnLock");
    default: return QString();
    }
}

void CLogSubTypeModel::OnLogTypeChanged(int logType)
{
    removeRows(0, rowCount());
    const auto append = [this, logType](int code) {
        const QString name = GetSubTypeName(logType, code);
        if (name.isEmpty())
            return;
        auto* pItem = new QStandardItem(name);
        pItem->setToolTip(name);
        pItem->setData(code, CodeRole);
        pItem->setEditable(false);
        appendRow(pItem);
    };
    // 801 to 804 have names but are never listed.
    for (int code = -1; code <= 21; ++code)
        append(code);
    for (int code = 901; code <= 909; ++code)
        append(code);
}
