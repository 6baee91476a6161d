#pragma once

#include <cstdint>
#include <vector>

namespace devsim {

// The starting values of the e-mail, FTP, UPnP and PPPoE records, so that their screens
// show something real; a record a client wrote is read back as written.
void FillMailFtpUpnpRecord(std::uint32_t command, std::vector<std::uint8_t>* record);

} // namespace devsim
