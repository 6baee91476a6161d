#include "ui/CameraSettingsDialogs/CCDParamLogic.h"

#include "ui/Public/Async/DeviceCallQueue.h"

#include "module/InfoMgr/CapabilitySet/CapabilityApp.h"
#include "module/InfoMgr/CapabilitySet/RemoteCfgApi.h"

#include <memory>
#include <utility>

using namespace Vantic;

namespace {

// What a save brings back from the pool.
struct tagCCDSave
{
    bool written = false;
    bool capabilityRead = false;
    int capabilityError = 0;
    std::shared_ptr<tagCameraParamCapability> pCapability;
};

} // namespace

CCDParamLogic::CCDParamLogic(QObject* parent)
    : QObject(parent)
    , m_pCalls(&CDeviceCallQueue::Of(this))
{
}

int CCDParamLogic::UserID() const
{
    return m_pCalls->Login();
}

bool CCDParamLogic::Init(int userID, int channel, const QString& deviceName,
                         const tagCameraParamCapability& capability, const CCDParamBlock& block)
{
    if (userID < 0 || channel == -1)
        return false;
    // The opener hands its own queue's login source on; a bare login is kept as given.
    m_pCalls->SetLogin(userID);
    m_nChannel = channel;
    m_deviceName = deviceName;
    m_capability = capability;
    m_read = block;
    m_edit = block;
    m_openingLocalOutput = block[CCDField::LocalOutput];
    m_openingLineEncode = block[CCDField::LineEncode];
    m_openingPowerLine = block[CCDField::PowerLineFrequencyMode];
    FindEntry();
    return true;
}

void CCDParamLogic::FindEntry()
{
    m_nEntryIndex = -1;
    for (std::size_t i = 0; i < m_capability.channels.size(); ++i) {
        if (int(m_capability.channels[i].ChannelNumber) == m_nChannel) {
            m_nEntryIndex = int(i);
            return;
        }
    }
}

tagCCDOpenRead CCDParamLogic::ReadForOpening(int userID, int channel)
{
    tagCCDOpenRead read;
    read.capabilityRead =
        CCapabilityApp::GetCameraParam(*read.pCapability, {channel}, &read.capabilityError, userID);
    if (!read.capabilityRead || !read.pCapability->present)
        return read;
    read.block = CCDRequestBlock();
    read.blockRead = CRemoteCfgApi::GetCCDParam(userID, channel, read.block) == 0;
    return read;
}

const CCDParamBlock& CCDParamLogic::Copy(ConfigCopy copy) const
{
    return copy == ConfigCopy::Working ? m_edit : m_read;
}

tagCCDVideoValues CCDParamLogic::Video(ConfigCopy copy) const
{
    const CCDParamBlock& b = Copy(copy);
    return {b[CCDField::Brightness], b[CCDField::Contrast], b[CCDField::Saturation],
            b[CCDField::Hue],        b[CCDField::Sharpness], b[CCDField::Gain]};
}

void CCDParamLogic::SetVideo(const tagCCDVideoValues& v)
{
    m_edit[CCDField::Brightness] = v.brightness;
    m_edit[CCDField::Contrast] = v.contrast;
    m_edit[CCDField::Saturation] = v.saturation;
    m_edit[CCDField::Hue] = v.hue;
    m_edit[CCDField::Sharpness] = v.sharpness;
    m_edit[CCDField::Gain] = v.gain;
}

bool CCDParamLogic::SetVideoDefaults(const tagCCDVideoDefaults& d)
{
    bool changed = false;
    const std::pair<const std::optional<std::uint8_t>&, std::size_t> levels[] = {
        {d.brightness, CCDField::Brightness}, {d.contrast, CCDField::Contrast},
        {d.saturation, CCDField::Saturation}, {d.hue, CCDField::Hue},
        {d.gain, CCDField::Gain},
    };
    for (const auto& [level, field] : levels) {
        if (level && m_read[field] != *level) {
            m_read[field] = *level;
            m_edit[field] = *level;
            changed = true;
        }
    }
    if (d.sharpness) {
        m_read[CCDField::Sharpness] = *d.sharpness;
        m_edit[CCDField::Sharpness] = *d.sharpness;
        changed = true;
    }
    return changed;
}

tagCCDWhiteBalanceValues CCDParamLogic::WhiteBalance(ConfigCopy copy) const
{
    const CCDParamBlock& b = Copy(copy);
    return {b[CCDField::WhiteBalanceMode], b[CCDField::WhiteBalanceRGain],
            b[CCDField::WhiteBalanceBGain]};
}

void CCDParamLogic::SetWhiteBalance(const tagCCDWhiteBalanceValues& v)
{
    m_edit[CCDField::WhiteBalanceMode] = v.mode;
    m_edit[CCDField::WhiteBalanceRGain] = v.rGain;
    m_edit[CCDField::WhiteBalanceBGain] = v.bGain;
}

tagCCDExposureValues CCDParamLogic::Exposure(ConfigCopy copy) const
{
    const CCDParamBlock& b = Copy(copy);
    return {CCDExposureTime(b), b[CCDField::IrisMode], b[CCDField::AutoApertureLevel]};
}

void CCDParamLogic::SetExposure(const tagCCDExposureValues& v)
{
    SetCCDExposureTime(m_edit, v.exposureTime);
    m_edit[CCDField::IrisMode] = v.irisMode;
    m_edit[CCDField::AutoApertureLevel] = v.autoApertureLevel;
}

tagCCDWDRValues CCDParamLogic::WDR(ConfigCopy copy) const
{
    const CCDParamBlock& b = Copy(copy);
    return {b[CCDField::WDRMode], b[CCDField::WDRLevel1], b[CCDField::WDRLevel2],
            b[CCDField::WDRContrastLevel]};
}

void CCDParamLogic::SetWDR(const tagCCDWDRValues& v)
{
    m_edit[CCDField::WDRMode] = v.mode;
    m_edit[CCDField::WDRLevel1] = v.level1;
    m_edit[CCDField::WDRLevel2] = v.level2;
    m_edit[CCDField::WDRContrastLevel] = v.contrast;
}

tagCCDDayNightValues CCDParamLogic::DayNight(ConfigCopy copy) const
{
    const CCDParamBlock& b = Copy(copy);
    return {b[CCDField::DayNightFilterType], b[CCDField::DayToNightFilterLevel],
            b[CCDField::NightToDayFilterLevel], b[CCDField::DayNightFilterTime]};
}

void CCDParamLogic::SetDayNight(const tagCCDDayNightValues& v)
{
    m_edit[CCDField::DayNightFilterType] = v.filterType;
    m_edit[CCDField::DayToNightFilterLevel] = v.dayToNight;
    m_edit[CCDField::NightToDayFilterLevel] = v.nightToDay;
    m_edit[CCDField::DayNightFilterTime] = v.filterTime;
}

tagCCDGammaValues CCDParamLogic::Gamma(ConfigCopy copy) const
{
    const CCDParamBlock& b = Copy(copy);
    return {b[CCDField::GammaCorrectionEnabled], b[CCDField::GammaCorrectionLevel]};
}

void CCDParamLogic::SetGamma(const tagCCDGammaValues& v)
{
    m_edit[CCDField::GammaCorrectionEnabled] = v.enabled;
    m_edit[CCDField::GammaCorrectionLevel] = v.level;
}

tagCCDDNRValues CCDParamLogic::DNR(ConfigCopy copy) const
{
    const CCDParamBlock& b = Copy(copy);
    return {b[CCDField::DNRMode], b[CCDField::DNRLevel], b[CCDField::DNRSpectralLevel],
            b[CCDField::DNRTemporalLevel]};
}

void CCDParamLogic::SetDNR(const tagCCDDNRValues& v)
{
    m_edit[CCDField::DNRMode] = v.mode;
    m_edit[CCDField::DNRLevel] = v.level;
    m_edit[CCDField::DNRSpectralLevel] = v.spectralLevel;
    m_edit[CCDField::DNRTemporalLevel] = v.temporalLevel;
}

tagCCDBacklightValues CCDParamLogic::Backlight(ConfigCopy copy) const
{
    const CCDParamBlock& b = Copy(copy);
    return {b[CCDField::BacklightMode], b[CCDField::BacklightLevel]};
}

void CCDParamLogic::SetBacklight(const tagCCDBacklightValues& v)
{
    m_edit[CCDField::BacklightMode] = v.mode;
    m_edit[CCDField::BacklightLevel] = v.level;
}

tagCCDOtherValues CCDParamLogic::Other(ConfigCopy copy) const
{
    const CCDParamBlock& b = Copy(copy);
    return {b[CCDField::PowerLineFrequencyMode], b[CCDField::Mirror], b[CCDField::DigitalZoom],
            b[CCDField::DeadPixelDetect],        b[CCDField::EPTZ],   b[CCDField::LocalOutput],
            b[CCDField::LineEncode],             b[CCDField::SceneMode]};
}

void CCDParamLogic::SetOther(const tagCCDOtherValues& v)
{
    m_edit[CCDField::PowerLineFrequencyMode] = v.powerLineFrequency;
    m_edit[CCDField::Mirror] = v.mirror;
    m_edit[CCDField::DigitalZoom] = v.digitalZoom;
    m_edit[CCDField::DeadPixelDetect] = v.deadPixelDetect;
    m_edit[CCDField::EPTZ] = v.eptz;
    m_edit[CCDField::LocalOutput] = v.localOutput;
    m_edit[CCDField::LineEncode] = v.lineEncode;
    m_edit[CCDField::SceneMode] = v.sceneMode;
}

const CameraParamChannel* CCDParamLogic::Entry() const
{
    if (m_nEntryIndex < 0 || std::size_t(m_nEntryIndex) >= m_capability.channels.size())
        return nullptr;
    return &m_capability.channels[std::size_t(m_nEntryIndex)];
}

void CCDParamLogic::ForgetUnsavedRebootChanges()
{
    if (m_read[CCDField::PowerLineFrequencyMode] == m_openingPowerLine
        && m_read[CCDField::LocalOutput] == m_openingLocalOutput
        && m_read[CCDField::LineEncode] == m_openingLineEncode) {
        m_bPowerLineChanged = false;
        m_bLocalOutputChanged = false;
        m_bLineEncodeChanged = false;
    }
}

void CCDParamLogic::Save()
{
    if (m_bWriting || UserID() < 0)
        return;
    m_bWriting = true;
    const int channel = m_nChannel;
    auto pBlock = std::make_shared<CCDParamBlock>(m_edit);
    const bool powerLineChanged =
        m_edit[CCDField::PowerLineFrequencyMode] != m_read[CCDField::PowerLineFrequencyMode];
    m_pCalls->Call(
            [channel, pBlock](const CDeviceCallToken& call) {
                const int userID = call.Login();
                tagCCDSave save;
                save.written = CRemoteCfgApi::SetCCDParam(userID, channel, *pBlock) >= 0;
                if (!save.written)
                    return save;
                save.pCapability = std::make_shared<tagCameraParamCapability>();
                save.capabilityRead = CCapabilityApp::GetCameraParam(
                    *save.pCapability, {channel}, &save.capabilityError, userID);
                return save;
            })
        .OnResult([this, pBlock, powerLineChanged](tagCCDSave save) {
            m_bWriting = false;
            if (save.written) {
                m_read = *pBlock;
                if (save.capabilityRead) {
                    m_capability = *save.pCapability;
                    FindEntry();
                }
            }
            emit SignalSaved(save.written, powerLineChanged, save.capabilityRead,
                             save.capabilityError);
        })
        .OnEnd([this](DeviceCallEnd) {
            m_bWriting = false;
            emit SignalSaved(false, false, false, 0);
        })
        .Start();
}

void CCDParamLogic::WriteDefault()
{
    if (m_bWriting || UserID() < 0)
        return;
    m_bWriting = true;
    const int channel = m_nChannel;
    auto pBlock = std::make_shared<CCDParamBlock>(m_edit);
    m_pCalls->Call(
            [channel, pBlock](const CDeviceCallToken& call) {
                return CRemoteCfgApi::SetCCDParam(call.Login(), channel, *pBlock) >= 0;
            })
        .OnResult([this](bool written) {
            m_bWriting = false;
            emit SignalDefaultWritten(written);
        })
        .OnEnd([this](DeviceCallEnd) {
            m_bWriting = false;
            emit SignalDefaultWritten(false);
        })
        .Start();
}

void CCDParamLogic::SaveOnClose()
{
    if (m_bWriting || UserID() < 0)
        return;
    m_bWriting = true;
    m_read = m_edit;
    const int channel = m_nChannel;
    auto pBlock = std::make_shared<CCDParamBlock>(m_read);
    m_pCalls->Call(
            [channel, pBlock](const CDeviceCallToken& call) {
                return CRemoteCfgApi::SetCCDParam(call.Login(), channel, *pBlock) >= 0;
            })
        .OnResult([this](bool written) {
            m_bWriting = false;
            emit SignalClosingWritten(written);
        })
        .OnEnd([this](DeviceCallEnd) {
            m_bWriting = false;
            emit SignalClosingWritten(false);
        })
        .Start();
}
