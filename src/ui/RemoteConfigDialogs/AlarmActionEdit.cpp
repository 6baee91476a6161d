/*
 * Translates between an alarm input's raw block and the rows, marks and PTZ values a dialog shows.
 * The constructor builds output and camera rows from the block and the device's tables; Save walks
 * the same tables in the same order to put each mark back at its byte. Both walks must skip the
 * same entries, or marks land on another output or camera. Save reads the tables again through the
 * source pointers, so they must stay alive and unchanged until then. PTZ values go in and out per
 * camera, apart from the rows.
 */
#include "ui/RemoteConfigDialogs/AlarmActionEdit.h"

#include "ui/RemoteConfigDialogs/AlarmPortNames.h"

#include "module/Public/Utilities/ModuleUtil.h"

#include <QCoreApplication>

#include <algorithm>

using namespace Vantic;
using namespace Vantic::ConfigRecord;

namespace {

// The prefix must be a literal marked for translation in the CAlarmAction context, as the callers
// do. The number is padded to two digits: position 5 gives Camera 05.
QString CameraText(const char* prefix, int position)
{
    return QCoreApplication::translate("CAlarmAction", prefix) + QString::asprintf("%02d", position);
}

// The IP device behind IP channel j; 0 for none.
constexpr int kV31Links = 32;
// The NVR server labels its IP outputs by the device id alone.
constexpr std::uint16_t kLabelsByIdType = 2301;

// The device feeding IP channel j + 1 in the older record (0: none).
int LinkDevice(const std::uint8_t* ipParamsV31, int j)
{
    return U8(ipParamsV31, IPParamsV31::kLinks + IPParamsV31::kLinkBytes * std::size_t(j)
                               + IPParamsV31::kLinkDevice);
}

int SourceDevice(const std::uint8_t* ipParams, int j)
{
    return U8(ipParams, IPParams::Source(j) + IPParams::kSourceDevice);
}

int Clamp(int value, int low, int high)
{
    return std::max(low, std::min(high, value));
}

} // namespace

CAlarmActionEdit::CAlarmActionEdit(const Block& block, const Sources& sources)
    : m_block(block)
    , m_sources(sources)
{
    const std::uint8_t* data = m_block.data();
    for (int n = 0; n < kLocalOutputs; ++n) {
        // Absent outputs get no row, so a row number is not an output number; the row's index
        // keeps the latter.
        if (m_sources.outputExists[std::size_t(n)])
            m_outputRows.push_back({FormatAlarmOutName(n), n, U8(data, AlarmInBlock::kOutputs + std::size_t(n)) != 0});
    }
    // Save needs this count to find where the IP rows start.
    m_localOutputRows = int(m_outputRows.size());
    if (m_sources.ipAlarmOut != nullptr) {
        // The device ids of the IP channels, for the "D<n>-><output>" labels.
        std::array<std::uint8_t, IPParams::kChannels> deviceIds{};
        std::size_t idCount = 0;
        if (m_sources.ipParams != nullptr) {
            idCount = IPParams::kChannels;
            for (int j = 0; j < IPParams::kChannels; ++j)
                deviceIds[std::size_t(j)] = std::uint8_t(SourceDevice(m_sources.ipParams, j));
        } else if (m_sources.ipParamsV31 != nullptr) {
            idCount = kV31Links;
            for (int j = 0; j < kV31Links; ++j)
                deviceIds[std::size_t(j)] = std::uint8_t(LinkDevice(m_sources.ipParamsV31, j));
        }
        // With no table of device ids there is nothing to look an output's device up in, so the
        // label is made from the id itself.
        const bool byId = idCount == 0
                          || (m_sources.ipParams != nullptr && m_sources.deviceType == kLabelsByIdType);
        int k = 0;
        for (int entry = 0; entry < 64; ++entry) {
            const std::size_t at = IPAlarmTable::kEntries + IPAlarmTable::kEntryBytes * std::size_t(entry);
            IPChanRef ref;
            ref.byDeviceId = U8(m_sources.ipAlarmOut, at + IPAlarmTable::kDeviceId);
            ref.byNumber = U8(m_sources.ipAlarmOut, at + IPAlarmTable::kNumber);
            if (ref.byDeviceId == 0)
                continue;
            const QString label = QString::fromStdString(
                byId ? FormatIPChanLabelOutById(ref)
                     : FormatIPChanLabelOut(deviceIds.data(), idCount, ref));
            // Flags are numbered by the entries in use, not by table position: if only entries 0
            // and 5 are used, they get kLocalOutputs and kLocalOutputs + 1.
            const int flag = kLocalOutputs + k++;
            m_outputRows.push_back({label, flag, U8(data, AlarmInBlock::kOutputs + std::size_t(flag)) != 0});
        }
    }
    for (int c = 0; c < std::min(m_sources.analogCount, kChannels); ++c)
        m_cameraRows.push_back({CameraText(QT_TRANSLATE_NOOP("CAlarmAction", "Camera "), c + 1), c,
                                U8(data, AlarmInBlock::kRecord + std::size_t(c)) != 0});
    if (m_sources.ipParams != nullptr) {
        // The first digital channel counts from 1: a value of 33 puts the first IP camera at index
        // 32. A value of 0 gives -1 for j = 0, which is skipped below.
        const int first = int(U32(m_sources.ipParams, IPParams::kFirstDigital));
        for (int j = 0; j < IPParams::kChannels; ++j) {
            const int index = first - 1 + j;
            // A camera whose index lies beyond the 64 entries has nothing to link.
            if (SourceDevice(m_sources.ipParams, j) == 0 || index < 0 || index >= kChannels)
                continue;
            m_cameraRows.push_back({CameraText(QT_TRANSLATE_NOOP("CAlarmAction", "IP Camera "), j + 1),
                                    index, U8(data, AlarmInBlock::kRecord + std::size_t(index)) != 0});
        }
    } else if (m_sources.ipParamsV31 != nullptr) {
        for (int j = 0; j < kV31Links; ++j) {
            if (LinkDevice(m_sources.ipParamsV31, j) == 0)
                continue;
            // The older record uses a fixed start, so its 32 links take the indexes 32 to 63.
            const int index = 32 + j;
            m_cameraRows.push_back({CameraText(QT_TRANSLATE_NOOP("CAlarmAction", "IP Camera "), j + 1),
                                    index, U8(data, AlarmInBlock::kRecord + std::size_t(index)) != 0});
        }
    }
}

std::uint32_t CAlarmActionEdit::Mask() const
{
    return U32(m_block.data(), AlarmInBlock::kMask);
}

CAlarmActionEdit::Ptz CAlarmActionEdit::PtzOf(int channel) const
{
    Ptz ptz;
    // A channel outside the block gives the default Ptz, without a read.
    if (channel < 0 || channel >= kChannels)
        return ptz;
    const std::uint8_t* data = m_block.data();
    const std::size_t c = std::size_t(channel);
    ptz.preset = U8(data, AlarmInBlock::kPresetOn + c) != 0;
    ptz.patrol = U8(data, AlarmInBlock::kPatrolOn + c) != 0;
    ptz.pattern = U8(data, AlarmInBlock::kPatternOn + c) != 0;
    // Brought into the ranges that SetPtz also writes: a stored 0 becomes 1, and a patrol of 200
    // becomes 16.
    ptz.presetNumber = Clamp(U8(data, AlarmInBlock::kPreset + c), 1, 255);
    ptz.patrolNumber = Clamp(U8(data, AlarmInBlock::kPatrol + c), 1, 16);
    ptz.patternNumber = Clamp(U8(data, AlarmInBlock::kPattern + c), 1, 6);
    return ptz;
}

void CAlarmActionEdit::SetPtz(int channel, const Ptz& ptz)
{
    if (channel < 0 || channel >= kChannels)
        return;
    std::uint8_t* data = m_block.data();
    const std::size_t c = std::size_t(channel);
    SetU8(data, AlarmInBlock::kPresetOn + c, ptz.preset ? 1 : 0);
    SetU8(data, AlarmInBlock::kPatrolOn + c, ptz.patrol ? 1 : 0);
    SetU8(data, AlarmInBlock::kPatternOn + c, ptz.pattern ? 1 : 0);
    SetU8(data, AlarmInBlock::kPreset + c, std::uint8_t(Clamp(ptz.presetNumber, 1, 255)));
    SetU8(data, AlarmInBlock::kPatrol + c, std::uint8_t(Clamp(ptz.patrolNumber, 1, 16)));
    SetU8(data, AlarmInBlock::kPattern + c, std::uint8_t(Clamp(ptz.patternNumber, 1, 6)));
}

// Both mark vectors must be in the row order the constructor built. Local outputs without a row
// keep their stored byte, while IP outputs and IP cameras without one are cleared.
void CAlarmActionEdit::Save(std::uint32_t mask, const std::vector<bool>& outputMarks,
                            const std::vector<bool>& cameraMarks)
{
    std::uint8_t* data = m_block.data();
    const std::uint32_t known = Monitor | Audio | UploadCenter | AlarmOutput | Email | PictureToFtp;
    // The stored mask is replaced, not merged, and bits outside these six are dropped.
    SetU32(data, AlarmInBlock::kMask, mask & known);
    // A row beyond the vector counts as unmarked, so a short vector clears flags instead of being
    // read past its end.
    auto mark = [](const std::vector<bool>& marks, std::size_t row) {
        return row < marks.size() && marks[row];
    };
    // The IP rows follow the local rows actually listed, whatever the device's output count.
    for (int row = 0; row < m_localOutputRows; ++row)
        SetU8(data, AlarmInBlock::kOutputs + std::size_t(m_outputRows[std::size_t(row)].index), mark(outputMarks, std::size_t(row)));
    // All 64 flags are written. With 2 local and 3 IP rows, k = 2 reads mark 4, while k = 3 asks
    // for mark 5, which does not exist and gives 0.
    for (int k = 0; k < 64; ++k)
        SetU8(data, AlarmInBlock::kOutputs + std::size_t(kLocalOutputs + k),
              mark(outputMarks, std::size_t(m_localOutputRows + k)));

    const int analog = std::min(m_sources.analogCount, kChannels);
    // Counts camera rows: the analog ones first, then the listed IP cameras.
    std::size_t row = 0;
    for (int c = 0; c < analog; ++c)
        SetU8(data, AlarmInBlock::kRecord + std::size_t(c), mark(cameraMarks, row++));
    if (m_sources.ipParams != nullptr) {
        const int first = int(U32(m_sources.ipParams, IPParams::kFirstDigital));
        for (int j = 0; j < IPParams::kChannels; ++j) {
            const int index = first - 1 + j;
            // Passed over without moving row, as the constructor made no row here either.
            if (index < 0 || index >= kChannels)
                continue;
            const bool listed = SourceDevice(m_sources.ipParams, j) != 0;
            // The && leaves row unmoved for a camera that is not listed. With no analog cameras
            // and devices only at j = 0 and j = 2, these take marks 0 and 1, and j = 1 is written
            // as 0.
            SetU8(data, AlarmInBlock::kRecord + std::size_t(index), listed && mark(cameraMarks, row++));
        }
    } else if (m_sources.ipParamsV31 != nullptr) {
        for (int j = 0; j < kV31Links; ++j) {
            const bool listed = LinkDevice(m_sources.ipParamsV31, j) != 0;
            // Here too row moves only for links with a device, matching the constructor's skip.
            SetU8(data, AlarmInBlock::kRecord + std::size_t(32 + j), listed && mark(cameraMarks, row++));
        }
    }
}
