#pragma once

#include <QString>

namespace Vantic {

// The application folder, where databases, "Setup.xml", "Module.xml", "Log/" and
// the other run-time files live, with a final "/". In this order: the folder
// named by VANTIC_APP_DIR; the executable's folder when it holds a file
// "portable"; else the user's data folder, seeded on first use from the
// installed share folder. Computed once per process.
QString GetApplicationFolder();

// The user's data folder used when neither of the first two applies.
QString GetUserDataFolder();

} // namespace Vantic
