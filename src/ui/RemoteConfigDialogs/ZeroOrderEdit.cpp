/*
 * Builds the camera list, gives the paging of each display mode and writes the order back into a
 * record, without widgets or any state of its own.
 */
#include "ui/RemoteConfigDialogs/ZeroOrderEdit.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"

#include <QCoreApplication>

using namespace Vantic;
using namespace Vantic::ConfigRecord;

std::vector<CZeroOrderEdit::Item> CZeroOrderEdit::Items(int analogCount, const std::uint8_t* ipV40)
{
    std::vector<Item> items{{QStringLiteral("X"), 0}};
    const QString camera = QCoreApplication::translate("CZeroOrder", "Camera ");
    const QString ipCamera = QCoreApplication::translate("CZeroOrder", "IP Camera ");
    for (int j = 0; j < analogCount && j < 64; ++j) {
        if (ipV40 == nullptr || U8(ipV40, IPParams::kAnalogEnable + std::size_t(j)) != 0)
            items.push_back({camera + QString::asprintf("%02d", j + 1), j + 1});
    }
    if (ipV40 != nullptr) {
        // The text counts from 1, the value from the first digital channel: if that is 33, k = 0
        // gives "IP Camera 01" with value 33.
        const int first = int(U32(ipV40, IPParams::kFirstDigital));
        for (int k = 0; k < IPParams::kChannels; ++k) {
            if (U8(ipV40, IPParams::Source(k) + IPParams::kSourceDevice) != 0)
                items.push_back({ipCamera + QString::asprintf("%02d", k + 1), first + k});
        }
    }
    return items;
}

CZeroOrderEdit::Geometry CZeroOrderEdit::GeometryOf(int mode)
{
    switch (mode) {
    // lastPage is 32 positions divided by perPage, rounded up, less 1: 9 per page need 4 pages, so
    // it is 3.
    case 0: return {1, 1, 31};
    case 1: return {2, 4, 7};
    case 2: return {3, 9, 3};
    case 3: return {4, 16, 1};
    default: return {};
    }
}

void CZeroOrderEdit::Store(Record& record, const std::array<int, kPositions>& chosen,
                           const std::array<bool, kPositions>& touched)
{
    for (int i = 0; i < kPositions; ++i) {
        if (!touched[std::size_t(i)])
            continue;
        const int value = chosen[std::size_t(i)];
        // X, with value 0, is stored as 255, and so is a number too large for the byte.
        SetU8(record.data(), kOrder + std::size_t(i),
              value <= 0 || value > 255 ? 255 : std::uint8_t(value));
    }
}
