// Start values of a camera's image records: the image block (brightness to scene mode) and
// the advanced stream records the camera settings dialogs edit.
#include "CSimDevice.h"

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

} // namespace devsim
