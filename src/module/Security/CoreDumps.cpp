#include "module/Security/CoreDumps.h"

#include <cstdlib>
#include <cstring>

#include <sys/prctl.h>
#include <sys/resource.h>

namespace Vantic {

bool RestrictCoreDumps()
{
    const char* pWanted = std::getenv("VANTIC_CORE_DUMPS");
    if (pWanted != nullptr && std::strcmp(pWanted, "1") == 0)
        return false;
    // Both: a core handler run by the kernel (a pipe in core_pattern) ignores the size limit.
    const rlimit none{0, 0};
    const bool limited = ::setrlimit(RLIMIT_CORE, &none) == 0;
    const bool undumpable = ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) == 0;
    return limited && undumpable;
}

} // namespace Vantic
