// The plug-in's entries, looked up by name by the client. None lets an
// exception cross back into the client.
#include "PluginState.h"

#include "screenhub/Screenhub.h"

#include <map>
#include <string>
#include <vector>

#define SCREENHUB_EXPORT extern "C" __attribute__((visibility("default")))

using screenhub::CPluginState;

namespace {

CPluginState& State()
{
    return CPluginState::Instance();
}

template <class Function>
auto Guarded(Function function, decltype(function()) failed) noexcept
{
    try {
        return function();
    } catch (...) {
        return failed;
    }
}

// Camera protocols of other makers' devices that the wall can pull from.
const std::map<int, std::string>& FactoryTypes()
{
    static const std::map<int, std::string> s_types = {
        {1, "ONVIF"},
        {2, "PSIA"},
        {3, "RTSP"},
    };
    return s_types;
}

} // namespace

SCREENHUB_EXPORT void SCREENHUB_Init(const SCREENHUB_CONNECTION* connection)
{
    State().Init(connection != nullptr ? connection->handle : nullptr);
}

SCREENHUB_EXPORT void ReleaseScreenhub()
{
    State().Release();
}

SCREENHUB_EXPORT void SCREENHUB_SetTranslator(int language)
{
    State().SetLanguage(language);
}

// The wall, decoder and screen pages are not built into the plug-in yet.
SCREENHUB_EXPORT void* CreateScreenhub()
{
    return nullptr;
}

SCREENHUB_EXPORT void* CreateDevManage()
{
    return nullptr;
}

SCREENHUB_EXPORT void* CreateScreenManage()
{
    return nullptr;
}

SCREENHUB_EXPORT void SetTVWallRight(bool granted)
{
    State().SetRight(CPluginState::RightTVWall, granted);
}

SCREENHUB_EXPORT void SetDecoderManageright(bool granted)
{
    State().SetRight(CPluginState::RightDecoderManage, granted);
}

SCREENHUB_EXPORT void SetScreenManageRight(bool granted)
{
    State().SetRight(CPluginState::RightScreenManage, granted);
}

SCREENHUB_EXPORT void SCREENHUB_SupportScreenCtrl(bool support)
{
    State().SetSupportScreenCtrl(support);
}

SCREENHUB_EXPORT bool UpdateGroup(int operation, int kind, int lsh)
{
    return Guarded(
        [&] { return State().Mirror().Update(operation, kind, lsh, State().GetCallbacks()); },
        false);
}

// 1 when the camera resolves to a device channel the wall can show, 0 otherwise.
SCREENHUB_EXPORT unsigned char SCREENHUB_MonitorAlarmShow(int streamLSH)
{
    return Guarded(
        [&]() -> unsigned char {
            const screenhub::Callbacks callbacks = State().GetCallbacks();
            screenhub::AlarmSource source;
            if (!State().Mirror().FindStream(streamLSH, callbacks, source.group, source.stream))
                return 0;
            if (callbacks.getChannelByStream == nullptr || callbacks.findDeviceAndChannel == nullptr
                || !callbacks.getChannelByStream(streamLSH, source.channel)
                || !callbacks.findDeviceAndChannel(source.channel.LSH, source.device,
                                                   source.channel)) {
                return 0;
            }
            State().AddAlarmSource(source);
            return 1;
        },
        static_cast<unsigned char>(0));
}

SCREENHUB_EXPORT void SCREENHUB_GetAllDecoders(std::vector<SCREENHUB_DECODER_RECORD>& decoders)
{
    Guarded(
        [&] {
            State().Decoders().GetAll(decoders);
            return true;
        },
        false);
}

// 0 done, -1 no decoder of that name.
SCREENHUB_EXPORT int SCREENHUB_SetGuardDecoder(const std::string& name, bool arm)
{
    return Guarded([&] { return State().Decoders().SetGuard(name, arm) ? 0 : -1; }, -1);
}

SCREENHUB_EXPORT void SCREENHUB_GetFactoryType(std::map<int, std::string>& types)
{
    Guarded(
        [&] {
            for (const auto& entry : FactoryTypes())
                types[entry.first] = entry.second;
            return true;
        },
        false);
}

SCREENHUB_EXPORT void SCREENHUB_StartDecoderPatrol()
{
    Guarded(
        [] {
            State().RunPatrolPass();
            return true;
        },
        false);
}

SCREENHUB_EXPORT int SCREENHUB_SetPatrolFlag(bool flag)
{
    State().SetPatrolEnabled(flag);
    return 0;
}

SCREENHUB_EXPORT bool SCREENHUB_FindeDecoderBySN(const std::string& serial,
                                                  SCREENHUB_DECODER_RECORD& decoder)
{
    return Guarded([&] { return State().Decoders().FindBySerial(serial, decoder); }, false);
}

SCREENHUB_EXPORT bool SCREENHUB_FindeDecoderByLsh(int lsh, SCREENHUB_DECODER_RECORD& decoder)
{
    return Guarded([&] { return State().Decoders().FindByLsh(lsh, decoder); }, false);
}

// Registration of the client's callbacks, one entry each.
#define SCREENHUB_REGISTRATION(entry, type, member)                                            \
    SCREENHUB_EXPORT void entry(type callback)                                                 \
    {                                                                                          \
        State().SetCallback([callback](screenhub::Callbacks& callbacks) {                      \
            callbacks.member = callback;                                                       \
        });                                                                                    \
    }

SCREENHUB_REGISTRATION(SCREENHUB_SetFindSMSCallBack, SCREENHUB_FindSMSCallBack, findSMS)
SCREENHUB_REGISTRATION(SCREENHUB_SetFindGroupCallBack, SCREENHUB_FindGroupCallBack, findGroup)
SCREENHUB_REGISTRATION(SCREENHUB_SetGetStreamCallBack, SCREENHUB_GetStreamCallBack, getStream)
SCREENHUB_REGISTRATION(SCREENHUB_SetFindStreamCallBack, SCREENHUB_FindStreamCallBack,
                       findStream)
SCREENHUB_REGISTRATION(SCREENHUB_SetFindGroupAndStreamCallBack,
                       SCREENHUB_FindGroupAndStreamCallBack, findGroupAndStream)
SCREENHUB_REGISTRATION(SCREENHUB_SetGetAllGroupsCallBack, SCREENHUB_GetAllGroupsCallBack,
                       getAllGroups)
SCREENHUB_REGISTRATION(SCREENHUB_SetGetChannelByStreamCallBack,
                       SCREENHUB_GetChannelByStreamCallBack, getChannelByStream)
SCREENHUB_REGISTRATION(SCREENHUB_SetFindDeviceAndChannelCallBack,
                       SCREENHUB_FindDeviceAndChannelCallBack, findDeviceAndChannel)
SCREENHUB_REGISTRATION(SCREENHUB_SetFindStreamByDevCallBack, SCREENHUB_FindStreamByDevCallBack,
                       findStreamByDev)
SCREENHUB_REGISTRATION(SCREENHUB_SetGetStreamHandleCallBack, SCREENHUB_GetStreamHandleCallBack,
                       getStreamHandle)
SCREENHUB_REGISTRATION(SCREENHUB_SetAddOperationLogCallBack, SCREENHUB_AddOperationLogCallBack,
                       addOperationLog)
SCREENHUB_REGISTRATION(SCREENHUB_SetGetSystemParamDataCallBack,
                       SCREENHUB_GetSystemParamDataCallBack, getSystemParamData)
