#pragma once

#include "module/InfoMgr/GroupMgr/Group.h"
#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/InfoMgr/UserMgr/User.h"
#include "module/Public/Handle.h"

class CUiContext;
class QString;
class QWidget;

// Rights are the user manager's PermissionType ids.
// Notify mode of CheckCameraRight that reports a missing right; others are silent.
constexpr int RIGHT_NOTIFY = 2;

// The message of a missing camera right ("No preview privilege." ...); empty for ids
// without one.
QString GetCameraRightMessage(int rightId);

// Whether the logged-in user holds the right on the camera; with RIGHT_NOTIFY a
// refusal shows "<camera name> <message>". An empty or vanishing handle gives false
// without a message.
bool CheckCameraRight(CUiContext& context, int rightId, const Vantic::CHandle<Vantic::CStream>& hStream,
                      QWidget* parent, int notifyMode);
bool HasCameraRight(CUiContext& context, int rightId, const Vantic::CHandle<Vantic::CStream>& hStream);
// A right of the user alone; only the e-map configuration right has a message.
bool CheckUserRight(CUiContext& context, int rightId, QWidget* parent);
bool HasUserRight(CUiContext& context, int rightId);
// Preview on every camera of the group, stopping at the first refusal.
bool CheckGroupPreviewRight(CUiContext& context, const Vantic::CHandle<Vantic::CGroup>& hGroup, QWidget* parent);
bool CheckStreamPreviewRight(CUiContext& context, const Vantic::CHandle<Vantic::CStream>& hStream, QWidget* parent);
