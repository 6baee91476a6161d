#pragma once

#include <QIcon>

// The icons of the resource trees, built once: a tree of thousands of cameras
// must not build an icon per row.
namespace TreeIcons {

const QIcon& Group();
const QIcon& Camera();
const QIcon& CameraOffline();
const QIcon& CameraPlaying();
const QIcon& MapMark();
const QIcon& Map();
const QIcon& LocalClips();
const QIcon& SnapShots();
const QIcon& Upgrade();

} // namespace TreeIcons
