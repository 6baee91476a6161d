// The name in the client of the device, NVR server or decoder a login belongs to, for the
// log's lines about a login.
#pragma once

#include <string>

namespace Vantic {

// Looked up in the managers of the current module context; empty when none has the login.
std::string NameOfLogin(int login);

} // namespace Vantic
