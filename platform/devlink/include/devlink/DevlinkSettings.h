// Devlink calls of the settings dialogs that act on the device at once: the device's
// e-mail test and file uploads (certificates). Included by nothing else; see PROTOCOL.md
// for how they travel.
#pragma once

#include <cstdint>

// ---- DLK_GetEmailTestProgress states ----
constexpr std::uint32_t DLK_EMAIL_TEST_RUNNING = 0;
constexpr std::uint32_t DLK_EMAIL_TEST_SUCCESS = 100;
constexpr std::uint32_t DLK_EMAIL_TEST_NETWORK = 400; // the device could not reach the server
constexpr std::uint32_t DLK_EMAIL_TEST_FAILED = 500;

// ---- DLK_UploadFile ----
constexpr std::uint32_t DLK_UPLOAD_CERTIFICATE = 1;
// States of DLK_GetUploadState.
constexpr int DLK_UPLOAD_DONE = 1;
constexpr int DLK_UPLOAD_RUNNING = 2;
constexpr int DLK_UPLOAD_FAILED = 3;
constexpr int DLK_UPLOAD_NETWORK = 4; // the link broke: the outcome is unknown
// Largest file an upload sends.
constexpr std::uint32_t DLK_MAX_UPLOAD_FILE_BYTES = 1024u * 1024u;

#pragma pack(push, 1)

// What a certificate upload tells the device about the file. 44 bytes.
struct DLK_CERT_UPLOAD_PARAM {
    std::uint32_t size;           // 0: 44
    std::uint16_t reserved0;      // 4
    std::uint16_t fileKind;       // 6: 0 CA certificate, 1 user certificate, 2 private key
    std::uint8_t reserved1;       // 8
    std::uint8_t reserved[35];    // 9
};
static_assert(sizeof(DLK_CERT_UPLOAD_PARAM) == 44, "layout");

#pragma pack(pop)

extern "C" {

// ---- E-mail test: the device sends a mail with the e-mail settings it holds ----
// A test handle, or -1.
std::int32_t DLK_StartEmailTest(std::int32_t userId);
// Non-zero with *state one of DLK_EMAIL_TEST_*; 0 when the state could not be read.
int DLK_GetEmailTestProgress(std::int32_t testHandle, std::uint32_t* state);
// Ends the test and forgets the handle.
int DLK_StopEmailTest(std::int32_t testHandle);

// ---- Upload: the file and its parameter record are sent with the start; the device then
// takes it in ----
// An upload handle, or -1.
std::int32_t DLK_UploadFile(std::int32_t userId, std::uint32_t uploadType, const void* param,
                            std::uint32_t paramSize, const char* fileName);
// DLK_UPLOAD_*, with *progress 0 to 100; -1 for a handle the library does not know.
int DLK_GetUploadState(std::int32_t uploadHandle, std::uint32_t* progress);
// Stops the upload (when it runs) and forgets the handle; non-zero when done.
int DLK_UploadClose(std::int32_t uploadHandle);

} // extern "C"
