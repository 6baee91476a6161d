// The discovery record of one device found on the LAN, as the client keeps it, and the
// device-type rules of the discovery window's modes.
#pragma once

#include "dscv/Dscv.h"

#include <QByteArray>
#include <QMetaType>

#include <algorithm>
#include <cstring>

#include <cstdint>

struct DSCV_DEVICE_INFO
{
    char SerialNumber[64] = {};
    char MacAddress[20] = {};
    char IPv4Address[20] = {};
    char SubnetMask[20] = {};
    char SoftwareVersion[20] = {};
    char DspVersion[20] = {};
    char StartTime[24] = {};
    char Description[24] = {};
    uint32_t DeviceType = 0;
    uint32_t Port = 0;
    uint32_t EncoderCount = 0;
    uint32_t DiskCount = 0;
    uint8_t Valid = 0;
};
Q_DECLARE_METATYPE(DSCV_DEVICE_INFO)

namespace Dscv {

enum Mode { ModeAll = 0, ModeEncoders = 1, ModeNvrs = 2, ModeDecoders = 3 };

// Each text is read within its field in the library's record, cut to the client's field
// less one and terminated; the valid flag is set.
DSCV_DEVICE_INFO DeviceInfoFromReport(const DSCV_REPORT& report);
// Copies text into a fixed field, cut to the field less one and terminated.
template <size_t N>
void SetField(char (&field)[N], const QByteArray& text)
{
    const size_t length = std::min(static_cast<size_t>(text.size()), N - 1);
    std::memset(field, 0, N);
    std::memcpy(field, text.constData(), length);
}
// Whether a window opened in that mode lists a device of that type.
bool ModeListsType(int mode, uint32_t deviceType);
// Types whose network parameters cannot be changed from the window.
bool IsNetworkFixed(uint32_t deviceType);

} // namespace Dscv
