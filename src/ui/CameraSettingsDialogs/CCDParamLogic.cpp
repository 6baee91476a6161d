/*
 * Keeps two copies of a camera's image block, one as read and one as edited, and sends the edited
 * one to the device. Init fills both copies and finds the channel's capability entry; the page
 * setters then change the edited copy, and the getters read either one, mostly through field
 * tables. Save, WriteDefault and SaveOnClose share one busy flag, so one write runs at a time:
 * each copies the block, hands it to the call queue and learns the outcome in a result or an end
 * callback. That outcome decides what becomes of the read copy and which signal goes out.
 */
#include "ui/CameraSettingsDialogs/CCDParamLogic.h"

#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/Async/DeviceWriteEnd.h"

#include "module/InfoMgr/CapabilitySet/CapabilityApp.h"
#include "module/InfoMgr/CapabilitySet/RemoteCfgApi.h"
#include "module/Public/DeviceWriteGate.h"

#include <memory>
#include <utility>

using namespace Vantic;

namespace {

// What a save brings back from the pool.
struct tagCCDSave
{
    // True when SetCCDParam returned 0 or more; the capability set is read again only after that.
    bool written = false;
    // Overwritten straight after the write and before the capability read, so it speaks of the
    // block write alone.
    DeviceWriteFate fate = DeviceWriteFate::NotSent;
    bool capabilityRead = false;
    int capabilityError = 0;
    // Null unless the block was written and the gate still allowed calls. capabilityRead can be
    // true only after this was created, so testing that flag first makes the dereference valid.
    std::shared_ptr<tagCameraParamCapability> pCapability;
};

// Each page's one-byte fields and where the image block holds them: the getters and setters
// below read and write a page through its table.
template <class Values>
struct tagField
{
    // A pointer to member names the field without an object, so one table serves both for reading
    // and for writing.
    std::uint8_t Values::*member;
    std::size_t offset;
};

// Builds a page's values by copying one byte per table row out of the block. The array is taken by
// reference so that N is deduced and no row count has to be kept by hand.
template <class Values, std::size_t N>
Values ReadFields(const CCDParamBlock& block, const tagField<Values> (&fields)[N])
{
    // The struct's own initialisers set its fields to 0 first. A field without a table row keeps
    // that 0, as exposureTime does until Exposure() fills it.
    Values values;
    for (const tagField<Values>& field : fields)
        values.*field.member = block[field.offset];
    return values;
}

// Touches only the offsets in the table, so the bytes of the other pages survive. That matters
// because a save sends the whole block.
template <class Values, std::size_t N>
void WriteFields(CCDParamBlock& block, const Values& values, const tagField<Values> (&fields)[N])
{
    for (const tagField<Values>& field : fields)
        block[field.offset] = values.*field.member;
}

using Video = tagCCDVideoValues;
// A new one-byte setting needs a struct field and a row here; the getter and the setter then both
// follow. Row order has no meaning, since each row carries its own offset.
constexpr tagField<Video> kVideoFields[] = {
    {&Video::brightness, CCDField::Brightness}, {&Video::contrast, CCDField::Contrast},
    {&Video::saturation, CCDField::Saturation}, {&Video::hue, CCDField::Hue},
    {&Video::sharpness, CCDField::Sharpness},   {&Video::gain, CCDField::Gain},
};
using WhiteBalance = tagCCDWhiteBalanceValues;
constexpr tagField<WhiteBalance> kWhiteBalanceFields[] = {
    {&WhiteBalance::mode, CCDField::WhiteBalanceMode},
    {&WhiteBalance::rGain, CCDField::WhiteBalanceRGain},
    {&WhiteBalance::bGain, CCDField::WhiteBalanceBGain},
};
// The exposure time is four bytes: CCDExposureTime says it.
using Exposure = tagCCDExposureValues;
constexpr tagField<Exposure> kExposureFields[] = {
    {&Exposure::irisMode, CCDField::IrisMode},
    {&Exposure::autoApertureLevel, CCDField::AutoApertureLevel},
};
using WDR = tagCCDWDRValues;
// WDR has a contrast byte of its own, WDRContrastLevel, apart from the Contrast byte of the video
// page.
constexpr tagField<WDR> kWDRFields[] = {
    {&WDR::mode, CCDField::WDRMode},
    {&WDR::level1, CCDField::WDRLevel1},
    {&WDR::level2, CCDField::WDRLevel2},
    {&WDR::contrast, CCDField::WDRContrastLevel},
};
using DayNight = tagCCDDayNightValues;
constexpr tagField<DayNight> kDayNightFields[] = {
    {&DayNight::filterType, CCDField::DayNightFilterType},
    {&DayNight::dayToNight, CCDField::DayToNightFilterLevel},
    {&DayNight::nightToDay, CCDField::NightToDayFilterLevel},
    {&DayNight::filterTime, CCDField::DayNightFilterTime},
};
using Gamma = tagCCDGammaValues;
constexpr tagField<Gamma> kGammaFields[] = {
    {&Gamma::enabled, CCDField::GammaCorrectionEnabled},
    {&Gamma::level, CCDField::GammaCorrectionLevel},
};
using DNR = tagCCDDNRValues;
constexpr tagField<DNR> kDNRFields[] = {
    {&DNR::mode, CCDField::DNRMode},
    {&DNR::level, CCDField::DNRLevel},
    {&DNR::spectralLevel, CCDField::DNRSpectralLevel},
    {&DNR::temporalLevel, CCDField::DNRTemporalLevel},
};
using Backlight = tagCCDBacklightValues;
constexpr tagField<Backlight> kBacklightFields[] = {
    {&Backlight::mode, CCDField::BacklightMode},
    {&Backlight::level, CCDField::BacklightLevel},
};
using Other = tagCCDOtherValues;
constexpr tagField<Other> kOtherFields[] = {
    {&Other::powerLineFrequency, CCDField::PowerLineFrequencyMode},
    {&Other::mirror, CCDField::Mirror},
    {&Other::digitalZoom, CCDField::DigitalZoom},
    {&Other::deadPixelDetect, CCDField::DeadPixelDetect},
    {&Other::eptz, CCDField::EPTZ},
    {&Other::localOutput, CCDField::LocalOutput},
    {&Other::lineEncode, CCDField::LineEncode},
    {&Other::sceneMode, CCDField::SceneMode},
};

} // namespace

CCDParamLogic::CCDParamLogic(QObject* parent)
    : QObject(parent)
    , m_pCalls(&CDeviceCallQueue::Of(this))
{
}

int CCDParamLogic::UserID() const
{
    // Asked from the queue each time and not stored here, so a login that changes there shows at
    // once. A negative one stops the three writes.
    return m_pCalls->Login();
}

void CCDParamLogic::FollowCallsOf(const CDeviceCallQueue& opener)
{
    m_pCalls->FollowLoginOf(opener);
    // Init looks at this flag, so the login passed to it doesn't replace the one being followed.
    m_bFollowsOpener = true;
}

bool CCDParamLogic::Init(int userID, int channel, const QString& deviceName,
                         const tagCameraParamCapability& capability, const CCDParamBlock& block)
{
    // Checked before any assignment, so a refused call leaves the earlier state whole. -1 is also
    // what m_nChannel holds before Init.
    if (userID < 0 || channel == -1)
        return false;
    if (!m_bFollowsOpener)
        m_pCalls->SetLogin(userID);
    m_nChannel = channel;
    m_deviceName = deviceName;
    m_capability = capability;
    // Both copies start equal, so IsModified() is false until a setter stores a different byte.
    m_read = block;
    m_edit = block;
    // Kept apart from m_read because a save moves m_read on: these three go on telling what the
    // block held when the panel was set up.
    m_openingLocalOutput = block[CCDField::LocalOutput];
    m_openingLineEncode = block[CCDField::LineEncode];
    m_openingPowerLine = block[CCDField::PowerLineFrequencyMode];
    // Needs m_nChannel and m_capability, so it comes after both are assigned.
    FindEntry();
    return true;
}

// Looks the channel up by its number, not by its position: with entries numbered 1 and 3, channel
// 3 gives index 1. The first match wins.
void CCDParamLogic::FindEntry()
{
    // Reset first, so a set without the channel leaves -1 and Entry() returns null instead of
    // using an index from the former set.
    m_nEntryIndex = -1;
    for (std::size_t i = 0; i < m_capability.channels.size(); ++i) {
        if (int(m_capability.channels[i].ChannelNumber) == m_nChannel) {
            m_nEntryIndex = int(i);
            return;
        }
    }
}

// Uses no member, only its arguments and the returned struct, so it can run away from the object's
// thread. Without a usable capability set the block isn't asked for.
tagCCDOpenRead CCDParamLogic::ReadForOpening(int userID, int channel)
{
    tagCCDOpenRead read;
    read.capabilityRead =
        CCapabilityApp::GetCameraParam(*read.pCapability, {channel}, &read.capabilityError, userID);
    // Two reasons to stop early, both leaving blockRead false: capabilityRead tells a failed read
    // from a set that came without camera parameters.
    if (!read.capabilityRead || !read.pCapability->present)
        return read;
    read.block = CCDRequestBlock();
    // Only 0 means success here, while Save takes any result from 0 up.
    read.blockRead = CRemoteCfgApi::GetCCDParam(userID, channel, read.block) == 0;
    return read;
}

// Any value other than Working gives the read block.
const CCDParamBlock& CCDParamLogic::Copy(ConfigCopy copy) const
{
    return copy == ConfigCopy::Working ? m_edit : m_read;
}

tagCCDVideoValues CCDParamLogic::Video(ConfigCopy copy) const
{
    return ReadFields(Copy(copy), kVideoFields);
}

void CCDParamLogic::SetVideo(const tagCCDVideoValues& v)
{
    WriteFields(m_edit, v, kVideoFields);
}

bool CCDParamLogic::SetVideoDefaults(const tagCCDVideoDefaults& d)
{
    // Snapshot for DefaultWritten, which puts it back when the write goes unanswered. It has to be
    // taken before the loop changes m_read, and each call replaces it.
    m_readBeforeDefault = m_read;
    bool changed = false;
    // The pairs refer to the caller's optionals and don't copy them; the caller's struct outlives
    // the loop.
    const std::pair<const std::optional<std::uint8_t>&, std::size_t> levels[] = {
        {d.brightness, CCDField::Brightness}, {d.contrast, CCDField::Contrast},
        {d.saturation, CCDField::Saturation}, {d.hue, CCDField::Hue},
        {d.gain, CCDField::Gain},
    };
    for (const auto& [level, field] : levels) {
        // An empty optional leaves the level alone in both blocks. The comparison is with the read
        // block: 50 read and a default of 60 puts 60 in both and reports a change.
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
    return ReadFields(Copy(copy), kWhiteBalanceFields);
}

void CCDParamLogic::SetWhiteBalance(const tagCCDWhiteBalanceValues& v)
{
    WriteFields(m_edit, v, kWhiteBalanceFields);
}

tagCCDExposureValues CCDParamLogic::Exposure(ConfigCopy copy) const
{
    const CCDParamBlock& b = Copy(copy);
    tagCCDExposureValues v = ReadFields(b, kExposureFields);
    // ReadFields returned a whole struct with the time at 0, so the time has to be set after it.
    v.exposureTime = CCDExposureTime(b);
    return v;
}

void CCDParamLogic::SetExposure(const tagCCDExposureValues& v)
{
    SetCCDExposureTime(m_edit, v.exposureTime);
    WriteFields(m_edit, v, kExposureFields);
}

tagCCDWDRValues CCDParamLogic::WDR(ConfigCopy copy) const
{
    return ReadFields(Copy(copy), kWDRFields);
}

void CCDParamLogic::SetWDR(const tagCCDWDRValues& v)
{
    WriteFields(m_edit, v, kWDRFields);
}

tagCCDDayNightValues CCDParamLogic::DayNight(ConfigCopy copy) const
{
    return ReadFields(Copy(copy), kDayNightFields);
}

void CCDParamLogic::SetDayNight(const tagCCDDayNightValues& v)
{
    WriteFields(m_edit, v, kDayNightFields);
}

tagCCDGammaValues CCDParamLogic::Gamma(ConfigCopy copy) const
{
    return ReadFields(Copy(copy), kGammaFields);
}

void CCDParamLogic::SetGamma(const tagCCDGammaValues& v)
{
    WriteFields(m_edit, v, kGammaFields);
}

tagCCDDNRValues CCDParamLogic::DNR(ConfigCopy copy) const
{
    return ReadFields(Copy(copy), kDNRFields);
}

void CCDParamLogic::SetDNR(const tagCCDDNRValues& v)
{
    WriteFields(m_edit, v, kDNRFields);
}

tagCCDBacklightValues CCDParamLogic::Backlight(ConfigCopy copy) const
{
    return ReadFields(Copy(copy), kBacklightFields);
}

void CCDParamLogic::SetBacklight(const tagCCDBacklightValues& v)
{
    WriteFields(m_edit, v, kBacklightFields);
}

tagCCDOtherValues CCDParamLogic::Other(ConfigCopy copy) const
{
    return ReadFields(Copy(copy), kOtherFields);
}

void CCDParamLogic::SetOther(const tagCCDOtherValues& v)
{
    WriteFields(m_edit, v, kOtherFields);
}

const CameraParamChannel* CCDParamLogic::Entry() const
{
    // The index is checked against the current size as well, since a save can replace the
    // capability set.
    if (m_nEntryIndex < 0 || std::size_t(m_nEntryIndex) >= m_capability.channels.size())
        return nullptr;
    // Points into m_capability: after a save has replaced the set, callers have to fetch the entry
    // anew.
    return &m_capability.channels[std::size_t(m_nEntryIndex)];
}

void CCDParamLogic::ForgetUnsavedRebootChanges()
{
    // Compares the read block, which follows the saves, not the edited one. If the power line was
    // 0 at opening and 1 is chosen but not saved, 0 is still found here and, with the other two
    // equal, the flags are cleared. Once 1 is saved, that one difference keeps all three flags.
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
    // Both refusals return without a signal; a caller that waits for one can ask IsWriting() and
    // UserID() first.
    if (m_bWriting || UserID() < 0)
        return;
    m_bWriting = true;
    const int channel = m_nChannel;
    // A copy shared with the callbacks: edits made while the write runs don't change what is sent.
    // On success m_read takes exactly these bytes, so later edits still count as modified.
    auto pBlock = std::make_shared<CCDParamBlock>(m_edit);
    // Worked out now, because m_read already holds the new value when the signal is emitted.
    const bool powerLineChanged =
        m_edit[CCDField::PowerLineFrequencyMode] != m_read[CCDField::PowerLineFrequencyMode];
    m_pCalls->Call(
            [channel, pBlock](const CDeviceCallToken& call) {
                // The login is asked when the call runs, not when it was queued. The lambda
                // captures the channel and the block but not this, so it touches no member while
                // the panel goes on.
                const int userID = call.Login();
                tagCCDSave save;
                save.written = CRemoteCfgApi::SetCCDParam(userID, channel, *pBlock) >= 0;
                save.fate = CDeviceWriteGate::LastFate();
                // The call ended: nobody takes the capability read any more.
                if (!save.written || !CDeviceWriteGate::MayWrite())
                    return save;
                // Read into a fresh object, so m_capability stays as it is until the result
                // callback takes the new set over.
                save.pCapability = std::make_shared<tagCameraParamCapability>();
                save.capabilityRead = CCapabilityApp::GetCameraParam(
                    *save.pCapability, {channel}, &save.capabilityError, userID);
                return save;
            })
        .OnResult([this, pBlock, powerLineChanged](tagCCDSave save) {
            // Cleared before the signals, so a slot that runs directly can start the next write.
            m_bWriting = false;
            // Not answered: no failure, and the edits stay for the next save.
            if (save.fate == DeviceWriteFate::Held) {
                emit SignalWriteEnded(CDeviceCallQueue::UnconfirmedText(DeviceCallEnd::TimedOut),
                                      false);
                return;
            }
            if (save.written) {
                // Only a successful write moves the read block; after a refusal the edits still
                // differ from it and can be saved again.
                m_read = *pBlock;
                // A failed capability read doesn't undo the save: the former set stays in use and
                // the error travels in the signal.
                if (save.capabilityRead) {
                    m_capability = *save.pCapability;
                    // The new set may list its channels in another order, so the old index can't
                    // be kept.
                    FindEntry();
                }
            }
            emit SignalSaved(save.written, powerLineChanged, save.capabilityRead,
                             save.capabilityError);
        })
        // The camera may still take the block: the read block stays what it was, so the
        // next save sends the edits again. An answer that came before the end is the answer
        // (the capability held stays).
        .OnEnd([this, pBlock, powerLineChanged](DeviceCallEnd end, const CDeviceCallToken& call) {
            m_bWriting = false;
            const DeviceWriteFate fate = CDeviceWriteEnd::ActionFate(call);
            if (CDeviceWriteEnd::IsAnswer(fate)) {
                // Of the fates that count as an answer, only Answered means written; another one
                // is reported as a failed save.
                const bool written = fate == DeviceWriteFate::Answered;
                if (written)
                    m_read = *pBlock;
                emit SignalSaved(written, powerLineChanged, true, 0);
                return;
            }
            // The false tells the panel that this end belongs to a normal save, not to the closing
            // one.
            emit SignalWriteEnded(CDeviceWriteEnd::ActionText(end, call, QString(), QString()),
                                  false);
        })
        .Start();
}

// Sends the edited block once SetVideoDefaults has put the levels in it. That call must come
// first, since it takes the snapshot that DefaultWritten may put back.
void CCDParamLogic::WriteDefault()
{
    if (m_bWriting || UserID() < 0)
        return;
    m_bWriting = true;
    const int channel = m_nChannel;
    auto pBlock = std::make_shared<CCDParamBlock>(m_edit);
    m_pCalls->Call(
            [channel, pBlock](const CDeviceCallToken& call) {
                // The return code isn't used: the fate alone says how the write ended.
                CRemoteCfgApi::SetCCDParam(call.Login(), channel, *pBlock);
                return CDeviceWriteGate::LastFate();
            })
        .OnResult([this](DeviceWriteFate fate) { DefaultWritten(fate, QString()); })
        // The levels put in both blocks may not be on the camera: the read block takes back
        // what it held, so the next save sends them. An answer that came first is the answer.
        .OnEnd([this](DeviceCallEnd end, const CDeviceCallToken& call) {
            DefaultWritten(CDeviceWriteEnd::ActionFate(call),
                           CDeviceWriteEnd::ActionText(end, call, QString(), QString()));
        })
        .Start();
}

void CCDParamLogic::SaveOnClose()
{
    if (m_bWriting || UserID() < 0)
        return;
    m_bWriting = true;
    // Moved on before the write, unlike in Save: IsModified() is false from here on, and
    // ClosingWritten doesn't put the old block back.
    m_read = m_edit;
    const int channel = m_nChannel;
    auto pBlock = std::make_shared<CCDParamBlock>(m_read);
    m_pCalls->Call(
            [channel, pBlock](const CDeviceCallToken& call) {
                CRemoteCfgApi::SetCCDParam(call.Login(), channel, *pBlock);
                return CDeviceWriteGate::LastFate();
            })
        .OnResult([this](DeviceWriteFate fate) { ClosingWritten(fate, QString()); })
        .OnEnd([this](DeviceCallEnd end, const CDeviceCallToken& call) {
            ClosingWritten(CDeviceWriteEnd::ActionFate(call),
                           CDeviceWriteEnd::ActionText(end, call, QString(), QString()));
        })
        .Start();
}

void CCDParamLogic::DefaultWritten(DeviceWriteFate fate, const QString& endText)
{
    m_bWriting = false;
    // Empty endText marks a call that ran to its end. NotSent is then a plain failure and reports
    // false, while NotSent with a text is a call cut short and goes on to the restore below.
    if (CDeviceWriteEnd::IsAnswer(fate) || (fate == DeviceWriteFate::NotSent && endText.isEmpty())) {
        emit SignalDefaultWritten(fate == DeviceWriteFate::Answered);
        return;
    }
    // Held, or ended before anything left: the camera may not hold the levels, so the read
    // block takes back what it held and the next save sends them.
    m_read = m_readBeforeDefault;
    emit SignalWriteEnded(
        endText.isEmpty() ? CDeviceCallQueue::UnconfirmedText(DeviceCallEnd::TimedOut) : endText,
        false);
}

// Sorts the outcomes as DefaultWritten does but restores nothing, since SaveOnClose has already
// made the edited block the read one.
void CCDParamLogic::ClosingWritten(DeviceWriteFate fate, const QString& endText)
{
    m_bWriting = false;
    if (CDeviceWriteEnd::IsAnswer(fate) || (fate == DeviceWriteFate::NotSent && endText.isEmpty())) {
        emit SignalClosingWritten(fate == DeviceWriteFate::Answered);
        return;
    }
    // Held, or ended before anything left: the panel closes without calling it a failure.
    emit SignalWriteEnded(
        endText.isEmpty() ? CDeviceCallQueue::UnconfirmedText(DeviceCallEnd::TimedOut) : endText,
        true);
}
