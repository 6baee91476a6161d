// Devlink calls for recordings on a device: record-file, label, smart, event and picture
// searches, stored pictures, playback by time, by name and through a PC NVR server,
// playback control and labels.
// Included by Devlink.h; see PROTOCOL.md for how they travel.
#pragma once

#include <cstdint>

constexpr std::uint32_t DLK_ERR_NO_RECORD = 71; // nothing recorded for that time or name

// ---- Status of every find-next call ----
constexpr int DLK_FILE_SUCCESS = 1000;   // an entry was delivered
constexpr int DLK_FILE_NOFIND = 1001;    // the search found nothing
constexpr int DLK_ISFINDING = 1002;      // still searching: ask again shortly
constexpr int DLK_NOMOREFILE = 1003;     // every entry was delivered
constexpr int DLK_FILE_EXCEPTION = 1004; // the search failed (DLK_GetLastError)

// ---- Playback control commands ----
constexpr std::uint32_t DLK_PLAYSTART = 1;      // starts the data flow
constexpr std::uint32_t DLK_PLAYSTOP = 2;
constexpr std::uint32_t DLK_PLAYPAUSE = 3;
constexpr std::uint32_t DLK_PLAYRESTART = 4;    // resumes after a pause
constexpr std::uint32_t DLK_PLAYFAST = 5;       // doubles the speed, up to 16x
constexpr std::uint32_t DLK_PLAYSLOW = 6;       // halves the speed, down to 1/16
constexpr std::uint32_t DLK_PLAYNORMAL = 7;     // the recording's own pace; ends single frames
constexpr std::uint32_t DLK_PLAYFRAME = 8;      // single frame: one more frame, then hold
constexpr std::uint32_t DLK_PLAYSETPOS = 12;    // input: percent 0-99 of the range
constexpr std::uint32_t DLK_PLAYGETPOS = 13;    // output: percent; 100 = all data sent
constexpr std::uint32_t DLK_PLAYGETTIME = 14;   // output: seconds played since the start
constexpr std::uint32_t DLK_PLAY_SETSPEED = 24; // input: send rate in KiB/s; 0 = paced by the play speed
constexpr std::uint32_t DLK_PLAYSETTIME = 26;   // input: a DLK_TIME inside the range

#pragma pack(push, 1)

// Local date and time of a recording. 24 bytes.
struct DLK_TIME {
    std::int32_t year;
    std::int32_t month;
    std::int32_t day;
    std::int32_t hour;
    std::int32_t minute;
    std::int32_t second;
};
static_assert(sizeof(DLK_TIME) == 24, "layout");

// Record-file search condition. 96 bytes.
struct DLK_FILECOND_V30 {
    std::int32_t channel;       // 0
    std::uint32_t fileType;     // 4: 0-13, 255 = all
    std::uint32_t isLocked;     // 8: 0 unlocked, 1 locked, 255 all
    std::uint32_t useCardNo;    // 12
    char cardNumber[32];        // 16
    DLK_TIME startTime;         // 48
    DLK_TIME stopTime;          // 72
};
static_assert(sizeof(DLK_FILECOND_V30) == 96, "layout");

// One record file. 188 bytes.
struct DLK_FINDDATA_V30 {
    char fileName[100];         // 0: not necessarily terminated
    DLK_TIME startTime;         // 100
    DLK_TIME stopTime;          // 124
    std::uint32_t fileSize;     // 148
    char cardNumber[32];        // 152
    std::uint8_t locked;        // 184
    std::uint8_t fileType;      // 185
    std::uint8_t reserved[2];   // 186
};
static_assert(sizeof(DLK_FINDDATA_V30) == 188, "layout");

// Search of a device's recordings kept by a PC NVR server. 368 bytes.
struct DLK_PCNVR_FILECOND {
    std::uint32_t size;         // 0: 368
    char deviceAddress[16];     // 4
    std::uint8_t reserved0[128]; // 20
    std::uint16_t devicePort;   // 148
    std::uint8_t reserved1[66]; // 150
    char deviceSerial[48];      // 216
    std::int32_t channel;       // 264
    std::uint32_t fileType;     // 268
    std::uint32_t isLocked;     // 272
    std::uint32_t useCardNo;    // 276
    char cardNumber[40];        // 280
    DLK_TIME startTime;         // 320
    DLK_TIME stopTime;          // 344
};
static_assert(sizeof(DLK_PCNVR_FILECOND) == 368, "layout");

// One file of a PC NVR search. 196 bytes.
struct DLK_PCNVR_FINDDATA {
    char fileName[100];         // 0
    DLK_TIME startTime;         // 100
    DLK_TIME stopTime;          // 124
    std::uint32_t fileSize;     // 148
    char cardNumber[40];        // 152
    std::uint8_t locked;        // 192
    std::uint8_t fileType;      // 193
    std::uint8_t reserved[2];   // 194
};
static_assert(sizeof(DLK_PCNVR_FINDDATA) == 196, "layout");

// Playback of a device's recordings through a PC NVR server. 320 bytes.
struct DLK_PCNVR_PLAYCOND {
    std::uint32_t size;         // 0: 320
    char deviceAddress[16];     // 4
    std::uint8_t reserved0[128]; // 20
    std::uint16_t devicePort;   // 148
    std::uint8_t reserved1[66]; // 150
    char deviceSerial[48];      // 216
    std::int32_t channel;       // 264
    DLK_TIME startTime;         // 268
    DLK_TIME stopTime;          // 292
    std::uint8_t reserved2[4];  // 316
};
static_assert(sizeof(DLK_PCNVR_PLAYCOND) == 320, "layout");

constexpr std::size_t DLK_LABEL_NAME_LEN = 40;
constexpr std::size_t DLK_LABEL_ID_LEN = 64;

// Record-label search condition. 136 bytes.
struct DLK_LABEL_COND {
    std::uint32_t size;         // 0: 136
    std::int32_t channel;       // 4
    DLK_TIME startTime;         // 8
    DLK_TIME stopTime;          // 32
    char labelName[DLK_LABEL_NAME_LEN]; // 56: empty = every label
    std::uint8_t reserved[40];  // 96
};
static_assert(sizeof(DLK_LABEL_COND) == 136, "layout");

// One record label. 128 bytes.
struct DLK_LABEL_FINDDATA {
    char labelName[DLK_LABEL_NAME_LEN]; // 0
    DLK_TIME time;              // 40
    char labelId[DLK_LABEL_ID_LEN]; // 64
};
static_assert(sizeof(DLK_LABEL_FINDDATA) == 128, "layout");

// A new label on the recording being played. 112 bytes.
struct DLK_LABEL_INSERT {
    std::uint32_t size;         // 0: 112
    DLK_TIME time;              // 4
    std::uint8_t quickAdd;      // 28: 1 = the device names it
    std::uint8_t reserved0[3];  // 29
    char labelName[DLK_LABEL_NAME_LEN]; // 32
    std::uint8_t reserved1[40]; // 72
};
static_assert(sizeof(DLK_LABEL_INSERT) == 112, "layout");

// A label's new name. 176 bytes.
struct DLK_LABEL_MODIFY {
    char labelId[DLK_LABEL_ID_LEN]; // 0
    std::uint8_t reserved0[32]; // 64
    char labelName[DLK_LABEL_NAME_LEN]; // 96
    std::uint8_t reserved1[40]; // 136
};
static_assert(sizeof(DLK_LABEL_MODIFY) == 176, "layout");

// Labels to delete. 1608 bytes.
struct DLK_LABEL_DELETE {
    std::uint32_t size;         // 0: 1608
    std::uint8_t mode;          // 4: 1 = by identifier
    std::uint8_t reserved0;     // 5
    std::uint16_t count;        // 6: identifiers used, at most 25
    char labelIds[25][DLK_LABEL_ID_LEN]; // 8
};
static_assert(sizeof(DLK_LABEL_DELETE) == 1608, "layout");

constexpr std::size_t DLK_SMART_MAP_BYTES = 6144; // 64 rows of 96 cells

// Smart search: motion inside an area between two times. 6208 bytes.
struct DLK_SMART_COND {
    std::uint8_t channel;       // 0: the low byte of the channel number
    std::uint8_t reserved0[3];  // 1
    DLK_TIME startTime;         // 4
    DLK_TIME stopTime;          // 28
    std::uint8_t motionMap[DLK_SMART_MAP_BYTES]; // 52: 1 = the cell is searched
    std::uint8_t sensitivity;   // 6196: 1-3
    std::uint8_t reserved1[11]; // 6197
};
static_assert(sizeof(DLK_SMART_COND) == 6208, "layout");

// One motion segment. 48 bytes.
struct DLK_SMART_RESULT {
    DLK_TIME startTime;         // 0
    DLK_TIME stopTime;          // 24
};
static_assert(sizeof(DLK_SMART_RESULT) == 48, "layout");

// Event search: the recordings a motion event of a channel or an alarm input caused.
// 484 bytes.
struct DLK_EVENT_COND {
    std::uint16_t majorType;    // 0: DLK_EVENT_MOTION or DLK_EVENT_ALARMIN
    std::uint16_t minorType;    // 2: 0xFFFF = every kind
    DLK_TIME startTime;         // 4
    DLK_TIME stopTime;          // 28
    std::uint8_t reserved0[132]; // 52
    // 184: 1 marks a searched source: channel number minus the first channel (motion),
    // or the alarm input's number (alarm input).
    std::uint8_t sources[256];
    std::uint8_t reserved1[44]; // 440
};
static_assert(sizeof(DLK_EVENT_COND) == 484, "layout");

constexpr std::uint16_t DLK_EVENT_MOTION = 0;
constexpr std::uint16_t DLK_EVENT_ALARMIN = 1;

// One event. 128 bytes.
struct DLK_EVENT_FINDDATA {
    std::uint16_t majorType;    // 0
    std::uint16_t minorType;    // 2
    DLK_TIME startTime;         // 4
    DLK_TIME stopTime;          // 28
    std::uint8_t channels[64];  // 52: 1 marks channel number first channel + index
    std::uint8_t reserved[12];  // 116
};
static_assert(sizeof(DLK_EVENT_FINDDATA) == 128, "layout");

constexpr std::size_t DLK_PICTURE_NAME_LEN = 64;
constexpr std::size_t DLK_CARD_NUMBER_LEN = 40;

// Search of the pictures a device stored. 140 bytes.
struct DLK_PICTURE_COND {
    std::uint32_t size;         // 0: 140
    std::int32_t channel;       // 4
    std::uint8_t pictureType;   // 8: 0xFF = every type
    std::uint8_t useCardNo;     // 9
    std::uint8_t reserved0[2];  // 10
    char cardNumber[DLK_CARD_NUMBER_LEN]; // 12
    DLK_TIME startTime;         // 52
    DLK_TIME stopTime;          // 76
    std::uint8_t reserved1[40]; // 100
};
static_assert(sizeof(DLK_PICTURE_COND) == 140, "layout");

// One stored picture. 132 bytes.
struct DLK_PICTURE_FINDDATA {
    char fileName[DLK_PICTURE_NAME_LEN]; // 0: not necessarily terminated
    DLK_TIME time;              // 64: when it was taken
    std::uint32_t fileSize;     // 88: bytes DLK_GetPicture_V30 delivers
    char cardNumber[DLK_CARD_NUMBER_LEN]; // 92
};
static_assert(sizeof(DLK_PICTURE_FINDDATA) == 132, "layout");

#pragma pack(pop)

// Recorded data: (play handle, data type DLK_SYSHEAD / DLK_STREAMDATA, bytes, length, user).
using DLK_PlayDataCallback = void (*)(std::int32_t playHandle, std::uint32_t dataType,
                                      std::uint8_t* buffer, std::uint32_t size, void* user);

extern "C" {

// ---- Searches: a handle, then entries one by one, then close ----
std::int32_t DLK_FindFile_V30(std::int32_t userId, const DLK_FILECOND_V30* condition);
int DLK_FindNextFile_V30(std::int32_t findHandle, DLK_FINDDATA_V30* data);
int DLK_FindClose_V30(std::int32_t findHandle);
std::int32_t DLK_FindFile_PCNVR(std::int32_t userId, const DLK_PCNVR_FILECOND* condition);
int DLK_FindNextFile_PCNVR(std::int32_t findHandle, DLK_PCNVR_FINDDATA* data);
int DLK_FindClose_PCNVR(std::int32_t findHandle);
std::int32_t DLK_FindRecordLabel(std::int32_t userId, const DLK_LABEL_COND* condition);
int DLK_FindNextLabel(std::int32_t findHandle, DLK_LABEL_FINDDATA* data);
int DLK_StopFindLabel(std::int32_t findHandle);
std::int32_t DLK_SmartSearch(std::int32_t userId, const DLK_SMART_COND* condition);
int DLK_SearchNextInfo(std::int32_t findHandle, DLK_SMART_RESULT* data);
int DLK_StopSearch(std::int32_t findHandle);
// An event search is closed with DLK_FindClose_V30.
std::int32_t DLK_FindFileByEvent(std::int32_t userId, const DLK_EVENT_COND* condition);
int DLK_FindNextEvent(std::int32_t findHandle, DLK_EVENT_FINDDATA* data);
std::int32_t DLK_FindPicture(std::int32_t userId, const DLK_PICTURE_COND* condition);
int DLK_FindNextPicture(std::int32_t findHandle, DLK_PICTURE_FINDDATA* data);
int DLK_CloseFindPicture(std::int32_t findHandle);

// ---- Stored pictures ----
// Copies a picture a picture search named into buffer; *returnedSize is its length.
// A buffer smaller than the picture fails with DLK_ERR_BUFFER_TOO_SMALL.
int DLK_GetPicture_V30(std::int32_t userId, const char* fileName, char* buffer,
                       std::uint32_t bufferSize, std::uint32_t* returnedSize);

// ---- Labels ----
// On the recording a playback handle plays; the new label's identifier fills labelId.
int DLK_InsertRecordLabel(std::int32_t playHandle, const DLK_LABEL_INSERT* label,
                          char labelId[DLK_LABEL_ID_LEN]);
int DLK_ModifyRecordLabel(std::int32_t userId, const DLK_LABEL_MODIFY* label);
int DLK_DelRecordLabel(std::int32_t userId, const DLK_LABEL_DELETE* labels);

// ---- Playback: a handle whose data flows after DLK_PlayBackControl(DLK_PLAYSTART) ----
// window is unused: data goes to the play-data callback.
std::int32_t DLK_PlayBackByTime(std::int32_t userId, std::int32_t channel,
                                const DLK_TIME* startTime, const DLK_TIME* stopTime,
                                void* window);
std::int32_t DLK_PlayBackByName(std::int32_t userId, const char* fileName, void* window);
std::int32_t DLK_PlayBackByTime_PCNVR(std::int32_t userId, const DLK_PCNVR_PLAYCOND* condition);
int DLK_SetPlayDataCallBack(std::int32_t playHandle, DLK_PlayDataCallback callback, void* user);
int DLK_PlayBackControl(std::int32_t playHandle, std::uint32_t command, std::uint32_t inValue,
                        std::uint32_t* outValue);
// The same with input and output areas: 4-byte values, or a DLK_TIME for DLK_PLAYSETTIME.
int DLK_PlayBackControl_V40(std::int32_t playHandle, std::uint32_t command, const void* inBuffer,
                            std::uint32_t inLength, void* outBuffer, std::uint32_t* outLength);
int DLK_StopPlayBack(std::int32_t playHandle);

} // extern "C"
