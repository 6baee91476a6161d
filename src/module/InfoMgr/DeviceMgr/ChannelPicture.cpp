#include "module/InfoMgr/DeviceMgr/ChannelPicture.h"

#include "module/InfoMgr/DeviceMgr/Channel.h"
#include "module/InfoMgr/DeviceMgr/ChannelPictureSizeCache.h"
#include "module/Log/Log.h"
#include "module/Public/HandleException.h"
#include "module/Public/Utilities/ModuleUtil.h"

#include <zrt/ZRT_File.h>
#include <zrt/ZRT_Mutex.h>

#include <unistd.h>

#include <cstring>
#include <vector>

namespace Vantic {

namespace {

constexpr std::uint32_t kAbilityReplyBytes = 160232;
constexpr size_t kAbilityEntryBytes = 13352;
constexpr size_t kCompressionBytes = 116;

std::uint32_t ReadU32(const std::vector<char>& buffer, size_t offset)
{
    std::uint32_t value = 0;
    if (offset + sizeof(value) <= buffer.size())
        std::memcpy(&value, buffer.data() + offset, sizeof(value));
    return value;
}

// The first size code of the first capture entry of type 1; false when the
// device does not answer or lists no size.
bool QueryCaptureAbility(int userId, int channelNo, std::uint16_t& pictureSize)
{
    std::vector<char> reply(kAbilityReplyBytes, 0);
    const std::int32_t input = channelNo;
    if (!DLK_GetDeviceAbility(userId, DLK_ABILITY_CAPTURE, reinterpret_cast<const char*>(&input),
                              sizeof(input), reply.data(), kAbilityReplyBytes))
        return false;
    const std::uint32_t entryCount = ReadU32(reply, 4);
    for (std::uint32_t i = 0; i < entryCount; ++i) {
        const size_t entry = 8 + static_cast<size_t>(i) * kAbilityEntryBytes;
        if (entry + kAbilityEntryBytes > reply.size())
            break;
        if (ReadU32(reply, entry) != 1)
            continue;
        if (ReadU32(reply, entry + 36) == 0)
            return false;
        pictureSize = static_cast<std::uint16_t>(ReadU32(reply, entry + 40));
        return true;
    }
    return false;
}

// The JPEG size of a main-stream resolution code; false when it has none.
bool PictureSizeOfResolution(int resolution, std::uint16_t& pictureSize)
{
    static const int s_table[][2] = {
        {1, 0},   {2, 1},   {16, 6},  {17, 3},  {18, 4},  {19, 5},  {20, 7},
        {21, 8},  {27, 9},  {28, 10}, {29, 11}, {30, 12}, {31, 13}, {32, 14},
        {33, 15}, {34, 16}, {35, 17}, {36, 18}, {37, 19},
    };
    for (const auto& row : s_table) {
        if (row[0] == resolution) {
            pictureSize = static_cast<std::uint16_t>(row[1]);
            return true;
        }
    }
    return false;
}

bool CaptureWithSize(int userId, int channelNo, std::uint16_t pictureSize,
                     std::uint16_t quality, const std::string& filePath)
{
    DLK_JPEGPARA parameters = {};
    parameters.pictureSize = pictureSize;
    parameters.pictureQuality = quality;
    return DLK_CaptureJPEGPicture(userId, channelNo, &parameters, filePath.c_str()) != 0;
}

bool FileExists(const std::string& path)
{
    return !path.empty() && ::access(path.c_str(), F_OK) == 0;
}

} // namespace

const std::string& GetChannelPictureFolder()
{
    static ZRT_Mutex s_lock;
    static std::string s_folder;
    ZRT_Guard guard(s_lock);
    if (s_folder.empty() && !GetExeDir().empty())
        s_folder = GetExeDir() + "ChannelPicture/";
    return s_folder;
}

std::string GetDevicePictureFolder(int deviceLSH)
{
    return GetChannelPictureFolder() + std::to_string(deviceLSH) + "/";
}

bool CapturePicture(std::uint32_t& errorCode, int userId, int channelNo, int cacheKey,
                    const DLK_JPEGPARA& parameters, const std::string& filePath)
{
    errorCode = 0;
    if (filePath.empty() || filePath.size() > kMaxPathLength)
        return false;
    const std::uint16_t quality = parameters.pictureQuality;
    if (CaptureWithSize(userId, channelNo, parameters.pictureSize, quality, filePath))
        return true;
    errorCode = DLK_GetLastError();
    CChannelPictureSizeCache* pCache = CSingleton<CChannelPictureSizeCache>::GetInstance();

    std::uint16_t lastTried = parameters.pictureSize;
    std::uint16_t cached = 0;
    if (pCache->Find(cacheKey, cached)) {
        if (CaptureWithSize(userId, channelNo, cached, quality, filePath))
            return true;
        errorCode = DLK_GetLastError();
        lastTried = cached;
        std::uint16_t reported = 0;
        if (QueryCaptureAbility(userId, channelNo, reported)) {
            if (reported == cached)
                return false;
            pCache->Set(cacheKey, reported);
            if (CaptureWithSize(userId, channelNo, reported, quality, filePath))
                return true;
            errorCode = DLK_GetLastError();
            return false;
        }
        pCache->Remove(cacheKey);
    } else {
        std::uint16_t reported = 0;
        if (QueryCaptureAbility(userId, channelNo, reported)) {
            pCache->Set(cacheKey, reported);
            if (CaptureWithSize(userId, channelNo, reported, quality, filePath))
                return true;
            errorCode = DLK_GetLastError();
            lastTried = reported;
        }
    }

    // Last resort: the size of the main stream's resolution.
    std::vector<char> compression(kCompressionBytes, 0);
    std::uint32_t returned = 0;
    if (!DLK_GetDVRConfig(userId, DLK_GET_COMPRESSCFG, channelNo, compression.data(),
                          kCompressionBytes, &returned))
        return false;
    const int resolution = static_cast<unsigned char>(compression[5]);
    std::uint16_t pictureSize = 0;
    if (!PictureSizeOfResolution(resolution, pictureSize)) {
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][GetPicturePath]抓图失败，原因不支持设备分辨率：%d，"
                   "文件名：'%s'", resolution, filePath.c_str());
        return false;
    }
    if (pictureSize == lastTried)
        return false;
    if (CaptureWithSize(userId, channelNo, pictureSize, quality, filePath))
        return true;
    errorCode = DLK_GetLastError();
    VANTIC_LOG(LOG_LEVEL_ERR, "[kd][GetPicturePath]抓图失败，错误码：%d，原因：'%s'，文件名：'%s'",
               static_cast<int>(errorCode), DLK_GetErrorMsg(), filePath.c_str());
    return false;
}

std::string GetChannelPicturePath(const CHandle<CChannel>& hChannel,
                                  ChannelPictureRefresh refresh)
{
    // Pinned for the capture: its record stays valid even if it is deleted meanwhile.
    const std::shared_ptr<CChannel> pChannel = hChannel.Lock();
    if (pChannel == nullptr)
        return std::string();
    const tagChannelData* pData = pChannel->GetChannelInfo();
    const std::string stored = pData->PicturePath;
    if (refresh == CHANNEL_PICTURE_KEEP && FileExists(stored))
        return stored;
    if (pData->ChannelType == CHANNEL_TYPE_ZERO) {
        const std::string path = GetChannelPictureFolder() + "example_pic.png";
        pChannel->SetPicturePath(path);
        return path;
    }
    if (pChannel->IsOnline()) {
        const std::string deviceFolder = GetDevicePictureFolder(pData->DeviceLSH);
        ZRT_MakeDir(GetChannelPictureFolder().c_str());
        ZRT_MakeDir(deviceFolder.c_str());
        const std::string path = deviceFolder + std::to_string(pData->DeviceLSH) + "_"
                                 + std::to_string(pData->ChannelNo) + "_"
                                 + std::to_string(pData->LSH) + ".jpg";
        DLK_JPEGPARA parameters = {};
        std::uint32_t errorCode = 0;
        if (CapturePicture(errorCode, pChannel->GetUserID(), pData->ChannelNo, pData->LSH,
                           parameters, path)) {
            pChannel->SetPicturePath(path);
            return path;
        }
    }
    pChannel->SetPicturePath(std::string());
    return std::string();
}

void DeleteDevicePictureDir(int deviceLSH)
{
    if (deviceLSH < 0 || GetChannelPictureFolder().empty())
        return;
    DeleteDirectory(GetDevicePictureFolder(deviceLSH));
}

} // namespace Vantic
