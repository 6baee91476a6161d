// The demo site's e-maps: one per camera group, on a plan drawing of our own.
#pragma once

#include <QString>

#include <vector>

namespace Vantic {

// Gives each of the camera groups (by key) that has no map one on the plan drawings in
// mapsFolder (DemoPlan1.png ...), with its cameras placed in a row along the corridor,
// and a link from each new map to the next group's map. Other groups and the maps a
// group already has are left as they are: those are the operator's.
// The group and e-map managers must be loaded.
QString WriteDemoMaps(const QString& mapsFolder, const std::vector<int>& groupKeys);

} // namespace Vantic
