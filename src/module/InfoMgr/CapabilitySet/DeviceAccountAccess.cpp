#include "module/InfoMgr/CapabilitySet/DeviceAccountAccess.h"

#include "module/Public/DeviceWriteGate.h"

#include "module/InfoMgr/CapabilitySet/RemoteCfgApi.h"

#include <devlink/Devlink.h>
#include <devlink/DevlinkAccount.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace Vantic {

namespace {
constexpr std::size_t kUserEntries = 32;
constexpr std::size_t kUserEntryBytes = 792;
constexpr std::size_t kUserNameBytes = 32;
constexpr std::size_t kPasswordBytes = 16;
} // namespace

bool CDeviceAccountAccess::UserTableMatches(const std::uint8_t* table, std::size_t sizeBytes,
                                            const std::string& userName,
                                            const std::string& password)
{
    if (table == nullptr)
        return false;
    char typed[kPasswordBytes + 1] = {};
    std::memcpy(typed, password.data(), std::min(password.size(), kPasswordBytes));
    for (std::size_t i = 0; i < kUserEntries; ++i) {
        const std::size_t offset = 4 + i * kUserEntryBytes;
        if (offset + kUserEntryBytes > sizeBytes)
            break;
        const char* entry = reinterpret_cast<const char*>(table + offset);
        const std::string name(entry, strnlen(entry, kUserNameBytes));
        if (name == userName)
            return std::memcmp(typed, entry + kUserNameBytes, kPasswordBytes) == 0;
    }
    return false;
}

CDeviceAccountAccess::Outcome CDeviceAccountAccess::CheckUserPassword(int userId,
                                                                      const std::string& userName,
                                                                      const std::string& password)
{
    Outcome outcome;
    auto pTable = std::make_unique<CRemoteCfgApi::UserConfigBlock>();
    pTable->fill(0);
    if (CRemoteCfgApi::GetUserConfig(userId, *pTable) != 0) {
        // The library's error of this thread's failed read.
        outcome.error = static_cast<int>(DLK_GetLastError());
        return outcome;
    }
    outcome.ok = UserTableMatches(pTable->data(), pTable->size(), userName, password);
    return outcome;
}

CDeviceAccountAccess::Outcome CDeviceAccountAccess::SetUserPassword(int userId,
                                                                    const std::string& userName,
                                                                    const std::string& password)
{
    DLK_SINGLE_USER user{};
    user.size = sizeof user;
    std::memcpy(user.userName, userName.data(), std::min(userName.size(), sizeof user.userName));
    DLK_SINGLE_PASSWORD record{};
    record.size = sizeof record;
    std::memcpy(record.password, password.data(),
                std::min(password.size(), sizeof record.password));
    Outcome outcome;
    CDeviceWrite write("DLK_SetSingleUserPWD");
    outcome.ok = write.MayGo() && write.Answer(DLK_SetSingleUserPWD(userId, &user, &record) != 0);
    outcome.fate = write.Fate();
    if (!outcome.ok)
        outcome.error = static_cast<int>(DLK_GetLastError());
    // The password does not stay on the stack.
    std::memset(record.password, 0, sizeof record.password);
    return outcome;
}

std::string CDeviceAccountAccess::ErrorText(int error)
{
    if (error == 0)
        return std::string();
    std::int32_t number = error;
    const char* text = DLK_GetErrorMsg(&number);
    return text != nullptr ? std::string(text) : std::string();
}

} // namespace Vantic
