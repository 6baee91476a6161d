#include "WirelessAccess.h"

#include "module/Public/DeviceWriteGate.h"

#include "module/InfoMgr/CapabilitySet/RemoteCfgApi.h"

#include <devlink/Devlink.h>
#include <devlink/DevlinkSettings.h>

namespace Vantic {

int CWirelessAccess::ReadSeenNetworks(int userID, ConfigBlock<1048>& block)
{
    ConfigBlock<1048> read{};
    if (userID < 0 || CRemoteCfgApi::GetWifiAPList(userID, read) != 0)
        return -1;
    block = read;
    return 0;
}

int CWirelessAccess::RenewWpsPin(int userID)
{
    return userID < 0 ? -1 : CRemoteCfgApi::UpdateWifiPinCode(userID);
}

int CWirelessAccess::ReadWpsPin(int userID, ConfigBlock<44>& block)
{
    ConfigBlock<44> read{};
    if (userID < 0 || CRemoteCfgApi::GetWifiPinCode(userID, read) != 0)
        return -1;
    block = read;
    return 0;
}

int CWirelessAccess::ConnectWps(int userID, const ConfigBlock<80>& request)
{
    return userID < 0 ? -1 : CRemoteCfgApi::SetWPSConnectCfg(userID, request);
}

int CWirelessAccess::StartCertificateUpload(int userID, CertificateKind kind,
                                            const std::string& path)
{
    CDeviceWrite write("DLK_UploadFile");
    if (!write.MayGo() || userID < 0 || path.empty())
        return -1;
    DLK_CERT_UPLOAD_PARAM param{};
    param.size = sizeof param;
    param.fileKind = static_cast<std::uint16_t>(kind);
    const int handle =
        DLK_UploadFile(userID, DLK_UPLOAD_CERTIFICATE, &param, sizeof param, path.c_str());
    write.Answer(handle >= 0);
    return handle;
}

int CWirelessAccess::UploadProgress(int handle, int* percent)
{
    std::uint32_t progress = 0;
    const int state = handle < 0 ? -1 : DLK_GetUploadState(handle, &progress);
    if (percent != nullptr)
        *percent = static_cast<int>(progress > 100 ? 100 : progress);
    return state;
}

bool CWirelessAccess::CloseUpload(int handle)
{
    return handle >= 0 && DLK_UploadClose(handle) != 0;
}

} // namespace Vantic
