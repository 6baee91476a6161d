// The demo site's e-maps: one per camera group, on a plan drawing of our own.
#pragma once

#include <QString>

namespace Vantic {

// Gives every camera group without a map one on the plan drawings in mapsFolder
// (DemoPlan1.png ...), with its cameras placed in a row along the corridor, and a
// link from each new map to the next group's map. Maps a group already has are kept.
// The group and e-map managers must be loaded.
QString WriteDemoMaps(const QString& mapsFolder);

} // namespace Vantic
