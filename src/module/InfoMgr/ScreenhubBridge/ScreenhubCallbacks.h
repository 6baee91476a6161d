#pragma once

#include <screenhub/Screenhub.h>

#include <cstdint>
#include <vector>

namespace Vantic {

// What the display-control plug-in reads of the client and writes to its log.
// Plain functions, callable from the plug-in's own threads: they reach the
// managers only through their public, locked operations, test every handle
// before use, leave the out records alone when they answer false and never
// throw into the plug-in.
class CScreenhubCallbacks
{
public:
    static bool FindSMS(int smsLSH, SCREENHUB_SMS_RECORD& sms);
    // Appends one record per stream of the group whose handle is still set.
    static bool FindGroup(int groupLSH, SCREENHUB_GROUP_RECORD& group,
                          std::vector<SCREENHUB_STREAM_RECORD>& streams);
    static bool GetStream(int groupLSH, int position, SCREENHUB_STREAM_RECORD& stream);
    static bool FindStream(int groupLSH, int streamLSH, SCREENHUB_STREAM_RECORD& stream);
    static bool FindGroupAndStream(int streamLSH, SCREENHUB_GROUP_RECORD& group,
                                   SCREENHUB_STREAM_RECORD& stream);
    static bool GetAllGroups(std::vector<SCREENHUB_GROUP_RECORD>& groups);
    static bool GetChannelByStream(int streamLSH, SCREENHUB_CHANNEL_RECORD& channel);
    static bool FindDeviceAndChannel(int channelLSH, SCREENHUB_DEVICE_RECORD& device,
                                     SCREENHUB_CHANNEL_RECORD& channel);
    // The first group's entry of the device channel at that address and port.
    static bool FindStreamByDev(const char* address, unsigned short port,
                                unsigned char channelNo, SCREENHUB_STREAM_RECORD& stream);
    // The CStream itself, valid only while the stream exists.
    static bool GetStreamHandle(int streamLSH, void*& stream);
    // Written as the current user, whatever user the plug-in names; false when
    // nobody is logged in.
    static bool AddOperationLog(int deviceLSH, int groupLSH, int streamLSH,
                                std::uint32_t timeLow, std::uint32_t timeHigh, int operation,
                                const char* content, int userLSH, bool isSnapshot,
                                int snapshotFileLSH, bool isClip, int clipFileLSH);
    static bool GetSystemParamData(SCREENHUB_SYSTEM_PARAM_RECORD& param);
};

} // namespace Vantic
