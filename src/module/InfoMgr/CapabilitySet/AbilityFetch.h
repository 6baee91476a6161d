#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace Vantic {

// Device-library error numbers the ability getters act on.
enum AbilityError
{
    ABILITY_ERROR_NOT_SUPPORTED = 23,
    ABILITY_ERROR_BUFFER_TOO_SMALL = 43,
};

// One answer of the device to an ability request.
struct AbilityReply
{
    bool ok = false;
    int error = 0;        // the device library's error number when not ok
    std::string document; // the receive buffer up to its first zero byte
};

// Asks a logged-in device (the library's login handle) for one ability document,
// with an optional request document, into a zeroed buffer of sizeBytes.
AbilityReply FetchAbilityDocument(int userID, int abilityType, const std::string& request,
                                  std::size_t sizeBytes);

// Receive-buffer sizes of the attempts: doubling from stepBytes up to
// stepBytes * attempts, which is always the last size tried.
std::vector<std::size_t> AbilityBufferSizes(std::size_t stepBytes, int attempts);

// Tries the sizes in turn while the device answers that the buffer is too small.
// Returns the first answer that is not that error, or that error after the last size.
AbilityReply FetchWithGrowingBuffer(
    const std::function<AbilityReply(std::size_t sizeBytes)>& attempt, std::size_t stepBytes,
    int attempts);

} // namespace Vantic
