#pragma once

#include "module/Public/Handle.h"

#include <devlink/Devlink.h>

#include <cstdint>
#include <string>

namespace Vantic {

class CChannel;

// Whether a channel's stored picture is taken again.
enum ChannelPictureRefresh
{
    CHANNEL_PICTURE_KEEP = 0,
    CHANNEL_PICTURE_REFRESH = 1,
};

// "ChannelPicture/" of the application folder, with a final "/".
const std::string& GetChannelPictureFolder();
// The folder of a device's pictures: picture folder + LSH + "/".
std::string GetDevicePictureFolder(int deviceLSH);

// The thumbnail of a channel: the stored one while its file exists (unless
// refreshed), "example_pic.png" for zero channels, else a new capture; empty
// when the channel is offline, the capture fails or the channel is gone.
std::string GetChannelPicturePath(const CHandle<CChannel>& hChannel,
                                  ChannelPictureRefresh refresh);
// A JPEG capture on the device into filePath, falling back over the sizes the
// device reports and the one its main-stream resolution gives; the size that
// worked is remembered under cacheKey. errorCode receives the library's error.
bool CapturePicture(std::uint32_t& errorCode, int userId, int channelNo, int cacheKey,
                    const DLK_JPEGPARA& parameters, const std::string& filePath);
// Deletes the device's picture folder with everything in it.
void DeleteDevicePictureDir(int deviceLSH);

} // namespace Vantic
