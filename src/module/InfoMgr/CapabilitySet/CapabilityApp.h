#pragma once

#include "module/InfoMgr/CapabilitySet/AlarmAbility.h"
#include "module/InfoMgr/CapabilitySet/BasicCapability.h"
#include "module/InfoMgr/CapabilitySet/CameraParamCapability.h"
#include "module/InfoMgr/CapabilitySet/CompressCapability.h"
#include "module/InfoMgr/CapabilitySet/CurrentCompressInfoAbility.h"
#include "module/InfoMgr/CapabilitySet/DynChannelAbility.h"
#include "module/InfoMgr/CapabilitySet/JpegCaptureAbility.h"
#include "module/InfoMgr/CapabilitySet/NetAppAbility.h"
#include "module/InfoMgr/CapabilitySet/NetworkSettingAbility.h"
#include "module/InfoMgr/CapabilitySet/RaidAbility.h"
#include "module/InfoMgr/CapabilitySet/VideoPicAbility.h"

#include <string>
#include <vector>

namespace Vantic {

// Fetches a logged-in device's ability documents and parses them into records.
// Every getter first empties the record and sets *pError to 0; it returns true
// when a document arrived (whatever it held), else false with the device
// library's error in *pError (43 when even the largest buffer was too small).
class CCapabilityApp
{
public:
    static bool GetCameraParam(tagCameraParamCapability& record, std::vector<int> channels,
                               int* pError, int userID);
    static bool GetBasicCapability(BasicCapability& record, int* pError, int userID);
    static bool GetNetworkSetting(NetworkSettingAbility& record, int* pError, int userID);
    static bool GetCurrentCompressInfo(CurrentCompressInfoAbility& record, int channel,
                                       int videoEncodeType, int videoResolution, int* pError,
                                       int userID);
    static bool GetCompressAbility(AudioVideoCompressInfoAbility& record, int* pError,
                                   int userID);
    static bool GetAudioVideoCompressInfo(AudioVideoCompressInfoAbility& record,
                                          std::vector<int> audioChannels,
                                          std::vector<int> voiceTalkChannels,
                                          std::vector<int> videoChannels, int* pError,
                                          int userID);
    static bool GetRAIDParam(RaidAbility& record, int* pError, int userID);
    static bool GetAlarmAbility(AlarmAbility& record, std::vector<int> channels, int* pError,
                                int userID);
    static bool GetDynChannelAbility(DynChannelAbility& record, int channel, int* pError,
                                     int userID);
    static bool GetJpegCaptureAbility(JpegCaptureAbility& record, int channel,
                                      const std::string& extraElement, int* pError, int userID);
    static bool GetVideoPicAbility(VideoPicAbility& record, int channel,
                                   const std::string& extraElement, int* pError, int userID);
    static bool GetNetAppAbility(NetAppAbility& record, const std::string& element, int* pError,
                                 int userID);

    // Request documents, as sent to the device.
    static std::string CameraParamRequest(const std::vector<int>& channels);
    static std::string CurrentCompressInfoRequest(int channel, int videoEncodeType,
                                                  int videoResolution);
    static std::string AudioVideoCompressInfoRequest(const std::vector<int>& audioChannels,
                                                     const std::vector<int>& voiceTalkChannels,
                                                     const std::vector<int>& videoChannels);
    static std::string AlarmAbilityRequest(const std::vector<int>& channels);
    static std::string DynChannelAbilityRequest(int channel);
    static std::string JpegCaptureAbilityRequest(int channel, const std::string& extraElement);
    static std::string VideoPicAbilityRequest(int channel, const std::string& extraElement);
    static std::string NetAppAbilityRequest(const std::string& element);
};

} // namespace Vantic
