#pragma once

#include "module/InfoMgr/DeviceMgr/Channel.h"
#include "module/InfoMgr/DeviceMgr/Device.h"
#include "module/InfoMgr/GroupMgr/Group.h"
#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/Public/Handle.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <cstdint>

namespace Vantic {
class CPreviewStream;
}

class CUiContext;
class QWidget;

// Drag payloads: up to two 32-bit values, least significant byte first; a negative
// value is not stored.
void PackDragData(int first, int second, QByteArray& data);
// Both -1 unless the bytes are there.
void UnpackDragData(const QByteArray& data, int& first, int& second);

// Free-space results, also the user interface's error codes of their texts.
enum enumDiskSpaceResult
{
    DISK_SPACE_ENOUGH = 0,
    DISK_SPACE_NOT_ENOUGH = 2,
    DISK_SPACE_UNKNOWN = 3,
};
constexpr uint64_t CAPTURE_SPACE_THRESHOLD_BYTES = 512ull * 1024 * 1024;
constexpr uint64_t VIDEO_SPACE_THRESHOLD_BYTES = 2048ull * 1024 * 1024;

// Against 512 MiB on the drive of the path (empty: the picture folder).
int CheckCaptureDiskSpace(CUiContext& context, const QString& path = QString());
// Against 2 GiB on the drive of the path (empty: the recording folder).
int CheckVideoDiskSpace(CUiContext& context, const QString& path = QString());
int CheckDriveSpace(const QString& path, uint64_t thresholdBytes);
// The file system that holds the path, or would hold it once its missing folders
// are made; false when it cannot be queried.
bool GetDriveSpace(const QString& path, uint64_t& capacityBytes, uint64_t& freeBytes);
// The folders and the tool-bar flag of the run's system settings.
QString GetCaptureFolder(CUiContext& context);
QString GetVideoFolder(CUiContext& context);
bool IsEnableToolBar(CUiContext& context);

bool GetStreamDeviceAndChannel(int& deviceLSH, int& channelLSH,
                               const Vantic::CHandle<Vantic::CStream>& hStream);
bool GetStreamKeys(int& groupLSH, int& streamLSH, int& channelLSH,
                   const Vantic::CHandle<Vantic::CStream>& hStream);
bool FindStreamKeys(CUiContext& context, int& groupLSH, int& deviceLSH, int streamLSH);
// "<group><separator><camera>"; empty for a camera in no group.
QString GetGroupStreamName(CUiContext& context, const Vantic::CHandle<Vantic::CStream>& hStream,
                           const QString& separator);
Vantic::CHandle<Vantic::CGroup> GetStreamGroup(CUiContext& context,
                                               const Vantic::CHandle<Vantic::CStream>& hStream);
bool IsZeroChannelStream(const Vantic::CHandle<Vantic::CStream>& hStream);
// Renames the group's entry of the channel to "<device>_<channel>".
bool SetGroupStreamDefaultName(const Vantic::CHandle<Vantic::CGroup>& hGroup,
                               const Vantic::CHandle<Vantic::CChannel>& hChannel);

// Live-view state: whether deleting or changing the group or camera would cut a
// preview, a playback or a group cycle. False for an empty handle.
bool IsGroupBusy(CUiContext& context, const Vantic::CHandle<Vantic::CGroup>& hGroup);
bool IsGroupCycling(CUiContext& context, const Vantic::CHandle<Vantic::CGroup>& hGroup);
bool IsStreamBusy(CUiContext& context, const Vantic::CHandle<Vantic::CStream>& hStream);
// The auto-pan and 3D-positioning flags the previewed camera's channel keeps; false
// without a preview or a camera.
bool IsPlayWndAutoTurn(Vantic::CPreviewStream* pPreview);
bool IsPlayWnd3DPosition(Vantic::CPreviewStream* pPreview);

bool GetZeroChannelZoomState(const Vantic::CHandle<Vantic::CStream>& hStream);
bool SetZeroChannelZoom(const Vantic::CHandle<Vantic::CStream>& hStream, float x, float y,
                        bool on);

// Re-reads the device's channels and drops its channel pictures, so they are taken again.
void RefreshDeviceChannels(const Vantic::CHandle<Vantic::CDevice>& hDevice);
void ClearAllChannelPictures(CUiContext& context);

// Right of the anchor with a 2 pixel gap, or left of it when the screen has no room.
void PlaceBeside(QWidget* pAnchor, QWidget* pPanel);

// The play window selected last, for the control keyboard; -1 before any selection.
// The UI context holds one (`context.Get<CSelectedWindow>()`); any thread.
class CSelectedWindow
{
public:
    void SetIndex(int windowIndex) { m_index.store(windowIndex); }
    int GetIndex() const { return m_index.load(); }

private:
    std::atomic<int> m_index{-1};
};
