#pragma once

#include "module/Playback/Private/RemoteFind/FindLimits.h"
#include "module/Public/BaseErrorCode.h"

#include <zrt/ZRT_Mutex.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Vantic {

// One picture a device stored, as its picture search named it.
class tagRemotePictureData
{
public:
    tagRemotePictureData() = default;
    tagRemotePictureData(std::string fileName, int64_t captureTime, uint32_t fileSizeBytes,
                         std::string cardNumber)
        : m_strFileName(std::move(fileName))
        , m_i64CaptureTime(captureTime)
        , m_u32FileSize(fileSizeBytes)
        , m_strCardNumber(std::move(cardNumber))
    {
    }

    const std::string& GetFileName() const { return m_strFileName; }
    int64_t GetCaptureTime() const { return m_i64CaptureTime; }
    uint32_t GetFileSize() const { return m_u32FileSize; }
    const std::string& GetCardNumber() const { return m_strCardNumber; }

private:
    std::string m_strFileName;     // on the device
    int64_t m_i64CaptureTime = -1; // seconds since 1970
    uint32_t m_u32FileSize = 0;    // bytes, as the search announced them
    std::string m_strCardNumber;
};

// The pictures one channel of a logged-in device stored over a time range, and their
// download, once each, into a cache folder of the application folder that lives until the
// next search, the next target or the object's end. One lock guards the object: a download
// waits for a running search; Cancel, IsReady and GetPictureCount take no lock.
class CPictureSearch : public CBaseErrorCode
{
public:
    enum Error
    {
        PICTURE_ERROR_ARGUMENT = 0,
        PICTURE_ERROR_DOWNLOAD = 15,  // "Download failure."
        PICTURE_ERROR_OPEN_FILE = 17, // "Open file failed."
        PICTURE_ERROR_CANCELLED = 22, // "The user to cancel the operation."
        PICTURE_ERROR_TIMEOUT = FIND_ERROR_TIMEOUT,
        PICTURE_ERROR_TOO_MANY = FIND_ERROR_TOO_MANY,
    };
    // A search may give any picture type; 0xFF asks for every type.
    static constexpr uint8_t kAnyPictureType = 0xFF;
    // No picture a device stores comes near this; a larger announced size is not believed.
    static constexpr uint32_t kMaxPictureBytes = 32u * 1024 * 1024;

    CPictureSearch() = default;
    ~CPictureSearch();
    CPictureSearch(const CPictureSearch&) = delete;
    CPictureSearch& operator=(const CPictureSearch&) = delete;

    // Clears what the last target found, then searches and caches for this one.
    void SetTarget(int32_t loginId, int32_t channel);
    bool IsReady() const;
    // Ends a running search at its next step (from another thread).
    void Cancel();
    // Replaces the found pictures with those of [startTime, stopTime] (local seconds), of one
    // picture type and, when not empty, one card number. False with the error set on a
    // refusal, a failure or a cancel; result then holds what was found before it.
    bool Search(std::vector<tagRemotePictureData>& result, int64_t startTime, int64_t stopTime,
                uint8_t pictureType, const std::string& cardNumber);
    // The local ".jpg" of a found picture, fetched from the device on the first call, under
    // loginId when given (the device logged in again since the search), else the search's.
    bool DownloadPicture(std::string& localPath, int index, int32_t loginId = -1);
    // Forgets the found pictures and deletes the cache folder with what it holds.
    void Clear();
    // A search ends with PICTURE_ERROR_TIMEOUT or PICTURE_ERROR_TOO_MANY at these limits,
    // keeping what it found up to there.
    void SetFindLimits(const FindLimits& limits);

    // A copy of the found pictures, taken under the lock.
    std::vector<tagRemotePictureData> GetPictureList();
    // Read without the lock: a running search does not hold it up.
    int GetPictureCount() const { return m_pictureCount.load(); }
    // The cache folder of the current target, with a final "/"; empty while none is set.
    std::string GetCacheFolder();

private:
    bool FindPictures(std::vector<tagRemotePictureData>& found, const void* pCondition);
    void ClearLocked();

    std::atomic<int32_t> m_loginId{-1};
    std::atomic<int32_t> m_channel{-1};
    std::atomic<bool> m_bCancel{false};
    FindLimits m_limits; // guarded by m_lock
    std::vector<tagRemotePictureData> m_pictures; // in the order the device gave them
    std::vector<std::string> m_localNames;        // parallel; empty = not fetched yet
    std::atomic<int> m_pictureCount{0};           // m_pictures.size(), set under the lock
    std::string m_strCacheFolder;
    ZRT_Mutex m_lock;
};

} // namespace Vantic
