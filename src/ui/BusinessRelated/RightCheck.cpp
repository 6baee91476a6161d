#include "ui/BusinessRelated/RightCheck.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/ClientConfig/TextTable.h"

#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/Public/HandleException.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QCoreApplication>
#include <QString>

#include <vector>

using namespace Vantic;

namespace {

const TextRow kCameraRightMessages[] = {
    {PERMISSION_PREVIEW, QT_TRANSLATE_NOOP("RightCheck", "No preview privilege.")},
    {PERMISSION_PTZ, QT_TRANSLATE_NOOP("RightCheck", "No PTZ control privilege.")},
    {PERMISSION_SNAPSHOT, QT_TRANSLATE_NOOP("RightCheck", "No snapshot privilege.")},
    {PERMISSION_RECORD, QT_TRANSLATE_NOOP("RightCheck", "No record privilege.")},
    {PERMISSION_CAMERA_CONFIG, QT_TRANSLATE_NOOP("RightCheck", "No camera configure privilege.")},
    {PERMISSION_PLAYBACK, QT_TRANSLATE_NOOP("RightCheck", "No remote playback privilege.")},
    {PERMISSION_DOWNLOAD, QT_TRANSLATE_NOOP("RightCheck", "No remote download privilege.")},
    {PERMISSION_REMOTE_RECORD,
     QT_TRANSLATE_NOOP("RightCheck", "No playback video file privilege.")},
    {PERMISSION_VOICE_TALK, QT_TRANSLATE_NOOP("RightCheck", "No voice talk privilege.")},
    {PERMISSION_SYNC_TIME, QT_TRANSLATE_NOOP("RightCheck", "No synchronize time privilege.")},
    {PERMISSION_BACKUP_SNAPSHOT,
     QT_TRANSLATE_NOOP("RightCheck", "No local snapshot file backup privilege.")},
    {PERMISSION_BACKUP_RECORD,
     QT_TRANSLATE_NOOP("RightCheck", "No local record file backup privilege.")},
    {PERMISSION_BROADCAST, QT_TRANSLATE_NOOP("RightCheck", "No audio broadcast privilege.")},
};

QString Translate(const char* text)
{
    return QCoreApplication::translate("RightCheck", text);
}

void Report(CUiContext& context, const QString& text, QWidget* parent)
{
    if (CBusinessInterfaceMgr* pMgr = context.Business())
        pMgr->ShowEventInformation(text, parent, false);
}

bool UserHolds(CUiContext& context, int rightId, int target)
{
    return context.Module<CUserMgr>()->HasPermission(rightId, target);
}

} // namespace

QString GetCameraRightMessage(int rightId)
{
    const char* pText = FindRowText(kCameraRightMessages, rightId);
    return pText != nullptr ? Translate(pText) : QString();
}

bool CheckCameraRight(CUiContext& context, int rightId, const CHandle<CStream>& hStream, QWidget* parent,
                      int notifyMode)
{
    const std::shared_ptr<CStream> pStream = hStream.Lock();
    if (pStream == nullptr)
        return false;
    const tagStreamData stream = pStream->GetStreamInfo();
    if (UserHolds(context, rightId, stream.LSH))
        return true;
    if (notifyMode == RIGHT_NOTIFY) {
        const QString message = GetCameraRightMessage(rightId);
        Report(context, CharArrayToQString(stream.Name) + ' ' + message, parent);
    }
    return false;
}

bool HasCameraRight(CUiContext& context, int rightId, const CHandle<CStream>& hStream)
{
    return CheckCameraRight(context, rightId, hStream, nullptr, 0);
}

bool CheckUserRight(CUiContext& context, int rightId, QWidget* parent)
{
    if (UserHolds(context, rightId, -1))
        return true;
    if (rightId == PERMISSION_EMAP_CONFIG)
        Report(context, Translate(QT_TRANSLATE_NOOP("RightCheck", "No Emap config privilege.")), parent);
    return false;
}

bool HasUserRight(CUiContext& context, int rightId)
{
    return UserHolds(context, rightId, -1);
}

bool CheckGroupPreviewRight(CUiContext& context, const CHandle<CGroup>& hGroup, QWidget* parent)
{
    const std::shared_ptr<CGroup> pGroup = hGroup.Lock();
    if (pGroup == nullptr)
        return false;
    std::vector<CHandle<CStream>> streams;
    pGroup->GetStreams(streams);
    for (const CHandle<CStream>& hStream : streams) {
        // A camera gone meanwhile refuses the group without a report.
        const std::shared_ptr<CStream> pStream = hStream.Lock();
        if (pStream == nullptr)
            return false;
        if (!UserHolds(context, PERMISSION_PREVIEW, pStream->GetStreamInfo().LSH)) {
            Report(context, Translate(QT_TRANSLATE_NOOP(
                       "RightCheck", "Some camera don't have preview privilege.")),
                   parent);
            return false;
        }
    }
    return true;
}

bool CheckStreamPreviewRight(CUiContext& context, const CHandle<CStream>& hStream, QWidget* parent)
{
    const std::shared_ptr<CStream> pStream = hStream.Lock();
    if (pStream == nullptr)
        return false;
    if (UserHolds(context, PERMISSION_PREVIEW, pStream->GetStreamInfo().LSH))
        return true;
    Report(context, Translate(QT_TRANSLATE_NOOP("RightCheck", "Camera don't have preview privilege.")),
           parent);
    return false;
}
