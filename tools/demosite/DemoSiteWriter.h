// Writes a simulated site's devices into the current application folder's databases
// through the module layer, as an operator adding them one by one would.
#pragma once

#include <QString>
#include <QStringList>

namespace Vantic {

struct tagDemoSiteResult
{
    QStringList lines;    // one per device: what was written, or why not
    int failures = 0;     // devices that could not be written
};

// Each site device (name, role, port, first user account of its site entry) reached at
// address. Encoding devices are added, logged in once for their channel list, and their
// channels imported into a group named after the device; NVR servers, decoders and the
// stream-media servers (by their RTSP listen port) are added. Local settings not set yet get values in the folder: picture and recording
// folders and an alarm sound.
// What the databases already hold is kept, so a second run adds nothing.
// The database folder, the key store and the device library must be set up.
tagDemoSiteResult WriteDemoSite(const QString& siteFile, const QString& address);

} // namespace Vantic
