#pragma once

// How the camera settings page opens its dialogs: what each dialog needs is read from the
// device on the device-call runner first, then the dialog runs modally over the page.

#include "module/InfoMgr/CapabilitySet/CameraQualityRecords.h"
#include "module/InfoMgr/CapabilitySet/CompressCapability.h"
#include "module/InfoMgr/GroupMgr/Stream.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class CCDParam;
class CDeviceCallQueue;
class CUiContext;
class QWidget;

// The camera the dialogs work on, as the page loaded it.
struct tagCameraDialogTarget
{
    int userID = -1;
    int channel = -1;
    QString deviceName;
};

namespace CameraDialogOpeners {

// The image parameter panel: the channel's camera-parameter capability and image block
// are read; a device that does not support the capability disables pButton; another
// failure is reported. onOpen runs before the panel shows (to connect its signals),
// onClosed after it closed. The reads go on calls, the page's call queue; a read that answers
// once stillShown (when given) says the page shows another camera opens nothing. The reads
// and the panel's saves go under the login calls follows.
void OpenCCDParam(CUiContext& context, CDeviceCallQueue& calls, QWidget* pPage, QWidget* pButton,
                  const tagCameraDialogTarget& target,
                  const std::function<void(CCDParam&)>& onOpen = {},
                  const std::function<void()>& onClosed = {},
                  const std::function<bool()>& stillShown = {});

// The advanced encoding dialog for one stream (0 main, 1 sub, 2 event) of the page's
// compression record; true, with the stream's entry taken back, when it was accepted.
struct tagAdvancedEncodingInput
{
    int streamKind = 0;
    Vantic::CameraQuality::tagStreamEntry mainEntry;
    std::optional<Vantic::CameraQuality::AbilityOptions> abilityBitrates;
    std::optional<Vantic::CameraQuality::AbilityOptions> abilityFrameRates;
    std::function<Vantic::CameraQuality::tagStreamLimits()> readLimits; // runs on a worker
    std::uint16_t typeCode = 0;
    const Vantic::AudioVideoCompressInfoAbility* pCompressInfo = nullptr; // not owned
    // The page's calls, whose device lane the dialog's read waits on; not owned.
    const CDeviceCallQueue* pCalls = nullptr;
};
bool OpenAdvancedEncoding(CUiContext& context, QWidget* pPage, const tagCameraDialogTarget& target,
                          const tagAdvancedEncodingInput& input,
                          Vantic::CameraQuality::tagStreamEntry& entry);

// The smart device dialog for the camera of hStream: the device's record (its password
// from the protected store, wiped once handed over) gives the editor's channel block; a
// failed start reports "Failed to initialize the intelligent configuration lib." and shows
// no dialog. onDialog, when given, sees the dialog before it runs modally (tests close it).
// The record is read on calls, the page's call queue; a read that answers once stillShown
// (when given) says the page shows another camera opens nothing.
void OpenSmartDevCfg(CUiContext& context, CDeviceCallQueue& calls, QWidget* pPage,
                     const Vantic::CHandle<Vantic::CStream>& hStream,
                     const std::function<void(QWidget&)>& onDialog = {},
                     const std::function<bool()>& stillShown = {});

} // namespace CameraDialogOpeners
