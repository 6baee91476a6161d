// Start values of a camera's image records: the image block (brightness to scene mode) and
// the advanced stream records the camera settings dialogs edit.
#include "CSimDevice.h"

#include "devlink/Devlink.h"

#include <cstring>
#include <iterator>
#include <string>

namespace devsim {

namespace {

constexpr std::uint32_t kGetCameraImage = 1067;

void PutImage32(std::vector<std::uint8_t>* record, std::size_t offset, std::uint32_t value)
{
    for (std::size_t i = 0; i < 4 && offset + i < record->size(); ++i)
        (*record)[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

void PutImage8(std::vector<std::uint8_t>* record, std::size_t offset, std::uint8_t value)
{
    if (offset < record->size())
        (*record)[offset] = value;
}

} // namespace

void CSimDevice::FillCameraImageRecord(std::uint32_t command, std::vector<std::uint8_t>* record)
{
    if (command != kGetCameraImage)
        return;
    // A daylight camera on 50 Hz with automatic exposure: levels in the middle of their
    // ranges, auto white balance, auto iris, WDR and noise reduction off.
    PutImage8(record, 4, 50);    // brightness
    PutImage8(record, 5, 50);    // contrast
    PutImage8(record, 6, 2);     // sharpness
    PutImage8(record, 7, 50);    // saturation
    PutImage8(record, 8, 50);    // hue
    PutImage8(record, 12, 30);   // gain
    PutImage8(record, 20, 1);    // white balance: auto
    PutImage8(record, 21, 50);   // red gain
    PutImage8(record, 22, 50);   // blue gain
    PutImage8(record, 29, 3);    // auto aperture level
    PutImage32(record, 32, 20000);
    PutImage8(record, 45, 50);   // gamma level
    PutImage8(record, 53, 1);    // WDR level 1
    PutImage8(record, 54, 50);
    PutImage8(record, 55, 50);
    PutImage8(record, 78, 3);    // day/night filter time
    PutImage8(record, 85, 1);    // back light level
    PutImage8(record, 109, 1);   // noise reduction level
    PutImage8(record, 110, 50);
    PutImage8(record, 111, 50);
    PutImage8(record, 124, 1);   // carried by the camera, never shown
}

std::string CSimDevice::CaptureSizeName(int code)
{
    static const char* const kNames[] = {"CIF",    "QCIF",   "4CIF",    "UXGA", "SVGA",
                                         "HD720p", "VGA",    "XVGA",    "HD900p", "HD1080"};
    if (code >= 0 && code < static_cast<int>(std::size(kNames)))
        return kNames[code];
    return "Size " + std::to_string(code);
}

CSimDevice::Result CSimDevice::CompressionLimitAbility(const std::vector<std::uint8_t>& request,
                                                     std::uint32_t outSize) const
{
    // Channel at 4, stream kind + 1 at 8, then the compression record.
    constexpr std::size_t kRequestBytes = 140;
    constexpr std::size_t kAnswerBytes = 160232;
    constexpr std::size_t kList = 8;
    constexpr std::size_t kNodes = kList + 40;
    constexpr std::size_t kNodeBytes = 52;
    if (request.size() < kRequestBytes || request[8] < 1 || request[8] > 3)
        return {DLK_ERR_PARAMETER, {}};
    if (outSize < kAnswerBytes)
        return {DLK_ERR_BUFFER_TOO_SMALL, {}};
    // Frame-rate codes and their texts: the sub-stream stops at 15 frames.
    struct Rate
    {
        std::uint32_t code;
        const char* text;
    };
    static const Rate kMain[] = {{0, "Full Frame"}, {14, "15"}, {10, "10"}, {6, "2"}};
    static const Rate kSub[] = {{14, "15"}, {10, "10"}, {5, "1"}};
    const bool sub = request[8] == 2;
    const Rate* rates = sub ? kSub : kMain;
    const std::size_t count = sub ? std::size(kSub) : std::size(kMain);
    std::vector<std::uint8_t> answer(kAnswerBytes, 0);
    PutImage32(&answer, 0, kAnswerBytes);
    PutImage32(&answer, 4, 1);
    PutImage32(&answer, kList, 4); // parameter type: frame rates
    PutImage32(&answer, kList + 36, static_cast<std::uint32_t>(count));
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t node = kNodes + i * kNodeBytes;
        PutImage32(&answer, node, rates[i].code);
        std::memcpy(answer.data() + node + 4, rates[i].text, std::strlen(rates[i].text));
    }
    return {DLK_ERR_NONE, answer};
}

} // namespace devsim
