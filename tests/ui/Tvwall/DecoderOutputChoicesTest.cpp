/*
 * Checks the translation between the numbers a decoder output is stored with and the lists a form
 * offers. Fill turns an output type, the supported resolutions, the interfaces and the current
 * resolution into lists and selected indexes. ResolutionCode goes the other way, from chosen names
 * back to a number. The tests use plain values, with no device or window.
 */
#include "ui/Tvwall/DecoderOutputChoices.h"

#include <gtest/gtest.h>

namespace {

struct ChoiceCase
{
    const char* what;
    int outputType;
    std::vector<int> supported;
    std::vector<int> interfaces;
    int resolution;
    QStringList formats;
    // An index of -1 goes with an empty list; it stands for no selection.
    int formatIndex;
    QStringList resolutions;
    int resolutionIndex;
    bool enabled;
};

} // namespace

TEST(DecoderOutputChoices, TheListsFollowTheOutputAndItsCurrentResolution)
{
    const QString xga = QStringLiteral("XGA(1024*768)60HZ");
    const QString sxga = QStringLiteral("SXGA(1280*1024)60HZ");
    const QString sxga2 = QStringLiteral("SXGA2(1280*960)60HZ");
    const QString i1080 = QStringLiteral("1080I(1920*1080)60HZ");
    const QString p1080 = QStringLiteral("1080P(1920*1080)25HZ");
    // Resolution 5 is second among 3, 5 and 34, so index 1 is selected; 20 is not among them and
    // falls back to index 0. On the combined output, 15 belongs to HDMI, so HDMI is selected and
    // the list shrinks to 15 and 17. Resolution 0 falls back to VGA, which leaves 3 alone. A
    // number without a name keeps its place with empty text, so indexes still match the supported
    // list.
    const ChoiceCase cases[] = {
        {"vga", 1, {3, 5, 34}, {}, 5, {}, -1, {xga, sxga, sxga2}, 1, true},
        {"vga, current not offered", 1, {3, 5, 34}, {}, 20, {}, -1, {xga, sxga, sxga2}, 0, true},
        {"bnc without a list", 0, {}, {}, 0, {}, -1, {}, -1, false},
        {"combined", 4, {3, 15, 17}, {4, 8}, 15, {"VGA", "HDMI"}, 1, {i1080, p1080}, 0, true},
        {"combined, no resolution", 4, {3, 15, 17}, {4, 8}, 0, {"VGA", "HDMI"}, 0, {xga}, 0, true},
        {"combined, no interfaces", 4, {3}, {}, 3, {}, -1, {}, -1, true},
        {"unnamed number", 1, {0, 3}, {}, 0, {}, -1, {QString(), xga}, 0, true},
    };
    for (const ChoiceCase& c : cases) {
        const tagDecoderOutputForm form =
            DecoderOutputChoices::Fill(c.outputType, c.supported, c.interfaces, 2, c.resolution);
        EXPECT_EQ(form.showFormats, c.outputType == 4) << c.what;
        EXPECT_EQ(form.formats, c.formats) << c.what;
        EXPECT_EQ(form.formatIndex, c.formatIndex) << c.what;
        EXPECT_EQ(form.resolutions, c.resolutions) << c.what;
        EXPECT_EQ(form.resolutionIndex, c.resolutionIndex) << c.what;
        EXPECT_EQ(form.resolutionEnabled, c.enabled) << c.what;
    }
}

TEST(DecoderOutputChoices, SavedNumbersComeFromTheNamesWithinTheInterface)
{
    EXPECT_EQ(DecoderOutputChoices::ResolutionCode(1, QString(), "SXGA(1280*1024)60HZ"), 5);
    EXPECT_EQ(DecoderOutputChoices::ResolutionCode(0, QString(), QString()), 0);
    EXPECT_EQ(DecoderOutputChoices::ResolutionCode(4, "HDMI", "1080I(1920*1080)60HZ"), 15);
    // On a combined output the name is looked up within the interface; without one, even a known
    // name such as this gives 0.
    EXPECT_EQ(DecoderOutputChoices::ResolutionCode(4, QString(), "XGA(1024*768)60HZ"), 0);
    EXPECT_EQ(DecoderOutputChoices::ResolutionsOf({3, 15, 17}, "VGA"),
              QStringList{"XGA(1024*768)60HZ"});
    // A video standard the decoder reports oddly shows as PAL.
    EXPECT_TRUE(DecoderOutputChoices::Fill(1, {}, {}, 0, 0).pal);
    EXPECT_FALSE(DecoderOutputChoices::Fill(1, {}, {}, 1, 0).pal);
}
