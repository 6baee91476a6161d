#include "module/InfoMgr/CapabilitySet/AudioVideoCompressAbility.h"

#include <cstring>

namespace Vantic {

AudioVideoCompressAbility::AudioVideoCompressAbility()
{
    mainEncodeTypes.fill(-1);
    subEncodeTypes.fill(-1);
    mainResolutionIndexes.fill(-1);
    subResolutionIndexes.fill(-1);
    mainFrameRates.fill(-1);
    subFrameRates.fill(-1);
}

std::string AudioVideoCompressAbility::NameText(const std::array<char, kNameBytes>& name)
{
    return std::string(name.data(), strnlen(name.data(), name.size()));
}

} // namespace Vantic
