#include "module/InfoMgr/CapabilitySet/AbilityFetch.h"

#include <algorithm>

namespace Vantic {

AbilityReply FetchAbilityDocument(int userID, int abilityType, const std::string& request,
                                  std::size_t sizeBytes)
{
    // No device library is linked into this build yet: every request fails as a
    // library that was not initialised.
    AbilityReply reply;
    reply.error = ABILITY_ERROR_NOT_INIT;
    return reply;
}

std::vector<std::size_t> AbilityBufferSizes(std::size_t stepBytes, int attempts)
{
    std::vector<std::size_t> sizes;
    if (stepBytes == 0 || attempts <= 0)
        return sizes;
    const std::size_t largest = stepBytes * std::size_t(attempts);
    // Doubling reaches any document that fits the largest buffer in a few round trips.
    for (std::size_t size = stepBytes; size < largest; size *= 2)
        sizes.push_back(size);
    sizes.push_back(largest);
    return sizes;
}

AbilityReply FetchWithGrowingBuffer(
    const std::function<AbilityReply(std::size_t sizeBytes)>& attempt, std::size_t stepBytes,
    int attempts)
{
    AbilityReply reply;
    reply.error = ABILITY_ERROR_BUFFER_TOO_SMALL;
    for (const std::size_t size : AbilityBufferSizes(stepBytes, attempts)) {
        reply = attempt(size);
        if (reply.ok || reply.error != ABILITY_ERROR_BUFFER_TOO_SMALL)
            return reply;
    }
    reply.ok = false;
    reply.error = ABILITY_ERROR_BUFFER_TOO_SMALL;
    return reply;
}

} // namespace Vantic
