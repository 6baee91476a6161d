// The LAN discovery library: finds devices on the local segment, changes their network
// parameters and restores their default passwords. Inquiries go as UDP datagrams to the
// discovery targets (by default the loopback discovery port); every device there answers
// for itself. Reports reach the caller through one callback on the library's own thread.
#pragma once

#include <cstdint>

extern "C" {

// The discovery port devices listen on unless configured otherwise.
constexpr std::uint16_t DSCV_DEFAULT_PORT = 7089;
// Seconds between the library's own inquiries.
constexpr int DSCV_REFRESH_SECONDS = 15;

enum DSCV_RESULT : std::int32_t {
    DSCV_RESULT_FOUND = 1,
    DSCV_RESULT_CHANGED = 2,
    DSCV_RESULT_GONE = 3,
    DSCV_RESULT_FOUND_AGAIN = 4,
};

// One report of the library. Texts are 8-bit and NUL-terminated within their field.
struct DSCV_REPORT {
    char text[12];            // protocol tag
    char serialNumber[48];
    char macAddress[20];
    char ipv4Address[16];
    char ipv4SubnetMask[16];
    std::uint32_t deviceType;
    std::uint32_t port;
    std::uint32_t encoderCount;
    std::uint32_t diskCount;
    char softwareVersion[48];
    char dspVersion[48];
    char bootTime[48];
    std::int32_t result;      // DSCV_RESULT
    char description[24];
};
static_assert(sizeof(DSCV_REPORT) == 300, "report layout");

typedef void (*DSCV_CALLBACK)(const DSCV_REPORT* report, void* user);

// Where inquiries and requests go: "host:port" entries separated by commas (IPv4 or
// IPv6 literals, IPv6 in brackets). Empty or null: VANTIC_DSCV_TARGETS from the
// environment, else 127.0.0.1 on the default port. 1 when every entry is valid.
int DSCV_SetTargets(const char* targets);
// How long a request waits for the device's answer.
void DSCV_SetReplyTimeout(int timeoutMs);

// 1 when started; reports then arrive through callback until DSCV_Stop returns.
int DSCV_Start_V20(DSCV_CALLBACK callback, void* user);
int DSCV_Stop();
int DSCV_SendInquiry();
// What became of this thread's last request (DSCV_SendUpdateIp, DSCV_SendSetUserPasswd).
constexpr int DSCV_REQUEST_NOT_SENT = 0;   // it never left (not started, no target)
constexpr int DSCV_REQUEST_ANSWERED = 1;   // the device answered it (took it or refused it)
constexpr int DSCV_REQUEST_UNANSWERED = 2; // it left and no answer came: it may still be done
int DSCV_GetLastRequestState();

// 1 when the device with that MAC address took the new parameters.
int DSCV_SendUpdateIp(const char* macAddress, const char* ipv4Address, const char* subnetMask,
                      const char* password, const char* port);
// 1 when the device with that MAC address restored its default password.
int DSCV_SendSetUserPasswd(const char* macAddress, const char* ipv4Address,
                           const char* subnetMask, const char* restorePassword,
                           const char* port);

} // extern "C"
