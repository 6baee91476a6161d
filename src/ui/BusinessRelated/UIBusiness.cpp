/*
 * Gathers helper functions the screens share: drag payloads, free disk space, folders from the
 * system settings, keys and names of cameras, busy checks, zero-channel zoom, channel pictures and
 * panel placement. The functions keep no state of their own; they reach the modules through the UI
 * context or work on the handles passed in. A handle is locked into a shared pointer before its
 * object is read, and a failed lock ends in false, an empty result or no action. Disk checks run
 * from a folder lookup through GetDriveSpace to one of the result codes.
 */
#include "ui/BusinessRelated/UIBusiness.h"

#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/InfoMgr/DeviceMgr/ChannelPicture.h"
#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/PreviewEx/Preview/PreviewStream.h"
#include "module/PreviewEx/WorkState/PreviewMgr.h"
#include "module/Public/HandleException.h"
#include "module/Public/Utilities/TextUtil.h"
#include "ui/Public/Context/UiContext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <QWidget>

#include <sys/statvfs.h>

#include <atomic>

using namespace Vantic;

namespace {

// Writes four bytes, lowest first, whatever the byte order of the machine: 258 (0x0102) becomes 02
// 01 00 00. The value is shifted as unsigned, so no sign bits are involved.
void AppendValue(QByteArray& data, int value)
{
    const auto bits = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        data.append(static_cast<char>((bits >> shift) & 0xFFu));
}

// Needs four bytes from offset on; the caller checks the size first.
int ReadValue(const QByteArray& data, int offset)
{
    // Each char passes through uint8_t before it is widened. Where char is signed, a byte of 0xFF
    // would otherwise widen to 0xFFFFFFFF and overwrite the higher bytes.
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= static_cast<uint32_t>(static_cast<uint8_t>(data.at(offset + i))) << (8 * i);
    return static_cast<int>(bits);
}

// Null when there are no system parameters. The folder getters turn that into an empty string and
// IsEnableToolBar into false.
const SYSTEM_PARAM_DATA* SystemParams(CUiContext& context)
{
    const CSystemParam* pParam = context.Module<CSystemParamMgr>()->GetSystemParam();
    return pParam != nullptr ? pParam->GetParamInfo() : nullptr;
}

// The camera's channel; empty for an empty camera entry. Throws the handle
// exception when the entry vanishes meanwhile.
CHandle<CChannel> ChannelOf(const CHandle<CStream>& hStream)
{
    return hStream.Empty() ? CHandle<CChannel>() : hStream->GetChannel();
}

} // namespace

void PackDragData(int first, int second, QByteArray& data)
{
    // The values carry no tag and are told apart by position: (5, 9) gives 8 bytes, while (5, -1)
    // gives 4, which UnpackDragData reads back as 5 and -1.
    data.clear();
    if (first >= 0)
        AppendValue(data, first);
    if (second >= 0)
        AppendValue(data, second);
}

void UnpackDragData(const QByteArray& data, int& first, int& second)
{
    // The defaults are set first because a short payload leaves them standing: 6 bytes fill first
    // and keep second at -1.
    first = -1;
    second = -1;
    if (data.size() > 3)
        first = ReadValue(data, 0);
    if (data.size() > 7)
        second = ReadValue(data, 4);
}

// Walks up from the path to the nearest folder that exists and asks the system about the file
// system holding it. The two outputs are written only on success.
bool GetDriveSpace(const QString& path, uint64_t& capacityBytes, uint64_t& freeBytes)
{
    if (path.isEmpty() || QDir::isRelativePath(path))
        return false;
    // A folder not made yet is measured where it will be made.
    QFileInfo info(QDir::cleanPath(path));
    // With only /media/disk present, /media/disk/a/b is measured at /media/disk. The root is its
    // own parent, so meeting the same path again ends the loop instead of spinning forever.
    while (!info.exists()) {
        const QString parent = info.absolutePath();
        if (parent == info.absoluteFilePath())
            return false;
        info = QFileInfo(parent);
    }
    // The folder's own file system, asked of the folder itself: a mount table may not
    // know a disk mounted there (another mount namespace, a stale table).
    struct statvfs storage {};
    if (::statvfs(QFile::encodeName(info.absoluteFilePath()).constData(), &storage) != 0)
        return false;
    // statvfs counts blocks in units of f_frsize. The count is widened to 64 bits before the
    // multiplication, so a large disk does not overflow where the system types are 32 bits wide.
    capacityBytes = static_cast<uint64_t>(storage.f_blocks) * storage.f_frsize;
    // f_bavail leaves out the blocks reserved for privileged processes, so this is the room an
    // ordinary user can fill, often less than the raw free space.
    freeBytes = static_cast<uint64_t>(storage.f_bavail) * storage.f_frsize;
    return true;
}

int CheckDriveSpace(const QString& path, uint64_t thresholdBytes)
{
    uint64_t capacityBytes = 0;
    uint64_t freeBytes = 0;
    if (!GetDriveSpace(path, capacityBytes, freeBytes))
        return DISK_SPACE_UNKNOWN;
    // Free space equal to the threshold counts as enough. A drive that cannot be measured has a
    // result of its own and is not reported as full.
    return freeBytes >= thresholdBytes ? DISK_SPACE_ENOUGH : DISK_SPACE_NOT_ENOUGH;
}

int CheckCaptureDiskSpace(CUiContext& context, const QString& path)
{
    // When the settings name no folder either, the path stays empty, GetDriveSpace refuses it and
    // the result is DISK_SPACE_UNKNOWN.
    return CheckDriveSpace(path.isEmpty() ? GetCaptureFolder(context) : path,
                           CAPTURE_SPACE_THRESHOLD_BYTES);
}

int CheckVideoDiskSpace(CUiContext& context, const QString& path)
{
    return CheckDriveSpace(path.isEmpty() ? GetVideoFolder(context) : path,
                           VIDEO_SPACE_THRESHOLD_BYTES);
}

QString GetCaptureFolder(CUiContext& context)
{
    const SYSTEM_PARAM_DATA* pData = SystemParams(context);
    return pData != nullptr ? CharArrayToQString(pData->CaptureFile) : QString();
}

QString GetVideoFolder(CUiContext& context)
{
    const SYSTEM_PARAM_DATA* pData = SystemParams(context);
    return pData != nullptr ? CharArrayToQString(pData->VideoFile) : QString();
}

bool IsEnableToolBar(CUiContext& context)
{
    const SYSTEM_PARAM_DATA* pData = SystemParams(context);
    return pData != nullptr && pData->IsEnableToolBar;
}

// Gives both keys or neither: they start at -1 and are written only after channel and device are
// both pinned, so a false result leaves -1 in each.
bool GetStreamDeviceAndChannel(int& deviceLSH, int& channelLSH, const CHandle<CStream>& hStream)
{
    deviceLSH = -1;
    channelLSH = -1;
    const std::shared_ptr<CChannel> pChannel = ChannelOf(hStream).Lock();
    if (pChannel == nullptr)
        return false;
    // The device is pinned too: a channel can outlive it.
    const std::shared_ptr<CDevice> pDevice = pChannel->GetDevice();
    if (pDevice == nullptr)
        return false;
    channelLSH = pChannel->GetChannelInfo()->LSH;
    deviceLSH = pDevice->GetDeviceInfo()->LSH;
    return true;
}

// The outputs are filled step by step. When the camera exists but its channel does not, the result
// is false although groupLSH and streamLSH are already set; channelLSH then keeps the caller's
// value.
bool GetStreamKeys(int& groupLSH, int& streamLSH, int& channelLSH, const CHandle<CStream>& hStream)
{
    const std::shared_ptr<CStream> pStream = hStream.Lock();
    if (pStream == nullptr)
        return false;
    const tagStreamData stream = pStream->GetStreamInfo();
    groupLSH = stream.GroupLSH;
    streamLSH = stream.LSH;
    const std::shared_ptr<CChannel> pChannel = pStream->GetChannel().Lock();
    if (pChannel == nullptr)
        return false;
    channelLSH = pChannel->GetChannelInfo()->LSH;
    return true;
}

// Searches the group manager by the camera's key. A camera whose device cannot be found still
// counts as found: the result is true with deviceLSH at -1, so callers must test that value before
// using it.
bool FindStreamKeys(CUiContext& context, int& groupLSH, int& deviceLSH, int streamLSH)
{
    CHandle<CGroup> hGroup;
    CHandle<CStream> hStream;
    if (!context.Module<CGroupMgr>()->FindStream(hGroup, hStream, streamLSH))
        return false;
    const std::shared_ptr<CGroup> pGroup = hGroup.Lock();
    const std::shared_ptr<CStream> pStream = hStream.Lock();
    if (pGroup == nullptr || pStream == nullptr)
        return false;
    groupLSH = pGroup->GetGroupInfo()->LSH;
    const std::shared_ptr<CDevice> pDevice =
        context.Module<CDeviceMgr>()->GetDeviceByChannel(pStream->GetChannel()).Lock();
    deviceLSH = pDevice == nullptr ? -1 : pDevice->GetDeviceInfo()->LSH;
    return true;
}

CHandle<CGroup> GetStreamGroup(CUiContext& context, const CHandle<CStream>& hStream)
{
    if (hStream.Empty())
        return CHandle<CGroup>();
    return context.Module<CGroupMgr>()->GetGroupOfStream(hStream);
}

QString GetGroupStreamName(CUiContext& context, const CHandle<CStream>& hStream,
                           const QString& separator)
{
    // Both objects stay pinned while their names are read, so neither can be destroyed between the
    // check and the joining of the text.
    const std::shared_ptr<CGroup> pGroup = GetStreamGroup(context, hStream).Lock();
    const std::shared_ptr<CStream> pStream = hStream.Lock();
    if (pGroup == nullptr || pStream == nullptr)
        return QString();
    return CharArrayToQString(pGroup->GetGroupInfo()->Name) + separator
           + CharArrayToQString(pStream->GetStreamInfo().Name);
}

bool IsZeroChannelStream(const CHandle<CStream>& hStream)
{
    const std::shared_ptr<CChannel> pChannel = ChannelOf(hStream).Lock();
    return pChannel != nullptr && pChannel->GetChannelInfo()->ChannelType == CHANNEL_TYPE_ZERO;
}

namespace {

int GroupLshOf(const CHandle<CGroup>& hGroup)
{
    const std::shared_ptr<CGroup> pGroup = hGroup.Lock();
    return pGroup == nullptr ? -1 : pGroup->GetGroupInfo()->LSH;
}

// -1 stands for a group that could not be locked; the preview manager is not asked about it.
bool IsGroupLshCycling(CUiContext& context, int groupLSH)
{
    return groupLSH != -1
           && context.Module<CPreviewMgr>()->GetGroupCycling().IsGroupCycling(groupLSH);
}

} // namespace

bool IsGroupBusy(CUiContext& context, const CHandle<CGroup>& hGroup)
{
    // The key is looked up once and used for both questions, so they concern the same group even
    // if the handle goes stale in between.
    const int groupLSH = GroupLshOf(hGroup);
    return groupLSH != -1
           && (context.Module<CPreviewMgr>()->IsGroupWorking(groupLSH)
               || IsGroupLshCycling(context, groupLSH));
}

bool IsGroupCycling(CUiContext& context, const CHandle<CGroup>& hGroup)
{
    return IsGroupLshCycling(context, GroupLshOf(hGroup));
}

namespace {
// A flag of the previewed camera's channel; false when anything is missing.
template <typename Read>
bool PreviewChannelFlag(CPreviewStream* pPreview, Read read)
{
    if (pPreview == nullptr)
        return false;
    // Camera and channel are pinned in turn, and read runs while pChannel still holds the channel,
    // so it may use the reference but must not keep it.
    const std::shared_ptr<CStream> pStream = pPreview->GetStream().Lock();
    if (pStream == nullptr)
        return false;
    const std::shared_ptr<CChannel> pChannel = pStream->GetChannel().Lock();
    return pChannel != nullptr && read(*pChannel);
}
} // namespace

bool IsPlayWndAutoTurn(CPreviewStream* pPreview)
{
    return PreviewChannelFlag(pPreview, [](CChannel& channel) { return channel.GetAutoTurn(); });
}

bool IsPlayWnd3DPosition(CPreviewStream* pPreview)
{
    return PreviewChannelFlag(pPreview,
                              [](CChannel& channel) { return channel.Get3DPosition(); });
}

bool IsStreamBusy(CUiContext& context, const CHandle<CStream>& hStream)
{
    const std::shared_ptr<CStream> pStream = hStream.Lock();
    if (pStream == nullptr)
        return false;
    // A camera that shows nothing itself still counts as busy while its group is cycling, because
    // the cycle runs over the group's cameras.
    const tagStreamData data = pStream->GetStreamInfo();
    return context.Module<CPreviewMgr>()->IsStreamWorking(data.LSH)
           || IsGroupLshCycling(context, data.GroupLSH);
}

// Finds the group's entry through the channel's key and builds the name from device and channel:
// device "Gate" and channel "Camera 01" give "Gate_Camera 01". False when one of the four objects
// is gone or SetName refuses.
bool SetGroupStreamDefaultName(const CHandle<CGroup>& hGroup, const CHandle<CChannel>& hChannel)
{
    const std::shared_ptr<CGroup> pGroup = hGroup.Lock();
    const std::shared_ptr<CChannel> pChannel = hChannel.Lock();
    if (pGroup == nullptr || pChannel == nullptr)
        return false;
    const std::shared_ptr<CStream> pStream =
        pGroup->GetStreamByChannelLsh(pChannel->GetChannelInfo()->LSH).Lock();
    if (pStream == nullptr)
        return false;
    const std::shared_ptr<CDevice> pDevice = pChannel->GetDevice();
    if (pDevice == nullptr)
        return false;
    const QString name = CharArrayToQString(pDevice->GetDeviceInfo()->Name) + '_'
                         + CharArrayToQString(pChannel->GetChannelInfo()->Name);
    return pStream->SetName(ToStdString(name));
}

bool GetZeroChannelZoomState(const CHandle<CStream>& hStream)
{
    const std::shared_ptr<CChannel> pChannel = ChannelOf(hStream).Lock();
    if (pChannel == nullptr)
        return false;
    float x = 0;
    float y = 0;
    bool zoomed = false;
    // The position is read because the call returns it, and then dropped. A failed query counts as
    // not zoomed.
    return pChannel->GetZeroZoom(x, y, zoomed) && zoomed;
}

bool SetZeroChannelZoom(const CHandle<CStream>& hStream, float x, float y, bool on)
{
    const std::shared_ptr<CChannel> pChannel = ChannelOf(hStream).Lock();
    return pChannel != nullptr && pChannel->SetZeroZoom(x, y, on);
}

void RefreshDeviceChannels(const CHandle<CDevice>& hDevice)
{
    const std::shared_ptr<CDevice> pDevice = hDevice.Lock();
    if (pDevice == nullptr)
        return;
    // The channels are refreshed before the picture folder is deleted. pDevice keeps the device
    // alive across both steps, so its key can still be read for the second.
    pDevice->RefreshDevice();
    DeleteDevicePictureDir(pDevice->GetDeviceInfo()->LSH);
}

void ClearAllChannelPictures(CUiContext& context)
{
    std::vector<CHandle<CDevice>> devices;
    context.Module<CDeviceMgr>()->GetAllDevices(devices);
    // The list holds handles, not devices: one removed since the list was filled fails to lock and
    // is skipped.
    for (const CHandle<CDevice>& hDevice : devices) {
        if (const std::shared_ptr<CDevice> pDevice = hDevice.Lock())
            DeleteDevicePictureDir(pDevice->GetDeviceInfo()->LSH);
    }
}

// Puts the panel's top edge level with the anchor's. The position is computed in screen
// coordinates, so pPanel has to be a window; move would take them as relative to the parent for a
// child widget.
void PlaceBeside(QWidget* pAnchor, QWidget* pPanel)
{
    if (pAnchor == nullptr || pPanel == nullptr)
        return;
    constexpr int gapPixels = 2;
    // Screen coordinates, so a child anchor and several screens work alike.
    const QPoint anchorTopLeft = pAnchor->mapToGlobal(QPoint(0, 0));
    const QScreen* pScreen = pAnchor->screen();
    // Left plus width is used because QRect::right() gives one pixel less. Without a screen the
    // edge is 0, which leaves no room to the right of an anchor at x 0 or beyond, so the panel
    // goes left.
    const int screenRight = pScreen != nullptr
                                ? pScreen->geometry().x() + pScreen->geometry().width()
                                : 0;
    // Screen edge 1920, anchor at 1700 and 100 wide: 120 pixels are left. A panel of 100 needs 102
    // and goes to x 1802; one of 200 needs 202 and goes left, to x 1498.
    const int roomRight = screenRight - anchorTopLeft.x() - pAnchor->width();
    if (roomRight < pPanel->width() + gapPixels)
        pPanel->move(anchorTopLeft.x() - pPanel->width() - gapPixels, anchorTopLeft.y());
    else
        pPanel->move(anchorTopLeft.x() + pAnchor->width() + gapPixels, anchorTopLeft.y());
}
