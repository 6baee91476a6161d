#pragma once

#include <cstdint>
#include <vector>

namespace devsim {

// The starting SNMP agent record: v1 and v2c on with their communities and a trap
// receiver, v3 off with a read-write and a read-only user; a record a client wrote is
// read back as written.
void FillSnmpRecord(std::uint32_t command, std::vector<std::uint8_t>* record);

} // namespace devsim
