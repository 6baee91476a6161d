#include "ui/Tree/TreeIcons.h"

namespace TreeIcons {

const QIcon& Group()
{
    static const QIcon s_icon(":images/Import/GroupList/group.png");
    return s_icon;
}

const QIcon& Camera()
{
    static const QIcon s_icon(":/images/public/TreeView/camera.png");
    return s_icon;
}

const QIcon& CameraOffline()
{
    static const QIcon s_icon(":/images/public/TreeView/camera_dis.png");
    return s_icon;
}

const QIcon& CameraPlaying()
{
    static const QIcon s_icon(":/images/public/TreeView/camera_playing.png");
    return s_icon;
}

const QIcon& MapMark()
{
    static const QIcon s_icon(":/images/eMap/mark.png");
    return s_icon;
}

const QIcon& Map()
{
    static const QIcon s_icon(":/images/eMap/map.png");
    return s_icon;
}

const QIcon& LocalClips()
{
    static const QIcon s_icon(":/images/public/TreeView/localClip.png");
    return s_icon;
}

const QIcon& SnapShots()
{
    static const QIcon s_icon(":/images/public/TreeView/clip_snapshot.png");
    return s_icon;
}

const QIcon& Upgrade()
{
    static const QIcon s_icon(":/images/public/upgrade.png");
    return s_icon;
}

} // namespace TreeIcons
