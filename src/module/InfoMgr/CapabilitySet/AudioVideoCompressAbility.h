#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Vantic {

// A channel's main and sub stream compression choices in fixed-size tables; -1
// ends a list. Resolution slot n holds the n-th resolution entry of the document.
struct AudioVideoCompressAbility
{
    static constexpr int kSlotCount = 30;
    static constexpr int kNameBytes = 32;
    using CodeTable = std::array<std::int32_t, kSlotCount>;
    using NameTable = std::array<std::array<char, kNameBytes>, kSlotCount>;

    std::int32_t channelNumber = 0;
    CodeTable mainEncodeTypes;
    CodeTable subEncodeTypes;
    CodeTable mainResolutionIndexes;
    CodeTable subResolutionIndexes;
    NameTable mainResolutionNames{}; // not zero-terminated when 32 bytes long
    NameTable subResolutionNames{};
    std::array<std::int32_t, 2> mainBitrate{}; // minimum, maximum
    std::array<std::int32_t, 2> subBitrate{};
    CodeTable mainFrameRates;
    CodeTable subFrameRates;

    AudioVideoCompressAbility();

    // A name slot as text, read as fixed width.
    static std::string NameText(const std::array<char, kNameBytes>& name);
};

} // namespace Vantic
