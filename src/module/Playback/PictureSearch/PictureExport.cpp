#include "module/Playback/PictureSearch/PictureExport.h"

#include "module/MediaCore/StorageStream/StorageException.h"
#include "module/MediaCore/StorageStream/StorageStream.h"
#include "module/Public/Utilities/DeviceTime.h"
#include "module/Public/Utilities/ModuleUtil.h"

#include <devlink/Devlink.h>

#include <algorithm>
#include <vector>

namespace Vantic {

std::string CPictureExport::DayText(std::int64_t captureTime)
{
    return TimeToTimeString(captureTime).substr(0, 8);
}

bool CPictureExport::IsPlainName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".."
           && name.find_first_of("/\\") == std::string::npos;
}

bool CPictureExport::ExportOne(int userID, const tagRemotePictureData& picture,
                               const std::string& filePath)
{
    const std::uint32_t sizeBytes = picture.GetFileSize();
    if (!IsPlainName(picture.GetFileName()) || sizeBytes > kMaxPictureBytes)
        return false;
    const std::size_t slash = filePath.find_last_of('/');
    if (slash != std::string::npos)
        CreateDirectories(filePath.substr(0, slash + 1));
    std::vector<char> buffer(std::max<std::uint32_t>(sizeBytes, 1), 0);
    std::uint32_t returnedBytes = 0;
    if (DLK_GetPicture_V30(userID, picture.GetFileName().c_str(), buffer.data(), sizeBytes,
                           &returnedBytes)
        == 0)
        return false;
    const std::uint32_t lengthBytes = std::min(returnedBytes, sizeBytes);
    CStorageStream storage;
    if (!storage.StartStorage(filePath))
        return false;
    try {
        storage.InputData(reinterpret_cast<const std::uint8_t*>(buffer.data()), lengthBytes);
        storage.StopStorage(std::string());
    } catch (const CStorageException&) {
        // Closed as far as it was written.
        storage.StopStorage(std::string());
        return false;
    }
    return true;
}

} // namespace Vantic
