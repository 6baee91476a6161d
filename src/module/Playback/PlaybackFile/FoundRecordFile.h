#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

struct DLK_FINDDATA_V30;

namespace Vantic {

// A record file as a device's file search describes it, in the client's own terms: the
// name, the size and the local start and stop times (seconds since the epoch, -1 for a
// time the record cannot hold).
struct tagFoundRecordFile
{
    std::string name;
    std::uint32_t sizeBytes = 0;
    std::int64_t startTime = -1;
    std::int64_t stopTime = -1;
};

// The search record read: the name is the record's 100 bytes at most, up to the first zero.
tagFoundRecordFile FoundRecordFileOf(const DLK_FINDDATA_V30& record);
std::string FoundRecordFileName(const DLK_FINDDATA_V30& record);
// The same from the record's bytes as a search kept them; nothing unless they are exactly
// one record.
std::optional<tagFoundRecordFile> FoundRecordFileOfBytes(const std::uint8_t* record,
                                                         std::size_t sizeBytes);

} // namespace Vantic
