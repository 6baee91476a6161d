#include "ui/RemoteConfigDialogs/RemoteControlEdit.h"

#include "module/InfoMgr/CapabilitySet/RemoteControlAccess.h"

#include <QCoreApplication>

using Vantic::CRemoteControlAccess;

bool CRemoteControlEdit::ArmRequest(std::uint32_t command, int delayData, const QString& delayText,
                                    Request* request)
{
    int delay = delayData;
    if (command == CRemoteControlAccess::Arm && delay == -1) {
        if (delayText.isEmpty())
            return false;
        delay = delayText.toInt();
    }
    request->command = command;
    request->value = command == CRemoteControlAccess::Arm ? delay : 0;
    return true;
}

int CRemoteControlEdit::Send(int userID, const Request& request)
{
    if (userID < 0)
        return -1;
    switch (request.command) {
    case CRemoteControlAccess::Arm:
    case CRemoteControlAccess::Disarm:
        return CRemoteControlAccess::ArmOrDisarm(userID, request.command, request.value);
    case CRemoteControlAccess::StudyRemote:
        return CRemoteControlAccess::StudyRemoteControl(userID);
    case CRemoteControlAccess::StudyDoorDetector:
        return CRemoteControlAccess::StudyDetector(userID, request.value);
    default:
        return -1;
    }
}

QString CRemoteControlEdit::SuccessText(std::uint32_t command)
{
    switch (command) {
    case CRemoteControlAccess::Arm:
        return QCoreApplication::translate("CRemoteControlSet", "Remote control arm successful.");
    case CRemoteControlAccess::Disarm:
        return QCoreApplication::translate("CRemoteControlSet", "Remote control disarm successful.");
    case CRemoteControlAccess::StudyRemote:
        return QCoreApplication::translate("CRemoteControlSet", "Remote control study successful.");
    default:
        return QCoreApplication::translate("CRemoteControlSet",
                                           "Wireless magnetic door detector study successful.");
    }
}

QString CRemoteControlEdit::FailureText(std::uint32_t command)
{
    switch (command) {
    case CRemoteControlAccess::Arm:
        return QCoreApplication::translate("CRemoteControlSet", "Remote control arm failed!");
    case CRemoteControlAccess::Disarm:
        return QCoreApplication::translate("CRemoteControlSet", "Remote control disarm failed!");
    case CRemoteControlAccess::StudyRemote:
        return QCoreApplication::translate("CRemoteControlSet", "Remote control study failed!");
    default:
        return QCoreApplication::translate("CRemoteControlSet",
                                           "Wireless magnetic door detector study failed!");
    }
}
