#include "ui/BusinessRelated/OperationLog.h"

#include "ui/ClientConfig/TextTable.h"
#include "ui/Public/Context/UiContext.h"

#include "module/InfoMgr/LocalLogMgr/LocalLogCmd.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/Public/HandleException.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QCoreApplication>
#include <QDateTime>

using namespace Vantic;

namespace {

const TextRow kCameraTexts[] = {
    {OPLOG_START_PREVIEW, QT_TRANSLATE_NOOP("OperationLog", "Start Preview")},
    {OPLOG_STOP_PREVIEW, QT_TRANSLATE_NOOP("OperationLog", "Stop Preview")},
    {OPLOG_PREVIEW_SNAPSHOT, QT_TRANSLATE_NOOP("OperationLog", "Preview Snapshot")},
    {OPLOG_START_PREVIEW_RECORD, QT_TRANSLATE_NOOP("OperationLog", "Start Preview Record")},
    {OPLOG_STOP_PREVIEW_RECORD, QT_TRANSLATE_NOOP("OperationLog", "Stop Preview Record")},
    {OPLOG_PTZ, QT_TRANSLATE_NOOP("OperationLog", "PTZ Control")},
    {OPLOG_START_VOICE_TALK, QT_TRANSLATE_NOOP("OperationLog", "Start Voice Talk")},
    {OPLOG_STOP_VOICE_TALK, QT_TRANSLATE_NOOP("OperationLog", "Stop Voice Talk")},
    {OPLOG_SYNC_TIME, QT_TRANSLATE_NOOP("OperationLog", "Synchronize Time")},
    {OPLOG_START_REMOTE_PLAYBACK, QT_TRANSLATE_NOOP("OperationLog", "Start Remote Playback")},
    {OPLOG_STOP_REMOTE_PLAYBACK, QT_TRANSLATE_NOOP("OperationLog", "Stop Remote Playback")},
    {OPLOG_START_PLAYBACK, QT_TRANSLATE_NOOP("OperationLog", "Start Playback")},
    {OPLOG_STOP_PLAYBACK, QT_TRANSLATE_NOOP("OperationLog", "Stop Playback")},
    {OPLOG_START_PLAYBACK_DOWNLOAD, QT_TRANSLATE_NOOP("OperationLog", "Start Playback Download")},
    {OPLOG_STOP_PLAYBACK_DOWNLOAD, QT_TRANSLATE_NOOP("OperationLog", "Stop Playback Download")},
    {OPLOG_PLAYBACK_SNAPSHOT, QT_TRANSLATE_NOOP("OperationLog", "Playback Snapshot")},
};

const TextRow kMapTexts[] = {
    {OPLOG_ADD_MAP, QT_TRANSLATE_NOOP("OperationLog", "Add Map")},
    {OPLOG_MODIFY_MAP, QT_TRANSLATE_NOOP("OperationLog", "Modify Map")},
    {OPLOG_REMOVE_MAP, QT_TRANSLATE_NOOP("OperationLog", "Remove Map")},
    {OPLOG_ADD_HOTSPOT, QT_TRANSLATE_NOOP("OperationLog", "Add hotspot")},
    {OPLOG_MODIFY_HOTSPOT, QT_TRANSLATE_NOOP("OperationLog", "Modify hotspot")},
    {OPLOG_REMOVE_HOTSPOT, QT_TRANSLATE_NOOP("OperationLog", "Remove hotspot")},
    {OPLOG_ADD_HOTZONE, QT_TRANSLATE_NOOP("OperationLog", "Add HotZone")},
    {OPLOG_MODIFY_HOTZONE, QT_TRANSLATE_NOOP("OperationLog", "Modify HotZone")},
    {OPLOG_REMOVE_HOTZONE, QT_TRANSLATE_NOOP("OperationLog", "Remove HotZone")},
};

template <size_t N>
const char* FindText(const TextRow (&texts)[N], int code)
{
    const char* pText = FindRowText(texts, code);
    return pText != nullptr ? pText : "";
}

void Insert(CUiContext& context, int groupLSH, int streamLSH, int code, const char* text,
            int userLsh)
{
    const QString content = *text != '\0' ? QCoreApplication::translate("OperationLog", text)
                                          : QString();
    context.Module<CLocalLogMgr>()->InsertOperationLog(
        -1, groupLSH, streamLSH, QDateTime::currentSecsSinceEpoch(), code,
        ToStdString(content), userLsh, false, -1, false, -1);
}

void Insert(CUiContext& context, int groupLSH, int streamLSH, int code, const char* text)
{
    Insert(context, groupLSH, streamLSH, code, text, GetCurrentUserLSH(context));
}

// The entry of a camera; false when nothing was written (an empty handle, or a
// camera that vanished while its record was read).
bool InsertForStream(CUiContext& context, const CHandle<CStream>& hStream, int code,
                     const char* text, int userLsh)
{
    const std::shared_ptr<CStream> pStream = hStream.Lock();
    if (pStream == nullptr)
        return false;
    const tagStreamData stream = pStream->GetStreamInfo();
    Insert(context, stream.GroupLSH, stream.LSH, code, text, userLsh);
    return true;
}

bool InsertForStream(CUiContext& context, const CHandle<CStream>& hStream, int code, const char* text)
{
    return InsertForStream(context, hStream, code, text, GetCurrentUserLSH(context));
}

} // namespace

int GetCurrentUserLSH(CUiContext& context)
{
    USER_DATA user;
    if (!context.Module<CUserMgr>()->GetCurrentUser(user))
        return -1;
    return user.LSH;
}

bool WriteCameraOperationLog(CUiContext& context, int code, const CHandle<CStream>& hStream)
{
    return InsertForStream(context, hStream, code, FindText(kCameraTexts, code));
}

bool WriteCameraOperationLog(CUiContext& context, int code, const CHandle<CStream>& hStream,
                             int userLsh)
{
    return InsertForStream(context, hStream, code, FindText(kCameraTexts, code), userLsh);
}

bool WriteCameraOperationLog(CUiContext& context, int code, int groupKey, int streamKey)
{
    if (streamKey < 0)
        return false;
    Insert(context, groupKey, streamKey, code, FindText(kCameraTexts, code));
    return true;
}

bool WriteHotspotOperationLog(CUiContext& context, int code, const CHandle<CStream>& hStream)
{
    return InsertForStream(context, hStream, code, FindText(kMapTexts, code));
}

bool WriteMapOperationLog(CUiContext& context, int code, const CHandle<CGroup>& hGroup)
{
    const std::shared_ptr<CGroup> pGroup = hGroup.Lock();
    if (pGroup == nullptr)
        return false;
    Insert(context, pGroup->GetGroupInfo()->LSH, -1, code, FindText(kMapTexts, code));
    return true;
}

bool WritePTZOperationLog(CUiContext& context, const CHandle<CStream>& hStream, int command, bool start)
{
    if (hStream.Empty())
        return false;
    const char* text = nullptr;
    if (command == PTZ_COMMAND_AUTO_PAN) {
        text = start ? QT_TRANSLATE_NOOP("OperationLog", "Start auto turn")
                     : QT_TRANSLATE_NOOP("OperationLog", "Stop auto turn");
    } else if (start) {
        text = QT_TRANSLATE_NOOP("OperationLog", "PTZ Control");
    } else {
        // A move is logged once, when it starts.
        return false;
    }
    return InsertForStream(context, hStream, OPLOG_PTZ, text);
}

bool WritePTZPresetLog(CUiContext& context, const CHandle<CStream>& hStream, int)
{
    return InsertForStream(context, hStream, OPLOG_PTZ,
                           QT_TRANSLATE_NOOP("OperationLog", "PTZ Preset Operation"));
}

bool WritePTZTrackLog(CUiContext& context, const CHandle<CStream>& hStream, int)
{
    return InsertForStream(context, hStream, OPLOG_PTZ,
                           QT_TRANSLATE_NOOP("OperationLog", "PTZ Track Operation"));
}

bool WritePTZCruiseLog(CUiContext& context, const CHandle<CStream>& hStream, int)
{
    return InsertForStream(context, hStream, OPLOG_PTZ,
                           QT_TRANSLATE_NOOP("OperationLog", "PTZ Cruise Operation"));
}
