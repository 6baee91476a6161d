#pragma once

#include "module/Playback/PictureSearch/PictureSearch.h"

#include <cstdint>
#include <string>

namespace Vantic {

// Copies one picture a device holds into a file of the client computer. Blocks on the
// device; run it on a worker thread.
class CPictureExport
{
public:
    // A picture the device says is larger is not downloaded; it counts as failed.
    static constexpr std::uint32_t kMaxPictureBytes = CPictureSearch::kMaxPictureBytes;

    // The capture day as eight digits (local year, month, day); zeros for no time.
    static std::string DayText(std::int64_t captureTime);
    // A device file name that can stand as a file name here: not empty, not "." or "..",
    // and without a path separator.
    static bool IsPlainName(const std::string& name);
    // Downloads the picture and writes what the device returned, never more than its size,
    // to filePath (its folders are made). False when refused, too large or not written.
    static bool ExportOne(int userID, const tagRemotePictureData& picture, const std::string& filePath);
};

} // namespace Vantic
