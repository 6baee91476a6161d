/*
 * Reads and writes two one-byte camera settings on the device without holding up the caller. Each
 * request first checks that the camera has a login, then queues a job on the one lane they all
 * share; the job looks the login and channel up again, because both may change while it waits. The
 * jobs capture a copy of the stream handle and the shared ratio pair but not this object; the
 * result handlers use it to emit the answers as signals.
 */
#include "ui/PreviewPlayWnd/LiveTileTarget.h"

#include "module/InfoMgr/DeviceMgr/Channel.h"

#include <optional>

using namespace Vantic;

CLiveTileTarget::CLiveTileTarget(QObject* parent)
    : QObject(parent)
    , m_pLane(CDeviceCallLane::Create())
    , m_pRatio(std::make_shared<Ratio>())
{
    // Signals carrying this type can be queued between threads only when it is registered under
    // the name used in their signature.
    qRegisterMetaType<CLiveTileTarget::WriteResult>("CLiveTileTarget::WriteResult");
}

CLiveTileTarget::~CLiveTileTarget() = default;

bool CLiveTileTarget::Camera(int& userId, int& channelNo) const
{
    return CameraOf(m_hStream, userId, channelNo);
}

// Both outputs are -1 when the stream or its channel is gone. Locking the handles keeps the two
// objects alive while they are read, which lets the pool jobs call this.
bool CLiveTileTarget::CameraOf(const CHandle<CStream>& hStream, int& userId, int& channelNo)
{
    userId = -1;
    channelNo = -1;
    const std::shared_ptr<CStream> pStream = hStream.Lock();
    const std::shared_ptr<CChannel> pChannel =
        pStream == nullptr ? nullptr : pStream->GetChannel().Lock();
    if (pChannel == nullptr)
        return false;
    userId = pChannel->GetUserID();
    channelNo = pChannel->GetChannelInfo()->ChannelNo;
    return userId >= 0;
}

bool CLiveTileTarget::ReadIntelligent()
{
    int userId = -1;
    int channelNo = -1;
    if (!Camera(userId, channelNo))
        return false;
    RunDeviceCall(this,
                  [hStream = m_hStream] {
                      // The channel's login as the work starts.
                      int userId = -1;
                      int channelNo = -1;
                      CameraOf(hStream, userId, channelNo);
                      return CRecordByteAccess::Read(userId, channelNo,
                                                     CRecordByteAccess::kIntelligentEnable);
                  })
        .Lane(m_pLane)
        .OnResult([this](std::optional<std::uint8_t> value) {
            // No value means the read failed and is reported as (false, false); any byte other
            // than 0 counts as on.
            emit SignalIntelligentRead(value.has_value(), value.value_or(0) != 0);
        })
        .Start();
    return true;
}

bool CLiveTileTarget::WriteIntelligent(bool on)
{
    int userId = -1;
    int channelNo = -1;
    if (!Camera(userId, channelNo))
        return false;
    RunDeviceCall(this,
                  [hStream = m_hStream, on] {
                      int userId = -1;
                      int channelNo = -1;
                      CameraOf(hStream, userId, channelNo);
                      return CRecordByteAccess::Write(userId, channelNo,
                                                      CRecordByteAccess::kIntelligentEnable,
                                                      on ? 1 : 0);
                  })
        .Lane(m_pLane)
        .OnResult([this, on](WriteResult result) { emit SignalIntelligentWritten(on, result); })
        .Start();
    return true;
}

bool CLiveTileTarget::ReadTrackRatio()
{
    int userId = -1;
    int channelNo = -1;
    if (!Camera(userId, channelNo))
        return false;
    RunDeviceCall(this,
                  [hStream = m_hStream, pRatio = m_pRatio] {
                      int userId = -1;
                      int channelNo = -1;
                      CameraOf(hStream, userId, channelNo);
                      const std::optional<std::uint8_t> value = CRecordByteAccess::Read(
                          userId, channelNo, CRecordByteAccess::kTrackZoomRatio);
                      // A value just read counts as written, so asking for that same ratio next
                      // sends nothing.
                      if (value)
                          pRatio->written = *value;
                      return value;
                  })
        .Lane(m_pLane)
        .OnResult([this](std::optional<std::uint8_t> value) {
            emit SignalTrackRatioRead(value.has_value(), value.value_or(0));
        })
        .Start();
    return true;
}

bool CLiveTileTarget::WriteTrackRatio(int ratio)
{
    int userId = -1;
    int channelNo = -1;
    if (!Camera(userId, channelNo))
        return false;
    m_pRatio->wanted = ratio;
    struct Written
    {
        bool sent = false; // false: a later value made this one moot
        int ratio = -1;
        WriteResult result = WriteResult::Written;
    };
    RunDeviceCall(this,
                  [hStream = m_hStream, pRatio = m_pRatio] {
                      int userId = -1;
                      int channelNo = -1;
                      CameraOf(hStream, userId, channelNo);
                      Written written;
                      // Each job takes the newest request, not the one that queued it. When 3, 5
                      // and 7 are asked for while the first job waits, that job sends 7, and the
                      // other two find 7 already written and return unsent.
                      const int wanted = pRatio->wanted.load();
                      if (wanted == pRatio->written.load())
                          return written;
                      written.sent = true;
                      written.ratio = wanted;
                      written.result = CRecordByteAccess::Write(
                          userId, channelNo, CRecordByteAccess::kTrackZoomRatio,
                          static_cast<std::uint8_t>(wanted));
                      // After a failed write the old value stays, so a later job with the same
                      // ratio tries again.
                      if (written.result == WriteResult::Written)
                          pRatio->written = wanted;
                      return written;
                  })
        .Lane(m_pLane)
        .OnResult([this](const Written& written) {
            if (written.sent)
                emit SignalTrackRatioWritten(written.ratio, written.result);
        })
        .Start();
    return true;
}
