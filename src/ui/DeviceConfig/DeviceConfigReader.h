#pragma once

#include "ui/DeviceConfig/DeviceConfigData.h"

namespace Vantic {

// Reads a device's configuration records into the dialog's data: the opening records and
// the capability documents, then each page's records on the page's first visit. Every read
// takes the working copy over the last-read copy; a record whose read failed stays unread
// and is never written. The reads block on the device: they run off the GUI thread on a
// copy of the data, and the page takes its records back from it (TakePage).
class CDeviceConfigReader
{
public:
    // The user table, the device parameters, the IP channels, the alarm outputs and the
    // capability documents: 0, or the device library's number for why the device parameters
    // could not be read (then nothing more is read). Devices with bonded ports also give
    // their bonding and port records.
    static int ReadOpening(int userID, tagDeviceConfigData& data);
    // The device's user table (read with the opening, and again by the User page when that
    // read failed).
    static void ReadUsers(int userID, tagDeviceConfigData& data);
    // False when the scaling read or the synchronous-IPC read failed.
    static bool ReadGeneral(int userID, tagDeviceConfigData& data);
    static void ReadChannels(int userID, tagDeviceConfigData& data);
    static void ReadNetwork(int userID, tagDeviceConfigData& data);
    static void ReadAlarm(int userID, tagDeviceConfigData& data);
    static void ReadHDD(int userID, tagDeviceConfigData& data);
    static void ReadException(int userID, tagDeviceConfigData& data);
    static void ReadOther(int userID, tagDeviceConfigData& data);
    static void ReadZeroChannel(int userID, tagDeviceConfigData& data);
    static void ReadATM(int userID, tagDeviceConfigData& data);
    static void ReadHolidays(int userID, tagDeviceConfigData& data);
    // The resource usage; a failed read keeps the previous values.
    static void ReadUsage(int userID, tagDeviceConfigData& data);
    // The IP-channel parameters again (the Channels page's refresh): the last-read copy
    // takes them only when the read succeeded.
    static bool RereadIPChannels(int userID, tagDeviceConfigData& data);
    // The disk table and the work state again, after disks changed on the device.
    static void RereadDisks(int userID, tagDeviceConfigData& data);

    // A saved page's records again, as its first visit read them (General the device
    // parameters too, Channels the IP-channel record), after a change whose end is unknown.
    static void ReadPageAgain(DeviceConfigPage page, int userID, tagDeviceConfigData& data);
    // Whether a page has records ReadPageAgain reads.
    static bool ReadsAgain(DeviceConfigPage page);

    // Quotas exist for the device: by capability, else by type.
    static bool HasDiskQuota(const tagDeviceConfigData& data);
};

} // namespace Vantic
