#pragma once

#include "module/PreviewEx/Private/RealStream/ObservableCRealStream.h"
#include "module/PreviewEx/Private/RealStream/RealStreamImpl.h"
#include "module/PreviewEx/Private/RealStream/RealStreamParam.h"
#include "module/Public/BaseThread.h"
#include "module/Public/Noncopyable.h"
#include "module/Public/SimpleErrorCode.h"

#include <zrt/ZRT_Mutex.h>

#include <atomic>
#include <condition_variable>
#include <list>
#include <mutex>

namespace Vantic {

// One live-stream connection shared by up to 65 subscribers. Its thread connects at once,
// reconnects after 20 seconds without data, asks for key frames and disconnects when the
// last subscriber has gone: every call that waits on the device runs there, never on the
// thread of a subscriber coming or going.
class CRealStream : public CObservableCRealStream,
                    public CBaseThread,
                    public CSimpleErrorCode,
                    private CNoncopyable
{
public:
    static constexpr int kHeaderSizeBytes = 40;
    static constexpr int kMaxSubscribers = 65;
    static constexpr int64_t kReconnectAfterMs = 20000;
    // How often the watchdog looks at the stream; a stop ends its wait at once.
    static constexpr int kWatchdogCheckMs = 500;

    explicit CRealStream(const tagRealStreamParam& param);
    ~CRealStream() override;

    bool AddSubscriber(bool& bAdded, CRealStreamImpl* pSubscriber);
    void RemoveSubscriber(CRealStreamImpl* pSubscriber);
    // Asks the stream's thread to request a key frame; false without subscribers.
    bool RequestKeyFrame();
    // The key-frame request itself, on the calling thread (the stream's thread).
    bool StartTakeStream();
    bool Connect(uint32_t threadId);
    void Disconnect();
    bool GetVideoEffect(uint32_t& brightness, uint32_t& contrast, uint32_t& saturation,
                        uint32_t& hue);
    bool SetVideoEffect(uint32_t brightness, uint32_t contrast, uint32_t saturation,
                        uint32_t hue);

    int32_t GetStreamHandle() const { return m_iStreamHandle.load(); }
    // Copies the last stream header seen (zero when none).
    void GetHeader(uint8_t* pHeader);
    const tagRealStreamParam& GetParam() const { return m_struParam; }
    int GetSubscriberCount() const { return m_nSubscriberCount.load(); }

    // Hands a block to every subscriber; type 1 is the stream header.
    void OnData(const uint8_t* pData, uint32_t lengthBytes, uint32_t type);
    // A relayed preview answered: takes the handle when it has none.
    bool OnPreviewResponse(int32_t realHandle);

protected:
    bool Run() override;

private:
    void SetLastDataNow();
    // Under m_countLock: the watchdog thread's start; it runs until the stream goes.
    void StartWatchdog();
    void StopWatchdog();
    // Wakes the watchdog for a key frame (or, with keyFrame false, to look at the count).
    void WakeWatchdog(bool keyFrame);

    const tagRealStreamParam m_struParam;
    // Monotonic; the watchdog connects when now minus this exceeds 19 s.
    std::atomic<int64_t> m_i64LastDataMs{0};
    std::atomic<int32_t> m_iStreamHandle{-1};
    uint8_t m_header[kHeaderSizeBytes] = {};
    std::atomic<int> m_nSubscriberCount{0};
    ZRT_Mutex m_countLock;
    ZRT_Mutex m_connectLock;
    ZRT_Mutex m_subscriberLock;
    std::list<CRealStreamImpl*> m_subscribers;
    std::list<CRealStreamImpl*> m_headerWaiters;
    // Wakes the watchdog's wait when it is to end or has work.
    std::mutex m_watchdogLock;
    std::condition_variable m_watchdogWake;
    bool m_bWatchdogEnd = false;     // guarded by m_watchdogLock
    bool m_bWatchdogWoken = false;   // guarded by m_watchdogLock
    bool m_bKeyFrameWanted = false;  // guarded by m_watchdogLock
    // The watchdog thread's own: its last connect attempt failed.
    bool m_bConnectFailed = false;
};

} // namespace Vantic
