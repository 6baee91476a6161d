// One find run of the device library, shared by the record-file, label and smart searches:
// open, read entries to the end (waiting while the device is still looking), close.
#pragma once

#include "module/Playback/Private/RemoteFind/FindLimits.h"
#include "module/Public/BaseErrorCode.h"
#include "module/Public/Utilities/TextUtil.h"

#include <devlink/Devlink.h>
#include <zrt/ZRT_Time.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

namespace Vantic {

constexpr unsigned int kFindPollMs = 10;

// False when the search could not be opened or failed on the way; the entries read so far
// have been handled either way. The device library's error goes to errors.
template <typename Entry, typename Open, typename Next, typename Close, typename Handle>
bool RunFind(CBaseErrorCode& errors, Open open, Next next, Close close, Handle handle)
{
    const int32_t find = open();
    if (find < 0) {
        errors.SetError(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_DEVLINK,
                        static_cast<int>(DLK_GetLastError()));
        return false;
    }
    bool ok = true;
    for (;;) {
        Entry entry{};
        const int status = next(find, &entry);
        if (status == DLK_FILE_SUCCESS) {
            handle(entry);
        } else if (status == DLK_ISFINDING) {
            ZRT_Sleep(kFindPollMs);
        } else {
            if (status == DLK_FILE_EXCEPTION) {
                errors.SetError(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_DEVLINK,
                                static_cast<int>(DLK_GetLastError()));
                ok = false;
            }
            break;
        }
    }
    close(find);
    return ok;
}

} // namespace Vantic
