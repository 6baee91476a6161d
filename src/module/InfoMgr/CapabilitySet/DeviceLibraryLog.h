#pragma once

#include <string>

namespace Vantic {

// The device library's own log file, switched from the client's debug settings.
class CDeviceLibraryLog
{
public:
    // level 0 switches it off; old files in the folder are deleted by the library.
    static void Set(int level, const std::string& folder);
};

} // namespace Vantic
