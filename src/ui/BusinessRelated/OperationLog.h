#pragma once

#include "module/InfoMgr/GroupMgr/Group.h"
#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/Public/Handle.h"

#include <cstdint>

class CUiContext;

// Operation-log codes written by these helpers.
enum enumOperationLogCode
{
    OPLOG_START_PREVIEW = 200,
    OPLOG_STOP_PREVIEW = 201,
    OPLOG_PREVIEW_SNAPSHOT = 204,
    OPLOG_START_PREVIEW_RECORD = 205,
    OPLOG_STOP_PREVIEW_RECORD = 206,
    OPLOG_PTZ = 300,
    OPLOG_START_VOICE_TALK = 400,
    OPLOG_STOP_VOICE_TALK = 401,
    OPLOG_SYNC_TIME = 500,
    OPLOG_START_REMOTE_PLAYBACK = 800,
    OPLOG_STOP_REMOTE_PLAYBACK = 801,
    OPLOG_START_PLAYBACK = 802,
    OPLOG_STOP_PLAYBACK = 803,
    OPLOG_START_PLAYBACK_DOWNLOAD = 804,
    OPLOG_STOP_PLAYBACK_DOWNLOAD = 805,
    OPLOG_PLAYBACK_SNAPSHOT = 806,
    OPLOG_ADD_MAP = 1500,
    OPLOG_MODIFY_MAP = 1501,
    OPLOG_REMOVE_MAP = 1502,
    OPLOG_ADD_HOTSPOT = 1503,
    OPLOG_MODIFY_HOTSPOT = 1504,
    OPLOG_REMOVE_HOTSPOT = 1505,
    OPLOG_ADD_HOTZONE = 1506,
    OPLOG_MODIFY_HOTZONE = 1507,
    OPLOG_REMOVE_HOTZONE = 1508,
};

// The device library's PTZ command for auto pan.
constexpr int PTZ_COMMAND_AUTO_PAN = 29;

// The LSH of the logged-in client user, -1 when none.
int GetCurrentUserLSH(CUiContext& context);

// Each queues one operation-log entry for the current user after the action was
// carried out, and gives false when it wrote nothing (an empty or vanished handle, a
// PTZ move being stopped).
bool WriteCameraOperationLog(CUiContext& context, int code, const Vantic::CHandle<Vantic::CStream>& hStream);
// The same for an action of a given user, written after the action ended (the user may
// have changed since it began).
bool WriteCameraOperationLog(CUiContext& context, int code,
                             const Vantic::CHandle<Vantic::CStream>& hStream, int userLsh);
// The entry of a camera known by its keys (it may have gone or been replaced since);
// nothing without a camera key.
bool WriteCameraOperationLog(CUiContext& context, int code, int groupKey, int streamKey);
bool WriteHotspotOperationLog(CUiContext& context, int code, const Vantic::CHandle<Vantic::CStream>& hStream);
bool WriteMapOperationLog(CUiContext& context, int code, const Vantic::CHandle<Vantic::CGroup>& hGroup);
bool WritePTZOperationLog(CUiContext& context, const Vantic::CHandle<Vantic::CStream>& hStream, int command,
                          bool start);
bool WritePTZPresetLog(CUiContext& context, const Vantic::CHandle<Vantic::CStream>& hStream, int unused = 0);
bool WritePTZTrackLog(CUiContext& context, const Vantic::CHandle<Vantic::CStream>& hStream, int unused = 0);
bool WritePTZCruiseLog(CUiContext& context, const Vantic::CHandle<Vantic::CStream>& hStream, int unused = 0);
