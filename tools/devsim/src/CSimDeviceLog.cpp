// The log a device keeps of itself: an entry every ten minutes of the last day, of a
// rotating mix of alarms, exceptions, operations and information, and the disks' SMART
// information every four hours. Nothing is stored; a search computes the entries of its
// condition. The SMART entries come only to a SMART-only search, as devices keep them
// apart.
#include "CSimRecordings.h"

#include "devlink/DevlinkMaintenance.h"

#include <QDateTime>

#include <cstring>
#include <string>

namespace devsim {

namespace {

constexpr std::int64_t kLogStepSeconds = 600;
constexpr std::int64_t kLogSpanSeconds = 24 * 3600;
constexpr std::int64_t kSmartEverySeconds = 4 * 3600;
constexpr std::uint32_t kMajorInformation = 4;
constexpr std::uint32_t kMinorSmart = 162;

struct LogKind {
    std::uint32_t major;
    std::uint32_t minor;
    bool channel;     // names a channel
    bool remote;      // a network user from a remote host
    const char* text; // the description; %d is the channel, %s its name
};

// The rotation the entries take, by their time slot.
const LogKind g_kinds[] = {
    {3, 112, false, true, "Remote login from 192.168.1.20."},
    {3, 118, false, true, "Parameters read remotely."},
    {1, 3, true, false, "Motion detection started on channel %d."},
    {1, 4, true, false, "Motion detection stopped on channel %d."},
    {4, 163, true, false, "Recording started on channel %d."},
    {3, 80, false, false, "Local login at the front panel."},
    {2, 33, true, false, "Video signal lost on channel %d (%s)."},
    {1, 1, false, false, "Alarm input 1 triggered."},
    {3, 119, false, true, "Parameters set remotely."},
    {4, 164, true, false, "Recording stopped on channel %d."},
    {2, 39, false, false, "Network cable disconnected.\nLink restored after 12 s."},
    {4, 161, false, false, "HDD 1: capacity checked.\nNo bad sectors."},
    {3, 113, false, true, "Remote logout."},
    {3, 81, false, false, "Local logout at the front panel."},
};

// A decoder records no cameras of its own: its channels are its decode channels.
const LogKind g_decoderKinds[] = {
    {3, 112, false, true, "Remote login from 192.168.1.20."},
    {3, 119, false, true, "Decoding started on decode channel %d."},
    {2, 39, false, false, "Network cable disconnected.\nLink restored after 12 s."},
    {3, 118, false, true, "Parameters read remotely."},
    {3, 119, false, true, "Decoding stopped on decode channel %d."},
    {2, 34, false, true, "Illegal login attempt from 192.168.1.20."},
    {3, 126, false, true, "Remote upgrade refused: bad firmware file."},
    {3, 123, false, true, "Remote reboot."},
    {3, 65, false, false, "Power on."},
    {3, 113, false, true, "Remote logout."},
};

void LogText(char* field, std::size_t width, const std::string& text)
{
    std::memset(field, 0, width);
    std::memcpy(field, text.data(), std::min(width, text.size()));
}

DLK_TIME LogTime(std::int64_t seconds)
{
    const QDateTime local = QDateTime::fromSecsSinceEpoch(seconds);
    return DLK_TIME{local.date().year(), local.date().month(), local.date().day(),
                    local.time().hour(), local.time().minute(), local.time().second()};
}

std::int64_t LogTimeSeconds(const DLK_TIME& value)
{
    const QDate date(value.year, value.month, value.day);
    const QTime time(value.hour, value.minute, value.second);
    if (!date.isValid() || !time.isValid())
        return -1;
    return QDateTime(date, time).toSecsSinceEpoch();
}

std::vector<std::uint8_t> LogEntry(std::int64_t when, std::uint32_t major, std::uint32_t minor,
                                std::uint32_t channel, bool remote, const std::string& text)
{
    DLK_DEVICE_LOG entry{};
    entry.logTime = LogTime(when);
    entry.majorType = major;
    entry.minorType = minor;
    if (remote) {
        LogText(entry.netUser, sizeof entry.netUser, "admin");
        LogText(entry.remoteHost, sizeof entry.remoteHost, "192.168.1.20");
    } else {
        LogText(entry.panelUser, sizeof entry.panelUser, "admin");
    }
    entry.channel = channel;
    entry.infoLength = static_cast<std::uint32_t>(std::min(text.size(), sizeof entry.info));
    LogText(entry.info, sizeof entry.info, text);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&entry);
    return std::vector<std::uint8_t>(bytes, bytes + sizeof entry);
}

} // namespace

std::uint32_t DeviceLogEntries(const DeviceSpec& spec, const std::vector<std::uint8_t>& input,
                               std::int64_t now, std::size_t maxEntries,
                               std::deque<std::vector<std::uint8_t>>* entries)
{
    DLK_LOG_COND cond{};
    if (input.size() != sizeof cond)
        return DLK_ERR_PARAMETER;
    std::memcpy(&cond, input.data(), sizeof cond);
    if (cond.size != sizeof cond || cond.selectMode < 0 || cond.selectMode > 3)
        return DLK_ERR_PARAMETER;
    const bool byType = cond.selectMode == 1 || cond.selectMode == 3;
    const bool byTime = cond.selectMode == 2 || cond.selectMode == 3;
    std::int64_t from = now - kLogSpanSeconds;
    std::int64_t to = now;
    if (byTime) {
        const std::int64_t start = LogTimeSeconds(cond.startTime);
        const std::int64_t stop = LogTimeSeconds(cond.stopTime);
        if (start < 0 || stop < 0 || start > stop)
            return DLK_ERR_PARAMETER;
        from = std::max(from, start);
        to = std::min(to, stop);
    }
    const bool decoder = spec.role == DeviceRole::Decoder;
    const int videoChannels =
        decoder ? spec.decoder.decodeChannels
                : static_cast<int>(spec.analog.size() + spec.ip.size());
    auto wanted = [&](std::uint32_t major, std::uint32_t minor) {
        if (!byType)
            return true;
        return (cond.majorType == 0 || cond.majorType == major)
               && (cond.minorType == 0 || cond.minorType == minor);
    };
    // The slots of the device's log, oldest first.
    const std::int64_t first = (from + kLogStepSeconds - 1) / kLogStepSeconds * kLogStepSeconds;
    for (std::int64_t when = first; when <= to && entries->size() < maxEntries;
         when += kLogStepSeconds) {
        const std::int64_t slot = when / kLogStepSeconds;
        if (cond.smartOnly != 0) {
            // A decoder keeps no disks to check.
            if (!decoder && when % kSmartEverySeconds == 0
                && wanted(kMajorInformation, kMinorSmart))
                entries->push_back(LogEntry(when, kMajorInformation, kMinorSmart, 0, false,
                                         "SMART: temperature 38 C, status good."));
            continue;
        }
        const LogKind& kind =
            decoder ? g_decoderKinds[static_cast<std::size_t>(slot) % std::size(g_decoderKinds)]
                    : g_kinds[static_cast<std::size_t>(slot) % std::size(g_kinds)];
        if (!wanted(kind.major, kind.minor))
            continue;
        std::uint32_t channel = 0;
        std::string text = kind.text;
        const std::size_t mark = text.find("%d");
        if ((kind.channel || mark != std::string::npos) && videoChannels > 0) {
            const int index = static_cast<int>(slot % videoChannels);
            std::uint32_t number = 0;
            if (decoder)
                number = static_cast<std::uint32_t>(spec.decoder.startDecodeChannel + index);
            else
                number = static_cast<std::uint32_t>(
                    index < static_cast<int>(spec.analog.size())
                        ? spec.startChannel + index
                        : spec.ipStartChannel + index - static_cast<int>(spec.analog.size()));
            // A decode channel is named in the text only: it is no camera channel.
            channel = kind.channel ? number : 0;
            if (mark != std::string::npos)
                text.replace(mark, 2, std::to_string(number));
            // Devices name the camera as it is named on them, in their own 8-bit text.
            const std::size_t nameMark = text.find("%s");
            if (!decoder && nameMark != std::string::npos) {
                const QString& name =
                    index < static_cast<int>(spec.analog.size())
                        ? spec.analog[static_cast<std::size_t>(index)].name
                        : spec.ip[static_cast<std::size_t>(index)
                                  - spec.analog.size()].name;
                text.replace(nameMark, 2, name.toStdString());
            }
        }
        entries->push_back(LogEntry(when, kind.major, kind.minor, channel, kind.remote, text));
    }
    return DLK_ERR_NONE;
}

} // namespace devsim
