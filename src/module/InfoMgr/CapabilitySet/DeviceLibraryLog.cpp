#include "module/InfoMgr/CapabilitySet/DeviceLibraryLog.h"

#include <devlink/Devlink.h>

namespace Vantic {

void CDeviceLibraryLog::Set(int level, const std::string& folder)
{
    DLK_SetLogToFile(level, folder.c_str(), 1);
}

} // namespace Vantic
