// Framedeck: decoding and rendering of the stream format (platform/streamformat).
//
// The unit is the port: one decoder with its renderer and its own decoding thread. Every
// call takes the port (except RNDR_StopSound) and returns non-zero on success;
// RNDR_GetLastError(port) gives the reason of the port's last failed call (RNDR_ERR_*);
// successful calls leave it unchanged.
//
// Data enters as a stream (RNDR_OpenStream + RNDR_InputData, bounded source buffer: a full
// buffer refuses the block) or as a file (RNDR_OpenFile). RNDR_Play(port, window) starts
// showing: the library puts a render widget inside the QWidget whose WId is given (found
// with QWidget::find on the GUI thread, kept sized to it) and draws the latest frame there,
// then calls the registered draw callback with a QPainter in place of a device context.
// A window of 0 decodes without showing (display callbacks and times still work).
//
// Threads: display, file-end and draw callbacks run on the library's threads (display and
// file end on the port's decoding thread, draw on the GUI thread) with no library lock
// held. After RNDR_SetDisplayCallBack(port, nullptr), RNDR_RegisterDrawFun(port, nullptr,
// ...), RNDR_Stop, RNDR_CloseStream, RNDR_CloseFile or RNDR_FreePort return, the callbacks
// they ended are not running and will not run again, so their user data may be freed.
// Calling RNDR_Stop, RNDR_Close* or RNDR_FreePort from inside a callback of the same port
// is refused (RNDR_ERR_ORDER).
//
// Damaged data never stops a port: what cannot be parsed or decoded is dropped and decoding
// resumes at the next key frame.
#pragma once

#include <QtGui/qwindowdefs.h>

#include <cstdint>

class QPainter;

typedef int RNDR_BOOL;
typedef QPainter* RNDR_DC;

// Error numbers of RNDR_GetLastError.
enum {
    RNDR_ERR_NONE = 0,
    RNDR_ERR_PARAMETER = 1,    // bad argument or port
    RNDR_ERR_ORDER = 2,        // call not allowed in the port's state
    RNDR_ERR_BUFFER_FULL = 3,  // source buffer cannot take the block
    RNDR_ERR_DECODE = 4,       // decoder could not be opened or failed
    RNDR_ERR_MEMORY = 5,
    RNDR_ERR_OPEN_FILE = 6,
    RNDR_ERR_THREAD = 7,
    RNDR_ERR_HEADER = 8,       // not a stream header this library understands
    RNDR_ERR_NOT_SUPPORTED = 9,
    RNDR_ERR_NO_FRAME = 10,    // no frame decoded yet
    RNDR_ERR_WRITE_FILE = 11,
    RNDR_ERR_NO_PORT = 12,     // every port is taken
    RNDR_ERR_NO_SOUND = 13,    // the port does not hold the sound
};

enum {
    RNDR_STREAM_REALTIME = 0,  // live: data is dropped by the caller when the buffer is full
    RNDR_STREAM_FILE = 1,      // playback: frames are shown at their own pace
};

// Frame type passed to display callbacks and picture conversions.
enum { RNDR_FRAME_YV12 = 3 };

constexpr int RNDR_MAX_PORTS = 512;
constexpr std::uint32_t RNDR_NO_TIME = 0xFFFFFFFFu;

struct RNDR_RECT {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// port, frame buffer (YV12: Y plane, then V, then U), buffer size, width, height,
// time stamp (ms of the stream's PTS), frame type (RNDR_FRAME_YV12), reserved (0).
typedef void (*RNDR_DisplayCallback)(int port, const char* buffer, int sizeBytes, int width,
                                     int height, int timeStampMs, int frameType, int reserved);
typedef void (*RNDR_FileEndCallback)(int port, void* user);
typedef void (*RNDR_DrawCallback)(int port, RNDR_DC dc, void* user);

// Ports.
RNDR_BOOL RNDR_GetPort(int* port);
RNDR_BOOL RNDR_FreePort(int port);
std::uint32_t RNDR_GetLastError(int port);

// Stream input.
RNDR_BOOL RNDR_SetStreamOpenMode(int port, std::uint32_t mode);
RNDR_BOOL RNDR_OpenStream(int port, const std::uint8_t* header, std::uint32_t headerSize,
                          std::uint32_t bufferSizeBytes);
RNDR_BOOL RNDR_InputData(int port, const std::uint8_t* data, std::uint32_t sizeBytes);
std::uint32_t RNDR_GetSourceBufferRemain(int port);
RNDR_BOOL RNDR_ResetSourceBuffer(int port);
RNDR_BOOL RNDR_CloseStream(int port);

// File input: a file of the stream format (header and MPEG-TS, or TS alone) or a container
// libavformat reads with an H.264 track (MP4); an MP4 file's frame times start at its
// "creation_time", and without one its times are RNDR_NO_TIME. Times are packed time words
// (RNDR_GetSpecialData); the third value of RNDR_GetFileTimeEx is the file's length in ms.
// RNDR_GetFileTime gives it in seconds.
RNDR_BOOL RNDR_OpenFile(int port, const char* path);
RNDR_BOOL RNDR_SetFileEndCallback(int port, RNDR_FileEndCallback callback, void* user);
RNDR_BOOL RNDR_GetFileTimeEx(int port, std::uint32_t* start, std::uint32_t* end,
                             std::uint32_t* lengthMs);
std::uint32_t RNDR_GetFileTime(int port);
float RNDR_GetPlayPos(int port);
RNDR_BOOL RNDR_SetPlayPos(int port, float position);
RNDR_BOOL RNDR_CloseFile(int port);

// Rendering.
RNDR_BOOL RNDR_Play(int port, WId window);
RNDR_BOOL RNDR_Stop(int port);
RNDR_BOOL RNDR_SetDisplayBuf(int port, std::uint32_t frames);
RNDR_BOOL RNDR_SetDisplayCallBack(int port, RNDR_DisplayCallback callback);
RNDR_BOOL RNDR_RegisterDrawFun(int port, RNDR_DrawCallback callback, void* user);
// Shows only rect (pixels of the decoded picture) of region 0; a null rect the whole one.
RNDR_BOOL RNDR_SetDisplayRegion(int port, std::uint32_t region, const RNDR_RECT* rect,
                                WId window, RNDR_BOOL enable);
RNDR_BOOL RNDR_GetPictureSize(int port, int* width, int* height);
// Paints the shown frame again (and with it the draw callback); the frame is converted
// again only when the window has none of its size. The render widget repaints by itself
// when it is uncovered or resized, so a window's own paint needs no call here.
RNDR_BOOL RNDR_RefreshPlay(int port);

// Control. Speed steps: each RNDR_Fast doubles and each RNDR_Slow halves the pace of
// file-mode playback, four steps each way.
RNDR_BOOL RNDR_Pause(int port, RNDR_BOOL pause);
RNDR_BOOL RNDR_Fast(int port);
RNDR_BOOL RNDR_Slow(int port);
RNDR_BOOL RNDR_OneByOne(int port);
// 0 decodes every frame, 1 skips the B-frames no frame refers to, 2 to 16 every B-frame.
RNDR_BOOL RNDR_ThrowBFrameNum(int port, std::uint32_t count);
// Seconds played since the first frame of the file or stream.
std::uint32_t RNDR_GetPlayedTime(int port);

// Local time of the shown frame: bits 26-31 year - 2000, 22-25 month, 17-21 day,
// 12-16 hour, 6-11 minute, 0-5 second; RNDR_NO_TIME when there is none.
std::uint32_t RNDR_GetSpecialData(int port);

// Pictures from a display callback's frame (RNDR_FRAME_YV12 only).
RNDR_BOOL RNDR_ConvertToJpegFile(const char* buffer, int sizeBytes, int width, int height,
                                 int frameType, const char* path);
RNDR_BOOL RNDR_ConvertToBmpFile(const char* buffer, int sizeBytes, int width, int height,
                                int frameType, const char* path);

// Sound: one port at a time plays its audio; opening it on another port moves it there.
// RNDR_SetVolume applies to the port that holds the sound (0..65535).
RNDR_BOOL RNDR_PlaySound(int port);
RNDR_BOOL RNDR_StopSound();
RNDR_BOOL RNDR_SetVolume(int port, std::uint16_t volume);

// Packing helpers for the time word (local time as ms since 1970, no zone).
std::uint32_t RNDR_PackTime(std::int64_t localTimeMs);
std::int64_t RNDR_UnpackTime(std::uint32_t packed); // -1 for RNDR_NO_TIME
