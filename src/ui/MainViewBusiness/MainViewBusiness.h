#pragma once

#include "module/Public/Utilities/DeviceTime.h"
#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/Public/Handle.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <string>

class QWidget;

namespace Vantic {
class CPreviewStream;
}

// Helpers around an action on a camera: each checks rights and logins, acts, writes the
// operation log and shows its own failure, so callers only look at the result.

// Stores a picture of the live preview; pPicturePath receives its file.
bool g_PreviewSnapshot(Vantic::CPreviewStream* pPreview, QString* pPicturePath, QWidget* parent);
// Logs the camera's device in when it is not; shows a refused login.
bool g_CheckDeviceLogin(Vantic::CHandle<Vantic::CStream> hStream, QWidget* parent);
// Logs in the NVR that records the camera when it is not; silent.
bool g_CheckNVRLogin(Vantic::CHandle<Vantic::CStream> hStream);
// Sets the camera's device clock to this computer's local time.
bool g_SyncDeviceTime(const Vantic::CHandle<Vantic::CStream>& hStream, QWidget* parent);
// Fields are taken as they are, without range checks.
bool g_DeviceTimeToDateTime(const Vantic::tagDeviceTime& deviceTime, QDateTime& dateTime);
// A picture of a local recording file into the folder.
bool g_SnapshotLocalFile(const std::string& filePath, const std::string& pictureFolder);
