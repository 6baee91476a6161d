#pragma once

#include <vector>

namespace Vantic {

struct tagDeviceData
{
    int LSH = -1;
    char Name[65] = {};
    char Address[65] = {};
    char UserName[65] = {};
    char UserPwd[65] = {};     // plain in memory only; protected in the table
    unsigned short Port = 8000;
    char Identifier[257] = {};
    char IPServerAddr[65] = {};
    char MulticastAddr[41] = {};
    int LoginType = 0;
    int InputChanNum = 0;
    int InputIpChanNum = 0;
    int RealChanNum = 0;
    int RealIpChanNum = 0;
    int ZeroChanNum = 0;
    int StarChanNo = 1;
    int DVRType = -1;
    char IDForLoginIPServer[257] = {};
    unsigned short ServerPort = 80;
    int CompanyType = 0;
    // Tunnel login state, never stored.
    unsigned short RtspPort = 0;
    unsigned short LocalRtspPort = 0;
    unsigned char DeviceTunnel[16] = {};
    unsigned char RtspTunnel[16] = {};
};

// TInfo_Device: the encoding devices the operator added.
class CDeviceDataProcess
{
public:
    static void Select(std::vector<tagDeviceData>& result);
    // Without a row the record is zero-filled and the result false.
    static bool SelectByLSH(int lsh, tagDeviceData& data);
    static bool SelectLSHByAddress(const char* address, int port, int& lsh);
    static bool ExistsName(const char* name, int ownLSH);
    static bool ExistsAddress(const char* address, int port, int ownLSH);
    static bool ExistsIdentifier(const char* identifier, int ownLSH);
    // False, and nothing written, when the password cannot be protected.
    static bool Insert(tagDeviceData& data);
    static bool Update(const tagDeviceData& data);
    // Deletes the device with its channels, their presets and its permissions.
    static bool Delete(int lsh);
    static bool DeleteAll();
};

} // namespace Vantic
