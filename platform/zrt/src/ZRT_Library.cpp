/*
 * Forwards to the dl functions after refusing null arguments.
 */
#include "zrt/ZRT_Library.h"

#include <dlfcn.h>

ZRT_HANDLE ZRT_LoadLibrary(const char* path)
{
    if (path == nullptr)
        return nullptr;
    // RTLD_NOW resolves functions at load, so a missing symbol fails here and not at a later call.
    return dlopen(path, RTLD_NOW | RTLD_LOCAL);
}

void* ZRT_GetProcAddress(ZRT_HANDLE library, const char* name)
{
    if (library == nullptr || name == nullptr)
        return nullptr;
    return dlsym(library, name);
}

int ZRT_FreeLibrary(ZRT_HANDLE library)
{
    if (library == nullptr)
        return -1;
    return dlclose(library) == 0 ? 0 : -1;
}

const char* ZRT_GetLibraryError()
{
    // dlerror clears the text it returns, so a second call yields an empty string.
    const char* pText = dlerror();
    return pText != nullptr ? pText : "";
}
