/*
 * Answers the recording side of a simulated device: searches, playback control, labels and event
 * pictures, plus the playback stream itself. Recordings are not stored as a list; Files computes
 * them from the settings and the clock, and the file, motion, event and picture searches, like
 * opening a play, build on it. HandleCall dispatches a client call: a search is started and then
 * drained in batches, while a play is opened, started by a control call and streamed by
 * ServePlayback. Control calls and the stream share one Play object, and m_mutex guards the tables
 * of searches, plays and labels.
 */
#include "CSimRecordings.h"

#include "CVideoLibrary.h"
#include "diskread/RecordingFile.h"
#include "hostutil/Hostutil.h"
#include "devlink/Devlink.h"
#include "devlink/WireReader.h"
#include "devlink/WireWriter.h"
#include "streamformat/StreamMuxer.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonObject>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

namespace devsim {

using namespace devlink;

namespace {

constexpr int kSendTimeoutMs = 5000;
constexpr std::size_t kMaxOpenSearches = 256;
constexpr std::size_t kMaxOpenPlays = 64;
// The speed level runs from -4 to 4 and each step doubles or halves the pace, so playback ranges
// from a sixteenth of normal speed to sixteen times normal.
constexpr int kMaxSpeedLevel = 4;
// What a second of recording weighs in a file's reported size.
constexpr std::uint64_t kBytesPerSecond = 64 * 1024;
// Every stored picture is padded to this length, so a search can name its size.
constexpr std::uint32_t kPictureBytes = 40 * 1024;
// A motion event starts ten seconds into each motion recording and lasts ten seconds; an
// alarm-input event starts five seconds into each alarm recording.
constexpr std::int64_t kMotionOffset = 10;
constexpr std::int64_t kAlarmOffset = 5;
constexpr std::int64_t kEventSeconds = 10;
// The number of the first alarm input of an IP camera.
constexpr std::int32_t kIPAlarmInBase = 32;

// Device times are wall-clock fields in the local time zone of the machine running the simulator;
// FromDeviceTime reads them back in the same zone, so the two must change together.
DLK_TIME ToDeviceTime(std::int64_t seconds)
{
    const QDateTime local = QDateTime::fromSecsSinceEpoch(seconds);
    const QDate date = local.date();
    const QTime time = local.time();
    return DLK_TIME{date.year(), date.month(), date.day(), time.hour(), time.minute(),
                    time.second()};
}

// -1 for a date or time that does not exist.
std::int64_t FromDeviceTime(const DLK_TIME& value)
{
    // The fields come from a client, so a date such as 31 February is caught here. Callers test
    // for a negative result, which also turns away times before 1970.
    const QDate date(value.year, value.month, value.day);
    const QTime time(value.hour, value.minute, value.second);
    if (!date.isValid() || !time.isValid())
        return -1;
    return QDateTime(date, time).toSecsSinceEpoch();
}

// The stream header carries local time, not UTC: at an offset of two hours, second 1000 becomes
// 1000000 + 7200000 = 8200000 ms.
std::int64_t LocalMsOf(std::int64_t seconds)
{
    const QDateTime local = QDateTime::fromSecsSinceEpoch(seconds);
    return seconds * 1000 + static_cast<std::int64_t>(local.offsetFromUtc()) * 1000;
}

// Fills a fixed-width field and zeroes the rest. Longer text is cut, and text that fills the whole
// width leaves no terminating zero, which is why FieldText reads with a bound.
void CopyText(char* field, std::size_t width, const std::string& text)
{
    std::memset(field, 0, width);
    std::memcpy(field, text.data(), std::min(width, text.size()));
}

std::string FieldText(const char* field, std::size_t width)
{
    return std::string(field, strnlen(field, width));
}

// Takes a client's bytes as a struct only if the length matches exactly; otherwise the record
// stays untouched and the caller answers with a parameter error. Copying instead of casting the
// pointer avoids reading a misaligned struct.
template <typename T>
bool ReadRecord(const std::vector<std::uint8_t>& input, T* record)
{
    if (input.size() != sizeof(T))
        return false;
    std::memcpy(record, input.data(), sizeof(T));
    return true;
}

// The reply is the struct's memory as it stands, padding included, so T has to be a plain struct
// without pointers. Callers value-initialise the record first, so that fields they do not set go
// out as zero.
template <typename T>
std::vector<std::uint8_t> RecordBytes(const T& record)
{
    const auto* begin = reinterpret_cast<const std::uint8_t*>(&record);
    return std::vector<std::uint8_t>(begin, begin + sizeof(T));
}

// A record file as the search entry of a device (DLK_FINDDATA_V30) or a PC NVR server.
template <typename Entry>
std::vector<std::uint8_t> FileEntry(const SimRecordFile& file)
{
    Entry data{};
    CopyText(data.fileName, sizeof data.fileName, file.name);
    data.startTime = ToDeviceTime(file.start);
    data.stopTime = ToDeviceTime(file.end);
    data.fileSize = file.sizeBytes;
    data.fileType = file.type;
    return RecordBytes(data);
}

// Where the event that caused a motion or alarm recording starts (and its picture is
// taken); -1 for a continuous recording.
std::int64_t EventStart(const SimRecordFile& file)
{
    if (file.type == 1)
        return file.start + kMotionOffset;
    // The result can lie past the end of a file that is shorter than the offset or is still being
    // written, so the picture search compares it with the file's end.
    return file.type == 2 ? file.start + kAlarmOffset : -1;
}

std::vector<std::uint8_t> U32Bytes(std::uint32_t value)
{
    CWireWriter writer;
    writer.U32(value);
    return writer.Bytes();
}

} // namespace

// Reads one device's recording settings over the values already in the spec. A key that is missing
// or not a whole number keeps the given default. On a false return the spec may be partly filled,
// and error names the device.
bool ReadRecording(const QJsonObject& object, const QString& device, RecordingSpec* spec,
                   QString* error)
{
    spec->enabled = object.value("enabled").toBool(true);
    spec->days = object.value("days").toInt(spec->days);
    spec->fileSeconds = object.value("fileSeconds").toInt(spec->fileSeconds);
    spec->gapSeconds = object.value("gapSeconds").toInt(spec->gapSeconds);
    spec->motionEvery = object.value("motionEvery").toInt(spec->motionEvery);
    spec->alarmEvery = object.value("alarmEvery").toInt(spec->alarmEvery);
    spec->maxRunEntries = object.value("maxRunEntries").toInt(spec->maxRunEntries);
    spec->searchError = static_cast<std::uint32_t>(object.value("searchError").toInt(0));
    spec->cutAfterSeconds = object.value("cutAfterSeconds").toInt(0);
    spec->picturePrefix = object.value("picturePrefix").toString().toStdString();
    const QJsonObject nas = object.value("nas").toObject();
    // Naming at least one value under "nas" is what turns the NAS on; an absent or empty object
    // leaves it as the spec had it.
    if (!nas.isEmpty()) {
        NasSpec& n = spec->nas;
        n.enabled = true;
        n.host = nas.value("host").toString().toStdString();
        n.directory = nas.value("directory").toString().toStdString();
        n.disk = nas.value("disk").toInt(8);
        n.unit = nas.value("unit").toInt(0);
        n.dataFolders = nas.value("dataFolders").toInt(1);
        n.user = nas.value("user").toString().toStdString();
        n.password = nas.value("password").toString().toStdString();
        // The host has to be a dotted numeric address: at most 15 characters, digits and dots. It
        // also becomes a folder name in PublishNasShare.
        const bool hostOk = !n.host.empty() && n.host.size() < 16
                            && n.host.find_first_not_of("0123456789.") == std::string::npos;
        // The directory has to start with a slash and name something after it, because
        // PublishNasShare strips the first character and uses the remainder as a path below the
        // host's folder; ".." would lead out of that folder.
        const bool directoryOk = n.directory.size() > 1 && n.directory.size() < 128
                                 && n.directory[0] == '/'
                                 && n.directory.find("..") == std::string::npos
                                 && n.directory.find('\\') == std::string::npos;
        if (!hostOk || !directoryOk || n.disk < 8 || n.disk > 11 || n.unit < 0 || n.unit > 1
            || n.dataFolders < 1 || n.dataFolders > 99 || n.user.empty()) {
            *error = QStringLiteral("device '%1': a NAS value is out of range").arg(device);
            return false;
        }
    }
    // Files divides by gap plus file length, so a file length of at least 1 keeps that divisor
    // above zero. A cap of at least 1 lets a search return something.
    if (spec->days < 0 || spec->days > 366 || spec->fileSeconds < 1
        || spec->fileSeconds > 86400 || spec->gapSeconds < 0 || spec->gapSeconds > 86400
        || spec->motionEvery < 0 || spec->alarmEvery < 0 || spec->maxRunEntries < 1
        || spec->cutAfterSeconds < 0 || spec->picturePrefix.size() > 40) {
        *error = QStringLiteral("device '%1': a recording value is out of range").arg(device);
        return false;
    }
    return true;
}

CSimRecordings::CSimRecordings(const DeviceSpec& spec, CVideoLibrary* video, FaultCheck fault,
                               ChannelCheck channelCheck, EventLinks eventLinks)
    : m_spec(spec), m_pVideo(video), m_fault(std::move(fault)),
      m_channelCheck(std::move(channelCheck)), m_eventLinks(std::move(eventLinks))
{
}

// Replaces the clock, which an empty function sets back to the system's. Files calls the function
// while holding m_mutex, so it must not call back into a method that takes that lock.
void CSimRecordings::SetNow(NowFunction now)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_now = std::move(now);
}

// Takes no lock itself: Files calls it with m_mutex already held, and a std::mutex cannot be
// locked twice by one thread.
std::int64_t CSimRecordings::Now() const
{
    return m_now ? m_now() : QDateTime::currentSecsSinceEpoch();
}

// The schedule begins at local midnight, the configured number of days before today; with 0 days
// it begins at today's midnight. The origin moves on when the date changes, and slots are then
// counted from the new one.
std::int64_t CSimRecordings::Origin() const
{
    const QDate today = QDateTime::fromSecsSinceEpoch(Now()).date();
    return QDateTime(today.addDays(-m_spec.recording.days), QTime(0, 0)).toSecsSinceEpoch();
}

// Computes the files of a channel that touch the range from..to, both ends included, in order of
// start time. The timeline is cut into equal slots of a gap followed by a file, the same for each
// channel. Type 255 takes any type, and maxEntries counts the files that pass the filter. The
// caller must not hold m_mutex.
std::vector<SimRecordFile> CSimRecordings::Files(std::int32_t channel, std::int64_t from,
                                                 std::int64_t to, std::uint32_t type,
                                                 std::size_t maxEntries) const
{
    std::vector<SimRecordFile> files;
    const RecordingSpec& rec = m_spec.recording;
    if (!rec.enabled || !m_channelCheck(channel) || from > to)
        return files;
    std::int64_t now = 0;
    std::int64_t origin = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        now = Now();
        origin = Origin();
    }
    const std::int64_t period = rec.gapSeconds + rec.fileSeconds;
    // Starts one slot early because a file may end exactly at from. With a gap of 60, a file
    // length of 3540 and from at origin + 7200, the division gives 2; slot 1 runs from 3660 to
    // 7200 and still touches the range. A from before the origin starts at slot 0.
    std::int64_t slot = std::max<std::int64_t>(0, (from - origin) / period - 1);
    for (; files.size() < maxEntries; ++slot) {
        const std::int64_t start = origin + slot * period + rec.gapSeconds;
        // Starts only grow with the slot number, so the first file beyond the range or in the
        // future ends the scan.
        if (start > to || start >= now)
            break;
        // The file being written ends now.
        const std::int64_t end = std::min(start + rec.fileSeconds, now);
        if (end < from)
            continue;
        std::uint8_t fileType = 0;
        // Slots count from 1 here, and alarm wins where both apply. With alarmEvery 4 and
        // motionEvery 2, slot 1 is a motion file (1), slot 3 an alarm file (2) and slot 0 a
        // continuous one (0). Zero switches a kind off and avoids a division by zero.
        if (rec.alarmEvery > 0 && (slot + 1) % rec.alarmEvery == 0)
            fileType = 2;
        else if (rec.motionEvery > 0 && (slot + 1) % rec.motionEvery == 0)
            fileType = 1;
        if (type != 255 && type != fileType)
            continue;
        SimRecordFile file;
        file.channel = channel;
        file.start = start;
        file.end = end;
        file.type = fileType;
        char name[64];
        if (rec.nas.enabled) {
            // The name says on which NAS disk and in which data folder the file is; the
            // channel stands where a device file's does, which the client reads it from.
            std::snprintf(name, sizeof name, "ch%02d_%02d%02d%02d%011lld", channel, rec.nas.disk,
                          rec.nas.unit, static_cast<int>(slot % rec.nas.dataFolders),
                          static_cast<long long>(start));
        } else {
            std::snprintf(name, sizeof name, "ch%02d_%lld", channel,
                          static_cast<long long>(start));
        }
        file.name = name;
        // The product is formed in 64 bits and capped, since the size field has 32: a file of
        // 65536 seconds or more would otherwise wrap, and files may last up to 86400.
        file.sizeBytes = static_cast<std::uint32_t>(
            std::min<std::uint64_t>(0xFFFFFFFFu, static_cast<std::uint64_t>(end - start)
                                                     * kBytesPerSecond));
        files.push_back(file);
    }
    return files;
}

// Lays the NAS content out on disk: an account line for the host, then one recording per channel
// in each data folder. Returns true without touching the disk when recording or the NAS is off;
// otherwise the first failure ends it, with the reason in error.
bool CSimRecordings::PublishNasShare(const std::vector<std::int32_t>& channels,
                                     std::string* error)
{
    const NasSpec& nas = m_spec.recording.nas;
    if (!nas.enabled || !m_spec.recording.enabled)
        return true;
    // The client names the share after the directory, its second slash made an underscore.
    std::string share = nas.directory.substr(1);
    // Only the first slash after the leading one changes: "/a/b/c" becomes "a_b/c", whose
    // remaining slash makes a subfolder.
    const std::size_t slash = share.find('/');
    if (slash != std::string::npos)
        share[slash] = '_';
    const QString hostFolder = QString::fromStdString(hostutil::ShareRoot() + "/" + nas.host);
    if (!QDir().mkpath(hostFolder)) {
        *error = "cannot create " + hostFolder.toStdString();
        return false;
    }
    // The account line is appended only if it is not there yet, so publishing again, or a second
    // device on the same host, adds no duplicates. A file that cannot be opened for reading counts
    // as not holding the line, and the append then creates it.
    QFile accounts(hostFolder + "/.accounts");
    const QByteArray line = QByteArray::fromStdString(hostutil::AccountLine(nas.user, nas.password));
    bool known = false;
    if (accounts.open(QIODevice::ReadOnly)) {
        while (!accounts.atEnd())
            known = known || accounts.readLine().trimmed() == line;
        accounts.close();
    }
    if (!known && (!accounts.open(QIODevice::Append) || accounts.write(line + "\n") < 0)) {
        *error = "cannot write " + accounts.fileName().toStdString();
        return false;
    }
    accounts.close();
    // Read once before the loop, so that all channels share one origin even if midnight passes
    // while the files are written.
    std::int64_t origin = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        origin = Origin();
    }
    for (std::int32_t channel : channels) {
        VideoSize size = m_spec.mainSize;
        // A channel number is looked up among the analog channels first, then among the IP
        // channels, each list counting from its own first channel. A channel in neither, or one
        // without a size of its own, takes the device's main size.
        const int analogIndex = channel - m_spec.startChannel;
        const int ipIndex = channel - m_spec.ipStartChannel;
        const ChannelSpec* spec = nullptr;
        if (analogIndex >= 0 && analogIndex < static_cast<int>(m_spec.analog.size()))
            spec = &m_spec.analog[static_cast<std::size_t>(analogIndex)];
        else if (ipIndex >= 0 && ipIndex < static_cast<int>(m_spec.ip.size()))
            spec = &m_spec.ip[static_cast<std::size_t>(ipIndex)];
        if (spec != nullptr && spec->mainSize.width > 0 && spec->mainSize.height > 0)
            size = spec->mainSize;
        std::shared_ptr<const VideoLoop> loop = m_pVideo->Get(
            size.width, size.height, m_spec.mainKbps,
            ChannelLabel(m_spec.name, channel, spec != nullptr ? spec->name : QString()), {},
            m_spec.groupFrames);
        // The frames and their muxed packets are read side by side by index below, so the two
        // lists must be equally long.
        if (loop == nullptr || loop->frames.empty() || loop->muxed.size() != loop->frames.size()) {
            *error = "no video for the NAS recording";
            return false;
        }
        diskread::Recording recording;
        recording.origin = origin;
        recording.fileSeconds = m_spec.recording.fileSeconds;
        recording.gapSeconds = m_spec.recording.gapSeconds;
        recording.header.width = static_cast<std::uint16_t>(loop->width);
        recording.header.height = static_cast<std::uint16_t>(loop->height);
        recording.header.frameRateMilli = loop->frameRateMilli;
        // The frame rate is in thousandths of a frame per second: 50 frames at 25000 give 50 *
        // 1000000 / 25000 = 2000 ms. A rate of zero is treated as 1 to avoid dividing by it.
        recording.loopMs = static_cast<std::int64_t>(loop->frames.size()) * 1000000
                           / std::max<std::uint32_t>(1, loop->frameRateMilli);
        for (std::size_t i = 0; i < loop->frames.size(); ++i) {
            diskread::LoopFrame frame;
            frame.loopTimeMs = loop->muxed[i].loopTimeMs;
            frame.keyFrame = loop->frames[i].keyFrame;
            frame.packets = loop->muxed[i].packets;
            recording.frames.push_back(std::move(frame));
        }
        // Files assigns a recording to folder slot % dataFolders, so the same content goes into
        // each folder and is there whichever one a name points to.
        for (int folder = 0; folder < nas.dataFolders; ++folder) {
            const QString dataFolder = QStringLiteral("%1/%2/datadir%3")
                                           .arg(hostFolder, QString::fromStdString(share))
                                           .arg(folder);
            const std::string path = dataFolder.toStdString() + "/"
                                     + diskread::RecordingFileName(channel);
            if (!QDir().mkpath(dataFolder) || !diskread::WriteRecording(path, recording)) {
                *error = "cannot write " + path;
                return false;
            }
        }
    }
    return true;
}

// Finds the file behind a name by parsing channel and start out of it and asking the schedule what
// lies at that second. The file must be filled in only on a match, so callers check the result
// first.
bool CSimRecordings::FileOfName(const std::string& name, SimRecordFile* file) const
{
    int channel = 0;
    long long start = 0;
    char rest = 0;
    // Exactly two conversions must succeed: the trailing %c catches extra characters after the
    // number, which would make it three.
    if (std::sscanf(name.c_str(), "ch%2d_%lld%c", &channel, &start, &rest) != 2)
        return false;
    // Room for two is needed: without a gap, the previous file ends at the very second the wanted
    // one starts and comes first.
    const std::vector<SimRecordFile> files = Files(channel, start, start, 255, 2);
    for (const SimRecordFile& candidate : files) {
        // Comparing the whole name refuses other spellings of the same numbers, such as "ch1_"
        // where the device writes "ch01_".
        if (candidate.name == name) {
            *file = candidate;
            return true;
        }
    }
    return false;
}

bool CSimRecordings::Handles(Op op)
{
    // The range test relies on the operations from FindStart to LabelDelete standing together in
    // the enum; an operation put between them is routed here too, and HandleCall refuses it unless
    // it gets a case.
    return (op >= Op::FindStart && op <= Op::LabelDelete) || op == Op::GetPicture;
}

// The channel and arg parameters change meaning with the operation. For FindNext and FindClose arg
// is the search id; for PlayControl, PlayClose and LabelInsert channel carries the play id, and
// for PlayControl arg is the command.
CSimRecordings::Result CSimRecordings::HandleCall(Op op, std::int32_t channel, std::uint32_t arg,
                                                  std::uint32_t outSize,
                                                  const std::vector<std::uint8_t>& input)
{
    switch (op) {
    case Op::FindStart:
        return StartSearch(static_cast<FindKind>(arg), input);
    case Op::FindNext:
        return NextBatch(arg);
    case Op::FindClose: {
        std::lock_guard<std::mutex> lock(m_mutex);
        return {m_searches.erase(arg) == 1 ? DLK_ERR_NONE : DLK_ERR_HANDLE, {}};
    }
    case Op::PlayOpen:
        return OpenPlay(static_cast<PlayKind>(arg), channel, input);
    case Op::PlayControl:
        return Control(static_cast<std::uint32_t>(channel), arg, input);
    case Op::PlayClose: {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_plays.find(static_cast<std::uint32_t>(channel));
        if (it == m_plays.end())
            return {DLK_ERR_HANDLE, {}};
        // A stream may still hold this Play through its own shared pointer, so erasing the entry
        // would not stop it; the flag does.
        it->second->closed = true;
        m_plays.erase(it);
        return {DLK_ERR_NONE, {}};
    }
    case Op::LabelInsert:
        return InsertLabel(static_cast<std::uint32_t>(channel), input);
    case Op::LabelModify:
        return ModifyLabel(input);
    case Op::LabelDelete:
        return DeleteLabel(input);
    case Op::GetPicture:
        return Picture(input, outSize);
    default:
        return {DLK_ERR_NOT_SUPPORTED, {}};
    }
}

// Runs the whole search at once and queues the finished entries, at most maxRunEntries of them,
// for NextBatch to hand out. Bad input or an unknown channel gives an error and no search id,
// whereas a search that matches nothing still gets an id and ends as an empty one.
CSimRecordings::Result CSimRecordings::StartSearch(FindKind kind,
                                                   const std::vector<std::uint8_t>& input)
{
    std::uint32_t error = DLK_ERR_NONE;
    const auto runCap = static_cast<std::size_t>(m_spec.recording.maxRunEntries);
    Search search;
    search.kind = kind;
    // Every device keeps a log, with or without recordings.
    if (kind == FindKind::DeviceLog) {
        if (m_fault("find", &error))
            return {error, {}};
        error = DeviceLogEntries(m_spec, input, Now(), runCap, &search.entries);
        if (error != DLK_ERR_NONE)
            return {error, {}};
        return Register(std::move(search));
    }
    if (!m_spec.recording.enabled)
        return {DLK_ERR_NOT_SUPPORTED, {}};
    // The configured search error comes before the fault check and before the input is looked at,
    // so it meets every kind of search except the device log.
    if (m_spec.recording.searchError != 0)
        return {m_spec.recording.searchError, {}};
    if (m_fault("find", &error))
        return {error, {}};
    switch (kind) {
    case FindKind::File:
    case FindKind::PcnvrFile: {
        std::int32_t channel = 0;
        std::uint32_t type = 255;
        std::int64_t from = -1;
        std::int64_t to = -1;
        if (kind == FindKind::File) {
            DLK_FILECOND_V30 cond{};
            if (!ReadRecord(input, &cond))
                return {DLK_ERR_PARAMETER, {}};
            channel = cond.channel;
            type = cond.fileType;
            from = FromDeviceTime(cond.startTime);
            to = FromDeviceTime(cond.stopTime);
        } else {
            DLK_PCNVR_FILECOND cond{};
            if (m_spec.role != DeviceRole::NvrServer || !ReadRecord(input, &cond)
                || cond.size != sizeof cond)
                return {DLK_ERR_PARAMETER, {}};
            channel = cond.channel;
            type = cond.fileType;
            from = FromDeviceTime(cond.startTime);
            to = FromDeviceTime(cond.stopTime);
        }
        // Types 3 to 13 are accepted although Files produces only 0, 1 and 2; a search for one of
        // them simply finds nothing.
        if (from < 0 || to < 0 || (type > 13 && type != 255))
            return {DLK_ERR_PARAMETER, {}};
        // A device that ignores where a further run starts and answers from the beginning.
        std::uint32_t ignored = DLK_ERR_NONE;
        // Second 0 lies before the schedule's origin, so Files starts at slot 0. The override has
        // to follow the check of from, or an invalid time would slip through.
        if (m_fault("findstuck", &ignored))
            from = 0;
        if (!m_channelCheck(channel))
            return {DLK_ERR_CHANNEL, {}};
        for (const SimRecordFile& file : Files(channel, from, to, type, runCap)) {
            if (kind == FindKind::File)
                search.entries.push_back(FileEntry<DLK_FINDDATA_V30>(file));
            else
                search.entries.push_back(FileEntry<DLK_PCNVR_FINDDATA>(file));
        }
        break;
    }
    case FindKind::Label: {
        DLK_LABEL_COND cond{};
        if (!ReadRecord(input, &cond) || cond.size != sizeof cond)
            return {DLK_ERR_PARAMETER, {}};
        const std::int64_t from = FromDeviceTime(cond.startTime);
        const std::int64_t to = FromDeviceTime(cond.stopTime);
        if (from < 0 || to < 0)
            return {DLK_ERR_PARAMETER, {}};
        if (!m_channelCheck(cond.channel))
            return {DLK_ERR_CHANNEL, {}};
        // An empty name matches any label; otherwise the whole name has to be equal. The time
        // range includes both ends.
        const std::string wanted = FieldText(cond.labelName, sizeof cond.labelName);
        std::vector<std::pair<std::int64_t, DLK_LABEL_FINDDATA>> found;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            for (const auto& entry : m_labels) {
                const Label& label = entry.second;
                if (label.channel != cond.channel || label.time < from || label.time > to
                    || (!wanted.empty() && label.name != wanted))
                    continue;
                DLK_LABEL_FINDDATA data{};
                CopyText(data.labelName, sizeof data.labelName, label.name);
                data.time = ToDeviceTime(label.time);
                CopyText(data.labelId, sizeof data.labelId, entry.first);
                found.emplace_back(label.time, data);
            }
        }
        // Sorting by time before the cap is applied means that the earliest labels are the ones
        // kept. Labels with the same time stay in the order of the table.
        std::stable_sort(found.begin(), found.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 0; i < found.size() && i < runCap; ++i)
            search.entries.push_back(RecordBytes(found[i].second));
        break;
    }
    case FindKind::Smart: {
        DLK_SMART_COND cond{};
        if (!ReadRecord(input, &cond) || cond.sensitivity < 1 || cond.sensitivity > 3)
            return {DLK_ERR_PARAMETER, {}};
        const std::int64_t from = FromDeviceTime(cond.startTime);
        const std::int64_t to = FromDeviceTime(cond.stopTime);
        if (from < 0 || to < 0)
            return {DLK_ERR_PARAMETER, {}};
        if (!m_channelCheck(cond.channel))
            return {DLK_ERR_CHANNEL, {}};
        const bool anyCell = std::any_of(std::begin(cond.motionMap), std::end(cond.motionMap),
                                         [](std::uint8_t cell) { return cell != 0; });
        // With no cell of the motion map marked there is nowhere to look, so the client gets a
        // valid search without entries, not an error.
        if (!anyCell)
            break;
        // Motion happens ten seconds into each motion recording, for ten seconds.
        for (const SimRecordFile& file : Files(cond.channel, from, to, 1, runCap)) {
            // The event is clipped to the searched range and to the file. For a file from 10:00:00
            // and a search from 10:00:15 the entry runs 10:00:15 to 10:00:20. The 10 and 20 equal
            // kMotionOffset and kMotionOffset + kEventSeconds and have to change with them.
            const std::int64_t start = std::max(from, file.start + 10);
            const std::int64_t end = std::min({to, file.start + 20, file.end});
            if (start > end)
                continue;
            DLK_SMART_RESULT data{};
            data.startTime = ToDeviceTime(start);
            data.stopTime = ToDeviceTime(end);
            search.entries.push_back(RecordBytes(data));
        }
        break;
    }
    case FindKind::Event: {
        DLK_EVENT_COND cond{};
        if (!ReadRecord(input, &cond))
            return {DLK_ERR_PARAMETER, {}};
        std::int64_t from = FromDeviceTime(cond.startTime);
        const std::int64_t to = FromDeviceTime(cond.stopTime);
        if (from < 0 || to < 0
            || (cond.majorType != DLK_EVENT_MOTION && cond.majorType != DLK_EVENT_ALARMIN))
            return {DLK_ERR_PARAMETER, {}};
        std::uint32_t ignored = DLK_ERR_NONE;
        if (m_fault("findstuck", &ignored))
            from = 0;
        const std::uint32_t result = FindEvents(cond, from, to, runCap, &search.entries);
        if (result != DLK_ERR_NONE)
            return {result, {}};
        break;
    }
    case FindKind::Picture: {
        DLK_PICTURE_COND cond{};
        if (!ReadRecord(input, &cond) || cond.size != sizeof cond)
            return {DLK_ERR_PARAMETER, {}};
        const std::int64_t from = FromDeviceTime(cond.startTime);
        const std::int64_t to = FromDeviceTime(cond.stopTime);
        if (from < 0 || to < 0)
            return {DLK_ERR_PARAMETER, {}};
        if (!m_channelCheck(cond.channel))
            return {DLK_ERR_CHANNEL, {}};
        // Pictures carry no card number: a search for one finds nothing.
        if (cond.useCardNo != 0)
            break;
        // A device whose search announces another size than its pictures have.
        std::uint32_t announcedBytes = kPictureBytes;
        // The fault hands over the size to announce through the value that otherwise carries an
        // error code. When it is not active the real size is set again, whatever the check left
        // there.
        if (!m_fault("picturesize", &announcedBytes))
            announcedBytes = kPictureBytes;
        // One picture at each event recording's event; its type is the recording's.
        for (const SimRecordFile& file : Files(cond.channel, from, to, 255, SIZE_MAX)) {
            if (search.entries.size() >= runCap)
                break;
            if (file.type == 0 || (cond.pictureType != 0xFF && cond.pictureType != file.type))
                continue;
            const std::int64_t taken = EventStart(file);
            // The file may touch the range while its event does not, and a file still being
            // written may not have reached its event yet.
            if (taken < from || taken > to || taken > file.end)
                continue;
            DLK_PICTURE_FINDDATA data{};
            CopyText(data.fileName, sizeof data.fileName, PictureName(cond.channel, taken));
            data.time = ToDeviceTime(taken);
            data.fileSize = announcedBytes;
            search.entries.push_back(RecordBytes(data));
        }
        break;
    }
    default:
        return {DLK_ERR_PARAMETER, {}};
    }
    return Register(std::move(search));
}

// Stores a finished search and answers with its id. Making room first keeps the table at 256 at
// most; a client that still uses a dropped id gets a handle error. It takes m_mutex, so the caller
// must not hold it.
CSimRecordings::Result CSimRecordings::Register(Search search)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A client that never closes its searches does not grow the device without end.
    while (m_searches.size() >= kMaxOpenSearches)
        m_searches.erase(m_searches.begin());
    // Searches, plays and labels draw their numbers from this one counter, which is why it is
    // raised under the lock.
    const std::uint32_t id = m_nextId++;
    m_searches[id] = std::move(search);
    return {DLK_ERR_NONE, U32Bytes(id)};
}

// Turns the marked sources into events taken from the recording schedule, one entry per start
// time, in time order. A marked source the device does not have fails the whole search; no marked
// source gives an empty result.
std::uint32_t CSimRecordings::FindEvents(const DLK_EVENT_COND& cond, std::int64_t from,
                                         std::int64_t to, std::size_t runCap,
                                         std::deque<std::vector<std::uint8_t>>* entries) const
{
    // The video channels an event can name, by their index from the first channel.
    std::vector<std::int32_t> videoChannels;
    for (std::int32_t index = 0; index < 64; ++index) {
        if (m_channelCheck(m_spec.startChannel + index))
            videoChannels.push_back(m_spec.startChannel + index);
    }
    std::vector<std::int32_t> sources;
    // The position in the array is the source. For motion it counts from the first channel, so
    // index 2 with a start channel of 1 is channel 3.
    for (std::int32_t index = 0; index < static_cast<std::int32_t>(sizeof cond.sources); ++index) {
        if (cond.sources[index] == 0)
            continue;
        if (cond.majorType == DLK_EVENT_MOTION) {
            if (!m_channelCheck(m_spec.startChannel + index))
                return DLK_ERR_CHANNEL;
            sources.push_back(m_spec.startChannel + index);
        } else {
            // Local inputs count from 0, the inputs of IP cameras from 32.
            const bool local = index < m_spec.alarmIn;
            // With 4 local and 2 camera inputs, indexes 0 to 3 and 32 to 33 are valid, and 4 to 31
            // are refused.
            const bool fromCamera = index >= kIPAlarmInBase
                                    && index < kIPAlarmInBase + m_spec.ipAlarmIn;
            if (!local && !fromCamera)
                return DLK_ERR_PARAMETER;
            sources.push_back(index);
        }
    }
    if (sources.empty() || videoChannels.empty())
        return DLK_ERR_NONE;
    // Events by start time; one event may name several channels.
    std::map<std::int64_t, DLK_EVENT_FINDDATA> events;
    // Merges by start time: since channels share one schedule, motion on two channels at the same
    // second becomes one event with two channel flags. Once the cap is reached new events are
    // dropped, but channels can still join those already there.
    auto add = [&](std::int64_t start, std::int64_t end, std::int32_t channel) {
        if (end < from || start > to)
            return;
        auto it = events.find(start);
        if (it == events.end()) {
            if (events.size() >= runCap)
                return;
            DLK_EVENT_FINDDATA data{};
            data.majorType = cond.majorType;
            data.minorType = cond.minorType;
            data.startTime = ToDeviceTime(start);
            data.stopTime = ToDeviceTime(end);
            it = events.emplace(start, data).first;
        }
        const std::int32_t index = channel - m_spec.startChannel;
        if (index >= 0 && index < 64)
            it->second.channels[index] = 1;
    };
    // An event names the video channels its source is configured to record: a motion
    // its channel's record channels, an alarm input its linked channels. Without a
    // configuration a motion records its own channel and an alarm input every channel.
    auto linked = [&](std::int32_t source) {
        std::vector<std::int32_t> channels;
        if (m_eventLinks) {
            // Links to channels the device does not have are left out. If none remain, the source
            // yields no events, because one is added per linked channel.
            for (std::int32_t channel : m_eventLinks(cond.majorType, source)) {
                if (m_channelCheck(channel))
                    channels.push_back(channel);
            }
        } else if (cond.majorType == DLK_EVENT_MOTION) {
            channels.push_back(source);
        } else {
            channels = videoChannels;
        }
        return channels;
    };
    // The schedule is the same on every channel: the source's own for a motion, the
    // first channel's for an alarm input.
    for (std::int32_t source : sources) {
        const std::vector<std::int32_t> channels = linked(source);
        const bool motion = cond.majorType == DLK_EVENT_MOTION;
        for (const SimRecordFile& file :
             Files(motion ? source : videoChannels.front(), from, to, motion ? 1 : 2, runCap)) {
            for (std::int32_t channel : channels)
                add(EventStart(file), std::min(EventStart(file) + kEventSeconds, file.end),
                    channel);
        }
    }
    for (const auto& event : events)
        entries->push_back(RecordBytes(event.second));
    return DLK_ERR_NONE;
}

// Search and fetch both build names here, so a name handed out by a search is recognised later.
// Without a prefix, channel 1 at second 1700000000 gives pic01_1700000000.
std::string CSimRecordings::PictureName(std::int32_t channel, std::int64_t taken) const
{
    char name[64];
    std::snprintf(name, sizeof name, "pic%02d_%lld", channel, static_cast<long long>(taken));
    return m_spec.recording.picturePrefix + name;
}

// Draws the picture for a name on demand, as a JPEG padded to exactly kPictureBytes. A malformed
// name, an unknown picture and too little room for the reply each have their own error.
CSimRecordings::Result CSimRecordings::Picture(const std::vector<std::uint8_t>& input,
                                               std::uint32_t room) const
{
    const std::string name(input.begin(), input.end());
    const std::string& prefix = m_spec.recording.picturePrefix;
    int channel = 0;
    long long taken = 0;
    char rest = 0;
    // The prefix is compared first, which also proves that the name is long enough to be parsed
    // from behind it. Rebuilding the name then refuses other spellings of the same numbers.
    if (name.compare(0, prefix.size(), prefix) != 0
        || std::sscanf(name.c_str() + prefix.size(), "pic%2d_%lld%c", &channel, &taken, &rest)
               != 2
        || PictureName(channel, taken) != name)
        return {DLK_ERR_PARAMETER, {}};
    // Only the pictures a search can find exist.
    bool found = false;
    // The name must point at the very second of an event: a time inside a recording but not at its
    // event, or in a continuous one, has no picture.
    for (const SimRecordFile& file : Files(channel, taken, taken, 255, 4))
        found = found || (file.type != 0 && EventStart(file) == taken);
    if (!found)
        return {DLK_ERR_NO_RECORD, {}};
    if (room < kPictureBytes)
        return {DLK_ERR_BUFFER_TOO_SMALL, {}};
    QImage image(352, 288, QImage::Format_RGB32);
    image.fill(QColor(60, 40, 90));
    {
        // The inner block ends the painter before the image is saved; a QPainter must be done with
        // its image before that is used elsewhere.
        QPainter painter(&image);
        painter.setPen(Qt::white);
        painter.drawRect(4, 4, image.width() - 9, image.height() - 9);
        painter.drawText(image.rect(), Qt::AlignCenter,
                         QStringLiteral("Channel %1\n%2")
                             .arg(channel)
                             .arg(QDateTime::fromSecsSinceEpoch(taken).toString(
                                 "yyyy-MM-dd HH:mm:ss")));
    }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    // The four bytes are the marker and length of the comment segment, so a JPEG that leaves less
    // room than that cannot be padded to the exact size.
    if (!image.save(&buffer, "JPEG", 80) || jpeg.size() < 2
        || static_cast<std::uint32_t>(jpeg.size()) + 4 > kPictureBytes)
        return {DLK_ERR_RESOURCE, {}};
    // A comment segment after the start marker pads the picture to its announced size
    // and keeps it a valid JPEG.
    const std::uint32_t segment = kPictureBytes - static_cast<std::uint32_t>(jpeg.size());
    std::vector<std::uint8_t> bytes(jpeg.begin(), jpeg.begin() + 2);
    bytes.push_back(0xFF);
    bytes.push_back(0xFE);
    // The length field, high byte first, counts itself but not the marker. A JPEG of 10000 bytes
    // needs a segment of 30960, so the field holds 30958 and 30956 spaces follow: 2 + 4 + 30956 +
    // 9998 = 40960.
    bytes.push_back(static_cast<std::uint8_t>((segment - 2) >> 8));
    bytes.push_back(static_cast<std::uint8_t>((segment - 2) & 0xFF));
    bytes.resize(bytes.size() + segment - 4, 0x20);
    bytes.insert(bytes.end(), jpeg.begin() + 2, jpeg.end());
    return {DLK_ERR_NONE, bytes};
}

// Hands out the next entries of a search. The reply is a state, an error code and a block of
// records laid end to end. Entries leave the queue as they are sent, so each is delivered once;
// the search itself stays until it is closed or pushed out.
CSimRecordings::Result CSimRecordings::NextBatch(std::uint32_t searchId)
{
    std::uint32_t error = DLK_ERR_NONE;
    const bool cut = m_fault("findnext", &error);
    std::uint32_t ignored = DLK_ERR_NONE;
    const bool slow = m_fault("findslow", &ignored);
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_searches.find(searchId);
    if (it == m_searches.end())
        return {DLK_ERR_HANDLE, {}};
    Search& search = it->second;
    CWireWriter reply;
    // A failed search travels inside a successful reply: the call answers without error, and the
    // state and code in the body tell the client. The queue is left as it was.
    if (cut) {
        reply.U32(static_cast<std::uint32_t>(FindState::Failed));
        reply.U32(error);
        reply.Blob(nullptr, 0);
        return {DLK_ERR_NONE, reply.Bytes()};
    }
    if (!search.answeredOnce || slow) {
        // A device first answers that it is still looking (a slow one for as long as the
        // fault lasts).
        search.answeredOnce = true;
        reply.U32(static_cast<std::uint32_t>(FindState::Searching));
        reply.U32(0);
        reply.Blob(nullptr, 0);
        return {DLK_ERR_NONE, reply.Bytes()};
    }
    std::vector<std::uint8_t> batch;
    for (std::uint32_t i = 0; i < kFindBatchEntries && !search.entries.empty(); ++i) {
        batch.insert(batch.end(), search.entries.front().begin(), search.entries.front().end());
        search.entries.pop_front();
    }
    // The last entries and the Finished state go out together, so no empty batch follows. A search
    // without entries answers Finished with an empty block once it has answered Searching.
    const FindState state = search.entries.empty() ? FindState::Finished : FindState::More;
    reply.U32(static_cast<std::uint32_t>(state));
    reply.U32(0);
    reply.Blob(batch.data(), batch.size());
    return {DLK_ERR_NONE, reply.Bytes()};
}

// Opens a play over a time span and returns its id; nothing is sent until DLK_PLAYSTART. By name
// the span and channel are those of the file, otherwise they come from the request and need at
// least one recording inside the span.
CSimRecordings::Result CSimRecordings::OpenPlay(PlayKind kind, std::int32_t channel,
                                                const std::vector<std::uint8_t>& input)
{
    std::uint32_t error = DLK_ERR_NONE;
    if (!m_spec.recording.enabled)
        return {DLK_ERR_NOT_SUPPORTED, {}};
    if (m_fault("playback", &error))
        return {error, {}};
    auto play = std::make_shared<Play>();
    if (kind == PlayKind::ByName) {
        CWireReader reader(input);
        const std::string name = reader.Text(100);
        SimRecordFile file;
        if (!reader.Done())
            return {DLK_ERR_PARAMETER, {}};
        if (!FileOfName(name, &file))
            return {DLK_ERR_NO_RECORD, {}};
        play->channel = file.channel;
        play->start = file.start;
        play->end = file.end;
    } else {
        DLK_TIME start{};
        DLK_TIME stop{};
        if (kind == PlayKind::ByTime) {
            if (input.size() != 2 * sizeof(DLK_TIME))
                return {DLK_ERR_PARAMETER, {}};
            std::memcpy(&start, input.data(), sizeof start);
            std::memcpy(&stop, input.data() + sizeof start, sizeof stop);
        } else if (kind == PlayKind::PcnvrByTime) {
            DLK_PCNVR_PLAYCOND cond{};
            if (m_spec.role != DeviceRole::NvrServer || !ReadRecord(input, &cond)
                || cond.size != sizeof cond)
                return {DLK_ERR_PARAMETER, {}};
            start = cond.startTime;
            stop = cond.stopTime;
            // The request's own channel replaces the one passed with the call, and the check below
            // then applies to it.
            channel = cond.channel;
        } else {
            return {DLK_ERR_PARAMETER, {}};
        }
        play->channel = channel;
        play->start = FromDeviceTime(start);
        play->end = FromDeviceTime(stop);
        // An unreadable start is negative, and an unreadable stop, being -1, is never after a
        // valid start, so the two comparisons cover both. They also keep the length above zero.
        if (play->start < 0 || play->end <= play->start)
            return {DLK_ERR_PARAMETER, {}};
        if (!m_channelCheck(channel))
            return {DLK_ERR_CHANNEL, {}};
        if (Files(channel, play->start, play->end, 255, 1).empty())
            return {DLK_ERR_NO_RECORD, {}};
    }
    play->playedTo = play->start;
    std::lock_guard<std::mutex> lock(m_mutex);
    // Pushing a play out marks it closed before dropping it, so that a stream serving it ends as
    // it would after a client's close.
    while (m_plays.size() >= kMaxOpenPlays) {
        m_plays.begin()->second->closed = true;
        m_plays.erase(m_plays.begin());
    }
    const std::uint32_t id = m_nextId++;
    m_plays[id] = play;
    return {DLK_ERR_NONE, U32Bytes(id)};
}

// The shared pointer keeps the Play alive for the caller even if the entry is erased meanwhile. It
// locks m_mutex, so InsertLabel calls it before taking the lock itself.
std::shared_ptr<CSimRecordings::Play> CSimRecordings::FindPlay(std::uint32_t playId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_plays.find(playId);
    return it == m_plays.end() ? nullptr : it->second;
}

bool CSimRecordings::HasPlay(std::uint32_t playId)
{
    return FindPlay(playId) != nullptr;
}

// A play that got DLK_PLAYSTOP still counts: stopping sets its closed flag, while the entry goes
// with PlayClose or when it is pushed out.
int CSimRecordings::PlayCount()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_plays.size());
}

std::vector<int> CSimRecordings::PlaySpeedLevels()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<int> levels;
    for (const auto& entry : m_plays)
        levels.push_back(entry.second->speedLevel.load());
    return levels;
}

std::vector<std::uint32_t> CSimRecordings::PlayRatesKiB()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::uint32_t> rates;
    for (const auto& entry : m_plays)
        rates.push_back(entry.second->rateKiB.load());
    return rates;
}

// Carries out a control command by setting fields of the Play, which the loop in ServePlayback
// looks at between frames. The effect therefore comes a little after the reply.
CSimRecordings::Result CSimRecordings::Control(std::uint32_t playId, std::uint32_t command,
                                               const std::vector<std::uint8_t>& input)
{
    std::shared_ptr<Play> play = FindPlay(playId);
    if (play == nullptr)
        return {DLK_ERR_HANDLE, {}};
    // Once the stream has ended on its own, each further command reports a receive error; this is
    // how the client learns of it.
    if (play->broken)
        return {DLK_ERR_RECEIVE, {}};
    CWireReader reader(input);
    const std::int64_t length = play->end - play->start;
    switch (command) {
    case DLK_PLAYSTART:
        play->started = true;
        return {DLK_ERR_NONE, {}};
    case DLK_PLAYSTOP:
        play->closed = true;
        return {DLK_ERR_NONE, {}};
    case DLK_PLAYPAUSE:
        play->paused = true;
        return {DLK_ERR_NONE, {}};
    case DLK_PLAYRESTART:
        play->paused = false;
        // A credit of -1 means frames run freely, 0 holds the stream and a positive number is how
        // many frames may still go out. Resuming thus also ends single-step mode.
        play->frameCredit = -1;
        return {DLK_ERR_NONE, {}};
    case DLK_PLAYFAST:
        play->speedLevel = std::min(kMaxSpeedLevel, play->speedLevel + 1);
        return {DLK_ERR_NONE, {}};
    case DLK_PLAYSLOW:
        play->speedLevel = std::max(-kMaxSpeedLevel, play->speedLevel - 1);
        return {DLK_ERR_NONE, {}};
    case DLK_PLAYNORMAL:
        play->speedLevel = 0;
        play->frameCredit = -1;
        return {DLK_ERR_NONE, {}};
    case DLK_PLAYFRAME: {
        // One more frame each time; a client that steps fast is not owed more than a few.
        int credit = play->frameCredit.load();
        // Adds a step without losing one the stream takes at the same moment: a failed exchange
        // reloads credit and tries again. From -1 or 0 it becomes 1, and at 25 it stays 25.
        while (!play->frameCredit.compare_exchange_weak(credit, std::clamp(credit + 1, 1, 25))) {
        }
        return {DLK_ERR_NONE, {}};
    }
    case DLK_PLAYSETPOS: {
        const std::uint32_t percent = reader.U32();
        if (!reader.Done() || percent > 99)
            return {DLK_ERR_PARAMETER, {}};
        // At 50 percent of a 3600 second play the target is start + 1800; the limit of 99 keeps it
        // before the end. The target is stored before seeks is raised, because the stream reads
        // the two in the opposite order.
        play->seekTo = play->start + length * percent / 100;
        play->sentAll = false;
        ++play->seeks;
        return {DLK_ERR_NONE, {}};
    }
    case DLK_PLAYGETPOS: {
        // Position 100 is reserved for a stream whose end marker has been sent. Until then the
        // value is held at 99, even when the last second has been played.
        if (play->sentAll)
            return {DLK_ERR_NONE, U32Bytes(100)};
        const std::int64_t done = play->playedTo - play->start;
        const std::int64_t percent = length > 0 ? done * 100 / length : 0;
        return {DLK_ERR_NONE, U32Bytes(static_cast<std::uint32_t>(
                                  std::clamp<std::int64_t>(percent, 0, 99)))};
    }
    case DLK_PLAYGETTIME:
        // Seconds played since the start of the play, not a time of day.
        return {DLK_ERR_NONE, U32Bytes(static_cast<std::uint32_t>(
                                  std::max<std::int64_t>(0, play->playedTo - play->start)))};
    case DLK_PLAY_SETSPEED: {
        const std::uint32_t rate = reader.U32();
        if (!reader.Done())
            return {DLK_ERR_PARAMETER, {}};
        // A rate in KiB per second takes over the pacing from the speed level; 0 gives it back.
        play->rateKiB = rate;
        return {DLK_ERR_NONE, {}};
    }
    case DLK_PLAYSETTIME: {
        DLK_TIME time{};
        if (!ReadRecord(input, &time))
            return {DLK_ERR_PARAMETER, {}};
        const std::int64_t seconds = FromDeviceTime(time);
        // Here the target is a time of day that must lie inside the play, the end itself excluded.
        // An unreadable time is -1 and fails the same test.
        if (seconds < play->start || seconds >= play->end)
            return {DLK_ERR_PARAMETER, {}};
        play->seekTo = seconds;
        play->sentAll = false;
        ++play->seeks;
        return {DLK_ERR_NONE, {}};
    }
    default:
        return {DLK_ERR_NOT_SUPPORTED, {}};
    }
}

// A label belongs to the channel of an open play and outlives it. Its time must lie within the
// play, both ends included, and the reply is the new id, zero-padded to the field's fixed length.
CSimRecordings::Result CSimRecordings::InsertLabel(std::uint32_t playId,
                                                   const std::vector<std::uint8_t>& input)
{
    std::shared_ptr<Play> play = FindPlay(playId);
    if (play == nullptr)
        return {DLK_ERR_HANDLE, {}};
    DLK_LABEL_INSERT record{};
    if (!ReadRecord(input, &record) || record.size != sizeof record)
        return {DLK_ERR_PARAMETER, {}};
    const std::int64_t time = FromDeviceTime(record.time);
    if (time < play->start || time > play->end)
        return {DLK_ERR_PARAMETER, {}};
    Label label;
    label.channel = play->channel;
    label.time = time;
    label.name = record.quickAdd != 0 ? std::string("Label")
                                      : FieldText(record.labelName, sizeof record.labelName);
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::string id = "label-" + std::to_string(m_nextId++);
    m_labels[id] = label;
    std::vector<std::uint8_t> out(DLK_LABEL_ID_LEN, 0);
    std::memcpy(out.data(), id.data(), std::min(out.size(), id.size()));
    return {DLK_ERR_NONE, out};
}

CSimRecordings::Result CSimRecordings::ModifyLabel(const std::vector<std::uint8_t>& input)
{
    DLK_LABEL_MODIFY record{};
    if (!ReadRecord(input, &record))
        return {DLK_ERR_PARAMETER, {}};
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_labels.find(FieldText(record.labelId, sizeof record.labelId));
    if (it == m_labels.end())
        return {DLK_ERR_PARAMETER, {}};
    it->second.name = FieldText(record.labelName, sizeof record.labelName);
    return {DLK_ERR_NONE, {}};
}

// Accepts mode 1 with 1 to 25 ids. The count is checked before it serves as the bound for reading
// the id array.
CSimRecordings::Result CSimRecordings::DeleteLabel(const std::vector<std::uint8_t>& input)
{
    DLK_LABEL_DELETE record{};
    if (!ReadRecord(input, &record) || record.size != sizeof record || record.mode != 1
        || record.count < 1 || record.count > 25)
        return {DLK_ERR_PARAMETER, {}};
    std::lock_guard<std::mutex> lock(m_mutex);
    for (std::uint16_t i = 0; i < record.count; ++i) {
        if (m_labels.erase(FieldText(record.labelIds[i], DLK_LABEL_ID_LEN)) == 0)
            return {DLK_ERR_PARAMETER, {}};
    }
    return {DLK_ERR_NONE, {}};
}

// Streams one play over fd and blocks until the play is closed, keepGoing returns false, a send
// fails or a cut is due. The channel's video loop repeats while a separate clock, timeMs, runs
// through the recorded time; Files is not consulted here, so gaps between recordings play as video
// too.
void CSimRecordings::ServePlayback(int fd, std::uint32_t playId,
                                   const std::function<bool()>& keepGoing)
{
    // This pointer is held for the whole call, so the Play outlives its removal from the table.
    std::shared_ptr<Play> play = FindPlay(playId);
    if (play == nullptr)
        return;
    auto alive = [&]() { return keepGoing() && !play->closed; };
    while (alive() && !play->started)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    VideoSize size = m_spec.mainSize;
    const int analogIndex = play->channel - m_spec.startChannel;
    const int ipIndex = play->channel - m_spec.ipStartChannel;
    const ChannelSpec* channel = nullptr;
    if (analogIndex >= 0 && analogIndex < static_cast<int>(m_spec.analog.size()))
        channel = &m_spec.analog[static_cast<std::size_t>(analogIndex)];
    else if (ipIndex >= 0 && ipIndex < static_cast<int>(m_spec.ip.size()))
        channel = &m_spec.ip[static_cast<std::size_t>(ipIndex)];
    if (channel != nullptr && channel->mainSize.width > 0 && channel->mainSize.height > 0)
        size = channel->mainSize;
    // The channel's own loop, as its live main stream shows it.
    const QString label
        = ChannelLabel(m_spec.name, play->channel, channel != nullptr ? channel->name : QString());
    // Whatever ends the stream before the client closes the play breaks it: the client's
    // next control call hears of it.
    struct BreakOnExit
    {
        Play& play;
        ~BreakOnExit()
        {
            // Runs on each way out from here on. A play the client closed is not marked, since its
            // end was asked for.
            if (!play.closed)
                play.broken = true;
        }
    } breakOnExit{*play};
    std::uint32_t error = DLK_ERR_NONE;
    if (m_fault("playsilent", &error)) {
        // A stream that opens and never delivers.
        while (alive())
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return;
    }
    std::shared_ptr<const VideoLoop> loop
        = m_pVideo->Get(size.width, size.height, m_spec.mainKbps, label, {}, m_spec.groupFrames);
    if (!alive() || loop == nullptr || loop->frames.empty())
        return;
    streamformat::StreamHeader header;
    header.width = static_cast<std::uint16_t>(loop->width);
    header.height = static_cast<std::uint16_t>(loop->height);
    header.frameRateMilli = loop->frameRateMilli;
    // Frame times are this base plus the distance from the play's start, so after a seek to 1800
    // seconds into the play they continue at base + 1800000.
    header.baseTimeMs = LocalMsOf(play->start);
    streamformat::StreamMuxer muxer(header);
    std::vector<std::uint8_t> payload;
    // Puts the data type in front of the bytes as four bytes, lowest first. The payload buffer is
    // kept between calls to save allocations.
    auto sendData = [&](std::uint32_t dataType, const std::vector<std::uint8_t>& bytes) {
        payload.clear();
        for (int i = 0; i < 4; ++i)
            payload.push_back(static_cast<std::uint8_t>(dataType >> (8 * i)));
        payload.insert(payload.end(), bytes.begin(), bytes.end());
        return SendFrame(fd, MsgType::StreamData, 0, payload, kSendTimeoutMs);
    };
    // The stream header goes out before the first frame; if sending it fails, the loop below does
    // not start.
    bool ok = sendData(DLK_SYSHEAD, muxer.HeaderBytes());
    // 25000 thousandths give 40 ms per frame. Floating point keeps rates such as 29970, about
    // 33.37 ms, from drifting through rounding.
    const double frameMs = 1000000.0 / static_cast<double>(loop->frameRateMilli);
    const std::int64_t endMs = play->end * 1000;
    double timeMs = static_cast<double>(play->start) * 1000.0;
    double sentMs = 0;
    std::size_t index = 0;
    bool cut = false;
    // Measured in video sent, not in time passed: 1000 ms at 25 frames per second is 25 frames,
    // however fast they go out. Zero means no cut.
    const double cutAfterMs = m_fault("playcut", &error)
                                  ? 1000.0
                                  : m_spec.recording.cutAfterSeconds * 1000.0;
    std::vector<std::uint8_t> packets;
    auto next = std::chrono::steady_clock::now();
    bool endReached = false;
    while (ok && alive()) {
        // Read before the seek: a seek accepted after this read is taken below, so an end
        // marker never carries the count of a seek whose data is not yet sent.
        const std::uint32_t seeks = play->seeks.load();
        // The exchange takes the request and clears it in one step, so a newer seek arriving
        // meanwhile is kept for the next round.
        const std::int64_t seekTo = play->seekTo.exchange(-1);
        if (seekTo >= 0) {
            timeMs = static_cast<double>(seekTo) * 1000.0;
            // The control call has cleared this already, but this loop may have set it again when
            // it sent an end marker after that, so it is cleared once more.
            play->sentAll = false;
            // A decoder can start only at a key frame, so the loop moves on to the next one. This
            // relies on the loop holding at least one.
            while (!loop->frames[index].keyFrame)
                index = (index + 1) % loop->frames.size();
            next = std::chrono::steady_clock::now();
        }
        if (timeMs >= static_cast<double>(endMs)) {
            // The end marker follows the last data on the same link: a client that stops at
            // the end has had every frame.
            if (!endReached) {
                // The stream stays open after its end so that the client can seek back. The flag
                // keeps the marker from being repeated; it is cleared when playing resumes, and
                // the next end sends a new one.
                endReached = true;
                std::vector<std::uint8_t> marker;
                for (int i = 0; i < 4; ++i)
                    marker.push_back(static_cast<std::uint8_t>(seeks >> (8 * i)));
                ok = SendFrame(fd, MsgType::StreamEnd, 0, marker, kSendTimeoutMs);
                play->sentAll = ok;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            continue;
        }
        endReached = false;
        // The check stands behind the seek handling, so a seek is taken while paused too. Moving
        // next along keeps the pause from being made up for by a burst of frames.
        if (play->paused || play->frameCredit == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            next = std::chrono::steady_clock::now();
            continue;
        }
        const streamformat::EncodedFrame& frame = loop->frames[index];
        packets.clear();
        muxer.WriteVideo(frame.data.data(), frame.data.size(), frame.keyFrame,
                         header.baseTimeMs + static_cast<std::int64_t>(timeMs)
                             - play->start * 1000,
                         &packets);
        ok = sendData(DLK_STREAMDATA, packets);
        // Uses up one step if single-stepping is on. If the client returns to free running
        // meanwhile, the exchange fails, credit is read as -1 and the loop ends without changing
        // it.
        int credit = play->frameCredit.load();
        while (credit > 0 && !play->frameCredit.compare_exchange_weak(credit, credit - 1)) {
        }
        index = (index + 1) % loop->frames.size();
        timeMs += frameMs;
        sentMs += frameMs;
        play->playedTo = static_cast<std::int64_t>(timeMs / 1000.0);
        if (cutAfterMs > 0 && sentMs >= cutAfterMs) {
            cut = true;
            break;
        }
        const std::uint32_t rate = play->rateKiB;
        double delayMs = 0;
        if (rate > 0) {
            // At 100 KiB per second a packet of 10240 bytes takes 10240 * 1000 / 102400 = 100 ms,
            // whatever its length in video time.
            delayMs = static_cast<double>(packets.size()) * 1000.0 / (rate * 1024.0);
        } else {
            const int level = play->speedLevel;
            // With 40 ms frames, level 2 waits 10 ms and level -1 waits 80 ms. The two branches
            // exist because a shift by a negative count is undefined.
            delayMs = level >= 0 ? frameMs / static_cast<double>(1 << level)
                                 : frameMs * static_cast<double>(1 << -level);
        }
        // Each deadline is added to the previous one, not to the current time, so the time spent
        // sending does not slow the pace.
        next += std::chrono::microseconds(static_cast<long long>(delayMs * 1000.0));
        std::this_thread::sleep_until(next);
        // After more than two seconds of delay, from a stalled client for example, the backlog is
        // forgiven, or the missed frames would all go out at once.
        if (std::chrono::steady_clock::now() - next > std::chrono::seconds(2))
            next = std::chrono::steady_clock::now();
    }
    (void)cut;
}

} // namespace devsim
