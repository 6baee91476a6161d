#pragma once

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "module/InfoMgr/CapabilitySet/RemoteCfgCommands.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// The camera order of a zero channel: 32 positions paged by its display mode.
class CZeroOrderEdit
{
public:
    static constexpr int kPositions = 32;
    static constexpr std::size_t kBytes = Vantic::ZeroSequenceRecord::kBytes;
    static constexpr std::size_t kMode = Vantic::ZeroSequenceRecord::kMode;
    static constexpr std::size_t kOrder = Vantic::ZeroSequenceRecord::kOrder;
    using Record = Vantic::ConfigBlock<kBytes>;
    struct Item {
        QString text;
        int value = 0; // channel number; 0 none
    };
    struct Geometry {
        int columns = 0;
        int perPage = 0;
        int lastPage = -1;
    };

    // "X", the analog cameras (only the enabled ones when ipV40 is given), the IP cameras.
    static std::vector<Item> Items(int analogCount, const std::uint8_t* ipV40);
    // Columns and paging of a display mode; lastPage -1 for an unknown mode.
    static Geometry GeometryOf(int mode);
    // Writes the chosen channel per position; a position still showing what it showed
    // when read keeps its byte, so a channel the list does not offer is not lost.
    static void Store(Record& record, const std::array<int, kPositions>& chosen,
                      const std::array<bool, kPositions>& touched);
};
