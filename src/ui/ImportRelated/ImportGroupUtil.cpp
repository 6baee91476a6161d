#include "ImportGroupUtil.h"

#include "ui/ClientConfig/TempSettings.h"
#include "ui/Public/Context/UiContext.h"

#include "module/InfoMgr/DeviceMgr/Device.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/InfoMgr/ScreenhubBridge/ScreenhubPlugin.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QCoreApplication>
#include <QDateTime>

#include <vector>

using namespace Vantic;

namespace ImportGroup {

namespace {
QString Tr(const char* text)
{
    return QCoreApplication::translate("CDeviceManage", text);
}
} // namespace

CTempSettings& AccountStore(CUiContext& context)
{
    return *context.Get<CTempSettings>();
}

bool HasPermission(CUiContext& context, int permission, int target)
{
    return context.Module<CUserMgr>()->HasPermission(permission, target);
}

void WriteOperationLog(CUiContext& context, int type, const QString& content, int deviceLsh,
                       int groupLsh, int streamLsh)
{
    USER_DATA user;
    const int userLsh = context.Module<CUserMgr>()->GetCurrentUser(user) ? user.LSH : -1;
    context.Module<CLocalLogMgr>()->InsertOperationLog(
        deviceLsh, groupLsh, streamLsh, QDateTime::currentSecsSinceEpoch(), type,
        ToStdString(content), userLsh, false, -1, false, -1);
}

QString CameraLimitText(CUiContext& context, const CHandle<CGroup>& hGroup)
{
    const std::shared_ptr<CGroup> pGroup = hGroup.Lock();
    if (pGroup == nullptr)
        return Tr(QT_TRANSLATE_NOOP("CDeviceManage", "Create group failed!"));
    if (pGroup->GetStreamCount() >= kMaxCamerasInGroup)
        return Tr(QT_TRANSLATE_NOOP("CDeviceManage", "This group has maximum cameras."));
    std::vector<CHandle<CGroup>> groups;
    context.Module<CGroupMgr>()->GetAllGroups(groups);
    int cameras = 0;
    // A group removed since the list was taken holds no cameras any more.
    for (const CHandle<CGroup>& hOther : groups) {
        if (const std::shared_ptr<CGroup> pOther = hOther.Lock())
            cameras += pOther->GetStreamCount();
    }
    if (cameras >= kMaxCamerasInAllGroups)
        return Tr(QT_TRANSLATE_NOOP("CDeviceManage", "Already has maximum cameras."));
    return QString();
}

CHandle<CGroup> CreateGroup(CUiContext& context, const QString& name, QString* failure,
                            CreateFailure* kind)
{
    CreateFailure ignored = CreateFailure::None;
    if (kind == nullptr)
        kind = &ignored;
    *kind = CreateFailure::None;
    CGroupMgr* pGroups = context.Module<CGroupMgr>();
    std::vector<CHandle<CGroup>> groups;
    pGroups->GetAllGroups(groups);
    if (static_cast<int>(groups.size()) >= kMaxGroups) {
        *failure = Tr(QT_TRANSLATE_NOOP("CDeviceManage", "Group number already achieved maximum."));
        *kind = CreateFailure::GroupLimit;
        return CHandle<CGroup>();
    }
    // The group models follow the group registry: the new group reaches them by itself.
    CHandle<CGroup> hGroup = pGroups->AddGroup(ToStdString(name));
    const std::shared_ptr<CGroup> pGroup = hGroup.Lock();
    if (pGroup == nullptr) {
        *failure = Tr(QT_TRANSLATE_NOOP("CDeviceManage", "Create group failed!"));
        *kind = CreateFailure::Refused;
        return CHandle<CGroup>();
    }
    const int lsh = pGroup->GetGroupInfo()->LSH;
    WriteOperationLog(context, OplogAddGroup, Tr(QT_TRANSLATE_NOOP("CDeviceManage", "Add Group")),
                      -1, lsh);
    TellPlugin(context, PluginAdded, PluginGroup, lsh);
    return hGroup;
}

void TellPlugin(CUiContext& context, int operation, int kind, int key)
{
    context.Module<CScreenhubPlugin>()->UpdateGroup(operation, kind, key);
}

QString DefaultCameraName(const CHandle<CChannel>& hChannel)
{
    const std::shared_ptr<CChannel> pChannel = hChannel.Lock();
    const std::shared_ptr<CDevice> pDevice = pChannel == nullptr ? nullptr : pChannel->GetDevice();
    if (pDevice == nullptr)
        return QString();
    return CharArrayToQString(pDevice->GetDeviceInfo()->Name) + "_"
           + CharArrayToQString(pChannel->GetChannelInfo()->Name);
}

bool RenameIfChannelInGroup(const CHandle<CGroup>& hGroup, const CHandle<CChannel>& hChannel)
{
    const std::shared_ptr<CGroup> pGroup = hGroup.Lock();
    const std::shared_ptr<CChannel> pChannel = hChannel.Lock();
    if (pGroup == nullptr || pChannel == nullptr)
        return false;
    const std::shared_ptr<CStream> pHeld =
        pGroup->GetStreamByChannelLsh(pChannel->GetChannelInfo()->LSH).Lock();
    if (pHeld == nullptr)
        return false;
    pHeld->SetName(ToStdString(DefaultCameraName(hChannel)));
    return true;
}

} // namespace ImportGroup
