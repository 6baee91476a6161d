/*
 * Checks the decisions of the e-map page that need no window: which edit buttons are enabled,
 * whether a name matches a search, how the zoom slider maps to a scale, and where an editor opens.
 * Plain values go in and plain values are compared, so no application object or fixture is needed.
 * Most tests run a table of cases whose text is printed with a failure.
 */
#include "ui/Emap/EMapPageLogic.h"

#include <gtest/gtest.h>

using namespace EMapPageLogic;

namespace {

// The enabled edit buttons as a string of 0 and 1, in the bar's order.
std::string Enabled(const tagSelection& selection)
{
    // The state number and the buttons go into one string, so a single comparison covers both and
    // a failure shows the whole row: "4:11111100" is state 4 with the last two buttons off.
    const tagButtonStates states = OperateButtonStates(selection);
    std::string text;
    for (bool on : states.enabled)
        text += on ? '1' : '0';
    return std::to_string(states.state) + ":" + text;
}

} // namespace

TEST(EMapPageLogicTest, ButtonStatesFollowThePageAndTheSelection)
{
    struct Case
    {
        const char* what;
        tagSelection selection;
        std::string expected; // state: modify map, remove map, add cam, modify cam,
                              // remove cam, add region, modify region, remove region
    };
    // Describes a page showing no map; a missing picture differs from a missing map by this one
    // flag.
    auto page = [](bool missing) {
        tagSelection s;
        s.addMapPage = true;
        s.pictureMissing = missing;
        return s;
    };
    // Describes a shown map by the kind of the current tree item and by what is selected in the
    // picture.
    auto current = [](int kind, bool hasHotspot, int selected, int type) {
        tagSelection s;
        s.currentKind = kind;
        s.cameraHasHotspot = hasHotspot;
        s.selectedHotspots = selected;
        s.type = type;
        return s;
    };
    const Case cases[] = {
        {"group without map", page(false), "0:00000000"},
        {"picture missing", page(true), "2:11000000"},
        {"group", current(0, false, 0, 0), "1:11100100"},
        {"map item", current(4, false, 0, 0), "1:11100100"},
        {"camera without hot spot", current(1, false, 0, 0), "3:11100100"},
        {"camera with hot spot", current(1, true, 1, 0), "4:11111100"},
        {"several hot spots", current(1, true, 3, 0), "5:11101100"},
        {"one hot region", current(0, false, 0, 1), "6:11100111"},
        {"several hot regions", current(0, false, 0, 2), "7:11100101"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Enabled(c.selection), c.expected) << c.what;
    EXPECT_EQ(OperateButtonStates(current(-1, false, 0, 0)).state, -1) << "no current item";
    EXPECT_TRUE(OperateButtonStates(page(true)).editFrameEnabled);
}

TEST(EMapPageLogicTest, SearchSplitsAtSingleBlanksAndIsCaseSensitive)
{
    struct Case
    {
        const char* keywords;
        const char* name;
        bool match;
    };
    // "Door 2" is split into "Door" and "2", and each part may stand anywhere in the name. "2nd
    // Door" therefore matches, while "door 2" holds the "2" but not the capital "Door".
    const Case cases[] = {
        {"Door 2", "Door 12", true},
        {"Door 2", "2nd Door", true},
        {"Door 2", "door 2", false},
        {"Door", "Back Door", true},
        // Two blanks give an empty part, which every name holds, and a blank part kept.
        {"Door  2", "Door2", true},
        {"Gate", "Door", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckSearchString(c.keywords, c.name), c.match) << c.keywords << " / " << c.name;
}

TEST(EMapPageLogicTest, SliderStepsAndScales)
{
    // The slider counts in whole tens, each worth 0.2: 25 and 29 both have two tens and give 0.4,
    // and 30 gives 0.6.
    EXPECT_DOUBLE_EQ(ScaleOfSlider(25), 0.4);
    EXPECT_DOUBLE_EQ(ScaleOfSlider(29), 0.4);
    EXPECT_DOUBLE_EQ(ScaleOfSlider(30), 0.6);
    EXPECT_DOUBLE_EQ(ScaleOfSlider(10), 0.2);
    EXPECT_DOUBLE_EQ(ScaleOfSlider(100), 2.0);
    // A step from between two tens goes to the nearest ten on that side, so 25 becomes 20 or 30.
    // At 10 and 100 a step outward changes nothing.
    EXPECT_EQ(StepZoomValue(25, false), 20);
    EXPECT_EQ(StepZoomValue(25, true), 30);
    EXPECT_EQ(StepZoomValue(10, false), 10);
    EXPECT_EQ(StepZoomValue(100, true), 100);
    EXPECT_EQ(StepZoomValue(40, false), 30);
    EXPECT_EQ(SliderOfScale(0.2), 10);
    EXPECT_EQ(SliderOfScale(2.0), 100);
}

TEST(EMapPageLogicTest, AnEditorOpensBesideItsItemAndStaysOnTheScreen)
{
    const QSize screen(1920, 1080);
    const QSize item(90, 80);
    const QSize dialog(460, 450);
    struct Case
    {
        const char* what;
        QPoint anchor;
        QPoint expected;
    };
    // The anchor is the item's top right corner. At x 1460 the dialog ends at 1460 + 460 = 1920
    // and just fits; at 1461 it moves to the item's left, to 911. Likewise y 630 fits 1080
    // exactly, and 631 becomes 261.
    const Case cases[] = {
        {"room right and below", {1000, 300}, {1000, 300}},
        {"right edge exactly fits", {1460, 630}, {1460, 630}},
        {"too far right: left of the item", {1461, 300}, {1461 - 90 - 460, 300}},
        {"too low: bottom aligned with the item", {1000, 631}, {1000, 631 + 80 - 450}},
        {"corner: both", {1800, 1000}, {1800 - 90 - 460, 1000 + 80 - 450}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DialogPos(c.anchor, item, dialog, screen), c.expected);
    }
}
