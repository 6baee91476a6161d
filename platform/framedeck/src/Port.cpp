/*
 * Plays one source, either bytes pushed in by the caller or a file, on a thread of its own. Calls
 * from other threads record their wishes in members under m_mutex and wake that thread, which
 * takes them up in Run before it shows or decodes anything more. Bytes go through the parser (or
 * units come ready from a container reader) to the decoder, and the decoded frames wait in a queue
 * until they are due. The mutex is released around parsing input, decoding, file reading during
 * playback and callbacks, so members needed there are copied first. A source has to be opened
 * before Play and closed before another can be opened.
 */
#include "Port.h"

#include "FrameConverter.h"
#include "RenderTarget.h"
#include "SoundOutput.h"
#include "VideoDecoder.h"

#include "streamformat/StreamParser.h"

extern "C" {
#include <libavutil/frame.h>
}

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include <pthread.h>

namespace framedeck {

namespace {

using Clock = std::chrono::steady_clock;

// OpenStream brings the buffer size asked for into this range: 0 gives 64 KiB, and 100 MiB gives
// 64 MiB.
constexpr std::size_t kMinSourceBytes = 64 * 1024;
constexpr std::size_t kMaxSourceBytes = 64 * 1024 * 1024;
// Also the most that is copied out of the source buffer in one go with the mutex held, which
// bounds how long InputData waits for that copy.
constexpr std::size_t kParseChunkBytes = 64 * 1024;
constexpr std::size_t kFileChunkBytes = 256 * 1024;
// Read at the head and at the tail of a file to learn its first and last times; a seek looks back
// over two such windows for a key frame.
constexpr std::int64_t kScanWindowBytes = 2 * 1024 * 1024;
// The level is a power of two: 4 plays at 16 times the normal speed, -4 at a sixteenth.
constexpr int kMaxSpeedLevel = 4;
// Fast playback whose decoding falls this far behind its clock leaves out the rest of the
// group of pictures and goes on at the next key frame: the recording keeps its pace and the
// picture moves on by whole groups, rather than the whole playback slowing to what one
// decoder thread manages.
constexpr int kFallenBehindMs = 80;

// What a scan keeps of a frame: enough to search by time and to start reading at a key frame. The
// offset counts from the start of the file, not of the scanned window.
struct ScannedFrame {
    bool keyFrame = false;
    std::int64_t timeMs = 0;
    std::int64_t offset = 0;
};

// The video frames that start inside [offset, offset + sizeBytes) of a file.
std::vector<ScannedFrame> ScanFile(std::FILE* file, const streamformat::StreamHeader* header,
                                   std::int64_t offset, std::int64_t sizeBytes)
{
    // An empty window, a failed seek and a window without video all give an empty list; callers do
    // not tell them apart.
    std::vector<ScannedFrame> frames;
    if (sizeBytes <= 0 || std::fseek(file, static_cast<long>(offset), SEEK_SET) != 0)
        return frames;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(sizeBytes));
    // A short read near the end of the file shrinks the buffer, so the parser never sees the zeros
    // behind the bytes read.
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    streamformat::StreamParser parser;
    // A window from the middle of a file does not contain the file's header, so the parser is
    // given it separately.
    if (header != nullptr)
        parser.SetHeader(*header);
    parser.Input(bytes.data(), bytes.size());
    // Nothing follows this window for the local parser, so it is flushed as at the end of a file.
    parser.Flush();
    streamformat::AccessUnit unit;
    while (parser.Next(&unit)) {
        // The parser counts from the first byte it was given. A unit at 1000 in a window that
        // starts at 4194304 lies at 4195304 in the file.
        if (unit.kind == streamformat::AccessUnit::Video)
            frames.push_back({unit.keyFrame, unit.frameTimeMs,
                              offset + static_cast<std::int64_t>(unit.startOffset)});
    }
    return frames;
}

// Leaves the position at the end of the file, so a caller has to seek before it reads. An error
// counts as size 0.
std::int64_t FileSize(std::FILE* file)
{
    if (std::fseek(file, 0, SEEK_END) != 0)
        return 0;
    const long size = std::ftell(file);
    return size > 0 ? size : 0;
}

} // namespace

// How much decoding work can be left out for a live picture shown small. For a 1920x1080 picture,
// a 480x270 target gives NoFilter, 960x540 gives NoUnreferencedFilter and 961x540 gives Exact,
// since both directions have to be small enough. Files, a wish for the whole picture and unknown
// sizes give Exact.
Detail Port::DetailFor(bool live, bool wholePictureWanted, const QSize& target,
                       const QSize& shown)
{
    if (!live || wholePictureWanted || target.isEmpty() || shown.isEmpty())
        return Detail::Exact;
    // Tested before the half size, because a target of a quarter passes that test too.
    if (target.width() * 4 <= shown.width() && target.height() * 4 <= shown.height())
        return Detail::NoFilter;
    if (target.width() * 2 <= shown.width() && target.height() * 2 <= shown.height())
        return Detail::NoUnreferencedFilter;
    return Detail::Exact;
}

// The handler below holds a bare pointer to the port while the sink is shared and may live longer,
// so Shutdown has to take the handler away.
Port::Port(int number)
    : m_number(number)
    , m_pSink(std::make_shared<RenderSink>(number))
{
    // A window that changes size while a paused or slow picture shows gets that picture at
    // its new size, not stretched until the next frame.
    m_pSink->SetResizeHandler([this] {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_source != Source::None) {
            m_redrawRequested = true;
            m_wake.notify_all();
        }
    });
}

Port::~Port()
{
    Shutdown();
}

// Called with m_mutex held. It returns false so that a method can record its error and leave in
// one statement.
bool Port::Fail(std::uint32_t error)
{
    m_lastError = error;
    return false;
}

bool Port::Succeed()
{
    // Successes leave the error alone: data keeps arriving on other threads, and a caller
    // reads the error of its own failed call.
    return true;
}

std::uint32_t Port::LastError() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastError;
}

// Callbacks run on the port's own thread, which cannot join itself, so a close from inside one is
// refused with the order error. Stop is refused there as well.
bool Port::NotFromCallback()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_thread.joinable() && std::this_thread::get_id() == m_threadId)
        return Fail(RNDR_ERR_ORDER);
    return true;
}

std::shared_ptr<RenderSink> Port::Sink()
{
    return m_pSink;
}

// Called with m_mutex held, as the last step of an open. Run locks the same mutex before it reads
// any member, so it sees the source fully set up and m_threadId filled in.
void Port::StartThread()
{
    m_quit = false;
    m_thread = std::thread([this] {
        // Named, so a stack dump or top -H says which port a thread decodes for.
        const std::string name = "rndr-port-" + std::to_string(m_number);
        // Linux takes names of up to 15 characters. The prefix uses 10, which leaves five for the
        // number; a longer name is refused and the thread keeps the one it had.
        pthread_setname_np(pthread_self(), name.c_str());
        Run();
    });
    m_threadId = m_thread.get_id();
}

// Called with the lock held and returns with it held, but releases it for the join: Run needs the
// mutex to see m_quit and to finish. Members may therefore have changed when this returns.
void Port::StopThread(std::unique_lock<std::mutex>* lock)
{
    if (!m_thread.joinable())
        return;
    m_quit = true;
    m_wake.notify_all();
    // Moved out before the unlock, so a second call in that span finds nothing to join and does
    // not join the same thread twice.
    std::thread thread = std::move(m_thread);
    lock->unlock();
    thread.join();
    lock->lock();
    m_quit = false;
    m_threadId = std::thread::id();
}

// Waits until the frame or end report being handed out is finished. On the port's own thread it
// returns at once, since that thread clears m_inCallback only after the callback has returned and
// would wait for itself. The wait releases the mutex, which the thread needs to clear the flag.
void Port::WaitForCallbacks(std::unique_lock<std::mutex>* lock)
{
    if (std::this_thread::get_id() == m_threadId)
        return;
    m_callbackDone.wait(*lock, [this] { return !m_inCallback; });
}

void Port::Shutdown()
{
    // The sink is dealt with before m_mutex is taken, as its resize handler locks that mutex.
    m_pSink->SetResizeHandler(nullptr);
    SoundOutput::Instance().CloseIfOwner(m_number);
    m_pSink->Detach();
    m_pSink->SetDrawCallback(nullptr, nullptr);
    std::unique_lock<std::mutex> lock(m_mutex);
    m_playing = false;
    StopThread(&lock);
    if (m_pFile != nullptr) {
        std::fclose(m_pFile);
        m_pFile = nullptr;
    }
    m_pContainer.reset();
    m_source = Source::None;
    m_buffer.clear();
    m_buffer.shrink_to_fit();
}

bool Port::SetStreamOpenMode(std::uint32_t mode)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (mode != RNDR_STREAM_REALTIME && mode != RNDR_STREAM_FILE)
        return Fail(RNDR_ERR_PARAMETER);
    // The mode is read once, when a stream opens, so a change after that would have no effect and
    // is refused.
    if (m_source != Source::None)
        return Fail(RNDR_ERR_ORDER);
    m_openMode = mode;
    return Succeed();
}

bool Port::OpenStream(const std::uint8_t* header, std::uint32_t headerSize,
                      std::uint32_t bufferSize)
{
    streamformat::StreamHeader decoded;
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_source != Source::None)
        return Fail(RNDR_ERR_ORDER);
    // A header that decodes is not enough: only H.264 video is accepted.
    if (!streamformat::DecodeHeader(header, headerSize, &decoded)
        || decoded.videoCodec != streamformat::kVideoH264)
        return Fail(RNDR_ERR_HEADER);
    m_header = decoded;
    m_hasHeader = true;
    m_framesTimed = true;
    m_capacity = std::clamp<std::size_t>(bufferSize, kMinSourceBytes, kMaxSourceBytes);
    m_buffer.clear();
    // InputData never lets the buffer grow past m_capacity, so this one reservation lasts until
    // the stream is closed.
    m_buffer.reserve(m_capacity);
    // Index of the first byte not yet given to the parser; the bytes before it are spent but still
    // take up room.
    m_readAt = 0;
    m_source = Source::Stream;
    m_fileMode = m_openMode == RNDR_STREAM_FILE;
    // The number matters only in file mode. In realtime mode Run decodes on only while no frame is
    // waiting, whatever is set here.
    m_displayBuffers = m_fileMode ? 15 : 5;
    // Minus one stands for no frame shown yet; the position and time queries test for it.
    m_firstFrameMs = -1;
    m_lastFrameMs = -1;
    m_pictureWidth = 0;
    m_pictureHeight = 0;
    StartThread();
    return Succeed();
}

bool Port::InputData(const std::uint8_t* data, std::uint32_t sizeBytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_source != Source::Stream)
        return Fail(RNDR_ERR_ORDER);
    if (data == nullptr || sizeBytes == 0)
        return Fail(RNDR_ERR_PARAMETER);
    if (sizeBytes > m_capacity) {
        // A block larger than the whole buffer keeps its last part; the parser resyncs.
        m_buffer.assign(data + (sizeBytes - m_capacity), data + sizeBytes);
        // The assignment also replaced whatever was still waiting, so reading starts at the front
        // again.
        m_readAt = 0;
        m_wake.notify_all();
        return Succeed();
    }
    // Only unread bytes count against the capacity. A block that does not fit is refused whole,
    // and the caller can offer it again once the parser has caught up.
    if (m_buffer.size() - m_readAt + sizeBytes > m_capacity)
        return Fail(RNDR_ERR_BUFFER_FULL);
    // Spent bytes are removed only when the block does not fit behind them, so other calls move
    // nothing. With a capacity of 1000000, 900000 bytes held, 600000 of them spent, and a block of
    // 200000, the 300000 unread bytes move to the front and the block follows.
    if (m_readAt > 0 && m_buffer.size() + sizeBytes > m_capacity) {
        m_buffer.erase(m_buffer.begin(), m_buffer.begin() + static_cast<std::ptrdiff_t>(m_readAt));
        m_readAt = 0;
    }
    m_buffer.insert(m_buffer.end(), data, data + sizeBytes);
    m_wake.notify_all();
    return Succeed();
}

// Gives the bytes that still wait to be parsed, not the free room. What the parser has already
// taken in is not counted.
std::uint32_t Port::SourceBufferRemain()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_source != Source::Stream)
        return 0;
    return static_cast<std::uint32_t>(m_buffer.size() - m_readAt);
}

// The bytes are dropped here, but the parser, the decoder and the waiting frames belong to the
// port's thread, so the flag asks Restart to clear those.
bool Port::ResetSourceBuffer()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_source != Source::Stream)
        return Fail(RNDR_ERR_ORDER);
    m_buffer.clear();
    m_readAt = 0;
    m_resetRequested = true;
    m_wake.notify_all();
    return Succeed();
}

bool Port::CloseStream()
{
    if (!NotFromCallback())
        return false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_source != Source::Stream)
            return Fail(RNDR_ERR_ORDER);
    }
    SoundOutput::Instance().CloseIfOwner(m_number);
    m_pSink->Detach();
    std::unique_lock<std::mutex> lock(m_mutex);
    m_playing = false;
    StopThread(&lock);
    // Cleared only after the join: while the source is still set, no open can succeed and start a
    // second thread.
    m_source = Source::None;
    m_buffer.clear();
    m_buffer.shrink_to_fit();
    m_readAt = 0;
    m_hasHeader = false;
    m_framesTimed = false;
    m_resetRequested = false;
    return Succeed();
}

// Tries the stream format first and a container second. The first and last times come from
// scanning both ends of the file, so opening does not read a long recording through.
bool Port::OpenFile(const char* path)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_source != Source::None)
        return Fail(RNDR_ERR_ORDER);
    if (path == nullptr || *path == '\0')
        return Fail(RNDR_ERR_PARAMETER);
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr)
        return Fail(RNDR_ERR_OPEN_FILE);
    std::uint8_t headerBytes[streamformat::kHeaderSize] = {};
    streamformat::StreamHeader header;
    // A missing header is no failure yet: a bare stream without one is still played if the scan
    // below finds video frames.
    const bool hasHeader
        = std::fread(headerBytes, 1, sizeof(headerBytes), file) == sizeof(headerBytes)
          && streamformat::DecodeHeader(headerBytes, sizeof(headerBytes), &header);
    const std::int64_t size = FileSize(file);
    const std::vector<ScannedFrame> first = ScanFile(file, hasHeader ? &header : nullptr, 0,
                                                     std::min(size, kScanWindowBytes));
    if (!hasHeader && first.empty()) {
        std::fclose(file);
        // Not the stream format: a container such as MP4.
        lock.unlock();
        auto container = std::make_unique<streamformat::ContainerReader>();
        const bool opened = container->Open(path);
        lock.lock();
        // The mutex was free while the container opened, so another call may have opened a source
        // meanwhile; the one that finished first keeps the port.
        if (m_source != Source::None)
            return Fail(RNDR_ERR_ORDER);
        if (!opened)
            return Fail(RNDR_ERR_HEADER);
        m_pContainer = std::move(container);
        m_path = path;
        m_hasHeader = false;
        m_framesTimed = m_pContainer->HasClock();
        m_fileStartMs = m_pContainer->BaseTimeMs();
        m_fileEndMs = m_fileStartMs + m_pContainer->LastFrameOffsetMs();
        m_fileEnded = false;
        m_source = Source::File;
        m_fileMode = true;
        m_displayBuffers = 15;
        m_firstFrameMs = -1;
        m_lastFrameMs = -1;
        m_pictureWidth = 0;
        m_pictureHeight = 0;
        StartThread();
        return Succeed();
    }
    // A file of 3 MiB is scanned from 0 to 2 MiB and from 1 MiB to its end; one shorter than the
    // window is scanned whole both times.
    const std::int64_t tailOffset = std::max<std::int64_t>(0, size - kScanWindowBytes);
    const std::vector<ScannedFrame> last
        = ScanFile(file, hasHeader ? &header : nullptr, tailOffset, size - tailOffset);
    // The scans moved the position; playback reads from the first byte.
    std::fseek(file, 0, SEEK_SET);
    m_pFile = file;
    m_path = path;
    m_header = header;
    m_hasHeader = hasHeader;
    // Without a header the frame times are not given out as clock times: GetFileTimeEx and
    // SpecialData then answer RNDR_NO_TIME, while lengths and positions still work.
    m_framesTimed = hasHeader;
    m_fileStartMs = first.empty() ? -1 : first.front().timeMs;
    // With no video frame in the tail window the end falls on the start, which gives a length of
    // 0.
    m_fileEndMs = last.empty() ? m_fileStartMs : last.back().timeMs;
    m_fileEnded = false;
    m_source = Source::File;
    m_fileMode = true;
    m_displayBuffers = 15;
    m_firstFrameMs = -1;
    m_lastFrameMs = -1;
    m_pictureWidth = 0;
    m_pictureHeight = 0;
    StartThread();
    return Succeed();
}

bool Port::SetFileEndCallback(RNDR_FileEndCallback callback, void* user)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_fileEnd = callback;
    m_fileEndUser = user;
    // After clearing, the old callback is no longer running and its user data no longer in use,
    // unless the call came from that callback itself.
    if (callback == nullptr)
        WaitForCallbacks(&lock);
    return Succeed();
}

// Any of the pointers may be null. The length needs only frame times, so it is filled in even
// where start and end are RNDR_NO_TIME.
bool Port::GetFileTimeEx(std::uint32_t* start, std::uint32_t* end, std::uint32_t* lengthMs)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_source != Source::File)
        return Fail(RNDR_ERR_ORDER);
    const bool timed = m_framesTimed && m_fileStartMs >= 0;
    if (start != nullptr)
        *start = timed ? RNDR_PackTime(m_fileStartMs) : RNDR_NO_TIME;
    if (end != nullptr)
        *end = timed ? RNDR_PackTime(m_fileEndMs) : RNDR_NO_TIME;
    if (lengthMs != nullptr)
        *lengthMs
            = m_fileStartMs >= 0 ? static_cast<std::uint32_t>(m_fileEndMs - m_fileStartMs) : 0;
    return Succeed();
}

std::uint32_t Port::GetFileTime()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_source != Source::File) {
        Fail(RNDR_ERR_ORDER);
        return 0;
    }
    if (m_fileStartMs < 0)
        return 0;
    // Rounded up to whole seconds: 10000 ms gives 10 and 10001 ms gives 11.
    return static_cast<std::uint32_t>((m_fileEndMs - m_fileStartMs + 999) / 1000);
}

float Port::GetPlayPos()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_source != Source::File) {
        Fail(RNDR_ERR_ORDER);
        return 0.0F;
    }
    // No frame shown yet, or a length of zero, which could not be divided by.
    if (m_lastFrameMs < 0 || m_fileEndMs <= m_fileStartMs)
        return 0.0F;
    // A share of time, not of bytes. In a file from 1000 to 61000 ms, a last frame at 16000 gives
    // 0.25.
    const double position = static_cast<double>(m_lastFrameMs - m_fileStartMs)
        / static_cast<double>(m_fileEndMs - m_fileStartMs);
    return static_cast<float>(std::clamp(position, 0.0, 1.0));
}

bool Port::SetPlayPos(float position)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_source != Source::File)
        return Fail(RNDR_ERR_ORDER);
    // Written as a negated range so that NaN, for which both comparisons are false, is refused
    // too.
    if (!(position >= 0.0F && position <= 1.0F))
        return Fail(RNDR_ERR_PARAMETER);
    // Only noted here; the port's thread seeks in Restart. Of several requests made before it gets
    // there, the last one counts.
    m_seekRequested = true;
    m_seekPosition = position;
    m_wake.notify_all();
    return Succeed();
}

bool Port::CloseFile()
{
    if (!NotFromCallback())
        return false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_source != Source::File)
            return Fail(RNDR_ERR_ORDER);
    }
    SoundOutput::Instance().CloseIfOwner(m_number);
    m_pSink->Detach();
    std::unique_lock<std::mutex> lock(m_mutex);
    m_playing = false;
    StopThread(&lock);
    // Closed only after the join, because the thread reads the file with the mutex released.
    if (m_pFile != nullptr)
        std::fclose(m_pFile);
    m_pFile = nullptr;
    m_pContainer.reset();
    m_path.clear();
    m_source = Source::None;
    m_hasHeader = false;
    m_framesTimed = false;
    m_seekRequested = false;
    m_fileStartMs = -1;
    m_fileEndMs = -1;
    return Succeed();
}

// Also ends a pause or stepping, but leaves the speed level and the place in the source as they
// are.
bool Port::Play(WId window)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_source == Source::None)
            return Fail(RNDR_ERR_ORDER);
        m_playing = true;
        m_paused = false;
        m_stepping = false;
        m_stepRequests = 0;
        InvalidateClock();
        m_wake.notify_all();
    }
    // Without a window the source still plays: frames are decoded, timed and handed to the display
    // callback.
    if (window != 0)
        m_pSink->Attach(window);
    else if (m_pSink->IsAttached())
        m_pSink->Detach();
    std::lock_guard<std::mutex> lock(m_mutex);
    return Succeed();
}

// Keeps the source open and its thread alive, so a later Play goes on from the same place.
bool Port::Stop()
{
    if (!NotFromCallback())
        return false;
    m_pSink->Detach();
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_source == Source::None)
        return Fail(RNDR_ERR_ORDER);
    m_playing = false;
    // With m_playing false Run hands out nothing more, so the callback already running is the only
    // one to wait for.
    WaitForCallbacks(&lock);
    return Succeed();
}

bool Port::SetDisplayBuf(std::uint32_t frames)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (frames < 1 || frames > 50)
        return Fail(RNDR_ERR_PARAMETER);
    m_displayBuffers = frames;
    return Succeed();
}

bool Port::SetDisplayCallback(RNDR_DisplayCallback callback)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_display = callback;
    if (callback == nullptr)
        WaitForCallbacks(&lock);
    return Succeed();
}

bool Port::RegisterDrawFun(RNDR_DrawCallback callback, void* user)
{
    m_pSink->SetDrawCallback(callback, user);
    // Repainted at once, so a paused picture shows what the new callback draws.
    m_pSink->Refresh();
    std::lock_guard<std::mutex> lock(m_mutex);
    return Succeed();
}

bool Port::SetDisplayRegion(const RNDR_RECT* rect)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (rect == nullptr) {
            m_hasRegion = false;
        } else {
            // Right and bottom are exclusive, so they may equal the picture's size. Until a first
            // frame has been shown the size is unknown, and only the rectangle's own order is
            // checked.
            if (rect->left < 0 || rect->top < 0 || rect->right <= rect->left
                || rect->bottom <= rect->top
                || (m_pictureWidth > 0
                    && (rect->right > m_pictureWidth || rect->bottom > m_pictureHeight)))
                return Fail(RNDR_ERR_PARAMETER);
            m_region = *rect;
            m_hasRegion = true;
        }
        m_redrawRequested = true;
        m_wake.notify_all();
        Succeed();
    }
    m_pSink->Refresh();
    return true;
}

bool Port::GetPictureSize(int* width, int* height)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (width == nullptr || height == nullptr)
        return Fail(RNDR_ERR_PARAMETER);
    *width = m_pictureWidth;
    *height = m_pictureHeight;
    // The sizes are written before this test, so a caller who gets the error finds 0 in both.
    if (m_pictureWidth <= 0)
        return Fail(RNDR_ERR_NO_FRAME);
    return Succeed();
}

bool Port::RefreshPlay()
{
    // The widget keeps its picture: a repaint draws it again (with what the draw callback
    // adds). Only a missing picture, or one of another size, is converted again.
    const bool convert = m_pSink->NeedsFrame();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_source == Source::None)
            return Fail(RNDR_ERR_ORDER);
        if (convert) {
            m_redrawRequested = true;
            m_wake.notify_all();
        }
        Succeed();
    }
    m_pSink->Refresh();
    return true;
}

bool Port::Pause(bool pause)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_source == Source::None)
        return Fail(RNDR_ERR_ORDER);
    m_paused = pause;
    if (!pause) {
        m_stepping = false;
        m_stepRequests = 0;
    }
    // The next frame starts the clock anew; otherwise the time spent paused would count as being
    // late.
    InvalidateClock();
    m_wake.notify_all();
    // As at a stop, a frame being shown is out before the pause returns: nothing more comes.
    if (pause)
        WaitForCallbacks(&lock);
    return Succeed();
}

bool Port::Fast()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_source == Source::None || m_speedLevel >= kMaxSpeedLevel)
        return Fail(RNDR_ERR_ORDER);
    // The clock is restarted along with the level, so the new rate applies from the next frame on
    // and not backwards to the old starting point.
    ++m_speedLevel;
    InvalidateClock();
    m_wake.notify_all();
    return Succeed();
}

bool Port::Slow()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_source == Source::None || m_speedLevel <= -kMaxSpeedLevel)
        return Fail(RNDR_ERR_ORDER);
    --m_speedLevel;
    InvalidateClock();
    m_wake.notify_all();
    return Succeed();
}

// Playback stays held after this, and each call lets one more frame out. Requests add up to at
// most 100; Play or the end of a pause returns to normal running.
bool Port::OneByOne()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_source == Source::None)
        return Fail(RNDR_ERR_ORDER);
    m_stepping = true;
    m_paused = false;
    m_stepRequests = std::min(m_stepRequests + 1, 100);
    m_wake.notify_all();
    return Succeed();
}

bool Port::ThrowBFrames(std::uint32_t count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (count > 16)
        return Fail(RNDR_ERR_PARAMETER);
    // Live streams carry no B-frames; recordings from elsewhere may.
    m_throwBFrames = count;
    return Succeed();
}

std::uint32_t Port::PlayedTime()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A file counts from its own start, so the value is right after a seek as well; a stream
    // counts from the first frame shown.
    const std::int64_t origin = m_source == Source::File && m_fileStartMs >= 0 ? m_fileStartMs
                                                                                : m_firstFrameMs;
    if (m_lastFrameMs < 0 || origin < 0 || m_lastFrameMs < origin)
        return 0;
    return static_cast<std::uint32_t>((m_lastFrameMs - origin) / 1000);
}

std::uint32_t Port::SpecialData()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_framesTimed || m_lastFrameMs < 0)
        return RNDR_NO_TIME;
    return RNDR_PackTime(m_lastFrameMs);
}

bool Port::PlaySound()
{
    SoundOutput::Instance().Open(m_number);
    std::lock_guard<std::mutex> lock(m_mutex);
    return Succeed();
}

bool Port::SetVolume(std::uint16_t volume)
{
    const bool applied = SoundOutput::Instance().SetVolume(m_number, volume);
    std::lock_guard<std::mutex> lock(m_mutex);
    return applied ? Succeed() : Fail(RNDR_ERR_NO_SOUND);
}

// What the port's thread keeps between its steps; lives as long as the thread.
struct Port::RunState {
    VideoDecoder decoder;
    FrameConverter converter;
    streamformat::StreamParser parser;
    // Frames ready to be shown, the next one in front. Only the port's thread touches them, so
    // they need no lock.
    std::deque<DecodedFrame> decoded;
    std::deque<DecodedFrame> fresh; // what one unit gave, kept to reuse its storage
    // A copy of the bytes, so that the parser can read them while InputData changes the source
    // buffer.
    std::vector<std::uint8_t> chunk;
    // The lowest possible value leaves nothing out; a seek sets its target time here.
    std::int64_t skipBeforeMs = std::numeric_limits<std::int64_t>::min();
    bool skipToKeyFrame = false; // fast playback fell behind: the group's rest is left out
    // Keeps the end from being reported again on each round; Restart clears it.
    bool endReported = false;
    FramePtr lastShown; // kept to draw it again (new region, paused picture)
    streamformat::ContainerReader* container = nullptr; // not owned: m_pContainer, fixed while the thread runs
    std::int64_t baseTimeMs = 0;
};

// Each round does one thing and starts over, so a request waits for one step at most. Resets and
// seeks come first, since they make the waiting frames worthless; then a redraw, then showing a
// due frame, and decoding ahead last.
void Port::Run()
{
    RunState state;
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_hasHeader)
        state.parser.SetHeader(m_header);
    state.container = m_pContainer.get();
    state.baseTimeMs = state.container != nullptr ? state.container->BaseTimeMs()
                       : m_hasHeader              ? m_header.baseTimeMs
                                                  : 0;

    while (!m_quit) {
        if (m_resetRequested || m_seekRequested) {
            Restart(lock, state);
            continue;
        }
        if (m_redrawRequested) {
            Redraw(lock, state);
            continue;
        }
        if (!m_playing) {
            m_wake.wait(lock);
            continue;
        }
        const bool step = m_stepRequests > 0;
        // Holds only the showing. The queue still fills up to its limit, so a step finds a frame
        // ready.
        const bool held = (m_paused || m_stepping) && !step;
        Clock::time_point due = Clock::now();
        if (!state.decoded.empty() && !held && ShowNextFrame(lock, state, step, &due))
            continue;
        const std::size_t limit = m_fileMode ? std::max<std::uint32_t>(1, m_displayBuffers) : 1;
        if (state.decoded.size() < limit && Feed(lock, state))
            continue;
        // Neither ShowNextFrame nor Feed releases the mutex when it returns false, so no wake-up
        // can slip in between the tests above and this wait. With a frame waiting, the wait ends
        // when that frame is due.
        if (state.decoded.empty() || held)
            m_wake.wait(lock);
        else
            m_wake.wait_until(lock, due);
    }
    // The frames go with the state, after the lock: freeing needs no lock.
    lock.unlock();
}

// Maps a frame's time to wall time from a starting pair of both, taken at the first frame after
// the clock was invalidated; that frame is due at once.
std::chrono::steady_clock::time_point Port::DueTime(std::uint64_t pts,
                                                    std::chrono::steady_clock::time_point now)
{
    if (!m_clockValid) {
        m_clockValid = true;
        m_clockWall = now;
        m_clockPts = pts;
        return now;
    }
    const double factor = std::pow(2.0, m_speedLevel);
    // Times run at 90 ticks a millisecond. A frame 9000 ticks after the start is due after 100 ms
    // at level 0, 50 ms at level 1 and 200 ms at level -1. The signed cast lets a frame earlier
    // than the start give a negative distance.
    const double deltaUs = static_cast<double>(static_cast<std::int64_t>(pts - m_clockPts))
                           / 90.0 * 1000.0 / factor;
    const Clock::time_point due
        = m_clockWall + std::chrono::microseconds(static_cast<std::int64_t>(deltaUs));
    // Far behind or a jump in the times: start the clock again at this frame.
    if (due < now - std::chrono::seconds(1) || due > now + std::chrono::seconds(5)) {
        m_clockWall = now;
        m_clockPts = pts;
        return now;
    }
    return due;
}

// Reckons as DueTime does but leaves the clock alone, so it can be asked about units not yet
// decoded. At level 2 a unit 36000 ticks after the start is due at 100 ms: at 180 ms it is not yet
// behind, at 181 ms it is.
bool Port::FallenBehind(std::uint64_t pts, Clock::time_point now) const
{
    if (!m_clockValid)
        return false;
    const double factor = std::pow(2.0, m_speedLevel);
    const double deltaUs = static_cast<double>(static_cast<std::int64_t>(pts - m_clockPts))
                           / 90.0 * 1000.0 / factor;
    const Clock::time_point due
        = m_clockWall + std::chrono::microseconds(static_cast<std::int64_t>(deltaUs));
    return due < now - std::chrono::milliseconds(kFallenBehindMs);
}

void Port::Restart(std::unique_lock<std::mutex>& lock, RunState& state)
{
    const bool seek = m_seekRequested;
    const float position = m_seekPosition;
    // Cleared before the mutex is released below, so a seek asked for during this one is seen in
    // the next round.
    m_resetRequested = false;
    m_seekRequested = false;
    state.decoded.clear();
    state.parser.Reset();
    state.decoder.Reset();
    InvalidateClock();
    state.endReported = false;
    state.skipBeforeMs = std::numeric_limits<std::int64_t>::min();
    state.skipToKeyFrame = false;
    // A plain reset ends here: parser, decoder and queue are empty, and new input is awaited.
    if (!seek || (m_pFile == nullptr && state.container == nullptr))
        return;
    // Position 0.25 in a file from 1000 to 61000 ms gives a target of 16000.
    const std::int64_t target
        = m_fileStartMs
          + static_cast<std::int64_t>(
              std::llround(position * static_cast<double>(m_fileEndMs - m_fileStartMs)));
    if (m_pFile != nullptr) {
        SeekFile(lock, target);
    } else {
        const std::int64_t offsetMs = target - m_fileStartMs;
        lock.unlock();
        state.container->Seek(offsetMs);
        lock.lock();
    }
    // Lets reading go on after a seek from a file already played to its end.
    m_fileEnded = false;
    // Reading resumes at a key frame that is usually earlier than the target; DecodeUnit drops the
    // frames up to it once they are decoded.
    state.skipBeforeMs = target;
}

// Leaves the file positioned at the key frame to decode from. It relies on frame times rising
// through the file, and works with the mutex released, on copies taken before.
void Port::SeekFile(std::unique_lock<std::mutex>& lock, std::int64_t target)
{
    std::FILE* file = m_pFile;
    const streamformat::StreamHeader header = m_header;
    const bool hasHeader = m_hasHeader;
    const std::int64_t fileStartMs = m_fileStartMs;
    lock.unlock();
    const std::int64_t dataStart
        = hasHeader ? static_cast<std::int64_t>(streamformat::kHeaderSize) : 0;
    const std::int64_t size = FileSize(file);
    // Bisect on the offset for the target time, then take the key frame before it.
    std::int64_t low = dataStart;
    std::int64_t high = size;
    // Each probe halves the range, so a file of 1 GiB takes about 11. A probe without frames is
    // treated as lying past the target.
    while (high - low > 512 * 1024) {
        const std::int64_t middle = low + (high - low) / 2;
        const std::vector<ScannedFrame> frames
            = ScanFile(file, hasHeader ? &header : nullptr, middle, 512 * 1024);
        if (frames.empty() || frames.front().timeMs > target)
            high = middle;
        else
            low = middle;
    }
    // The key frame may lie well before the place found, so the scan starts up to 4 MiB earlier
    // and ends 1 MiB after it.
    const std::int64_t windowStart = std::max(dataStart, low - 2 * kScanWindowBytes);
    const std::vector<ScannedFrame> frames = ScanFile(
        file, hasHeader ? &header : nullptr, windowStart, low + 1024 * 1024 - windowStart);
    // The last key frame at or before the target, else the first one after it.
    std::int64_t offset = target <= fileStartMs ? dataStart : low;
    bool found = false;
    for (const ScannedFrame& frame : frames) {
        if (!frame.keyFrame)
            continue;
        // With key frames at 1000, 3000 and 5000 ms, a target of 4000 takes the one at 3000, and a
        // target of 500 takes the one at 1000, as nothing earlier exists.
        if (frame.timeMs <= target || !found)
            offset = frame.offset;
        found = true;
        if (frame.timeMs > target)
            break;
    }
    std::fseek(file, static_cast<long>(offset), SEEK_SET);
    lock.lock();
}

void Port::Redraw(std::unique_lock<std::mutex>& lock, RunState& state)
{
    // Cleared before the conversion, so a region or size that changes during it asks for another
    // redraw.
    m_redrawRequested = false;
    if (!state.lastShown || !m_playing || !m_pSink->IsAttached())
        return;
    const RNDR_RECT region = m_region;
    const bool hasRegion = m_hasRegion;
    lock.unlock();
    const Picture picture = state.converter.ToPicture(
        state.lastShown.get(), hasRegion ? &region : nullptr, m_pSink->TargetSize());
    if (!picture.IsNull())
        m_pSink->PushFrame(picture);
    lock.lock();
}

// Returns false, with due set, when the front frame has to wait. Otherwise it takes the frame out
// of the queue, hands it out with the mutex released and returns true.
bool Port::ShowNextFrame(std::unique_lock<std::mutex>& lock, RunState& state, bool step,
                         Clock::time_point* due)
{
    // Realtime frames and steps ignore the clock; only running file mode waits for the due time.
    bool showNow = !m_fileMode || step;
    if (!showNow) {
        const Clock::time_point now = Clock::now();
        *due = DueTime(state.decoded.front().pts, now);
        showNow = *due <= now;
    }
    if (!showNow)
        return false;
    DecodedFrame shown = std::move(state.decoded.front());
    state.decoded.pop_front();
    if (step) {
        --m_stepRequests;
        // A stepped frame is shown outside its time, so the clock cannot go on from the old start.
        InvalidateClock();
    }
    // Recorded before the callback runs, so a position or time asked for from inside it belongs to
    // the frame being shown.
    m_lastFrameMs = shown.timeMs;
    if (m_firstFrameMs < 0)
        m_firstFrameMs = shown.timeMs;
    m_pictureWidth = shown.frame->width;
    m_pictureHeight = shown.frame->height;
    const RNDR_DisplayCallback display = m_display;
    const RNDR_RECT region = m_region;
    const bool hasRegion = m_hasRegion;
    // Set before the mutex is released, so a Stop, Pause or cleared callback that gets the lock in
    // between waits for this frame.
    m_inCallback = true;
    lock.unlock();
    // A frame decoded for a small tile only is not handed out as the whole picture; the
    // next one, decoded in full since the callback is set, is.
    if (display != nullptr && !shown.reducedDetail) {
        if (const std::vector<char>* yv12 = state.converter.ToYv12(shown.frame.get())) {
            // The time goes out in milliseconds, cut to 31 bits so that it stays non-negative as
            // an int; it starts again at 0 after about 24.8 days.
            display(m_number, yv12->data(), static_cast<int>(yv12->size()), shown.frame->width,
                    shown.frame->height, static_cast<int>((shown.pts / 90) & 0x7FFFFFFF),
                    RNDR_FRAME_YV12, 0);
        }
    }
    if (m_pSink->IsAttached()) {
        const Picture picture = state.converter.ToPicture(
            shown.frame.get(), hasRegion ? &region : nullptr, m_pSink->TargetSize());
        if (!picture.IsNull())
            m_pSink->PushFrame(picture);
    }
    state.lastShown = std::move(shown.frame);
    lock.lock();
    m_inCallback = false;
    m_callbackDone.notify_all();
    return true;
}

// Takes one step towards the next frame and returns true if there was something to do. False means
// that nothing can go on until a wake-up.
bool Port::Feed(std::unique_lock<std::mutex>& lock, RunState& state)
{
    streamformat::AccessUnit unit;
    bool haveUnit = false;
    if (state.container != nullptr) {
        if (!m_fileEnded) {
            lock.unlock();
            haveUnit = state.container->Next(&unit);
            lock.lock();
            if (!haveUnit) {
                m_fileEnded = true;
                // The end counts as a step: the next round goes on to drain the decoder.
                return true;
            }
        }
    } else {
        // Units already in the parser come before new bytes, so the parser does not pile up input.
        haveUnit = state.parser.Next(&unit);
    }
    if (haveUnit) {
        DecodeUnit(lock, state, unit);
        return true;
    }
    if (m_source == Source::Stream && m_readAt < m_buffer.size()) {
        ParseStreamChunk(lock, state);
        return true;
    }
    if (m_source != Source::File)
        return false;
    if (!m_fileEnded) {
        ParseFileChunk(lock, state);
        return true;
    }
    // The decoder may still hold frames back at the end of the file; they are fetched before the
    // end is reported.
    if (!state.decoder.IsDrained()) {
        lock.unlock();
        state.decoder.Drain(state.baseTimeMs, &state.decoded);
        lock.lock();
        return true;
    }
    // Waits until the last decoded frame has been shown, so the callback does not come ahead of
    // the picture.
    if (state.decoded.empty() && !state.endReported) {
        ReportFileEnd(lock, state);
        return true;
    }
    return false;
}

// Takes the settings under the mutex and decodes without it; a change made meanwhile applies from
// the next unit.
void Port::DecodeUnit(std::unique_lock<std::mutex>& lock, RunState& state,
                      const streamformat::AccessUnit& unit)
{
    // Sound is played only at normal speed; in other states its units are dropped, not saved up.
    const bool audible = !m_paused && !m_stepping && m_speedLevel == 0;
    const std::uint32_t throwBFrames = m_throwBFrames;
    const QSize target = m_pSink->IsAttached() ? m_pSink->TargetSize() : QSize();
    // Before the first frame this size is 0x0, which DetailFor answers with Exact.
    const QSize shown = m_hasRegion ? QSize(m_region.right - m_region.left,
                                            m_region.bottom - m_region.top)
                                    : QSize(m_pictureWidth, m_pictureHeight);
    const Detail detail = DetailFor(!m_fileMode, m_display != nullptr, target, shown);
    const bool video = unit.kind == streamformat::AccessUnit::Video;
    if (video) {
        // Once units are left out, the rest of the group is too, even if the clock has been caught
        // up, because later frames build on the missing ones. A key frame needs none of them and
        // ends the gap.
        state.skipToKeyFrame = !unit.keyFrame && m_fileMode && m_speedLevel > 0
                               && (state.skipToKeyFrame || FallenBehind(unit.pts, Clock::now()));
    }
    const bool leftOut = video && state.skipToKeyFrame;
    lock.unlock();
    if (video)
        ProbeUnit(m_number, unit.pts, !leftOut, unit.data.data(), unit.data.size());
    if (video && !leftOut) {
        state.decoder.SetBFramesToDrop(throwBFrames);
        state.decoder.SetDetail(detail);
        state.decoder.Decode(unit, state.baseTimeMs, &state.fresh);
        for (DecodedFrame& frame : state.fresh) {
            // Frames before a seek target were decoded only to reach it.
            if (frame.timeMs >= state.skipBeforeMs)
                state.decoded.push_back(std::move(frame));
        }
        state.fresh.clear();
    } else if (!video && audible) {
        SoundOutput::Instance().PlayUlaw(m_number, unit.data.data(), unit.data.size());
    }
    lock.lock();
}

void Port::ParseStreamChunk(std::unique_lock<std::mutex>& lock, RunState& state)
{
    const std::size_t count = std::min(kParseChunkBytes, m_buffer.size() - m_readAt);
    state.chunk.assign(m_buffer.begin() + static_cast<std::ptrdiff_t>(m_readAt),
                       m_buffer.begin() + static_cast<std::ptrdiff_t>(m_readAt + count));
    m_readAt += count;
    // Emptied as soon as everything is read, so InputData has the full room again without moving
    // bytes.
    if (m_readAt == m_buffer.size()) {
        m_buffer.clear();
        m_readAt = 0;
    }
    lock.unlock();
    state.parser.Input(state.chunk.data(), state.chunk.size());
    lock.lock();
}

void Port::ParseFileChunk(std::unique_lock<std::mutex>& lock, RunState& state)
{
    std::FILE* file = m_pFile;
    lock.unlock();
    state.chunk.resize(kFileChunkBytes);
    const std::size_t count = std::fread(state.chunk.data(), 1, state.chunk.size(), file);
    // A read error and the end of the file both give 0 here, and both end the input.
    if (count > 0)
        state.parser.Input(state.chunk.data(), count);
    else
        state.parser.Flush();
    lock.lock();
    // Units the flush brings out are not lost: Feed asks the parser before it looks at this flag.
    if (count == 0)
        m_fileEnded = true;
}

void Port::ReportFileEnd(std::unique_lock<std::mutex>& lock, RunState& state)
{
    // Set before the callback runs. A callback that calls SetPlayPos starts playback again from
    // there, as Restart clears the flag.
    state.endReported = true;
    // The file was played to its end even when its last frames were left out (fast playback
    // behind its clock, dropped B frames): its position and played time say so.
    if (m_source == Source::File && m_lastFrameMs >= 0 && m_fileEndMs > m_lastFrameMs)
        m_lastFrameMs = m_fileEndMs;
    const RNDR_FileEndCallback fileEnd = m_fileEnd;
    void* user = m_fileEndUser;
    if (fileEnd == nullptr)
        return;
    // Marked like a frame being shown, so that clearing the callback or stopping waits for it to
    // return.
    m_inCallback = true;
    lock.unlock();
    fileEnd(m_number, user);
    lock.lock();
    m_inCallback = false;
    m_callbackDone.notify_all();
}

} // namespace framedeck
