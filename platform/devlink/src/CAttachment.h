// A connection attached to a login: one live stream, one voice talk or one broadcast
// member. Its reader thread calls the data callback.
#pragma once

#include "devlink/Devlink.h"
#include "devlink/DevlinkWire.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace devlink {

class CSession;

class CAttachment : public std::enable_shared_from_this<CAttachment>
{
public:
    ~CAttachment();

    static std::shared_ptr<CAttachment> Open(const CSession& session, AttachKind kind,
                                             std::int32_t channel, std::uint32_t streamType,
                                             std::uint32_t* error);

    void Start(std::int32_t handle);
    void SetDataCallback(DLK_RealDataCallback callback, void* user);
    void SetVoiceCallback(DLK_VoiceDataCallback callback, void* user);
    bool SendVoice(const std::uint8_t* data, std::size_t sizeBytes);
    // Returns once the reader has ended, also when another thread's stop (a logout) came
    // first, so the caller may free what the callback reaches; on the reader itself (a
    // callback's stop, the last reference) at once.
    void Stop();
    // A played recording: whether every byte up to the device's end marker reached the data
    // callback, counting only a marker sent after the last position change. A change is
    // counted before it is asked for (its marker may overtake the reply) and taken back
    // when the device refuses it.
    bool EndDelivered();
    void CountPositionChange(int step);
    // A played recording the device broke off: its last data may still be on the link. Waits
    // until the reader has handed the callback everything before the link's close, giving up
    // when delivery stalls for the link timeout or the wait reaches the reply timeout; once
    // given up, a device that keeps the link open is not waited for again.
    void AwaitDeliveryAfterBreak();

    AttachKind Kind() const { return m_kind; }
    std::int32_t UserId() const { return m_userId; }
    std::int32_t Channel() const { return m_channel; }
    std::uint32_t StreamType() const { return m_streamType; }

private:
    CAttachment() = default;
    void ReaderLoop();
    void CountFrameRead();

    std::atomic<int> m_fd{-1};
    AttachKind m_kind = AttachKind::LiveStream;
    std::int32_t m_userId = -1;
    std::int32_t m_channel = 0;
    std::uint32_t m_streamType = 0;
    std::int32_t m_handle = -1;
    std::mutex m_callbackMutex;
    DLK_RealDataCallback m_dataCallback = nullptr;
    DLK_VoiceDataCallback m_voiceCallback = nullptr;
    void* m_pUser = nullptr;
    std::mutex m_sendMutex;
    // Guards m_reader: a stop may come from another thread as soon as the handle is listed,
    // before the reader is made.
    std::mutex m_readerMutex;
    std::thread m_reader;
    std::thread::id m_readerId;        // guarded by m_readerMutex
    std::condition_variable m_stopped; // with m_readerMutex: the first stop is over
    bool m_bStopped = false;           // guarded by m_readerMutex
    std::atomic<bool> m_stopping{false};
    std::mutex m_endMutex;
    std::uint32_t m_seeks = 0;
    std::int64_t m_endSeeks = -1; // the count the last end marker carried
    std::mutex m_deliveryMutex;
    std::condition_variable m_deliveryChanged;
    std::uint64_t m_framesRead = 0;
    bool m_bReaderEnded = false;
    bool m_bBreakWaitGaveUp = false;
};

} // namespace devlink
