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

// One live-stream connection shared by up to 65 subscribers. Its thread connects at once
// and reconnects after 20 seconds without data.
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
    bool RequestKeyFrame();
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
    // Under m_countLock: the watchdog thread's start and stop.
    void StartWatchdog();
    void StopWatchdog();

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
    // Wakes the watchdog's wait when it is to end.
    std::mutex m_watchdogLock;
    std::condition_variable m_watchdogWake;
    bool m_bWatchdogEnd = false;
};

} // namespace Vantic
