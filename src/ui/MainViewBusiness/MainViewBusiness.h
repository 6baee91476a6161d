#pragma once

#include "module/Public/Utilities/DeviceTime.h"
#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/Public/Handle.h"
#include "ui/Public/Context/UiContext.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class CPlayerControl;
class QObject;
class QWidget;

namespace Vantic {
class CPreviewStream;
}

// Helpers around an action on a camera: each checks rights and logins, acts, writes the
// operation log and shows its own failure, so callers only look at the result.

// Stores a picture of the live preview. The right and the disk space are checked here, and
// the camera, the time and the frame shown are taken now; the picture waits on the device
// (its own picture, else that frame), so it is taken on pControl behind the calls asked of
// it before, and named and filed for that camera and time. Its outcome comes when it is done,
// on the GUI thread while pControl lives: a failure shows "<camera> Snapshot failed." with
// the reason, a picture is logged and then gets its file. False, and then never runs, when
// no picture is asked for (no camera, no right, no room).
bool g_PreviewSnapshot(CUiContext& context, CPlayerControl* pControl,
                       const std::shared_ptr<Vantic::CPreviewStream>& pPreview, QWidget* parent,
                       std::function<void(const QString& picturePath)> then = {});
// Where a start that needs the camera's device logged in stands.
enum class DeviceLoginStart
{
    LoggedIn, // go on now
    Pending,  // the login runs on the device-call pool; then(loggedIn) follows
    NoDevice, // the camera or its device is gone
};
// Whether the camera's device is logged in; when it is not, it is logged in on the
// device-call pool and then(loggedIn) runs on the GUI thread once the device answered,
// while receiver lives, after a refused login was shown ("logins failed.").
DeviceLoginStart g_StartDeviceLogin(CUiContext& context, QObject* receiver, const Vantic::CHandle<Vantic::CStream>& hStream,
                                    std::function<void(bool loggedIn)> then, QWidget* parent);
// Logs in the NVR that records the camera when it is not; silent. On the caller's
// thread: for workers only.
bool g_CheckNVRLogin(Vantic::CHandle<Vantic::CStream> hStream);
// Sets the camera's device clock to this computer's local time: the right is checked
// here, the login and the setting run on the device-call pool; then(synced) runs on the
// GUI thread once the device answered (a failure was shown, a success logged), while
// receiver lives. False, and then never runs, when there is nothing to do.
bool g_SyncDeviceTime(CUiContext& context, QObject* receiver, const Vantic::CHandle<Vantic::CStream>& hStream,
                      QWidget* parent, std::function<void(bool synced)> then);
// Fields are taken as they are, without range checks.
bool g_DeviceTimeToDateTime(const Vantic::tagDeviceTime& deviceTime, QDateTime& dateTime);
// A picture of a local recording file into the folder.
bool g_SnapshotLocalFile(const std::string& filePath, const std::string& pictureFolder);
