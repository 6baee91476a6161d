/*
 * Computes the page's button states, search matches, zoom values and dialog positions from plain
 * values, without keeping any state. OperateButtonStates layers numbered states through Apply,
 * where a later state overrides an earlier one. The slider functions convert between slider values
 * and scales, with ten slider units to a scale step.
 */
#include "EMapPageLogic.h"

#include <QStringList>

namespace EMapPageLogic {

namespace {

constexpr int kKindGroup = 0;
constexpr int kKindCamera = 1;
constexpr int kKindMap = 4;

void SetAll(tagButtonStates& states, bool enabled)
{
    states.enabled.fill(enabled);
}

// States 0 to 5 first set every button and so replace what was there. States 6 and 7 touch only
// the camera, hot-spot and region buttons they name, so they need a base state applied before
// them.
void Apply(tagButtonStates& states, int state)
{
    auto& e = states.enabled;
    switch (state) {
    case 0:
        SetAll(states, false);
        break;
    case 1:
    case 3:
        SetAll(states, true);
        e[BtnRemoveHotspot] = e[BtnModifyCamera] = e[BtnModifyRegion] = e[BtnRemoveRegion] = false;
        break;
    case 2:
        SetAll(states, false);
        states.editFrameEnabled = true;
        e[BtnModifyMap] = e[BtnRemoveMap] = true;
        break;
    case 4:
        SetAll(states, true);
        e[BtnRemoveRegion] = e[BtnModifyRegion] = false;
        break;
    case 5:
        // With several hot spots selected, removing stays possible but modifying, which needs a
        // single camera, is off.
        SetAll(states, true);
        e[BtnModifyCamera] = e[BtnRemoveRegion] = e[BtnModifyRegion] = false;
        break;
    case 6:
        e[BtnAddHotRegion] = e[BtnRemoveRegion] = e[BtnModifyRegion] = true;
        e[BtnModifyCamera] = e[BtnRemoveHotspot] = false;
        break;
    case 7:
        e[BtnAddHotRegion] = e[BtnRemoveRegion] = true;
        e[BtnModifyRegion] = e[BtnModifyCamera] = e[BtnRemoveHotspot] = false;
        break;
    default:
        break;
    }
    states.state = state;
}

} // namespace

// The order of the steps decides. A camera with a hot spot and one selected region passes through
// 3, 4 and 6: state 4 enables BtnModifyCamera and BtnRemoveHotspot, then 6 turns both off and the
// region buttons on.
tagButtonStates OperateButtonStates(const tagSelection& selection)
{
    tagButtonStates states;
    if (selection.addMapPage) {
        Apply(states, selection.pictureMissing ? 2 : 0);
        return states;
    }
    if (selection.currentKind < 0)
        return states;
    if (selection.currentKind == kKindGroup || selection.currentKind == kKindMap) {
        Apply(states, 1);
    } else if (selection.currentKind == kKindCamera) {
        Apply(states, 3);
        if (selection.cameraHasHotspot)
            Apply(states, 4);
        if (selection.selectedHotspots > 1)
            Apply(states, 5);
    } else {
        Apply(states, 1);
    }
    if (selection.type == 1)
        Apply(states, 6);
    else if (selection.type == 2)
        Apply(states, 7);
    return states;
}

bool CheckSearchString(const QString& keywords, const QString& name)
{
    // Empty parts are kept but occur in every name, so empty keywords or doubled blanks exclude
    // nothing. The order of the parts does not matter.
    const QStringList parts = keywords.split(' ', Qt::KeepEmptyParts);
    for (const QString& part : parts) {
        if (!name.contains(part, Qt::CaseSensitive))
            return false;
    }
    return true;
}

double ScaleOfSlider(int value)
{
    // The integer division comes first: 57 gives 5 and so the scale 1.0.
    return (value / 10) * 0.2;
}

int SliderOfScale(double scale)
{
    // The cast cuts the fraction: 1.05 gives 42.5, then 42, so 52. Scales outside kMinScale to
    // kMaxScale are not clamped and land outside the slider's range.
    return kSliderMin + static_cast<int>(kSliderRange * ((scale - kMinScale) / (kMaxScale - kMinScale)));
}

int StepZoomValue(int value, bool enlarge)
{
    // Shrinking from between two steps only drops to the step below, through the rounding at the
    // end: 57 becomes 50, and 50 becomes 40. Enlarging 57 gives 67, then 60.
    if (enlarge)
        value += 10;
    else if (value % 10 == 0)
        value -= 10;
    if (value < kSliderMin)
        value = kSliderMin;
    if (value >= kSliderMax)
        value = kSliderMax;
    return (value / 10) * 10;
}

QPoint DialogPos(const QPoint& anchor, const QSize& itemSize, const QSize& dialogSize,
                 const QSize& screenSize)
{
    // On a 1920 x 1080 screen, a 400 x 300 dialog for a 90 x 80 item anchored at (1600, 900) fits
    // neither way: x becomes 1600 - 90 - 400 = 1110, and y 900 + 80 - 300 = 680.
    const int x = anchor.x() <= screenSize.width() - dialogSize.width()
                      ? anchor.x()
                      : anchor.x() - itemSize.width() - dialogSize.width();
    const int y = anchor.y() <= screenSize.height() - dialogSize.height()
                      ? anchor.y()
                      : anchor.y() + itemSize.height() - dialogSize.height();
    return QPoint(x, y);
}

} // namespace EMapPageLogic
