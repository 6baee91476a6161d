#include "CCommandTable.h"

#include "devlink/DevlinkWire.h"

namespace devsim {

namespace {

using S = CommandScope;

const CommandRow g_rows[] = {
    // Device and network.
    {100, 101, 132, S::Device},
    {118, 119, 24, S::Device},          // time: read gives the device clock
    {1100, 1101, 180, S::Device},
    {1000, 1001, 1956, S::Device},
    {1254, 1255, 1000, S::Device},
    {1161, 1162, 3848, S::Device},
    {6114, 6115, 272, S::Device},
    {1010, 1011, 1900, S::Device},
    {224, 225, 80, S::Device},
    {128, 129, 68, S::Device},
    {1012, 1013, 564, S::Device},
    {134, 135, 108, S::Device},
    {6103, 6104, 108, S::Device},
    {1114, 1115, 320, S::Device},
    {6111, 6112, 360, S::Device},
    {6009, 0, 52, S::Device},
    {1028, 0, 1372, S::Device},
    {230, 231, 1156, S::Device},
    // Wireless.
    {307, 306, 296, S::Device},
    {309, 308, 8, S::Device},
    {305, 0, 1048, S::Device},
    {3218, 3219, 36, S::Device},
    {3221, 0, 44, S::Device},
    {3220, 0, 80, S::Device}, // the last WPS connection request, as the device took it
    // General page.
    {6005, 6006, 12, S::Device},
    {155649, 155650, 68, S::Device},
    // Users, exceptions, serial port, logs.
    {1006, 1007, 25348, S::Device},
    {1034, 1035, 3204, S::Device},
    {1036, 1037, 492, S::Device},
    {6116, 6117, 812, S::Number},
    // Storage.
    {1054, 1055, 4760, S::Device},
    {1056, 1057, 1224, S::Device},
    {1038, 1039, 5508, S::Device},
    {6109, 6110, 68, S::Device},
    {6120, 6121, 148, S::Device},
    {6001, 6002, 40, S::Device},
    {1134, 1135, 48, S::Device},
    // Zero channel.
    {1102, 1103, 48, S::Zero},
    {1104, 1105, 288, S::Device},
    {1107, 1106, 76, S::Zero},
    // Intelligent analysis (one record, channel 1 by convention) and tracking zoom.
    {161, 160, 156, S::Device},
    {197, 196, 24, S::Channel},
    // Alarm inputs and outputs.
    {1050, 0, 2564, S::Device},
    {1052, 0, 1284, S::Device},
    {1024, 1025, 1020, S::Number},
    {1026, 1027, 280, S::Number},
    {1248, 1249, 276, S::Number},
    {1250, 1251, 276, S::Number},
    {3209, 3210, 15332, S::Number},
    {1240, 1241, 2340, S::Device},
    // IP channels.
    {1060, 1061, 10660, S::Device},
    {1062, 1063, 50792, S::Device},
    {6124, 6125, 132, S::Channel},
    // Write-only records of the camera behind an IP channel (index + 33).
    {6012, 6012, 276, S::Number},
    {6008, 6008, 68, S::Number},
    // Per channel.
    {1002, 1003, 7752, S::Channel},
    {1067, 1068, 152, S::Channel},
    {1286, 1287, 248, S::Channel},
    {1040, 1041, 116, S::Channel},
    {1058, 1059, 8, S::Channel},
    {3201, 3202, 8, S::Channel},
    {6201, 0, 68, S::Channel},
    {1004, 1005, 508, S::Channel},
    {6118, 6119, 36, S::Channel},
    {1252, 1253, 92, S::Channel},
    {1282, 1283, 596, S::Channel},
    {1280, 1281, 1840, S::Channel},
    {1278, 1279, 160, S::Channel},
    {1030, 1031, 420, S::Channel},
    {1042, 1043, 784, S::Channel},
    {1242, 1243, 276, S::Channel},
    {1244, 1245, 276, S::Channel},
    {1246, 1247, 276, S::Channel},
    // Smart cameras: the analysis switch (one record per device) and the tracking zoom.
    {161, 160, 156, S::Device},
    {197, 196, 24, S::Channel},
    // The rule editor's line-crossing and intrusion rules.
    {6150, 6151, 392, S::Channel},
    // The dedicated calls.
    {devlink::kCmdRtsp, devlink::kCmdRtsp, 60, S::Device},
    {devlink::kCmdScale, devlink::kCmdScale, 20, S::Device},
    {devlink::kCmdIpcProtoList, 0, 1016, S::Device},
    {devlink::kCmdAtmFrameFormat, devlink::kCmdAtmFrameFormat, 2084, S::Device},
    {devlink::kCmdAtmProtocol, 0, 36920, S::Device},
    {devlink::kCmdUpnpNatState, 0, 3992, S::Device},
    {devlink::kCmdPdList, 0, 2760, S::Device},
    {devlink::kCmdArrayList, 0, 1544, S::Device},
    {devlink::kCmdVdList, 0, 18440, S::Device},
    {devlink::kCmdArraySpace, 0, 2052, S::Number},
    {devlink::kCmdPtzProtocol, 0, 4016, S::Device},
    {devlink::kCmdVideoEffect, devlink::kCmdVideoEffect, 16, S::Channel},
    {devlink::kCmdDisplayCfg, devlink::kCmdDisplayCfg, 48, S::Number},
};

} // namespace

const CommandRow* CCommandTable::Find(std::uint32_t command)
{
    for (const CommandRow& row : g_rows) {
        if (row.getCommand == command || (row.setCommand != 0 && row.setCommand == command))
            return &row;
    }
    return nullptr;
}

bool CCommandTable::IsSet(const CommandRow& row, std::uint32_t command)
{
    return row.setCommand == command && row.getCommand != row.setCommand;
}

} // namespace devsim
