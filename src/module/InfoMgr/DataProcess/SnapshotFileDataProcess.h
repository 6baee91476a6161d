/*
 * Declares the record of a captured picture and the static methods that store and search such
 * records, with times as 64-bit values.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vantic {

struct tagSnapshotFileData
{
    int LSH = -1;
    int ChannelLSH = -1;
    int StreamLSH = -1;
    std::int64_t CreateTime = 0;
    // Both buffers hold 256 bytes and the terminating zero.
    char FileName[257] = {};
    char FilePath[257] = {};
    int FileSize = 0;
};

// TInfo_SnapshotFile: the pictures the client captured.
class CSnapshotFileDataProcess
{
public:
    // False covers both a missing row and a failed query; data then holds the defaults, with LSH
    // -1.
    static bool SelectByLSH(tagSnapshotFileData& data, int lsh);
    static void SelectByStream(std::vector<tagSnapshotFileData>& result, std::int64_t begin,
                               std::int64_t end, int streamLSH);
    static void SelectByStreams(std::vector<tagSnapshotFileData>& result, std::int64_t begin,
                                std::int64_t end, const std::vector<int>& streams);
    static bool Insert(tagSnapshotFileData& data);
    static bool Update(const tagSnapshotFileData& data);
    static bool DeleteByLSH(int lsh);
    static bool DeleteAll();
};

} // namespace Vantic
