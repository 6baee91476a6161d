// What a camera burns into its own picture: the channel name and the date where the
// picture record puts them, the shown text overlays, and the privacy zones. Positions in
// the records count on a 704-wide picture of 576 lines (480 on NTSC).
#include "CCommandTable.h"
#include "CSimDevice.h"

#include <QDate>

#include <algorithm>
#include <cstring>

namespace devsim {

namespace {

constexpr std::uint32_t kPictureRecord = 1002;
constexpr std::uint32_t kTextOverlayRecord = 1030;

constexpr std::size_t kNameOffset = 4;
constexpr std::size_t kNameBytes = 32;
constexpr std::size_t kNameShownOffset = 104;
constexpr std::size_t kNameXOffset = 108;
constexpr std::size_t kNameYOffset = 110;
constexpr std::size_t kPrivacyOnOffset = 7640;
// Four zones of 8 bytes run from 7644 to 7675, and the date switch follows at 7676.
constexpr std::size_t kPrivacyZonesOffset = 7644;
constexpr std::size_t kPrivacyZones = 4;
constexpr std::size_t kDateShownOffset = 7676;
constexpr std::size_t kDateXOffset = 7680;
constexpr std::size_t kDateYOffset = 7682;

constexpr std::size_t kOverlayFirst = 4;
constexpr std::size_t kOverlayEntries = 8;
// An entry is 8 bytes of numbers and 44 of text; the first starts at 4, the second at 56.
constexpr std::size_t kOverlayEntryBytes = 52;
constexpr std::size_t kOverlayTextBytes = 44;

// Reads lowest byte first and gives 0 past the end, so in a record that is too short a shown flag
// reads as off.
std::uint32_t U16(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    return offset + 2 <= bytes.size() ? std::uint32_t(bytes[offset] | (bytes[offset + 1] << 8))
                                      : 0;
}

std::uint32_t U32(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    return offset + 4 <= bytes.size() ? U16(bytes, offset) | (U16(bytes, offset + 2) << 16) : 0;
}

// A fixed-width text, up to its first zero byte.
QString FixedText(const std::vector<std::uint8_t>& bytes, std::size_t offset, std::size_t width)
{
    if (offset + width > bytes.size())
        return QString();
    const char* begin = reinterpret_cast<const char*>(bytes.data() + offset);
    // memchr gives null when the text fills the field without a zero byte; then the whole width is
    // taken.
    const char* end = static_cast<const char*>(std::memchr(begin, 0, width));
    return QString::fromUtf8(begin, int((end != nullptr ? end : begin + width) - begin));
}

} // namespace

// Marks come only from records that WasSet reports for this channel; with neither, the result is
// empty. Texts are collected as name, date, then overlays, already scaled to the given width and
// height.
streamformat::PictureMarks CSimDevice::ChannelMarks(std::int32_t channel, int width, int height)
{
    streamformat::PictureMarks marks;
    const CommandRow* picture = CCommandTable::Find(kPictureRecord);
    const CommandRow* overlays = CCommandTable::Find(kTextOverlayRecord);
    const bool pictureSet = picture != nullptr && m_store.WasSet(*picture, channel);
    const bool overlaysSet = overlays != nullptr && m_store.WasSet(*overlays, channel);
    if (!pictureSet && !overlaysSet)
        return marks;
    const double lines = m_bNtsc ? 480.0 : 576.0;
    // Scales record positions to the real picture: x 352 at width 1920 gives 352 * 1920 / 704 =
    // 960, and y 288 at height 1080 gives 540 with 576 lines, 648 with 480.
    const auto at = [&](std::uint32_t x, std::uint32_t y) {
        return QPoint(int(x * width / 704.0), int(y * height / lines));
    };
    if (pictureSet) {
        const std::vector<std::uint8_t> record = m_store.Get(*picture, channel);
        if (U32(record, kNameShownOffset) != 0) {
            QString name = FixedText(record, kNameOffset, kNameBytes);
            // A shown but blank name falls back to the channel's name in its specification; if
            // that is missing too, no text is added.
            if (name.isEmpty()) {
                const ChannelSpec* spec = ChannelOf(channel);
                name = spec != nullptr ? spec->name : QString();
            }
            if (!name.isEmpty())
                marks.texts.push_back(
                    {at(U16(record, kNameXOffset), U16(record, kNameYOffset)), name});
        }
        // The date only: a clock burned into a replayed loop would jump back every loop.
        if (U32(record, kDateShownOffset) != 0)
            marks.texts.push_back({at(U16(record, kDateXOffset), U16(record, kDateYOffset)),
                                   QDate::currentDate().toString(Qt::ISODate)});
        if (U32(record, kPrivacyOnOffset) != 0) {
            for (std::size_t zone = 0; zone < kPrivacyZones; ++zone) {
                const std::size_t offset = kPrivacyZonesOffset + 8 * zone;
                const QPoint topLeft = at(U16(record, offset), U16(record, offset + 2));
                // The far corner is scaled as a sum, not the size by itself, so zones that touch
                // in the record still touch after rounding.
                const QPoint bottomRight = at(U16(record, offset) + U16(record, offset + 4),
                                              U16(record, offset + 2) + U16(record, offset + 6));
                // QRect includes its bottom-right point, hence the step back by one: x 0 and width
                // 352 on a 1920-wide picture cover columns 0 to 959. The intersection cuts off
                // what lies outside.
                const QRect rect = QRect(topLeft, bottomRight - QPoint(1, 1))
                                       .intersected(QRect(0, 0, width, height));
                // Zones one pixel wide or high, or less, are dropped, which also takes out zones
                // of size zero.
                if (rect.width() > 1 && rect.height() > 1)
                    marks.zones.push_back(rect);
            }
        }
    }
    if (overlaysSet) {
        const std::vector<std::uint8_t> record = m_store.Get(*overlays, channel);
        for (std::size_t entry = 0; entry < kOverlayEntries; ++entry) {
            const std::size_t offset = kOverlayFirst + kOverlayEntryBytes * entry;
            // The stored length is capped at the 44 text bytes, so a larger value cannot run into
            // the next overlay.
            const std::size_t length
                = std::min<std::size_t>(U16(record, offset + 2), kOverlayTextBytes);
            const QString text = FixedText(record, offset + 8, length);
            if (U16(record, offset) != 0 && !text.isEmpty())
                marks.texts.push_back({at(U16(record, offset + 4), U16(record, offset + 6)), text});
        }
    }
    return marks;
}

} // namespace devsim
