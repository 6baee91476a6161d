// The live tile's configuration edits on its camera's device: the analysis switch (one
// byte of a device record) and the tracking zoom ratio (one byte of the camera's record).
// Reads and writes run on the device-call pool, one after another in the order they
// were asked for; their answers reach the tile on the GUI thread through signals, and
// only while this object lives. A ratio asked for while earlier ones still wait makes
// them moot: the device gets the latest value once.
#pragma once

#include "ui/Public/Async/DeviceCall.h"

#include "module/InfoMgr/CapabilitySet/RecordByteAccess.h"
#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/Public/Handle.h"

#include <QObject>

#include <atomic>
#include <memory>

class CLiveTileTarget : public QObject
{
    Q_OBJECT
public:
    using WriteResult = Vantic::CRecordByteAccess::WriteResult;

    explicit CLiveTileTarget(QObject* parent = nullptr);
    ~CLiveTileTarget() override;

    // The camera whose device is asked; its login handle is taken at each call. False
    // from the calls below when its device is not logged in (nothing is asked then).
    void SetStream(const Vantic::CHandle<Vantic::CStream>& hStream) { m_hStream = hStream; }

    bool ReadIntelligent();
    bool WriteIntelligent(bool on);
    bool ReadTrackRatio();
    bool WriteTrackRatio(int ratio);
    // Calls asked for that have not been answered yet.
    int Pending() const { return m_pLane->Pending(); }

signals:
    void SignalIntelligentRead(bool read, bool on);
    void SignalIntelligentWritten(bool on, CLiveTileTarget::WriteResult result);
    void SignalTrackRatioRead(bool read, int ratio);
    // Only for values that reached the device.
    void SignalTrackRatioWritten(int ratio, CLiveTileTarget::WriteResult result);

private:
    // The camera's login handle and channel; false when its device is not logged in.
    bool Camera(int& userId, int& channelNo) const;
    // On any thread: the camera's channel login and number as they are now.
    static bool CameraOf(const Vantic::CHandle<Vantic::CStream>& hStream, int& userId,
                         int& channelNo);

    Vantic::CHandle<Vantic::CStream> m_hStream;
    std::shared_ptr<CDeviceCallLane> m_pLane; // owned (shared with the calls in flight)
    // The latest ratio asked for, and the one the device holds from us; shared with the
    // writes in flight.
    struct Ratio
    {
        std::atomic<int> wanted{-1};
        std::atomic<int> written{-1};
    };
    std::shared_ptr<Ratio> m_pRatio;
};

Q_DECLARE_METATYPE(CLiveTileTarget::WriteResult)
