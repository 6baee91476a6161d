// The PTZ tab's reads and writes: the device's PTZ protocol list and the channel's
// decoder block, written to the camera and to the copy targets.
#include "ui/CameraSettings/StreamConfigLogic.h"

#include "ui/CameraSettings/StreamSavePlan.h"
#include "ui/Public/Async/DeviceCall.h"
#include "ui/Public/Async/DeviceCallQueue.h"

#include "module/InfoMgr/CapabilitySet/RecordFields.h"
#include "module/Public/DeviceWriteGate.h"
#include "module/Public/Utilities/TextUtil.h"

#include <algorithm>
#include <utility>

using namespace Vantic;

namespace {

// Keeps two copies of the decoder block: the working one, which SetPtz edits, and the one last
// read from or accepted by the camera. ReadPtz fetches the protocol list and the decoder block in
// a queued call, and SavePtz writes the working block to the camera and its copy targets in
// another. Both calls work on values captured at the start, and their results are checked against
// m_nSerial before they touch the members, so an answer that comes after the serial has moved on
// cannot overwrite newer records.
constexpr std::uint16_t kPerChannelProtocolType = 2301;

// What the writes bring back to the result handler, which does the logging and reporting after
// they are done.
struct tagPtzWrite
{
    // True when the page's own camera took the block; the copy targets do not affect it.
    bool current = false;
    tagSaveOutcome outcome;
    std::vector<CHandle<CStream>> loggedTargets;
};

} // namespace

namespace P = PtzRecords;

std::vector<tagPtzProtocol> CStreamConfigLogic::PtzProtocols() const
{
    std::vector<tagPtzProtocol> protocols;
    const std::uint8_t* list = m_ptz.protocols.data();
    // The count comes from the device's record, so it is bounded before it is used as a loop
    // limit. A count of 0 gives an empty list.
    const int count = std::clamp(int(ConfigRecord::U32(list, P::kCount)), 0, P::kMaxEntries);
    for (int i = 0; i < count; ++i) {
        // Entries have a fixed size: entry 2 begins two kEntryBytes after kEntries. Each starts
        // with its 32-bit code, and the name follows at kEntryName.
        const std::uint8_t* entry = list + P::kEntries + P::kEntryBytes * std::size_t(i);
        protocols.push_back(
            {ToQString(ConfigRecord::Text(entry, P::kEntryName, P::kNameBytes).c_str(),
                       TEXT_ENCODING_LANGUAGE),
             int(ConfigRecord::U32(entry, 0))});
    }
    return protocols;
}

// Decodes either copy in the same way, so the edited and the as-read values can be set side by
// side.
tagPtzValues CStreamConfigLogic::Ptz(ConfigCopy copy) const
{
    const std::uint8_t* d = copy == ConfigCopy::Working ? m_ptz.decoder.data()
                                                        : m_ptzDecoderRead.data();
    tagPtzValues values;
    values.baud = int(ConfigRecord::U32(d, P::kBaud));
    values.dataBits = d[P::kDataBits];
    values.stopBits = d[P::kStopBits];
    values.parity = d[P::kParity];
    values.flowControl = d[P::kFlowControl];
    values.protocol = ConfigRecord::U16(d, P::kProtocol);
    values.address = QString::number(ConfigRecord::U16(d, P::kAddress));
    return values;
}

// Changes the working copy alone; m_ptzDecoderRead stays as it was until a read or an accepted
// save.
void CStreamConfigLogic::SetPtz(const tagPtzValues& values)
{
    std::uint8_t* d = m_ptz.decoder.data();
    if (values.baud)
        ConfigRecord::SetU32(d, P::kBaud, std::uint32_t(*values.baud));
    // These four fields take one byte each, unlike the 32-bit baud rate and the 16-bit protocol
    // and address.
    const std::pair<const ChoiceCode*, std::size_t> bytes[] = {
        {&values.dataBits, P::kDataBits},
        {&values.stopBits, P::kStopBits},
        {&values.parity, P::kParity},
        {&values.flowControl, P::kFlowControl},
    };
    // The first star follows the pointer, the second takes the value out of the optional; an empty
    // choice leaves its byte untouched.
    for (const auto& [choice, at] : bytes) {
        if (*choice)
            d[at] = std::uint8_t(**choice);
    }
    if (values.protocol)
        ConfigRecord::SetU16(d, P::kProtocol, std::uint16_t(*values.protocol));
    // An empty text, a non-number or a value above 65535 fails to parse and stores 0, while " 12 "
    // is trimmed and stores 12.
    bool ok = false;
    const uint address = values.address.trimmed().toUShort(&ok);
    ConfigRecord::SetU16(d, P::kAddress, ok ? std::uint16_t(address) : 0);
}

void CStreamConfigLogic::ReadPtz(int tab)
{
    const std::uint64_t serial = m_nSerial;
    const int userID = UserID();
    const int channel = m_pLoad->channel;
    // With no login there is nothing to ask, so the read is finished at once and the blocks stay
    // as they are.
    if (userID < 0) {
        FinishTabRead(tab, true);
        return;
    }
    const bool perChannel = DeviceTypeCode() == kPerChannelProtocolType;
    tagPtzBlocks start = m_ptz;
    // When edits are kept, the call starts from the as-read block. Otherwise a failed read would
    // hand the operator's edits back as if the camera had sent them, and they would land in
    // m_ptzDecoderRead.
    if (KeepsEdits(tab))
        start.decoder = m_ptzDecoderRead;
    struct tagPtzRead
    {
        bool ok = false;
        tagPtzBlocks blocks;
    };
    Calls()
        .Call([start, channel, perChannel,
               stale = IsStale(serial)](const CDeviceCallToken& call) {
            const int login = call.Login();
            tagPtzRead result;
            result.blocks = start;
            // An outdated request skips the device reads; its result is dropped by the serial
            // check below.
            if (stale())
                return result;
            tagPtzBlocks& read = result.blocks;
            // Failed reads keep what the records held.
            ConfigBlock<4016> protocols{};
            // Read into a block of its own, so that a failed call leaves the earlier list in
            // place.
            const int listed =
                perChannel
                    ? CRemoteCfgApi::GetPTZProtocolListEx(login, channel, protocols)
                    : CRemoteCfgApi::GetPTZProtocolList(login, protocols);
            if (listed == 0)
                read.protocols = protocols;
            // The decoder block alone decides whether the tab counts as read; a missing protocol
            // list does not fail it.
            result.ok =
                CRemoteCfgApi::GetPTZDecoderConfig(login, channel, read.decoder) == 0;
            // A protocol code out of range becomes 0 before the result is handed out, so the
            // as-read copy holds the 0 as well.
            if (ConfigRecord::U16(read.decoder.data(), PtzRecords::kProtocol)
                >= PtzRecords::kMaxEntries)
                ConfigRecord::SetU16(read.decoder.data(), PtzRecords::kProtocol, 0);
            return result;
        })
        .OnResult([this, serial, tab](tagPtzRead read) {
            if (serial != m_nSerial)
                return;
            m_ptz.protocols = read.blocks.protocols;
            // Unsaved edits survive a reread, while the as-read copy below is always renewed.
            if (!KeepsEdits(tab))
                m_ptz.decoder = read.blocks.decoder;
            m_ptzDecoderRead = read.blocks.decoder;
            FinishTabRead(tab, read.ok);
        })
        .OnEnd([this, serial, tab](DeviceCallEnd) {
            if (serial == m_nSerial)
                FinishTabRead(tab, false);
        })
        .Start();
}

void CStreamConfigLogic::SavePtz()
{
    const std::uint64_t serial = m_nSerial;
    const CHandle<CStream> hStream = m_hStream;
    const int channel = m_pLoad->channel;
    // Taken by value: edits made while the save is under way do not change what is sent or what is
    // later recorded as accepted.
    const ConfigBlock<784> decoder = m_ptz.decoder;
    const auto pPlan = std::make_shared<CStreamSavePlan>(hStream, TakeCopyTargets(TAB_PTZ));
    const QString cameraName = StreamName(hStream);
    const tagTabSaveEnd ending =
        CopyTabEnding(TAB_PTZ, PageText(QT_TRANSLATE_NOOP("CStreamConfig", "PTZ configuration")),
                      *pPlan, kOperationLogPTZ, QT_TR_NOOP("PTZ configuration"));
    // The save's writes, run by its call and, dry, by the survey of its end.
    const auto writeAll = [=](int login, const CStreamSavePlan& plan) {
        tagPtzWrite write;
        ConfigBlock<784> block = decoder;
        plan.Enter(0);
        write.current =
            CRemoteCfgApi::SetPTZDecoderConfig(login, channel, block) == 0;
        // A refusal by the page's own camera is noted, and the copies are still attempted.
        if (!write.current) {
            write.outcome.ok = false;
            write.outcome.failedCameras += cameraName + " ";
        }
        plan.ForEachCopy([&](std::size_t, const CHandle<CStream>& hTarget, int targetUser,
                             int targetChannel) {
            if (targetChannel < 0)
                return;
            // Each target gets a fresh copy of the block, so nothing a call does to its argument
            // reaches the next camera.
            ConfigBlock<784> copy = decoder;
            if (CRemoteCfgApi::SetPTZDecoderConfig(targetUser, targetChannel, copy)
                != 0) {
                write.outcome.ok = false;
                write.outcome.failedCameras += StreamName(hTarget) + " ";
                return;
            }
            write.loggedTargets.push_back(hTarget);
        });
        return write;
    };
    CallTabSave(Calls(), pPlan, writeAll)
        .OnResult([this, serial, hStream, decoder, pPlan, ending](tagPtzWrite write) {
            if (write.current) {
                // The sent block becomes the as-read copy only while the page is still on the same
                // serial. The log entry below is written either way, since the camera did change.
                if (serial == m_nSerial)
                    m_ptzDecoderRead = decoder;
                WriteOperationLog(hStream, kOperationLogPTZ, tr("PTZ configuration"));
            }
            for (const CHandle<CStream>& hTarget : write.loggedTargets)
                WriteOperationLog(hTarget, kOperationLogPTZ, tr("PTZ configuration"));
            // The outcome is signalled only when TellUnansweredSave has not dealt with the ending
            // itself.
            if (!TellUnansweredSave(ending, pPlan, serial))
                emit SignalPtzSaved(write.outcome);
        })
        .OnEnd([this, serial, pPlan, ending](DeviceCallEnd end, const CDeviceCallToken& call) {
            EndTabSave(ending, pPlan, serial, end, call);
        })
        .AlsoOnLanes(pPlan->Lanes())
        .Start();
}
