#include "ui/RemoteConfigDialogs/AuxAlarmActionEdit.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"

#include <QCoreApplication>

#include <algorithm>

using namespace Vantic::ConfigRecord;

namespace {

constexpr int kLocalOutputs = 32;
constexpr int kChannels = 64;

} // namespace

std::size_t CAuxAlarmActionEdit::BlockBytes(int kind)
{
    switch (kind) {
    case Pir:
        return kPirBytes;
    case Wireless:
        return kWirelessBytes;
    case Emergency:
        return kEmergencyBytes;
    default:
        return 0;
    }
}

std::size_t CAuxAlarmActionEdit::MaskOffset(int kind)
{
    return kind == Emergency ? 4 : 36;
}

CAuxAlarmActionEdit::CAuxAlarmActionEdit(std::vector<std::uint8_t> block, int kind, int analogCount,
                                         const std::array<bool, 96>& outputExists)
    : m_block(std::move(block))
    , m_kind(kind)
{
    const bool valid = Valid();
    const std::size_t outputs = MaskOffset(kind) + 4;
    const std::size_t record = MaskOffset(kind) + 100;
    for (int n = 0; n < kLocalOutputs; ++n) {
        if (!outputExists[std::size_t(n)])
            continue;
        const QString text =
            QCoreApplication::translate("CAuxAlarmAction", "Analog AlarmOut ") + QString::number(n + 1);
        m_outputRows.push_back({text, n, valid && m_block[outputs + std::size_t(n)] != 0});
    }
    for (int c = 0; c < std::min(analogCount, kChannels); ++c) {
        const QString text = QCoreApplication::translate("CAuxAlarmAction", "Camera ")
                             + QString::asprintf("%02d", c + 1);
        m_cameraRows.push_back({text, c, valid && m_block[record + std::size_t(c)] != 0});
    }
}

bool CAuxAlarmActionEdit::Valid() const
{
    return BlockBytes(m_kind) != 0 && m_block.size() == BlockBytes(m_kind);
}

std::uint32_t CAuxAlarmActionEdit::Mask() const
{
    return Valid() ? U32(m_block.data(), MaskOffset(m_kind)) : 0;
}

void CAuxAlarmActionEdit::Save(std::uint32_t mask, const std::vector<bool>& outputMarks,
                               const std::vector<bool>& cameraMarks)
{
    if (!Valid())
        return;
    const std::uint32_t known =
        Monitor | Audio | UploadCenter | AlarmOutput | Email | WirelessSounder | PictureToFtp;
    std::uint8_t* data = m_block.data();
    SetU32(data, MaskOffset(m_kind), mask & known);
    // Each row writes its own output's flag, so an output that was not read shifts nothing.
    const std::size_t outputs = MaskOffset(m_kind) + 4;
    for (std::size_t row = 0; row < m_outputRows.size(); ++row)
        data[outputs + std::size_t(m_outputRows[row].index)] = row < outputMarks.size() && outputMarks[row];
    const std::size_t record = MaskOffset(m_kind) + 100;
    for (std::size_t row = 0; row < m_cameraRows.size(); ++row)
        data[record + std::size_t(m_cameraRows[row].index)] = row < cameraMarks.size() && cameraMarks[row];
}
