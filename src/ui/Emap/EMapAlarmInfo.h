#pragma once

#include <QMetaType>
#include <QString>

// One alarm start or end of a camera, carried to the GUI thread by queued signals.
struct EMAP_AlARM_INFO
{
    int DeviceLSH = -1;
    int ChannelLSH = -1; // -1: an alarm of the device as a whole
    QString AlarmText;   // "hh:mm:ss <description>"; start and end carry the same text
};

Q_DECLARE_METATYPE(EMAP_AlARM_INFO)
