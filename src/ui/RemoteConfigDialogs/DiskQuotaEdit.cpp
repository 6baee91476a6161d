#include "ui/RemoteConfigDialogs/DiskQuotaEdit.h"

#include <QCoreApplication>

using namespace Vantic;
using namespace Vantic::ConfigRecord;

namespace {

QString ChannelText(const char* prefix, int position)
{
    return QCoreApplication::translate("CDiskQuotaCfg", prefix)
           + QString::asprintf("%02d", position);
}

std::int64_t Capacity(const std::uint8_t* record, std::size_t highOffset)
{
    const std::uint64_t value =
        (std::uint64_t(U32(record, highOffset)) << 32) | U32(record, highOffset + 4);
    return std::int64_t(value);
}

void SetCapacityGB(std::uint8_t* record, std::size_t highOffset, std::int64_t gigabytes)
{
    SetU32(record, highOffset, 0);
    SetU32(record, highOffset + 4, std::uint32_t(gigabytes * 1024));
}

} // namespace

std::vector<CDiskQuotaEdit::Channel> CDiskQuotaEdit::Channels(int analogCount,
                                                              const std::uint8_t* ipParams)
{
    std::vector<Channel> channels;
    for (int i = 0; i < analogCount; ++i)
        channels.push_back({ChannelText(QT_TRANSLATE_NOOP("CDiskQuotaCfg", "Camera "), i + 1), i});
    if (ipParams == nullptr)
        return channels;
    const int first = int(U32(ipParams, IPParams::kFirstDigital));
    for (int j = 0; j < IPParams::kChannels; ++j) {
        if (U8(ipParams, IPParams::Source(j) + IPParams::kSourceDevice) != 0)
            channels.push_back(
                {ChannelText(QT_TRANSLATE_NOOP("CDiskQuotaCfg", "IP Camera "), j + 1), j + first - 1});
    }
    return channels;
}

std::int64_t CDiskQuotaEdit::TotalGB(const std::uint8_t* diskTable)
{
    const std::int32_t count = std::int32_t(U32(diskTable, DiskTable::kCount));
    std::int64_t megabytes = 0;
    for (int d = 0; d < count && d < DiskTable::kEntryCount; ++d)
        megabytes += std::int32_t(U32(diskTable, DiskTable::Entry(d) + DiskTable::kCapacity));
    return megabytes / 1024;
}

std::int64_t CDiskQuotaEdit::QuotaGB(const Record& record, std::size_t highOffset)
{
    const std::int64_t gigabytes = Capacity(record.data(), highOffset) / 1024;
    return gigabytes < 0 ? 0 : gigabytes;
}

CDiskQuotaEdit::CDiskQuotaEdit(std::vector<Record> quotas, std::vector<Channel> channels,
                               std::int64_t totalGB)
    : m_quotas(std::move(quotas))
    , m_channels(std::move(channels))
    , m_totalGB(totalGB)
{
    m_quotas.resize(kSlots, Record{});
}

bool CDiskQuotaEdit::Values(int index, std::int64_t* recordGB, std::int64_t* pictureGB) const
{
    if (index < 0 || index >= kSlots)
        return false;
    *recordGB = QuotaGB(m_quotas[std::size_t(index)], kRecordHigh);
    *pictureGB = QuotaGB(m_quotas[std::size_t(index)], kPictureHigh);
    return true;
}

void CDiskQuotaEdit::Store(int index, const QString& recordText, const QString& pictureText)
{
    if (index < 0 || index >= kSlots)
        return;
    Record& record = m_quotas[std::size_t(index)];
    // Empty or unreadable text counts as 0 GB.
    const std::int64_t recordGB = recordText.trimmed().toLongLong();
    const std::int64_t pictureGB = pictureText.trimmed().toLongLong();
    if (recordGB != QuotaGB(record, kRecordHigh))
        SetCapacityGB(record.data(), kRecordHigh, recordGB);
    if (pictureGB != QuotaGB(record, kPictureHigh))
        SetCapacityGB(record.data(), kPictureHigh, pictureGB);
}

bool CDiskQuotaEdit::TotalFits() const
{
    std::int64_t sum = 0;
    for (const Channel& channel : m_channels) {
        if (channel.index < 0 || channel.index >= kSlots)
            continue;
        const Record& record = m_quotas[std::size_t(channel.index)];
        sum += QuotaGB(record, kRecordHigh) + QuotaGB(record, kPictureHigh);
    }
    return sum <= m_totalGB;
}
