// Device accounts and network figures: a single user's password and the network flow
// test, whose samples the device sends for one of its ports.
#pragma once

#include <cstdint>

// DLK_SetSingleUserPWD, the user. 40 bytes.
struct DLK_SINGLE_USER {
    std::uint32_t size;          // 0, 40
    char userName[32];           // 4, NUL-padded
    std::uint8_t reserved[4];    // 36
};
static_assert(sizeof(DLK_SINGLE_USER) == 40, "user record");

// DLK_SetSingleUserPWD, the new password. 32 bytes.
struct DLK_SINGLE_PASSWORD {
    std::uint32_t size;          // 0, 32
    char password[16];           // 4, NUL-padded, not necessarily terminated
    std::uint8_t reserved[12];   // 20
};
static_assert(sizeof(DLK_SINGLE_PASSWORD) == 32, "password record");

// The bonded pair of ports as a flow-test port index.
constexpr std::int32_t DLK_FLOW_PORT_BONDED = INT32_MIN;

// DLK_StartNetworkFlowTest. 20 bytes.
struct DLK_FLOW_TEST_PARAM {
    std::uint32_t size;          // 0
    std::int32_t portIndex;      // 4: 0, 1, or DLK_FLOW_PORT_BONDED
    std::uint32_t interval;      // 8: between samples, in tenths of a second (0: 1 s)
    std::uint8_t reserved[8];    // 12
};
static_assert(sizeof(DLK_FLOW_TEST_PARAM) == 20, "flow-test parameter");

// One sample of a flow test. 20 bytes.
struct DLK_FLOW_SAMPLE {
    std::uint32_t size;          // 0
    std::uint32_t sendKbps;      // 4
    std::uint32_t receiveKbps;   // 8
    std::uint8_t reserved[8];    // 12
};
static_assert(sizeof(DLK_FLOW_SAMPLE) == 20, "flow-test sample");

// Called on the library's own thread with every sample until the test is stopped.
typedef void (*DLK_FLOW_TEST_CALLBACK)(std::int32_t handle, const DLK_FLOW_SAMPLE* sample,
                                       void* user);

// Non-zero when the device took the password; the login needs the right to change it
// (the device's first user, or the user itself).
int DLK_SetSingleUserPWD(std::int32_t userId, const DLK_SINGLE_USER* user,
                         const DLK_SINGLE_PASSWORD* password);
// A test handle, or -1 when the device has no such port or the login is gone.
std::int32_t DLK_StartNetworkFlowTest(std::int32_t userId, const DLK_FLOW_TEST_PARAM* parameter,
                                      DLK_FLOW_TEST_CALLBACK callback, void* user);
// After it returns no further sample of that test arrives.
int DLK_StopNetworkFlowTest(std::int32_t handle);
