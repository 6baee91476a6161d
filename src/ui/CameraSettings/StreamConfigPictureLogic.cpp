// The Picture tab's device side: the live effect, the video-effect mode block and the
// per-mode values, and the throttled writes of slider moves.
#include "ui/CameraSettings/StreamConfigLogic.h"

#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/Async/DeviceWriteEnd.h"
#include "ui/Public/Context/UiContext.h"

#include "module/InfoMgr/CapabilitySet/DeviceTypeAbility.h"
#include "module/InfoMgr/CapabilitySet/RemoteCfgApi.h"
#include "module/Public/DeviceWriteGate.h"

#include <QDebug>
#include <QTime>
#include <QTimer>

#include <algorithm>

using namespace Vantic;

namespace {

// Least time between two effect writes of a slider drag.
constexpr qint64 kEffectWriteGapMs = 100;

// Keeps a level inside the sliders' fixed range: 0 becomes 1 and 14 becomes 10.
int ClampEffectLevel(int level)
{
    return std::clamp(level, 1, 10);
}

void EffectTimingLine(const char* operation, const char* phase)
{
    const QTime now = QTime::currentTime();
    qDebug().noquote() << QString::asprintf("--EC--  %s %s: %d:%d:%d:%d.", operation, phase,
                                            now.hour(), now.minute(), now.second(), now.msec());
}

// What the mode write brings back: the per-mode query's answer when one was asked.
struct tagModeWrite
{
    // The answer may be used only when this is true; otherwise it is still zeroed.
    bool answered = false;
    ModeEffectAnswer answer{};
};

} // namespace

bool CStreamConfigLogic::IsExtendedEffect() const
{
    return CStreamPictureRules::IsExtendedEffect(m_pLoad->videoPic);
}

bool CStreamConfigLogic::SupportsEffectMode() const
{
    return m_context.Module<CDeviceTypeAbility>()->SupportsVideoEffectMode(DeviceTypeCode());
}

// Succeeds only if the call returns 0 and the first status in the list is 0 as well, since the
// call can go through while the entry asked for fails. The caller's answer is written on success
// alone.
bool CStreamConfigLogic::AskModeEffect(int userID, int channel, int mode,
                                       ModeEffectAnswer& answer)
{
    std::vector<std::uint32_t> statusList;
    ModeEffectAnswer reply{};
    if (CRemoteCfgApi::GetModeVideoEffect(userID, 1, CStreamPictureRules::ModeRequest(channel, mode),
                                          reply, statusList)
            != 0
        || statusList.empty() || statusList.front() != 0)
        return false;
    answer = reply;
    return true;
}

void CStreamConfigLogic::ReadPicture(int tab)
{
    const std::uint64_t serial = m_nSerial;
    const int userID = UserID();
    const int channel = m_pLoad->channel;
    // With no login or no effect modes there is no mode block to read, so the tab counts as read
    // at once and the levels arrive on their own later.
    if (userID < 0 || !SupportsEffectMode()) {
        RefreshVideoEffect();
        FinishTabRead(tab, true);
        return;
    }
    // The call works on a copy of the block; the member changes only in the result handler, after
    // the serial has been checked.
    const EffectModeBlockData start = m_effectModeBlock;
    struct tagModeRead
    {
        bool ok = false;
        EffectModeBlockData block{};
    };
    Calls().Call(
            [channel, start](const CDeviceCallToken& call) {
                const int login = call.Login();
                // A failed read keeps the block as it was (zero after a camera change).
                tagModeRead read;
                read.block = start;
                read.ok = CRemoteCfgApi::GetVideoEffectModeConfig(login, channel, read.block)
                          == 0;
                return read;
            })
        .OnResult([this, serial, tab](tagModeRead read) {
            // A changed serial means the answer belongs to an earlier state of the page, so it
            // must not touch the block or finish the tab.
            if (serial != m_nSerial)
                return;
            // The block has to be stored before RefreshVideoEffect, because extended cameras take
            // the levels they show from it.
            m_effectModeBlock = read.block;
            m_nEffectMode = CStreamPictureRules::Mode(read.block);
            RefreshVideoEffect();
            FinishTabRead(tab, read.ok);
        })
        .OnEnd([this, serial, tab](DeviceCallEnd end) {
            // A call that does not finish must still close the tab's read, or the tab would go on
            // waiting for it.
            if (end != DeviceCallEnd::Finished && serial == m_nSerial)
                FinishTabRead(tab, false);
        })
        .Start();
}

void CStreamConfigLogic::RefreshVideoEffect()
{
    const std::uint64_t serial = m_nSerial;
    const int userID = UserID();
    const int channel = m_pLoad->channel;
    if (userID < 0)
        return;
    // Both counters are noted now and compared when the answer comes. If the read starts at edit 3
    // and the operator moves a slider, the count is 4 by then and the older levels are dropped.
    const std::uint64_t edits = m_nEffectEdits;
    const int writes = m_nEffectWrites;
    Calls().Call(
            [channel](const CDeviceCallToken& call) {
                const int login = call.Login();
                VideoEffectRecord record;
                // A failed read shows the lowest levels, as the camera gave nothing.
                CRemoteCfgApi::GetVideoEffect(login, channel, record);
                return record;
            })
        .OnResult([this, serial, edits, writes](VideoEffectRecord record) {
            // The operator's levels win over a read that may predate them or catch a
            // drag half-way.
            if (serial != m_nSerial || edits != m_nEffectEdits || writes != m_nEffectWrites
                || m_bEffectWriting || m_bEffectPending || m_pendingItems != 0)
                return;
            // For extended cameras the record just read is not used, but its arrival still
            // triggers the display.
            if (IsExtendedEffect()) {
                // These cameras show the levels of their mode block.
                m_effect = CStreamPictureRules::BlockValues(m_effectModeBlock);
            } else {
                m_effect[EFFECT_BRIGHTNESS] = ClampEffectLevel(int(record.brightness));
                m_effect[EFFECT_CONTRAST] = ClampEffectLevel(int(record.contrast));
                m_effect[EFFECT_SATURATION] = ClampEffectLevel(int(record.saturation));
                m_effect[EFFECT_HUE] = ClampEffectLevel(int(record.hue));
            }
            // What the camera reported becomes the base that a refused write returns to and that
            // ConfirmEffectLevel compares with.
            m_effectConfirmed = m_effect;
            emit SignalEffectRead();
        })
        // It only refreshes the levels shown: behind the writes asked for before it.
        .InBackground()
        .Start();
}

void CStreamConfigLogic::SetEffectLevel(int item, int level)
{
    if (item < 0 || item >= kEffectItems)
        return;
    // Sharpness and noise reduction are stored unclamped, as their ranges come from the camera and
    // need not be 1 to 10.
    m_effect[std::size_t(item)] = item < kEffectLevelItems ? ClampEffectLevel(level) : level;
    ++m_nEffectEdits;
    // Only the fact that an item changed is queued, not its value: item 2 sets bit 2, which is 4.
    // The level is taken from m_effect when the write goes out, so many moves of one slider within
    // the gap end in one write of the latest level.
    if (CStreamPictureRules::UsesSingleItem(m_pLoad->videoPic))
        m_pendingItems |= 1u << unsigned(item);
    else
        m_bEffectPending = true;
    SendEffectSoon();
}

// Sends the levels as one record even where single moves go item by item. Sharpness and noise
// reduction are not part of it.
void CStreamConfigLogic::SetEffectLevels(const std::array<int, kEffectLevelItems>& levels)
{
    for (std::size_t i = 0; i < levels.size(); ++i)
        m_effect[i] = ClampEffectLevel(levels[i]);
    ++m_nEffectEdits;
    m_bEffectPending = true;
    SendEffectSoon();
}

// Returns true only when the released level differs from the confirmed one, which it then
// replaces; a repeated release or an item out of range gives false and so no log line.
bool CStreamConfigLogic::ConfirmEffectLevel(int item, int level)
{
    if (item < 0 || item >= kEffectItems || m_effectConfirmed[std::size_t(item)] == level)
        return false;
    m_effectConfirmed[std::size_t(item)] = level;
    return true;
}

// Does nothing while a write is under way or the timer runs: the pending marks are already set,
// and the write's result handler comes back here when it finds them.
void CStreamConfigLogic::SendEffectSoon()
{
    if (m_bEffectWriting || m_pEffectTimer->isActive())
        return;
    // If the last write began 30 ms ago, the timer waits the remaining 70 ms; after 100 ms or
    // more, or before the first write, the send happens at once.
    const qint64 waitMs = m_lastEffectSend.isValid()
                              ? kEffectWriteGapMs - m_lastEffectSend.elapsed()
                              : 0;
    if (waitMs > 0)
        m_pEffectTimer->start(int(waitMs));
    else
        SendEffect();
}

void CStreamConfigLogic::SendEffect()
{
    const int userID = UserID();
    const int channel = m_pLoad->channel;
    // Returning here leaves the pending marks set, so no change is lost while another write runs.
    if (m_bEffectWriting || userID < 0)
        return;
    // A pending whole record goes before single items; those wait until its result handler calls
    // SendEffectSoon.
    if (!m_bEffectPending) {
        SendSingleEffect();
        return;
    }
    // Cleared before the levels are copied, so a move made during the write marks it again and is
    // sent afterwards.
    m_bEffectPending = false;
    m_bEffectWriting = true;
    m_lastEffectSend.start();
    ++m_nEffectWrites;
    const std::uint64_t serial = m_nSerial;
    VideoEffectRecord record;
    record.brightness = std::uint32_t(m_effect[EFFECT_BRIGHTNESS]);
    record.contrast = std::uint32_t(m_effect[EFFECT_CONTRAST]);
    record.saturation = std::uint32_t(m_effect[EFFECT_SATURATION]);
    record.hue = std::uint32_t(m_effect[EFFECT_HUE]);
    Calls().Call(
            [channel, record](const CDeviceCallToken& call) {
                const int login = call.Login();
                CRemoteCfgApi::SetVideoEffect(login, channel, record);
                // The fate is that of the last write, so it must be read right after
                // SetVideoEffect, within the same call.
                return CDeviceWriteGate::LastFate();
            })
        .OnResult([this, serial](DeviceWriteFate fate) {
            // Reset before the serial check: if a stale answer returned first, the flag would stay
            // set and block every later effect write.
            m_bEffectWriting = false;
            if (serial != m_nSerial)
                return;
            // The camera may still take levels it did not answer: the sliders keep them.
            if (fate == DeviceWriteFate::Held) {
                emit SignalWriteEnded(HeldText());
            } else if (fate != DeviceWriteFate::Answered) {
                // A refusal also drops moves queued during the write. With 6 confirmed and 9
                // refused, the level goes back to 6; only the level items are restored, as the
                // record carries no others.
                m_bEffectPending = false;
                std::copy_n(m_effectConfirmed.begin(), kEffectLevelItems, m_effect.begin());
                emit SignalEffectFailed();
            }
            if (m_bEffectPending || m_pendingItems != 0)
                SendEffectSoon();
        })
        // A refusal that came before the end is the refusal.
        .OnEnd([this, serial](DeviceCallEnd end, const CDeviceCallToken& call) {
            // Needed here as well, or a call that ended without a result would leave the effect
            // writes blocked.
            m_bEffectWriting = false;
            if (CDeviceWriteEnd::ActionFate(call) == DeviceWriteFate::Refused
                && serial == m_nSerial) {
                // The same rollback as for a refused result, and no further message, since
                // SignalEffectFailed already brings one.
                m_bEffectPending = false;
                std::copy_n(m_effectConfirmed.begin(), kEffectLevelItems, m_effect.begin());
                emit SignalEffectFailed();
                return;
            }
            emit SignalWriteEnded(CDeviceWriteEnd::ActionText(end, call, QString(), QString()));
        })
        .Start();
}

// Sends one pending item per call, the lowest first. With items 2 and 4 pending the mask is 20:
// item 2 goes out, 16 remains, and the result handler starts item 4 after the gap.
void CStreamConfigLogic::SendSingleEffect()
{
    // The search below needs at least one bit set, or it would never find an end.
    if (m_pendingItems == 0)
        return;
    int item = 0;
    while ((m_pendingItems & (1u << unsigned(item))) == 0)
        ++item;
    // Taken off before the write, so a move of the same slider during it sets the bit again and
    // gets its own write.
    m_pendingItems &= ~(1u << unsigned(item));
    const int channel = m_pLoad->channel;
    // Built from m_effect now, so it carries the latest level. The result handler copies four
    // entries of this same block, from index 8, into the mode block; for item 2 they land at
    // kValues + 8.
    const SingleEffectBlock block = CStreamPictureRules::SingleItem(channel, item, m_effect);
    m_bEffectWriting = true;
    m_lastEffectSend.start();
    ++m_nEffectWrites;
    const std::uint64_t serial = m_nSerial;
    Calls().Call(
            [channel, block](const CDeviceCallToken& call) {
                const int login = call.Login();
                EffectTimingLine("SetSingleVideoEffect", "Begin");
                const bool written =
                    CRemoteCfgApi::SetSingleVideoEffectCfg(login, channel, block) == 0;
                qDebug() << (written ? "--EC-- SetSingleVideoEffect succeed."
                                     : "--EC-- SetSingleVideoEffect failed.");
                EffectTimingLine("SetSingleVideoEffect", "End");
                return written;
            })
        .OnResult([this, serial, item, block](bool written) {
            // A refused item keeps the slider where the operator put it.
            m_bEffectWriting = false;
            // The mode block may belong to another camera by now, so an old answer must not be
            // copied into it.
            if (serial != m_nSerial)
                return;
            // The block follows the camera, so a later read of the live effect shows
            // what the camera now holds.
            if (written)
                std::copy_n(block.begin() + 8, 4,
                            m_effectModeBlock.begin() + EffectModeBlock::kValues + 4 * item);
            if (m_bEffectPending || m_pendingItems != 0)
                SendEffectSoon();
        })
        // The item's answer says nothing on this screen; only an end before it is told.
        .OnEnd([this](DeviceCallEnd end, const CDeviceCallToken& call) {
            m_bEffectWriting = false;
            emit SignalWriteEnded(CDeviceWriteEnd::ActionText(end, call, QString(), QString()));
        })
        .Start();
}

void CStreamConfigLogic::ChangeEffectMode(int mode)
{
    const int userID = UserID();
    const int channel = m_pLoad->channel;
    if (userID < 0)
        return;
    // The mode goes into the member block before the copy is taken, so the copy that is written
    // already carries it.
    CStreamPictureRules::SetMode(m_effectModeBlock, mode);
    m_nEffectMode = mode;
    const bool extended = IsExtendedEffect();
    // Only an extended camera has values per mode, and a mode already in the cache is not asked
    // again.
    const bool ask = extended && !HasCachedEffect(mode);
    const std::uint64_t serial = m_nSerial;
    const EffectModeBlockData start = m_effectModeBlock;
    Calls().Call(
            [channel, mode, ask, start](const CDeviceCallToken& call) {
                const int login = call.Login();
                tagModeWrite write;
                EffectModeBlockData block = start;
                // The query comes before the write so that the block sent holds the new mode
                // together with its own values. Without an answer it goes out with the values it
                // had.
                if (ask) {
                    write.answered = AskModeEffect(login, channel, mode, write.answer);
                    if (write.answered)
                        CStreamPictureRules::AnswerValues(write.answer, &block);
                }
                // A refused write is not reported: the combo keeps the mode chosen.
                CRemoteCfgApi::SetVideoEffectModeConfig(login, channel, block);
                return write;
            })
        .OnResult([this, serial, mode, extended](tagModeWrite write) {
            if (serial != m_nSerial)
                return;
            // AnswerValues both returns the values for the cache and writes them into the member
            // block; until now only the call's copy had them.
            if (write.answered) {
                m_effectCache[mode] =
                    CStreamPictureRules::AnswerValues(write.answer, &m_effectModeBlock);
            }
            if (extended) {
                // Unanswered, the mode shows the default values until another camera.
                const auto cached = m_effectCache.try_emplace(mode, kDefaultVideoEffect).first;
                // The operator may have chosen another mode meanwhile; the values stay cached, but
                // the sliders belong to the newer mode.
                if (mode == m_nEffectMode) {
                    m_effect = cached->second;
                    emit SignalEffectModeValues(m_effect);
                }
            } else if (mode == kEffectModeCustom && mode == m_nEffectMode) {
                // Other cameras have no values per mode, so on a return to Custom the live levels
                // are read again.
                RefreshVideoEffect();
            }
        })
        // A refused mode is not reported (the combo keeps it); only an end before the answer
        // is told.
        .OnEnd([this](DeviceCallEnd end, const CDeviceCallToken& call) {
            emit SignalWriteEnded(CDeviceWriteEnd::ActionText(end, call, QString(), QString()));
        })
        .Start();
}

// SetEffectLevel changes m_effect and not the cache, so a cached entry still holds the values to
// go back to after the operator has moved sliders.
void CStreamConfigLogic::RestoreEffectDefaults()
{
    const int userID = UserID();
    const int channel = m_pLoad->channel;
    const int mode = m_nEffectMode;
    const auto cached = m_effectCache.find(mode);
    // A cached mode is answered at once, without a device call.
    if (cached != m_effectCache.end()) {
        m_effect = cached->second;
        emit SignalEffectDefaults(m_effect);
        return;
    }
    if (userID < 0)
        return;
    const std::uint64_t serial = m_nSerial;
    Calls().Call(
            [channel, mode](const CDeviceCallToken& call) {
                const int login = call.Login();
                tagModeWrite read;
                read.answered = AskModeEffect(login, channel, mode, read.answer);
                return read;
            })
        .OnResult([this, serial, mode](tagModeWrite read) {
            // Without an answer nothing is cached and the sliders stay, so the next press asks
            // again.
            if (serial != m_nSerial || !read.answered)
                return;
            const VideoEffectValues values = CStreamPictureRules::AnswerValues(read.answer);
            m_effectCache[mode] = values;
            // The values are kept for the mode asked about even if another one is chosen by now;
            // only the display is skipped.
            if (mode != m_nEffectMode)
                return;
            m_effect = values;
            emit SignalEffectDefaults(m_effect);
        })
        .Start();
}
