// The PTZ records the panels read and send: a patrol's points (DLK_CRUISE_RET) and the
// rectangle of a 3D zoom (DLK_POINT_FRAME), as the device library defines them.
#pragma once

#include <devlink/Devlink.h>
