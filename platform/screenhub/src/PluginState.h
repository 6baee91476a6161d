// What the plug-in keeps between calls: the client's callbacks, its settings
// and the rights the client passed. Only owned copies and keys live here.
#pragma once

#include "DecoderStore.h"
#include "ResourceMirror.h"

#include "screenhub/Screenhub.h"

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

namespace screenhub {

struct Callbacks
{
    SCREENHUB_FindSMSCallBack findSMS = nullptr;
    SCREENHUB_FindGroupCallBack findGroup = nullptr;
    SCREENHUB_GetStreamCallBack getStream = nullptr;
    SCREENHUB_FindStreamCallBack findStream = nullptr;
    SCREENHUB_FindGroupAndStreamCallBack findGroupAndStream = nullptr;
    SCREENHUB_GetAllGroupsCallBack getAllGroups = nullptr;
    SCREENHUB_GetChannelByStreamCallBack getChannelByStream = nullptr;
    SCREENHUB_FindDeviceAndChannelCallBack findDeviceAndChannel = nullptr;
    SCREENHUB_FindStreamByDevCallBack findStreamByDev = nullptr;
    SCREENHUB_GetStreamHandleCallBack getStreamHandle = nullptr;
    SCREENHUB_AddOperationLogCallBack addOperationLog = nullptr;
    SCREENHUB_GetSystemParamDataCallBack getSystemParamData = nullptr;
};

// The source an alarm sent to the wall resolves to: the camera's group and
// entry and the device channel a decoder would pull.
struct AlarmSource
{
    SCREENHUB_GROUP_RECORD group;
    SCREENHUB_STREAM_RECORD stream;
    SCREENHUB_DEVICE_RECORD device;
    SCREENHUB_CHANNEL_RECORD channel;
};

class CPluginState
{
public:
    static CPluginState& Instance();

    void Init(sqlite3* pDatabase);
    void Release();

    // A copy, so that no lock is held while the client is called back.
    Callbacks GetCallbacks();
    template <class Setter>
    void SetCallback(Setter setter)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        setter(m_callbacks);
    }

    void SetLanguage(int language);
    enum enumRight { RightTVWall, RightDecoderManage, RightScreenManage, RightCount };
    void SetRight(enumRight right, bool granted);
    void SetSupportScreenCtrl(bool support);

    void SetPatrolEnabled(bool enabled) { m_bPatrolEnabled.store(enabled); }
    bool IsPatrolEnabled() const { return m_bPatrolEnabled.load(); }
    // One pass: the wall works on the decoder list read here.
    void RunPatrolPass();

    void AddAlarmSource(const AlarmSource& source);

    CDecoderStore& Decoders() { return m_decoders; }
    CResourceMirror& Mirror() { return m_mirror; }

private:
    CPluginState() = default;

    std::mutex m_lock;
    Callbacks m_callbacks;
    int m_language = 0;
    bool m_rights[RightCount] = {};
    bool m_bSupportScreenCtrl = false;
    std::atomic<bool> m_bPatrolEnabled{true};
    std::vector<SCREENHUB_DECODER_RECORD> m_patrolDecoders;
    // Alarms waiting for the wall's alarm windows, newest last.
    std::vector<AlarmSource> m_alarmSources;
    CDecoderStore m_decoders;
    CResourceMirror m_mirror;
};

} // namespace screenhub
