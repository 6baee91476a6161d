#include "module/Public/Utilities/ProcessHeap.h"

#include <malloc.h>

namespace Vantic {

void ConfigureProcessHeap()
{
    // A fixed threshold also ends the moving trim threshold: freed tops are given back.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kHeapMappedBlockBytes));
}

void ReleaseFreeHeap()
{
    malloc_trim(0);
}

} // namespace Vantic
