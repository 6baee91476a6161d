#include "ui/RemoteConfigDialogs/DrawFrameEdit.h"

#include <algorithm>

using namespace Vantic;
using namespace Vantic::ConfigRecord;

namespace {
// Linked changes settle within a few steps; this only stops a runaway.
constexpr int kDrawFrameMaxDepth = 32;
} // namespace

int CDrawFrameEdit::Low(Share share)
{
    return share == Ordinary ? 20 : share == DrawFrame ? 30 : 0;
}

int CDrawFrameEdit::High(Share share)
{
    return share == Ordinary ? 40 : share == DrawFrame ? 80 : 30;
}

CDrawFrameEdit::CDrawFrameEdit()
{
    for (Share share : {Ordinary, DrawFrame, Picture})
        m_values[share] = {Low(share), Low(share)};
}

void CDrawFrameEdit::Show(const Record& record)
{
    m_record = record;
    const std::uint8_t* r = record.data();
    Set(Ordinary, Slider, U8(r, kOrdinary));
    Set(DrawFrame, Slider, U8(r, kDrawFrame));
    Set(Picture, Slider, U8(r, kPicture));
    Set(Ordinary, SpinBox, U8(r, kOrdinary));
    Set(DrawFrame, SpinBox, U8(r, kDrawFrame));
    Set(Picture, SpinBox, U8(r, kPicture));
}

void CDrawFrameEdit::Set(Share share, Control control, int value)
{
    value = std::clamp(value, Low(share), High(share));
    if (m_values[share][control] == value || m_depth >= kDrawFrameMaxDepth)
        return;
    m_values[share][control] = value;
    ++m_depth;
    Changed(share, value);
    --m_depth;
}

void CDrawFrameEdit::SetPair(Share share, int value)
{
    Set(share, Slider, value);
    Set(share, SpinBox, value);
}

void CDrawFrameEdit::Changed(Share share, int a)
{
    const int ordinary = m_values[Ordinary][Slider];
    const int picture = m_values[Picture][Slider];
    switch (share) {
    case Ordinary:
        SetPair(Ordinary, a);
        SetPair(DrawFrame, 100 - picture - a);
        break;
    case Picture:
        SetPair(Picture, a);
        SetPair(DrawFrame, 100 - a - ordinary);
        break;
    case DrawFrame:
        if (ordinary + picture + a == 100)
            return;
        SetPair(Picture, 100 - a - ordinary);
        // The picture share was clamped: the ordinary share takes the rest.
        if (a + m_values[Picture][Slider] + ordinary != 100)
            SetPair(Ordinary, 100 - a - picture);
        break;
    }
}

CDrawFrameEdit::Record CDrawFrameEdit::Stored() const
{
    Record record = m_record;
    SetU8(record.data(), kDrawFrame, std::uint8_t(m_values[DrawFrame][Slider]));
    SetU8(record.data(), kPicture, std::uint8_t(m_values[Picture][Slider]));
    SetU8(record.data(), kOrdinary, std::uint8_t(m_values[Ordinary][Slider]));
    return record;
}
