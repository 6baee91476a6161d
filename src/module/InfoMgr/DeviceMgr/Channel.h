#pragma once

#include "module/InfoMgr/DataProcess/ChannelDataProcess.h"
#include "module/InfoMgr/DataProcess/DeviceDataProcess.h"
#include "module/InfoMgr/DataProcess/PresetDataProcess.h"
#include "module/InfoMgr/DeviceMgr/ObservableChannel.h"
#include "module/InfoMgr/NVRMgr/NVR.h"
#include "module/Public/BackReference.h"
#include "module/Public/Handle.h"
#include "module/Public/Observer.h"

#include <boost/thread/shared_mutex.hpp>
#include <zrt/ZRT_Mutex.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vantic {

class CDevice;
class CStream;

// Channel kinds, as stored in ChannelType.
enum ChannelType
{
    CHANNEL_TYPE_ANALOG = 0,
    CHANNEL_TYPE_IP = 1,
    CHANNEL_TYPE_ZERO = 2,
    CHANNEL_TYPE_FOREIGN = 3,
};

// One camera channel of an encoding device. Created, kept and deleted only by
// its device; everybody else holds a CHandle<CChannel>. Observes the NVR that
// records it. A caller's pin may keep it past its device: what needs the device
// then fails (nullptr, -1, false) instead of reaching it.
class CChannel : public CObservableChannel, public CObserver
{
public:
    // Throws CError (level 4) when the row names an NVR that does not exist.
    CChannel(const tagChannelData& data, const CBackReference<CDevice>& device, bool online);
    ~CChannel() override;
    CChannel(const CChannel&) = delete;
    CChannel& operator=(const CChannel&) = delete;

    // The record inside the object; callers read it.
    const tagChannelData* GetChannelInfo() const { return &m_channelData; }
    bool IsOnline() const { return m_bOnline.load(); }
    void SetOnline();
    void SetOffline();
    void SetChannelNo(int channelNo);
    void SetChannelType(int channelType);
    void SetPicturePath(const std::string& path);
    // Takes the channel's name from the device; false when offline or unreadable.
    bool RefreshName();

    CHandle<CNVR> GetNVR();
    void SetNVR(const CHandle<CNVR>& hNVR);

    std::string GetPresetName(int presetNo);
    bool SetPresetName(const std::string& name, int presetNo);

    // Zero channels only, while online.
    bool SetZeroZoom(float x, float y, bool zoomed);
    bool GetZeroZoom(float& x, float& y, bool& zoomed);

    // PTZ run states shared by every panel and play window on this camera; GUI thread
    // only, never stored.
    bool Get3DPosition() const { return m_b3DPosition; }
    void Set3DPosition(bool on) { m_b3DPosition = on; }
    bool GetLightOn() const { return m_bLightOn; }
    void SetLightOn(bool on) { m_bLightOn = on; }
    bool GetWiperOn() const { return m_bWiperOn; }
    void SetWiperOn(bool on) { m_bWiperOn = on; }
    bool GetAutoTurn() const { return m_bAutoTurn; }
    void SetAutoTurn(bool on) { m_bAutoTurn = on; }
    bool GetPatternRecording() const { return m_bPatternRecording; }
    void SetPatternRecording(bool on) { m_bPatternRecording = on; }
    bool GetPatternRunning() const { return m_bPatternRunning; }
    void SetPatternRunning(bool on) { m_bPatternRunning = on; }

    // Forwarded to the owning device; empty answers once it is gone. The record and
    // the disk list each hold a pin of the device while the caller keeps them.
    std::shared_ptr<const tagDeviceData> GetDeviceInfo() const;
    int GetUserID() const;
    std::string GetLoginAddress() const;
    std::shared_ptr<const std::map<int, std::vector<uint8_t>>> GetNetDisks() const;
    uint8_t GetDeviceSupport() const;
    // A pin of the owning device, nullptr once it is gone.
    std::shared_ptr<CDevice> GetDevice() const;

    // The streams built on this channel register themselves.
    void AddStreamRef(CStream* pStream);
    void RemoveStreamRef(CStream* pStream);
    size_t GetStreamRefCount();

    // Reaction to the bound NVR's link.
    void Update() override;

private:
    // Changes the record under its lock and writes its row when change says it changed. The
    // database's batch is taken first, as every batch that reaches a channel holds it while
    // it takes the record's lock (a device's login numbers its channels inside one).
    void ChangeRecord(const std::function<bool(tagChannelData&)>& change);
    int RecordChannelNo();

    tagChannelData m_channelData;
    CBackReference<CDevice> m_device; // not owned: the device that owns this channel
    std::atomic<bool> m_bOnline{false};
    CHandle<CNVR> m_hNVR; // not owned: the NVR manager's
    bool m_bNVRAttached = false;
    std::list<CStream*> m_streams;
    ZRT_Mutex m_streamLock;
    boost::shared_mutex m_recordLock;
    ZRT_Mutex m_nvrLock;
    ZRT_Mutex m_presetLock;
    std::vector<tagPresetData> m_presets;
    bool m_b3DPosition = false;
    bool m_bLightOn = false;
    bool m_bWiperOn = false;
    bool m_bAutoTurn = false;
    bool m_bPatternRecording = false;
    bool m_bPatternRunning = false;
};

} // namespace Vantic
