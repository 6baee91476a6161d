/*
 * Carries one stream or talk over a TCP connection of its own, which the session's token ties to
 * the login. Open connects and exchanges the attach frames, Start then runs a reader thread that
 * passes incoming frames to the callbacks, and Stop wakes and joins that thread before it closes
 * the socket. Separate mutexes guard the reader thread, the callbacks, sending, the delivery count
 * and the end-of-recording mark, so a slow callback does not hold up a voice send from another
 * thread.
 */
#include "CAttachment.h"

#include "CLibrary.h"
#include "CSession.h"
#include "LastError.h"
#include "RoundTripWatch.h"
#include "devlink/WireReader.h"
#include "devlink/WireWriter.h"

#include <pthread.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <sys/socket.h>

namespace devlink {

namespace {

// 20 ms of mu-law silence: what the client "captures" for a talk.
constexpr std::size_t kVoiceFrameBytes = 160;

// Steady clock, so a change of the system time neither breaks a talk nor stretches a wait.
long long NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

// Also the way a failed Open closes its socket. When the reader holds the last reference this runs
// on the reader thread, which Stop handles by detaching.
CAttachment::~CAttachment()
{
    Stop();
}

std::shared_ptr<CAttachment> CAttachment::Open(const CSession& session, AttachKind kind,
                                               std::int32_t channel, std::uint32_t streamType,
                                               std::uint32_t* error)
{
    NoteRoundTrip("stream or talk start");
    NoteRequest(DLK_REQUEST_NOT_SENT);
    // One deadline for the exchange; connecting takes no longer than the connect time.
    const int replyTimeoutMs = CLibrary::Instance().ReplyTimeoutMs();
    // With 5000 ms to reply and 1000 ms spent connecting, 4000 ms remain for the send and the
    // answer together.
    const Deadline deadline = DeadlineIn(replyTimeoutMs);
    const int fd = ConnectTcp(session.Address(), session.Port(),
                              std::min(CLibrary::Instance().ConnectTimeMs(), replyTimeoutMs),
                              error);
    if (fd < 0)
        return nullptr;
    std::shared_ptr<CAttachment> attachment(new CAttachment);
    // From here the attachment owns the socket, so the early returns below need no close of their
    // own.
    attachment->m_fd = fd;
    attachment->m_kind = kind;
    attachment->m_userId = session.UserId();
    attachment->m_channel = channel;
    attachment->m_streamType = streamType;
    CWireWriter hello;
    hello.Raw(session.Token().data(), session.Token().size());
    hello.U32(static_cast<std::uint32_t>(kind));
    hello.I32(channel);
    hello.U32(streamType);
    // Noted before the send, because a send that fails may still have put bytes on the link.
    NoteRequest(DLK_REQUEST_UNANSWERED);
    if (!SendFrame(fd, MsgType::HelloAttach, 0, hello.Bytes(), MsLeft(deadline))) {
        *error = DLK_ERR_SEND;
        return nullptr;
    }
    Frame frame;
    const IoResult result = ReadFrameBy(fd, kMaxGreetingBytes, deadline, &frame);
    if (result != IoResult::Ok) {
        *error = result == IoResult::Timeout ? DLK_ERR_RECEIVE_TIMEOUT : DLK_ERR_RECEIVE;
        return nullptr;
    }
    // Any whole frame counts as an answer, even one that is refused below as bad data.
    NoteRequest(DLK_REQUEST_ANSWERED);
    CWireReader reader(frame.payload);
    const std::uint32_t attachError = reader.U32();
    // Done() demands exactly the four bytes of the error number; a shorter or longer payload is
    // bad data.
    if (frame.type != static_cast<std::uint16_t>(MsgType::AttachResult) || !reader.Done()) {
        *error = DLK_ERR_BAD_DATA;
        return nullptr;
    }
    if (attachError != DLK_ERR_NONE) {
        *error = FromDevice(attachError);
        return nullptr;
    }
    *error = DLK_ERR_NONE;
    return attachment;
}

void CAttachment::Start(std::int32_t handle)
{
    // Set before the thread exists, since the callbacks receive it. The attachment must already be
    // owned by a shared_ptr, and the copy taken below keeps it alive while the reader runs.
    m_handle = handle;
    std::shared_ptr<CAttachment> self = shared_from_this();
    // Held until m_readerId is stored: a Stop called from an early callback waits here and then
    // recognises its own thread.
    std::lock_guard<std::mutex> lock(m_readerMutex);
    if (m_stopping) {
        // Stopped before it started: no reader, whose last reference could end it unjoined.
        std::lock_guard<std::mutex> delivery(m_deliveryMutex);
        // Without this mark AwaitDeliveryAfterBreak would wait its full limit for a reader that
        // does not exist.
        m_bReaderEnded = true;
        m_deliveryChanged.notify_all();
        return;
    }
    m_reader = std::thread([self]() {
        pthread_setname_np(pthread_self(), "dlk-attach");
        self->ReaderLoop();
    });
    m_readerId = m_reader.get_id();
}

void CAttachment::SetDataCallback(DLK_RealDataCallback callback, void* user)
{
    // The reader holds this mutex while it runs a callback, so once this returns the previous
    // callback is no longer running. For the same reason a callback must not set callbacks on its
    // own attachment: it would deadlock.
    std::lock_guard<std::mutex> lock(m_callbackMutex);
    m_dataCallback = callback;
    m_pUser = user;
}

void CAttachment::SetVoiceCallback(DLK_VoiceDataCallback callback, void* user)
{
    std::lock_guard<std::mutex> lock(m_callbackMutex);
    m_voiceCallback = callback;
    // Both callbacks share this one pointer; the later setter decides it for both.
    m_pUser = user;
}

bool CAttachment::SendVoice(const std::uint8_t* data, std::size_t sizeBytes)
{
    if (m_stopping)
        return false;
    // Keeps voice frames and the reader's Pong from mixing their bytes, and keeps Stop from
    // closing the socket during a send.
    std::lock_guard<std::mutex> lock(m_sendMutex);
    return SendFrame(m_fd, MsgType::VoiceData, 0, data, sizeBytes, 500);
}

void CAttachment::Stop()
{
    // The exchange picks one caller to do the teardown, however many threads stop at once.
    if (m_stopping.exchange(true)) {
        // Another stop came first: its end, with the reader's, is waited for, so that the
        // caller never frees what a callback still reaches. The reader itself never waits
        // for the stop that joins it.
        std::unique_lock<std::mutex> lock(m_readerMutex);
        if (std::this_thread::get_id() != m_readerId)
            m_stopped.wait(lock, [this] { return m_bStopped; });
        return;
    }
    // Wakes a reader blocked on the socket. The descriptor stays open until the join, so its
    // number cannot be reused by another connection while the reader still uses it.
    if (m_fd >= 0)
        ::shutdown(m_fd, SHUT_RDWR);
    // Taken after the stop is marked: a start that comes later makes no reader.
    std::thread reader;
    {
        std::lock_guard<std::mutex> lock(m_readerMutex);
        reader = std::move(m_reader);
    }
    if (reader.joinable()) {
        // A callback may stop its own attachment; a thread cannot join itself, so it is detached
        // and leaves its loop at the next check of m_stopping.
        if (reader.get_id() == std::this_thread::get_id())
            reader.detach();
        else
            reader.join();
    }
    {
        std::lock_guard<std::mutex> lock(m_sendMutex);
        CloseSocket(m_fd);
        m_fd = -1;
    }
    {
        std::lock_guard<std::mutex> lock(m_readerMutex);
        m_bStopped = true;
        m_readerId = std::thread::id(); // a later thread may come with the same id
    }
    m_stopped.notify_all();
}

void CAttachment::ReaderLoop()
{
    long long lastReceivedMs = NowMs();
    const bool isVoice = m_kind == AttachKind::VoiceTalk || m_kind == AttachKind::Broadcast;
    bool broken = false;
    // One frame for the whole loop: its buffer keeps its size, so a stream's blocks are
    // read without an allocation each.
    Frame frame;
    while (!m_stopping) {
        const IoResult result = ReadFrame(m_fd, kMaxPayloadBytes, 250, &frame);
        // Checked before the result is judged: the shutdown in Stop makes the read fail, and that
        // must not pass for a broken link.
        if (m_stopping)
            break;
        if (result == IoResult::Timeout) {
            // Voice frames come every 20 ms; silence this long is a broken talk. A live
            // stream may stall and resume, so it is left to the caller's own watchdog.
            if (isVoice && NowMs() - lastReceivedMs > kLinkTimeoutMs) {
                broken = true;
                break;
            }
            continue;
        }
        if (result != IoResult::Ok) {
            broken = true;
            break;
        }
        // Any frame counts as life, a Ping as well as voice.
        lastReceivedMs = NowMs();
        CountFrameRead();
        if (frame.type == static_cast<std::uint16_t>(MsgType::StreamData)
            && frame.payload.size() >= 4) {
            CWireReader reader(frame.payload);
            const std::uint32_t dataType = reader.U32();
            std::lock_guard<std::mutex> lock(m_callbackMutex);
            // The first four bytes are the data type, so a 1004-byte payload gives the callback
            // 1000 bytes. They lie in the reused frame and are overwritten by the next read.
            if (m_dataCallback != nullptr)
                m_dataCallback(m_handle, dataType, frame.payload.data() + 4,
                               static_cast<std::uint32_t>(frame.payload.size() - 4), m_pUser);
        } else if (frame.type == static_cast<std::uint16_t>(MsgType::StreamEnd)) {
            CWireReader reader(frame.payload);
            const std::uint32_t seeks = reader.U32();
            std::lock_guard<std::mutex> lock(m_endMutex);
            if (reader.Ok())
                m_endSeeks = seeks;
        } else if (frame.type == static_cast<std::uint16_t>(MsgType::VoiceData)) {
            {
                // This scope ends before the answer is sent, so a send that waits up to 500 ms
                // does not block a callback change.
                std::lock_guard<std::mutex> lock(m_callbackMutex);
                if (m_voiceCallback != nullptr && !frame.payload.empty())
                    m_voiceCallback(m_handle, reinterpret_cast<char*>(frame.payload.data()),
                                    static_cast<std::uint32_t>(frame.payload.size()), 1,
                                    m_pUser);
            }
            if (m_kind == AttachKind::VoiceTalk) {
                // Answer each device frame with one of ours: the talk's own cadence.
                std::uint8_t muLawSilence[kVoiceFrameBytes];
                std::memset(muLawSilence, 0xFF, sizeof muLawSilence);
                SendVoice(muLawSilence, sizeof muLawSilence);
            }
        } else if (frame.type == static_cast<std::uint16_t>(MsgType::Ping)) {
            std::lock_guard<std::mutex> lock(m_sendMutex);
            // Returns the Ping's own sequence number.
            SendFrame(m_fd, MsgType::Pong, frame.sequence, nullptr, 0, 500);
        }
    }
    {
        // Whatever the link carried before its end has been through the callback.
        std::lock_guard<std::mutex> lock(m_deliveryMutex);
        m_bReaderEnded = true;
    }
    m_deliveryChanged.notify_all();
    // A broken broadcast or stream ends its reader without an exception.
    if (broken && !m_stopping && m_kind == AttachKind::VoiceTalk)
        CLibrary::Instance().PostException(EXCEPTION_VOICE, m_userId, m_handle);
}

// Counts a frame before its callback runs, so the count shows progress, while m_bReaderEnded shows
// that delivery is over.
void CAttachment::CountFrameRead()
{
    {
        std::lock_guard<std::mutex> lock(m_deliveryMutex);
        ++m_framesRead;
    }
    m_deliveryChanged.notify_all();
}

// Waits until the reader has passed on what the link still held. It gives up after the reply time
// in all, or after kLinkTimeoutMs without a new frame. With a reply time of 5000 ms, no frames end
// the wait at 4000 ms; a frame at 2000 ms moves that to 6000, so the 5000 ms limit decides. Called
// from a callback it would wait in vain, as the reader is then the caller.
void CAttachment::AwaitDeliveryAfterBreak()
{
    const long long limitMs = NowMs() + CLibrary::Instance().ReplyTimeoutMs();
    std::unique_lock<std::mutex> lock(m_deliveryMutex);
    std::uint64_t framesSeen = m_framesRead;
    long long progressMs = NowMs();
    while (!m_bReaderEnded && !m_bBreakWaitGaveUp) {
        const long long nowMs = NowMs();
        if (m_framesRead != framesSeen) {
            framesSeen = m_framesRead;
            progressMs = nowMs;
        }
        const long long untilMs = std::min(limitMs, progressMs + kLinkTimeoutMs);
        if (nowMs >= untilMs) {
            // Stays set, so later calls return at once instead of waiting again.
            m_bBreakWaitGaveUp = true;
            return;
        }
        m_deliveryChanged.wait_for(lock, std::chrono::milliseconds(untilMs - nowMs));
    }
}

bool CAttachment::EndDelivered()
{
    std::lock_guard<std::mutex> lock(m_endMutex);
    // An end counts when it was sent after the same number of seeks as counted here. If the device
    // ended at count 1 and a seek has since made it 2, that end belongs to the old position and is
    // ignored.
    return m_endSeeks == static_cast<std::int64_t>(m_seeks);
}

void CAttachment::CountPositionChange(int step)
{
    std::lock_guard<std::mutex> lock(m_endMutex);
    m_seeks += static_cast<std::uint32_t>(step);
}

} // namespace devlink
