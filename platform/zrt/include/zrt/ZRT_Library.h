// Dynamic loading.
#pragma once

#include "zrt/ZRT_Types.h"

ZRT_HANDLE ZRT_LoadLibrary(const char* path);
void* ZRT_GetProcAddress(ZRT_HANDLE library, const char* name);
int ZRT_FreeLibrary(ZRT_HANDLE library);
// The loader's last error text, empty when none.
const char* ZRT_GetLibraryError();
