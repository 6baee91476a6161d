#pragma once

// Control-keyboard library. Device 1000 is a serial control keyboard, device
// 1002 a joystick. Each open device has a reader thread that calls the message
// callback with message CPD_MSG_KEY for every key or stick action; CPD_FreeDLL
// stops that thread, so no callback runs once it has returned.
//
// Serial keyboard protocol: one ASCII line per action,
//   "<action> <number> [<extra> [<code> [<param>]]]" ended by CR, LF or both;
// lines that do not start with two integers are skipped. Port names "COM1" to
// "COM4" stand for the terminal devices set with CPD_SetComDevice
// (/dev/ttyS0 to /dev/ttyS3 unless set).
//
// Joystick (Linux joystick events): axis 0 left/right gives 4023/4024, axis 1
// up/down gives 4021/4022 with the deflection as a speed 1..8, the stick back in
// the centre gives 3041 (stop); button n gives 2012 with number n + 1.

#include <cstdint>

constexpr int CPD_DEVICE_KEYBOARD = 1000;
constexpr int CPD_DEVICE_JOYSTICK = 1002;
constexpr int CPD_MSG_KEY = 1324;

struct CPD_COM_PARAM
{
    const char* portName = nullptr; // "COM1" .. "COM4"
    std::int32_t baudRate = 9600;
    std::uint8_t dataBits = 8;
    std::uint8_t stopBits = 1;
    std::uint8_t parity = 0;        // 0 none, 1 odd, 2 even
    std::uint8_t flowControl = 0;   // 0 none, 1 hardware
};

using CPD_MsgCallback = int (*)(int msg, int action, int number, int extra, const char* code,
                                const char* param, void* user);

// Registers the callback for the device; the joystick is opened here.
bool CPD_InitDLL(int device, CPD_MsgCallback callback, void* user);
// Opens the serial port of the keyboard with the port settings and starts reading.
bool CPD_OpenCom(int device, const CPD_COM_PARAM* param);
// Closes the device and waits for its reader thread.
void CPD_FreeDLL(int device);

// Maps "COM1".."COM4" (index 1..4) to a terminal device path.
void CPD_SetComDevice(int comIndex, const char* devicePath);
// The joystick device, "/dev/input/js0" unless set.
void CPD_SetJoystickDevice(const char* devicePath);
