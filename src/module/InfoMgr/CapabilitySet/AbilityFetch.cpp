#include "module/InfoMgr/CapabilitySet/AbilityFetch.h"

#include <devlink/Devlink.h>

#include <cstring>
#include <limits>

namespace Vantic {

AbilityReply FetchAbilityDocument(int userID, int abilityType, const std::string& request,
                                  std::size_t sizeBytes)
{
    AbilityReply reply;
    if (sizeBytes == 0 || sizeBytes > std::numeric_limits<std::uint32_t>::max()
        || request.size() > std::numeric_limits<std::uint32_t>::max()) {
        reply.error = int(DLK_ERR_PARAMETER);
        return reply;
    }
    std::vector<char> buffer(sizeBytes, 0);
    const int done = DLK_GetDeviceAbility(
        userID, std::uint32_t(abilityType), request.empty() ? nullptr : request.data(),
        std::uint32_t(request.size()), buffer.data(), std::uint32_t(sizeBytes));
    if (done == 0) {
        reply.error = int(DLK_GetLastError());
        return reply;
    }
    // A document that fills the buffer exactly has no terminating zero.
    reply.ok = true;
    reply.document.assign(buffer.data(), strnlen(buffer.data(), sizeBytes));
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
