#include "module/Playback/PictureSearch/PictureSearch.h"

#include "module/Log/Log.h"
#include "module/MediaCore/MediaFolders.h"
#include "module/Playback/PlaybackFile/PlaybackTime.h"
#include "module/Playback/Private/RemoteFind/RemoteFindRun.h"
#include "module/MediaCore/StorageStream/StorageStream.h"
#include "module/Public/ErrorCode.h"
#include "module/Public/Utilities/ModuleUtil.h"
#include "module/Public/Utilities/TextUtil.h"

#include <devlink/Devlink.h>
#include <zrt/ZRT_File.h>
#include <zrt/ZRT_Time.h>

#include <algorithm>
#include <chrono>

namespace Vantic {

CPictureSearch::~CPictureSearch()
{
    ZRT_Guard guard(m_lock);
    ClearLocked();
}

void CPictureSearch::SetTarget(int32_t loginId, int32_t channel)
{
    ZRT_Guard guard(m_lock);
    ClearLocked();
    m_loginId = loginId;
    m_channel = channel;
    m_strCacheFolder = GetExeDir() + "PictureCache/" + std::to_string(loginId) + "_"
                       + std::to_string(channel) + "/";
}

void CPictureSearch::SetFindLimits(const FindLimits& limits)
{
    ZRT_Guard guard(m_lock);
    m_limits = limits;
}

bool CPictureSearch::IsReady() const
{
    return m_loginId.load() != -1 && m_channel.load() != -1;
}

void CPictureSearch::Cancel()
{
    m_bCancel = true;
}

bool CPictureSearch::Search(std::vector<tagRemotePictureData>& result, int64_t startTime,
                            int64_t stopTime, uint8_t pictureType, const std::string& cardNumber)
{
    ZRT_Guard guard(m_lock);
    m_bCancel = false;
    ClearLocked();
    result.clear();
    if (!IsReady() || startTime < 0 || stopTime < startTime) {
        SetError(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_MODULE, PICTURE_ERROR_ARGUMENT);
        return false;
    }
    CreateDirectories(m_strCacheFolder);

    DLK_PICTURE_COND condition{};
    condition.size = sizeof condition;
    condition.channel = m_channel;
    condition.pictureType = pictureType;
    condition.useCardNo = cardNumber.empty() ? 0 : 1;
    CopyTextToField(condition.cardNumber, cardNumber);
    condition.startTime = ToDlkTime(startTime);
    condition.stopTime = ToDlkTime(stopTime);

    std::vector<tagRemotePictureData> found;
    const bool ok = FindPictures(found, &condition);
    // What came before a failure is kept and shown all the same.
    m_pictures.insert(m_pictures.end(), found.begin(), found.end());
    m_localNames.assign(m_pictures.size(), std::string());
    m_pictureCount = static_cast<int>(m_pictures.size());
    result = m_pictures;
    return ok;
}

bool CPictureSearch::FindPictures(std::vector<tagRemotePictureData>& found,
                                  const void* pCondition)
{
    const auto* pPictureCondition = static_cast<const DLK_PICTURE_COND*>(pCondition);
    const int32_t find = DLK_FindPicture(m_loginId, pPictureCondition);
    if (find == -1) {
        SetError(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_DEVLINK,
                 static_cast<int>(DLK_GetLastError()));
        return false;
    }
    bool ok = true;
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(m_limits.timeoutMs);
    for (;;) {
        if (m_bCancel) {
            SetError(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_MODULE, PICTURE_ERROR_CANCELLED);
            ok = false;
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline || found.size() >= m_limits.maxEntries) {
            const bool late = found.size() < m_limits.maxEntries;
            SetError(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_MODULE,
                     late ? PICTURE_ERROR_TIMEOUT : PICTURE_ERROR_TOO_MANY);
            VANTIC_LOG(LOG_LEVEL_ERR, "[kd]CPictureSearch::FindPictures, channel %d: the device %s",
                       static_cast<int>(m_channel.load()),
                       late ? "did not finish the search in time" : "sent too many pictures");
            ok = false;
            break;
        }
        DLK_PICTURE_FINDDATA entry{};
        const int status = DLK_FindNextPicture(find, &entry);
        if (status == DLK_FILE_SUCCESS) {
            found.emplace_back(FieldText(entry.fileName), FromDlkTime(entry.time),
                               entry.fileSize, FieldText(entry.cardNumber));
        } else if (status == DLK_ISFINDING) {
            ZRT_Sleep(kFindPollMs);
        } else {
            if (status == DLK_FILE_EXCEPTION) {
                SetError(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_DEVLINK,
                         static_cast<int>(DLK_GetLastError()));
                ok = false;
            }
            break;
        }
    }
    DLK_CloseFindPicture(find);
    return ok;
}

bool CPictureSearch::DownloadPicture(std::string& localPath, int index, int32_t loginId)
{
    ZRT_Guard guard(m_lock);
    if (!IsReady() || index < 0 || static_cast<size_t>(index) >= m_pictures.size()) {
        SetError(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_MODULE, PICTURE_ERROR_ARGUMENT);
        return false;
    }
    const auto slot = static_cast<size_t>(index);
    if (!m_localNames[slot].empty()) {
        localPath = m_localNames[slot];
        return true;
    }
    const tagRemotePictureData& picture = m_pictures[slot];
    // The size is the device's word; a buffer is not made of any number it sends.
    if (picture.GetFileSize() > kMaxPictureBytes) {
        SetError(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_MODULE, PICTURE_ERROR_DOWNLOAD);
        return false;
    }
    // The device's name becomes a file name here: no folder steps out of the cache.
    std::string safeName = SafeName(picture.GetFileName());
    if (safeName.empty())
        safeName = std::to_string(index);
    const std::string path = m_strCacheFolder + safeName + ".jpg";

    std::vector<char> buffer(std::max<uint32_t>(picture.GetFileSize(), 1));
    uint32_t returnedBytes = 0;
    const int32_t login = loginId >= 0 ? loginId : m_loginId.load();
    if (DLK_GetPicture_V30(login, picture.GetFileName().c_str(), buffer.data(),
                           picture.GetFileSize(), &returnedBytes)
        == 0) {
        SetError(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_DEVLINK,
                 static_cast<int>(DLK_GetLastError()));
        return false;
    }
    // What the device delivered, never more than the buffer holds.
    const uint32_t lengthBytes = std::min(returnedBytes, picture.GetFileSize());

    CStorageStream storage;
    if (!storage.StartStorage(path)) {
        CopyError(storage);
        return false;
    }
    try {
        storage.InputData(reinterpret_cast<const uint8_t*>(buffer.data()), lengthBytes);
        storage.StopStorage(std::string());
    } catch (const CStorageException&) {
        // A half-written picture is no picture: it goes, and the next call tries again.
        storage.StopStorage(std::string());
        ZRT_DeleteFile(path.c_str());
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CPictureSearch::DownloadPicture]failed to write %s",
                   path.c_str());
        SetError(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_MODULE, PICTURE_ERROR_DOWNLOAD);
        return false;
    }
    m_localNames[slot] = path;
    localPath = path;
    return true;
}

void CPictureSearch::Clear()
{
    ZRT_Guard guard(m_lock);
    ClearLocked();
}

void CPictureSearch::ClearLocked()
{
    m_pictures.clear();
    m_localNames.clear();
    m_pictureCount = 0;
    if (!m_strCacheFolder.empty() && ZRT_FileExists(m_strCacheFolder.c_str()))
        DeleteDirectory(m_strCacheFolder.substr(0, m_strCacheFolder.size() - 1));
}

std::vector<tagRemotePictureData> CPictureSearch::GetPictureList()
{
    ZRT_Guard guard(m_lock);
    return m_pictures;
}


std::string CPictureSearch::GetCacheFolder()
{
    ZRT_Guard guard(m_lock);
    return m_strCacheFolder;
}

} // namespace Vantic
