#pragma once

#include "module/InfoMgr/GroupMgr/Group.h"
#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/Public/Handle.h"

class QString;
class QWidget;

// Permission ids the UI tests, shared with the user manager.
enum enumUserRight
{
    RIGHT_PREVIEW = 1,
    RIGHT_PTZ_CONTROL = 2,
    RIGHT_SNAPSHOT = 3,
    RIGHT_RECORD = 4,
    RIGHT_CAMERA_CONFIG = 5,
    RIGHT_PLAYBACK_REMOTE = 7,
    RIGHT_DOWNLOAD_REMOTE = 8,
    RIGHT_REMOTE_RECORD = 9,
    RIGHT_VOICE_TALK = 10,
    RIGHT_SYNC_TIME = 12,
    RIGHT_BACKUP_SNAPSHOT = 13,
    RIGHT_BACKUP_RECORD = 14,
    RIGHT_BROADCAST = 101,
    RIGHT_SEND_EMAIL = 200,
    RIGHT_EMAP_CONFIG = 402,
};

// Notify mode of CheckCameraRight that reports a missing right; others are silent.
constexpr int RIGHT_NOTIFY = 2;

// The message of a missing camera right ("No preview privilege." ...); empty for ids
// without one.
QString GetCameraRightMessage(int rightId);

// Whether the logged-in user holds the right on the camera; with RIGHT_NOTIFY a
// refusal shows "<camera name> <message>". An empty or vanishing handle gives false
// without a message.
bool CheckCameraRight(int rightId, const Vantic::CHandle<Vantic::CStream>& hStream,
                      QWidget* parent, int notifyMode);
bool HasCameraRight(int rightId, const Vantic::CHandle<Vantic::CStream>& hStream);
// A right of the user alone; only the e-map configuration right has a message.
bool CheckUserRight(int rightId, QWidget* parent);
bool HasUserRight(int rightId);
// Preview on every camera of the group, stopping at the first refusal.
bool CheckGroupPreviewRight(const Vantic::CHandle<Vantic::CGroup>& hGroup, QWidget* parent);
bool CheckStreamPreviewRight(const Vantic::CHandle<Vantic::CStream>& hStream, QWidget* parent);
