#pragma once

// The image parameter panel without its widgets: the camera's image block as read and as
// edited, the capability entry of the camera's own channel, the flags behind the reboot
// signals, and the writes, each a call on the device-call runner.

#include "module/InfoMgr/CapabilitySet/CameraImageRecords.h"
#include "module/InfoMgr/CapabilitySet/CameraParamCapability.h"
#include "module/InfoMgr/CapabilitySet/ConfigBlockPair.h"
#include "module/Public/DeviceWriteGate.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

// The values of the panel's nine pages, each a byte of the image block as the camera keeps it.
class CDeviceCallQueue;

struct tagCCDVideoValues
{
    std::uint8_t brightness = 0;
    std::uint8_t contrast = 0;
    std::uint8_t saturation = 0;
    std::uint8_t hue = 0;
    std::uint8_t sharpness = 0; // a level, or a list code (0 auto, 1 manual, 2.. levels 1..)
    std::uint8_t gain = 0;
};

// The video levels the default puts back; the levels not shown stay as they are.
struct tagCCDVideoDefaults
{
    std::optional<std::uint8_t> brightness;
    std::optional<std::uint8_t> contrast;
    std::optional<std::uint8_t> saturation;
    std::optional<std::uint8_t> hue;
    std::optional<std::uint8_t> gain;
    std::optional<std::uint8_t> sharpness;
};

struct tagCCDWhiteBalanceValues
{
    std::uint8_t mode = 0;
    std::uint8_t rGain = 0;
    std::uint8_t bGain = 0;
};

struct tagCCDExposureValues
{
    std::uint32_t exposureTime = 0; // microseconds
    std::uint8_t irisMode = 0;      // 0 auto iris
    std::uint8_t autoApertureLevel = 0;
};

struct tagCCDWDRValues
{
    std::uint8_t mode = 0; // 0 off
    std::uint8_t level1 = 0;
    std::uint8_t level2 = 0;
    std::uint8_t contrast = 0;
};

struct tagCCDDayNightValues
{
    std::uint8_t filterType = 0; // 2 automatic
    std::uint8_t dayToNight = 0;
    std::uint8_t nightToDay = 0;
    std::uint8_t filterTime = 0;
};

struct tagCCDGammaValues
{
    std::uint8_t enabled = 0;
    std::uint8_t level = 0;
};

struct tagCCDDNRValues
{
    std::uint8_t mode = 0; // 0 off, 1 normal, 2 expert
    std::uint8_t level = 0;
    std::uint8_t spectralLevel = 0;
    std::uint8_t temporalLevel = 0;
};

struct tagCCDBacklightValues
{
    std::uint8_t mode = 0;
    std::uint8_t level = 0;
};

struct tagCCDOtherValues
{
    std::uint8_t powerLineFrequency = 0; // 0 50 Hz, 1 60 Hz
    std::uint8_t mirror = 0;
    std::uint8_t digitalZoom = 0;
    std::uint8_t deadPixelDetect = 0;
    std::uint8_t eptz = 0;
    std::uint8_t localOutput = 0;
    std::uint8_t lineEncode = 0;
    std::uint8_t sceneMode = 0;
};

// What opening the panel reads: the capability set, then the image block.
struct tagCCDOpenRead
{
    std::shared_ptr<Vantic::tagCameraParamCapability> pCapability =
        std::make_shared<Vantic::tagCameraParamCapability>();
    int capabilityError = 0;
    bool capabilityRead = false;
    bool blockRead = false;
    Vantic::CCDParamBlock block{};
};

class CCDParamLogic : public QObject
{
    Q_OBJECT
public:
    explicit CCDParamLogic(QObject* parent = nullptr);

    // The panel's calls follow the opener's: its device's login of the moment and its lane.
    // Made before Init, which then keeps no login of its own.
    void FollowCallsOf(const CDeviceCallQueue& opener);
    // False, changing nothing, for a negative user id or channel -1. userID is the login of a
    // logic that follows no opener's calls.
    bool Init(int userID, int channel, const QString& deviceName,
              const Vantic::tagCameraParamCapability& capability,
              const Vantic::CCDParamBlock& block);
    // The opening reads; waits on the device: run it on the device-call runner.
    static tagCCDOpenRead ReadForOpening(int userID, int channel);

    // The device's login the panel's calls go under now.
    int UserID() const;
    // The panel's device calls.
    CDeviceCallQueue& Calls() const { return *m_pCalls; }
    int Channel() const { return m_nChannel; }
    const QString& DeviceName() const { return m_deviceName; }
    const Vantic::tagCameraParamCapability& Capability() const { return m_capability; }
    // The capability entry of the panel's channel; null when the set has none.
    const Vantic::CameraParamChannel* Entry() const;
    int EntryIndex() const { return m_nEntryIndex; }

    const Vantic::CCDParamBlock& ReadBlock() const { return m_read; }
    bool IsModified() const { return m_read != m_edit; }

    // Each page's values, of the edited block or of the block as read; a setter changes the
    // edited block only.
    tagCCDVideoValues Video(Vantic::ConfigCopy copy = Vantic::ConfigCopy::Working) const;
    void SetVideo(const tagCCDVideoValues& values);
    tagCCDWhiteBalanceValues WhiteBalance(
        Vantic::ConfigCopy copy = Vantic::ConfigCopy::Working) const;
    void SetWhiteBalance(const tagCCDWhiteBalanceValues& values);
    tagCCDExposureValues Exposure(Vantic::ConfigCopy copy = Vantic::ConfigCopy::Working) const;
    void SetExposure(const tagCCDExposureValues& values);
    tagCCDWDRValues WDR(Vantic::ConfigCopy copy = Vantic::ConfigCopy::Working) const;
    void SetWDR(const tagCCDWDRValues& values);
    tagCCDDayNightValues DayNight(Vantic::ConfigCopy copy = Vantic::ConfigCopy::Working) const;
    void SetDayNight(const tagCCDDayNightValues& values);
    tagCCDGammaValues Gamma(Vantic::ConfigCopy copy = Vantic::ConfigCopy::Working) const;
    void SetGamma(const tagCCDGammaValues& values);
    tagCCDDNRValues DNR(Vantic::ConfigCopy copy = Vantic::ConfigCopy::Working) const;
    void SetDNR(const tagCCDDNRValues& values);
    tagCCDBacklightValues Backlight(Vantic::ConfigCopy copy = Vantic::ConfigCopy::Working) const;
    void SetBacklight(const tagCCDBacklightValues& values);
    tagCCDOtherValues Other(Vantic::ConfigCopy copy = Vantic::ConfigCopy::Working) const;
    void SetOther(const tagCCDOtherValues& values);
    // The default puts the given levels in both blocks, as the device will hold them once
    // WriteDefault wrote them; whether anything is to be written. A shown sharpness is
    // always written.
    bool SetVideoDefaults(const tagCCDVideoDefaults& defaults);

    // Change flags of the reboot signals, and the rows page 8 started from.
    bool m_bPowerLineChanged = false;
    bool m_bLocalOutputChanged = false;
    bool m_bLineEncodeChanged = false;
    int m_nPowerLineRow = 0;
    int m_nLocalOutputRow = 0;
    int m_nLineEncodeRow = 0;
    // Clears the flags when the read block still holds the opening values.
    void ForgetUnsavedRebootChanges();

    bool IsWriting() const { return m_bWriting; }

    // Writes the edit block. On success the read block follows and the capability set is
    // read again; SignalSaved follows in every case.
    void Save();
    // Writes the edit block without touching the read block (the defaults were put in
    // both); SignalDefaultWritten follows.
    void WriteDefault();
    // Confirmed at closing: the edit block becomes the read block, then is written;
    // SignalClosingWritten follows.
    void SaveOnClose();

signals:
    // written: the device took the block; powerLineChanged: its power line frequency
    // differs from before; capabilityRead: the set was read again (else error).
    void SignalSaved(bool written, bool powerLineChanged, bool capabilityRead,
                     int capabilityError);
    void SignalDefaultWritten(bool written);
    void SignalClosingWritten(bool written);
    // A write ended before the device answered (the panel's time-out): text says whether
    // anything was sent and that it may still take effect. closing: the closing save.
    void SignalWriteEnded(const QString& text, bool closing);

private:
    // What a written default or a save on close comes to: the device's answer, else the
    // end's words (endText; empty from the result: it was not answered).
    void DefaultWritten(Vantic::DeviceWriteFate fate, const QString& endText);
    void ClosingWritten(Vantic::DeviceWriteFate fate, const QString& endText);
    void FindEntry();
    const Vantic::CCDParamBlock& Copy(Vantic::ConfigCopy copy) const;

    CDeviceCallQueue* m_pCalls = nullptr; // child
    int m_nChannel = -1;
    QString m_deviceName;
    Vantic::tagCameraParamCapability m_capability;
    int m_nEntryIndex = -1;
    Vantic::CCDParamBlock m_read{};
    Vantic::CCDParamBlock m_edit{};
    std::uint8_t m_openingLocalOutput = 0;
    std::uint8_t m_openingLineEncode = 0;
    std::uint8_t m_openingPowerLine = 0;
    bool m_bWriting = false;
    bool m_bFollowsOpener = false;
    // The read block before the default put its levels in: what the camera is known to hold
    // when the default's write ends unanswered.
    Vantic::CCDParamBlock m_readBeforeDefault{};
};
