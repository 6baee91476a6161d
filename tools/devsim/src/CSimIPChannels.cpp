// What a recorder passes on to the IP cameras behind its channels: a new address and port,
// or a new password, which the camera takes only when the old password matches.
#include "CSimDevice.h"

#include "CCommandTable.h"

#include <cstring>

namespace devsim {

namespace {

constexpr std::size_t kFirstChannel = 16;
constexpr std::size_t kDevices = 84;
constexpr std::size_t kDeviceBytes = 296;
constexpr std::size_t kSources = 19028;
constexpr std::size_t kSourceBytes = 496;

} // namespace

std::uint32_t CSimDevice::ApplyCameraChange(std::uint32_t command, std::int32_t channel,
                                            const std::vector<std::uint8_t>& input)
{
    const CommandRow* row = CCommandTable::Find(1062);
    if (row == nullptr)
        return DLK_ERR_NOT_SUPPORTED;
    std::vector<std::uint8_t> block = m_store.Get(*row, 0);
    std::uint32_t first = 0;
    std::memcpy(&first, block.data() + kFirstChannel, 4);
    const std::int64_t index = std::int64_t(channel) - std::int64_t(first);
    if (index < 0 || index >= 64)
        return DLK_ERR_CHANNEL;
    const std::uint8_t id = block[kSources + kSourceBytes * std::size_t(index) + 5];
    if (id < 1 || id > 64)
        return DLK_ERR_CHANNEL;
    std::uint8_t* device = block.data() + kDevices + kDeviceBytes * std::size_t(id - 1);
    if (command == 6012) {
        std::memcpy(device + 116, input.data() + 4, 16);
        device[116 + 15] = 0;
        std::memcpy(device + 260, input.data() + 148, 2);
    } else {
        if (std::memcmp(device + 36, input.data() + 4, 16) != 0)
            return DLK_ERR_PASSWORD;
        std::memcpy(device + 36, input.data() + 20, 16);
    }
    return m_store.Set(*row, 0, block.data(), block.size()) ? DLK_ERR_NONE : DLK_ERR_BUSY;
}

} // namespace devsim
