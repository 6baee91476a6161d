#pragma once

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "module/InfoMgr/CapabilitySet/RemoteCfgCommands.h"

#include <array>
#include <cstdint>

// The three disk shares of the draw-frame storage mode (ordinary recording, draw-frame
// recording, pictures), each shown by a slider and a spin box. A change of one control moves
// the others the way linked controls do (clamped to their range, a change only when the
// value really changes, nested), so that the shares again add up to 100.
class CDrawFrameEdit
{
public:
    static constexpr std::size_t kBytes = Vantic::DrawFrameRecord::kBytes;
    static constexpr std::size_t kPicture = Vantic::DrawFrameRecord::kPicture;
    static constexpr std::size_t kOrdinary = Vantic::DrawFrameRecord::kOrdinary;
    static constexpr std::size_t kDrawFrame = Vantic::DrawFrameRecord::kDrawFrame;
    using Record = Vantic::ConfigBlock<kBytes>;

    enum Share { Ordinary = 0, DrawFrame = 1, Picture = 2 };
    enum Control { Slider = 0, SpinBox = 1 };

    static int Low(Share share);
    static int High(Share share);

    CDrawFrameEdit();

    // Shows a record: sliders first, then spin boxes, each through the linking.
    void Show(const Record& record);
    // A control takes a value (clamped); the linked controls follow.
    void Set(Share share, Control control, int value);
    int Value(Share share, Control control) const { return m_values[share][control]; }
    // The record with the sliders' shares; every other byte as it was shown.
    Record Stored() const;

private:
    void Changed(Share share, int value);
    void SetPair(Share share, int value);

    Record m_record{};
    std::array<std::array<int, 2>, 3> m_values{};
    int m_depth = 0;
};
