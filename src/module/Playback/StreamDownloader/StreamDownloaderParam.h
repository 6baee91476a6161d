#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace Vantic {

// What a download needs of its source: the logins and channels per source (1 the device,
// 5 the NVR server) and the names and keys its clip files carry.
class CStreamDownloaderParam
{
public:
    static constexpr int32_t kSourceDevice = 1;
    static constexpr int32_t kSourceNvr = 5;

    virtual ~CStreamDownloaderParam() = default;
    virtual int GetParamType() const { return 0; }

    // The source of a file kind: the NVR server for NVR files, else the device; -1 when unset.
    int32_t GetLoginHandle(int fileKind) const { return Lookup(LoginHandles, fileKind); }
    int32_t GetChannelNo(int fileKind) const { return Lookup(ChannelNos, fileKind); }

    std::map<int32_t, int32_t> LoginHandles;
    std::map<int32_t, int32_t> ChannelNos;
    int32_t StreamLSH = -1;
    int32_t ChannelLSH = -1;
    std::string GroupName;
    std::string StreamName;

private:
    static int32_t Lookup(const std::map<int32_t, int32_t>& table, int fileKind)
    {
        const auto it = table.find(fileKind == kSourceNvr ? kSourceNvr : kSourceDevice);
        return it == table.end() ? -1 : it->second;
    }
};

// For downloads through a PC NVR server: the encoding device whose recordings it keeps.
class CStreamDownloaderParamEx : public CStreamDownloaderParam
{
public:
    int GetParamType() const override { return 1; }

    int32_t DevicePort = 0;
    std::string DeviceAddress;
    std::string DeviceSerial;
};

} // namespace Vantic
