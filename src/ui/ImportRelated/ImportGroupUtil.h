// What the device page and the batch add share when they import a device's cameras
// into a group named after it: the group limits, the group's creation with its
// models and log entry, and the operation log of device management.
#pragma once

#include "module/InfoMgr/GroupMgr/Group.h"
#include "module/Public/Handle.h"

#include <QString>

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
    OplogImportCamera = 103,
};

void WriteOperationLog(int type, const QString& content, int deviceLsh = -1, int groupLsh = -1,
                       int streamLsh = -1);

// Empty when the group may take one more camera, else why not: the group is full
// or all groups together are.
QString CameraLimitText(const Vantic::CHandle<Vantic::CGroup>& hGroup);

// Item models belong to the GUI thread; a worker passes a runner that gets there.
using GuiRunner = std::function<void(const std::function<void()>&)>;

// Creates the group and lists it in the group models; an empty handle with the reason
// in *failure when the group limit is reached or the group manager refuses it.
Vantic::CHandle<Vantic::CGroup> CreateGroup(const QString& name, QString* failure,
                                            const GuiRunner& runOnGui = GuiRunner());

} // namespace ImportGroup
