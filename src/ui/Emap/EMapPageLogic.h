#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

#include <array>

// The e-map page's rules that need no widget: which edit buttons a selection allows,
// the hot-spot search rule and the zoom steps of the scale slider.
namespace EMapPageLogic {

// The edit buttons, in the bar's order.
enum EditButton
{
    BtnModifyMap,
    BtnRemoveMap,
    BtnAddCamera,
    BtnModifyCamera,
    BtnRemoveHotspot,
    BtnAddHotRegion,
    BtnModifyRegion,
    BtnRemoveRegion,
    EditButtonCount
};

// What decides the buttons: the page shown, the tree's current item and the selections.
struct tagSelection
{
    bool addMapPage = false;      // the add-map page shows
    bool pictureMissing = false;  // ... because the map's picture is gone
    int currentKind = -1;         // tree item kind of the current item; -1: none
    bool cameraHasHotspot = false; // the current camera has a hot spot on the map
    int selectedHotspots = 0;
    int type = 0;                 // 0 plain, 1 one hot region selected, 2 several
};

struct tagButtonStates
{
    int state = -1; // -1: no current item, nothing changes
    std::array<bool, EditButtonCount> enabled{};
    bool editFrameEnabled = false; // only set by state 2
};

tagButtonStates OperateButtonStates(const tagSelection& selection);

// Every part of the keywords, split at each single blank, occurs in the name (case-sensitive).
bool CheckSearchString(const QString& keywords, const QString& name);

// Where an item's editor opens: right of the item, top-aligned with it, unless it would
// leave the screen; then left of it, or bottom-aligned with it. The anchor is the item's
// top right corner on the screen.
QPoint DialogPos(const QPoint& anchor, const QSize& itemSize, const QSize& dialogSize,
                 const QSize& screenSize);

constexpr int kSliderMin = 10;
constexpr int kSliderMax = 100;
constexpr int kSliderRange = kSliderMax - kSliderMin;
constexpr double kMinScale = 0.2;
constexpr double kMaxScale = 2.0;

// The slider's scale: steps of 0.2 (10 to 19 give 0.2, 100 gives 2.0).
double ScaleOfSlider(int value);
// The slider value a scale maps to.
int SliderOfScale(double scale);
// The slider value after a zoom step from value.
int StepZoomValue(int value, bool enlarge);

} // namespace EMapPageLogic
