// What the device page and the batch add share when they import a device's cameras
// into a group named after it: the group limits, the group's creation with its
// models and log entry, and the operation log of device management. Each takes the
// UI context of the screen (or thread) that calls it and reaches the managers through it.
#pragma once

#include "module/InfoMgr/DeviceMgr/Channel.h"
#include "module/InfoMgr/GroupMgr/Group.h"
#include "module/Public/Handle.h"

#include <QString>

class CTempSettings;
class CUiContext;

#include <functional>

namespace ImportGroup {

constexpr int kMaxGroups = 256;
constexpr int kMaxCamerasInGroup = 64;
constexpr int kMaxCamerasInAllGroups = 1024;

// Operation-log types of device management.
enum OperationLogType
{
    OplogAddDevice = 0,
    OplogModifyDevice = 1,
    OplogRemoveDevice = 2,
    OplogRemoteSetting = 3,
    OplogAddNVR = 4,
    OplogAddDecoder = 11,
    OplogAddGroup = 100,
    OplogModifyGroup = 101,
    OplogRemoveGroup = 102,
    OplogImportCamera = 103,
    OplogModifyCamera = 104,
    OplogRemoveCamera = 105,
};

// Permissions of device and group management.
enum Permission
{
    PermissionDeviceParameters = 100,
    PermissionDeviceManagement = 300,
    PermissionGroupManagement = 301,
};
bool HasPermission(CUiContext& context, int permission, int target = -1);

// The remembered device accounts of this run: the UI context holds them and clears them
// when it goes, before the application object. Built on the GUI thread at first use;
// a worker takes the store from the one who started it.
CTempSettings& AccountStore(CUiContext& context);

void WriteOperationLog(CUiContext& context, int type, const QString& content, int deviceLsh = -1,
                       int groupLsh = -1, int streamLsh = -1);

// Empty when the group may take one more camera, else why not: the group is full
// or all groups together are.
QString CameraLimitText(CUiContext& context, const Vantic::CHandle<Vantic::CGroup>& hGroup);

enum class CreateFailure { None, GroupLimit, Refused };

// Creates the group (the group models follow the registry) and logs it; an empty handle
// with the reason in *failure (and *kind) when the group limit is reached or the group
// manager refuses it. Any thread.
Vantic::CHandle<Vantic::CGroup> CreateGroup(CUiContext& context, const QString& name,
                                            QString* failure, CreateFailure* kind = nullptr);

// Tells the display-control plug-in of a group (kind 3) or camera entry (kind 4) change.
enum PluginOperation { PluginAdded = 1, PluginModified = 2, PluginRemoved = 3 };
enum PluginKind { PluginGroup = 3, PluginCamera = 4 };
void TellPlugin(CUiContext& context, int operation, int kind, int key);

// The name a camera entry gets by default: the device's name, "_" and the channel's.
QString DefaultCameraName(const Vantic::CHandle<Vantic::CChannel>& hChannel);

// When the group holds an entry of the channel already, that entry gets the default
// name and true comes back.
bool RenameIfChannelInGroup(const Vantic::CHandle<Vantic::CGroup>& hGroup,
                            const Vantic::CHandle<Vantic::CChannel>& hChannel);

} // namespace ImportGroup
