#pragma once

#include "module/InfoMgr/CapabilitySet/RemoteCfgCommands.h"

#include <string>

namespace Vantic {

// What the Wi-Fi dialogs ask of a device at once, beside the records the configuration
// access reads and writes: the networks it sees, a new WPS PIN, a WPS connection and the
// certificate uploads. Blocking calls: screens run them through the device-call runner.
class CWirelessAccess
{
public:
    // 0, or -1 with the block left as it was.
    static int ReadSeenNetworks(int userID, ConfigBlock<1048>& block);
    static int RenewWpsPin(int userID);
    static int ReadWpsPin(int userID, ConfigBlock<44>& block);
    static int ConnectWps(int userID, const ConfigBlock<80>& request);

    enum CertificateKind
    {
        CERT_CA = 0,
        CERT_USER = 1,
        CERT_PRIVATE_KEY = 2,
    };
    enum UploadState
    {
        UPLOAD_DONE = 1,
        UPLOAD_RUNNING = 2,
        UPLOAD_FAILED = 3,
        UPLOAD_DISCONNECTED = 4, // the link broke: the outcome is unknown
    };
    // An upload handle, or -1 when none started. The path is a local file.
    static int StartCertificateUpload(int userID, CertificateKind kind, const std::string& path);
    // The state (UploadState; -1 for a handle the library does not know) and the progress.
    static int UploadProgress(int handle, int* percent);
    // Stops the upload and forgets the handle; true when done.
    static bool CloseUpload(int handle);
};

} // namespace Vantic
