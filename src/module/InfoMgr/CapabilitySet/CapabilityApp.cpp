#include "module/InfoMgr/CapabilitySet/CapabilityApp.h"

#include "module/InfoMgr/CapabilitySet/AbilityConvert.h"
#include "module/InfoMgr/CapabilitySet/AbilityFetch.h"
#include "module/Log/Log.h"

#include <zrt/ZRT_Debug.h>

namespace Vantic {

namespace {

enum AbilityType
{
    ABILITY_BASIC = 1,
    ABILITY_NETWORK_SETTING = 2,
    ABILITY_COMPRESS = 3,
    ABILITY_CURRENT_COMPRESS = 4,
    ABILITY_CAMERA_PARAM_PLAIN = 5,
    ABILITY_RAID = 7,
    ABILITY_AUDIO_VIDEO_COMPRESS = 8,
    ABILITY_CAMERA_PARAM = 9,
    ABILITY_ALARM = 10,
    ABILITY_DYN_CHANNEL = 11,
    ABILITY_NET_APP = 13,
    ABILITY_VIDEO_PIC = 14,
    ABILITY_JPEG_CAPTURE = 15,
};

constexpr std::size_t kStep1KBytes = 1024;
constexpr std::size_t kStep8KBytes = 8192;
constexpr std::size_t kStep16KBytes = 16384;
constexpr std::size_t kStep3MBytes = 3145728;

// The failure line goes to the debug output and, at the error level, to the log.
#define VANTIC_ABILITY_FAILURE(getter, debugTag, logTag, userID, error)                        \
    do {                                                                                      \
        ZRT_OutputDebug(debugTag "failure to CCapabilityApp::" getter                         \
                                 ", userID = [%d], error code = [%d]",                        \
                        (userID), (error));                                                   \
        WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__,                                           \
                 logTag "failure to CCapabilityApp::" getter                                  \
                        ", userID = [%d], error code = [%d]",                                 \
                 (userID), (error));                                                          \
    } while (false)

std::string ChannelList(const std::vector<int>& channels)
{
    std::string joined;
    JoinIntList(joined, channels, ',');
    return joined;
}

AbilityReply Fetch(int userID, int abilityType, const std::string& request,
                   std::size_t stepBytes, int attempts)
{
    return FetchWithGrowingBuffer(
        [&](std::size_t sizeBytes) {
            return FetchAbilityDocument(userID, abilityType, request, sizeBytes);
        },
        stepBytes, attempts);
}

// Callers may pass no error pointer; the getters still have one to fill.
int* ErrorTarget(int* pError, int& local)
{
    return pError != nullptr ? pError : &local;
}

} // namespace

std::string CCapabilityApp::CameraParamRequest(const std::vector<int>& channels)
{
    return "<CAMERAPARA><ChannelNumber>" + (channels.empty() ? "0xff" : ChannelList(channels))
           + "</ChannelNumber></CAMERAPARA>";
}

std::string CCapabilityApp::CurrentCompressInfoRequest(int channel, int videoEncodeType,
                                                       int videoResolution)
{
    return "<CurrentCompressInfo><ChannelNumber>" + std::to_string(channel)
           + "</ChannelNumber><VideoEncodeType>" + std::to_string(videoEncodeType)
           + "</VideoEncodeType><VideoResolution>" + std::to_string(videoResolution)
           + "</VideoResolution></CurrentCompressInfo>";
}

std::string CCapabilityApp::AudioVideoCompressInfoRequest(
    const std::vector<int>& audioChannels, const std::vector<int>& voiceTalkChannels,
    const std::vector<int>& videoChannels)
{
    std::string request = "<AudioVideoCompressInfo>";
    if (!audioChannels.empty())
        request += "<AudioChannelNumber>" + ChannelList(audioChannels) + "</AudioChannelNumber>";
    if (!voiceTalkChannels.empty())
        request += "<VoiceTalkChannelNumber>" + ChannelList(voiceTalkChannels)
                   + "</VoiceTalkChannelNumber>";
    if (!videoChannels.empty())
        request += "<VideoChannelNumber>" + ChannelList(videoChannels) + "</VideoChannelNumber>";
    return request + "</AudioVideoCompressInfo>";
}

std::string CCapabilityApp::AlarmAbilityRequest(const std::vector<int>& channels)
{
    return "<AlarmAbility version=\"2.0\"><channelID>"
           + (channels.empty() ? "0xff" : ChannelList(channels)) + "</channelID></AlarmAbility>";
}

std::string CCapabilityApp::DynChannelAbilityRequest(int channel)
{
    return "<DynChannelAbility version=\"2.0\"><channelNO>" + std::to_string(channel)
           + "</channelNO></DynChannelAbility>";
}

std::string CCapabilityApp::JpegCaptureAbilityRequest(int channel,
                                                      const std::string& extraElement)
{
    const std::string extra = extraElement.empty() ? std::string() : "<" + extraElement + "/>";
    return "<JpegCaptureAbility version=\"2.0\"><channelNO>" + std::to_string(channel)
           + "</channelNO>" + extra + "</JpegCaptureAbility>";
}

std::string CCapabilityApp::VideoPicAbilityRequest(int channel, const std::string& extraElement)
{
    const std::string extra = extraElement.empty() ? std::string() : "<" + extraElement + "/>";
    return "<VideoPicAbility version=\"2.0\"><channelNO>" + std::to_string(channel)
           + "</channelNO>" + extra + "</VideoPicAbility>";
}

std::string CCapabilityApp::NetAppAbilityRequest(const std::string& element)
{
    return "<NetAppAbility version=\"2.0\"><" + element + "/></NetAppAbility>";
}

bool CCapabilityApp::GetCameraParam(tagCameraParamCapability& record, std::vector<int> channels,
                                    int* pError, int userID)
{
    int localError = 0;
    int* error = ErrorTarget(pError, localError);
    record = tagCameraParamCapability();
    *error = 0;
    const std::string request = CameraParamRequest(channels);
    for (const std::size_t size : AbilityBufferSizes(kStep16KBytes, 100)) {
        AbilityReply reply = FetchAbilityDocument(userID, ABILITY_CAMERA_PARAM, request, size);
        if (!reply.ok && reply.error != ABILITY_ERROR_BUFFER_TOO_SMALL) {
            // Older devices only answer the plain camera-parameter document.
            reply = Fetch(userID, ABILITY_CAMERA_PARAM_PLAIN, std::string(), kStep16KBytes, 100);
            if (!reply.ok && reply.error == ABILITY_ERROR_BUFFER_TOO_SMALL)
                continue;
            if (!reply.ok) {
                VANTIC_ABILITY_FAILURE("GetCameraParam", "[kd]", "[mrv]", userID, reply.error);
                *error = reply.error;
                return false;
            }
        }
        if (reply.ok) {
            record.Parse(reply.document);
            return true;
        }
    }
    VANTIC_ABILITY_FAILURE("GetCameraParam", "[kd]", "[mrv]", userID,
                           int(ABILITY_ERROR_BUFFER_TOO_SMALL));
    *error = ABILITY_ERROR_BUFFER_TOO_SMALL;
    return false;
}

// The common getter: reset, fetch with growing buffers, parse.
#define VANTIC_ABILITY_GETTER_BODY(getter, debugTag, logTag, Record, type, request, step, count) \
    int localError = 0;                                                                        \
    int* error = ErrorTarget(pError, localError);                                              \
    record = Record();                                                                         \
    *error = 0;                                                                                \
    const AbilityReply reply = Fetch(userID, (type), (request), (step), (count));              \
    if (!reply.ok) {                                                                           \
        VANTIC_ABILITY_FAILURE(getter, debugTag, logTag, userID, reply.error);                 \
        *error = reply.error;                                                                  \
        return false;                                                                          \
    }                                                                                          \
    record.Parse(reply.document);                                                              \
    return true;

bool CCapabilityApp::GetBasicCapability(BasicCapability& record, int* pError, int userID)
{
    VANTIC_ABILITY_GETTER_BODY("GetBasicCapability", "[mrv]", "[mrv]", BasicCapability,
                               ABILITY_BASIC, std::string(), kStep8KBytes, 100)
}

bool CCapabilityApp::GetNetworkSetting(NetworkSettingAbility& record, int* pError, int userID)
{
    VANTIC_ABILITY_GETTER_BODY("GetNetworkSetting", "[mrv]", "[mrv]", NetworkSettingAbility,
                               ABILITY_NETWORK_SETTING, std::string(), kStep8KBytes, 100)
}

bool CCapabilityApp::GetCurrentCompressInfo(CurrentCompressInfoAbility& record, int channel,
                                            int videoEncodeType, int videoResolution,
                                            int* pError, int userID)
{
    VANTIC_ABILITY_GETTER_BODY("GetCurrentCompressInfo", "[mrv]", "[mrv]",
                               CurrentCompressInfoAbility, ABILITY_CURRENT_COMPRESS,
                               CurrentCompressInfoRequest(channel, videoEncodeType,
                                                          videoResolution),
                               kStep3MBytes, 10)
}

bool CCapabilityApp::GetCompressAbility(AudioVideoCompressInfoAbility& record, int* pError,
                                        int userID)
{
    VANTIC_ABILITY_GETTER_BODY("GetCompressAbility", "[mrv]", "[mrv]",
                               AudioVideoCompressInfoAbility, ABILITY_COMPRESS, std::string(),
                               kStep3MBytes, 10)
}

bool CCapabilityApp::GetAudioVideoCompressInfo(AudioVideoCompressInfoAbility& record,
                                               std::vector<int> audioChannels,
                                               std::vector<int> voiceTalkChannels,
                                               std::vector<int> videoChannels, int* pError,
                                               int userID)
{
    int localError = 0;
    int* error = ErrorTarget(pError, localError);
    record = AudioVideoCompressInfoAbility();
    *error = 0;
    const std::string request =
        AudioVideoCompressInfoRequest(audioChannels, voiceTalkChannels, videoChannels);
    const AbilityReply reply =
        Fetch(userID, ABILITY_AUDIO_VIDEO_COMPRESS, request, kStep3MBytes, 10);
    if (reply.ok) {
        record.Parse(reply.document);
        return true;
    }
    if (reply.error != ABILITY_ERROR_BUFFER_TOO_SMALL) {
        // Devices without the per-channel document still answer the plain one.
        if (GetCompressAbility(record, error, userID))
            return true;
        VANTIC_ABILITY_FAILURE("GetAudioVideoCompressInfo", "[mrv]", "[mrv]", userID, *error);
        return false;
    }
    VANTIC_ABILITY_FAILURE("GetAudioVideoCompressInfo", "[mrv]", "[mrv]", userID, reply.error);
    *error = reply.error;
    return false;
}

bool CCapabilityApp::GetRAIDParam(RaidAbility& record, int* pError, int userID)
{
    VANTIC_ABILITY_GETTER_BODY("GetRAIDParam", "[mrv]", "[mrv]", RaidAbility, ABILITY_RAID,
                               std::string(), kStep8KBytes, 100)
}

bool CCapabilityApp::GetAlarmAbility(AlarmAbility& record, std::vector<int> channels,
                                     int* pError, int userID)
{
    VANTIC_ABILITY_GETTER_BODY("GetAlarmAbility", "[kd]", "[kd]", AlarmAbility, ABILITY_ALARM,
                               AlarmAbilityRequest(channels), kStep1KBytes, 1000)
}

bool CCapabilityApp::GetDynChannelAbility(DynChannelAbility& record, int channel, int* pError,
                                          int userID)
{
    VANTIC_ABILITY_GETTER_BODY("GetDynChannelAbility", "[kd]", "[kd]", DynChannelAbility,
                               ABILITY_DYN_CHANNEL, DynChannelAbilityRequest(channel),
                               kStep1KBytes, 1000)
}

bool CCapabilityApp::GetJpegCaptureAbility(JpegCaptureAbility& record, int channel,
                                           const std::string& extraElement, int* pError,
                                           int userID)
{
    int localError = 0;
    int* error = ErrorTarget(pError, localError);
    record = JpegCaptureAbility();
    *error = 0;
    const AbilityReply reply =
        Fetch(userID, ABILITY_JPEG_CAPTURE, JpegCaptureAbilityRequest(channel, extraElement),
              kStep1KBytes, 1000);
    if (reply.ok) {
        record.Parse(reply.document);
        return true;
    }
    if (reply.error == ABILITY_ERROR_BUFFER_TOO_SMALL)
        VANTIC_ABILITY_FAILURE("GetJpegCaptureAbility", "[kd]", "[kd]", userID, reply.error);
    else
        VANTIC_ABILITY_FAILURE("GetJpegCaptureAbility", "[mrv]", "[kd]", userID, reply.error);
    *error = reply.error;
    return false;
}

bool CCapabilityApp::GetVideoPicAbility(VideoPicAbility& record, int channel,
                                        const std::string& extraElement, int* pError,
                                        int userID)
{
    VANTIC_ABILITY_GETTER_BODY("GetVideoPicAbility", "[mrv]", "[mrv]", VideoPicAbility,
                               ABILITY_VIDEO_PIC, VideoPicAbilityRequest(channel, extraElement),
                               kStep1KBytes, 1000)
}

bool CCapabilityApp::GetNetAppAbility(NetAppAbility& record, const std::string& element,
                                      int* pError, int userID)
{
    VANTIC_ABILITY_GETTER_BODY("GetNetAppAbility", "[mrv]", "[mrv]", NetAppAbility,
                               ABILITY_NET_APP, NetAppAbilityRequest(element), kStep16KBytes,
                               100)
}

} // namespace Vantic
