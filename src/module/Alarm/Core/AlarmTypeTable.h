// The one table of alarm types: number, class and English name text.
// Type 11 has no class and is never produced.
#pragma once

// Each row is handed to the macro X as number, class and name, so one list can generate different
// code. The list a row stands in decides the base class; rows here get CChannelAlarmInfo. Every
// row but the last needs its trailing backslash.
#define VANTIC_CHANNEL_ALARM_TYPES(X) \
    X(0, CSemaphoreAlarmInfo, "Sensor Alarm") \
    X(2, CSignalLossAlarmInfo, "Video Lost Alarm") \
    X(3, CMotionDetectionAlarmInfo, "Motion Detection Alarm") \
    X(6, CMaskAlarmAlarmInfo, "Video Tampering Alarm") \
    X(9, CVidoSignalExceptedAlarmInfo, "Video Signal Exception") \
    X(10, CRecordExceptedAlarmInfo, "Alarm For Record Error") \
    X(13, CResolutionNotMatchAlarmInfo, "Input/recording resolution mismatch") \
    X(800, CAUXUnknowAlarmInfo, "Unknow alarm") \
    X(801, CAUXPirAlarmInfo, "Pir alarm") \
    X(802, CAUXWirelessAlarmInfo, "Wireless alarm") \
    X(803, CAUXCallhelpAlarmInfo, "Emergency alarm")

// Alarms of the whole device, without a channel. A new type in any list also needs its place in
// kAlarmTypesByName to get a name at start-up.
#define VANTIC_DEVICE_ALARM_TYPES(X) \
    X(1, CHDDFullAlarmInfo, "HDD Full Alarm") \
    X(4, CHDDNotFormattedAlarmInfo, "HDD Unformatted Alarm") \
    X(5, CHDDReadAndWriteFailedAlarmInfo, "HDD Read/Write Error Alarm") \
    X(7, CVideoStandardNotMatchAlarmInfo, "Video Standard Mismatch Alarm") \
    X(8, CIllegalAccessAlarmInfo, "Illegal Access Alarm") \
    X(12, CRaidExceptedAlarmInfo, "Array Exception")

// Numbers here must stay within the 901 to 909 that IsVCAAlarmType is declared to accept.
#define VANTIC_VCA_ALARM_TYPES(X) \
    X(901, CVCATraversePlaneAlarmInfo, "Cross armed surface alarm") \
    X(902, CVCAEnterAreaAlarmInfo, "Enter alarm") \
    X(903, CVCAExitAreaAlarmInfo, "Leave alarm") \
    X(904, CVCAIntrusionAlarmInfo, "Intrusion alarm") \
    X(905, CVCALoiterAlarmInfo, "Loitering alarm") \
    X(906, CVCALeftTakeAlarmInfo, "Things take place alarm") \
    X(907, CVCAParkingAlarmInfo, "Parking alarm") \
    X(908, CVCARunAlarmInfo, "Rapid motion alarm") \
    X(909, CVCAHighDensityAlarmInfo, "People gathering alarm")

// Rows come list by list, not in numeric order: type 1 follows 803.
#define VANTIC_ALL_ALARM_TYPES(X) \
    VANTIC_CHANNEL_ALARM_TYPES(X) VANTIC_DEVICE_ALARM_TYPES(X) VANTIC_VCA_ALARM_TYPES(X)
