/*
 * Checks which controls the two preview bars show in each mode, and that the images load from the
 * compiled-in resources. For the bottom bar, Controls lists its controls, Shown keeps those not
 * hidden, and the result is compared with the expected set. That test walks one bar through live,
 * tracking and playback modes, so each step builds on the flags left by the one before. After a
 * change of a tracking flag it calls SetMode before it compares.
 */
#include "ui/PlayFrame/MainviewPreviewWndTop.h"
#include "ui/PlayFrame/PreviewPlayBottom.h"

#include "ui/Public/PushButton.h"
#include "ui/Public/Slider.h"

#include <gtest/gtest.h>

#include <QToolButton>

namespace {

// The controls of the bar that are shown, in row order (tool row, then pop-up rows).
QList<QWidget*> Shown(const QList<QWidget*>& controls)
{
    QList<QWidget*> shown;
    for (QWidget* control : controls) {
        // isHidden reads the control's own flag. isVisible would be false for each control here,
        // because the tests never show the owner.
        if (!control->isHidden())
            shown << control;
    }
    return shown;
}

// The checks see only what is listed here, so a control added to the bar must be added to this
// list too, or nothing notices when it shows in the wrong mode.
QList<QWidget*> Controls(const CPreviewPlayBottom& b)
{
    return {b.m_pBtnQuickAddTag,      b.m_pBtnCustomAddTag,      b.m_pBtnDownLoadTag,
            b.m_pBtnPreviewSnapshot,  b.m_pBtnPreviewRecord,     b.m_pBtnVoiceTalk,
            b.m_pBtnShowPTZ,          b.m_pBtnShowStreamState,   b.m_pBtnShowStreamConfig,
            b.m_pBtnStopPreview,      b.m_pBtnSwitchState,       b.m_pBtnVoiceCtrl,
            b.m_pBtnEZoom,            b.m_pBtnPlaybackVoiceCtrl, b.m_pBtnPlaybackRecord,
            b.m_pBtnPlaybackSnapshot, b.m_pBtnPlaybackStartPlay, b.m_pBtnPlaybackStopPlay,
            b.m_pBtnPlaybackFast,     b.m_pBtnPlaybackSlow,      b.m_pBtnPlaybackFrame,
            b.m_pBtnTrackRate,        b.m_pSliderTrackRate};
}

} // namespace

TEST(PreviewBarsTest, BottomBarButtonSets)
{
    QWidget owner;
    auto* bar = new CPreviewPlayBottom(&owner);
    bar->resize(800, 28);
    const QList<QWidget*> all = Controls(*bar);
    const QList<QWidget*> live = {bar->m_pBtnPreviewSnapshot, bar->m_pBtnPreviewRecord,
                                  bar->m_pBtnVoiceTalk,       bar->m_pBtnShowPTZ,
                                  bar->m_pBtnShowStreamState, bar->m_pBtnShowStreamConfig,
                                  bar->m_pBtnStopPreview,     bar->m_pBtnSwitchState,
                                  bar->m_pBtnVoiceCtrl,       bar->m_pBtnEZoom};
    // m_pBtnSwitchState is the one control that belongs to both the live and the playback set.
    const QList<QWidget*> playback = {bar->m_pBtnPlaybackSnapshot,  bar->m_pBtnPlaybackRecord,
                                      bar->m_pBtnSwitchState,       bar->m_pBtnPlaybackVoiceCtrl,
                                      bar->m_pBtnPlaybackStartPlay, bar->m_pBtnPlaybackStopPlay,
                                      bar->m_pBtnPlaybackFast,      bar->m_pBtnPlaybackSlow,
                                      bar->m_pBtnPlaybackFrame};
    const QList<QWidget*> tags = {bar->m_pBtnQuickAddTag, bar->m_pBtnCustomAddTag,
                                  bar->m_pBtnDownLoadTag};
    // Sorts by pointer, so the order in the row does not matter but a missing or extra control
    // does. The lists are taken by value, which leaves the callers' lists in their order.
    const auto sameSet = [](QList<QWidget*> a, QList<QWidget*> b) {
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        return a == b;
    };

    // A new bar is already in live mode, before any call of SetMode.
    EXPECT_EQ(bar->GetMode(), 0);
    EXPECT_TRUE(sameSet(Shown(all), live));
    EXPECT_FALSE(bar->m_pBtnQuickAddTag->isEnabled());
    EXPECT_FALSE(bar->m_pBtnCustomAddTag->isEnabled());
    EXPECT_TRUE(bar->m_pBtnDownLoadTag->isEnabled());
    EXPECT_EQ(bar->m_pSliderTrackRate->size(), QSize(402, 22));
    EXPECT_EQ(bar->m_pSliderTrackRate->maximum(), 15);

    // Availability adds only the rate button to the live set; the slider stays hidden until the
    // mode is toggled.
    bar->SetTrackAvailable(true);
    bar->SetMode(0, false);
    EXPECT_TRUE(sameSet(Shown(all), live + QList<QWidget*>{bar->m_pBtnTrackRate}));
    EXPECT_EQ(bar->m_pBtnTrackRate->toolTip(), "tracking zoom ratio");
    // The key changes when another icon is set, so keeping it from before the toggle lets the test
    // detect the swap.
    const qint64 inIcon = bar->m_pBtnTrackRate->icon().cacheKey();

    // Toggled on, the slider and its button replace the whole live set, and the button becomes the
    // way back.
    bar->ToggleTrackMode();
    bar->SetMode(0, false);
    EXPECT_TRUE(sameSet(Shown(all),
                        QList<QWidget*>{bar->m_pSliderTrackRate, bar->m_pBtnTrackRate}));
    EXPECT_EQ(bar->m_pBtnTrackRate->toolTip(), "Return");
    EXPECT_NE(bar->m_pBtnTrackRate->icon().cacheKey(), inIcon);

    // The tracking flag has no effect in playback mode, and is kept for the next live set.
    bar->SetMode(1, false);
    EXPECT_EQ(bar->GetMode(), 1);
    EXPECT_TRUE(sameSet(Shown(all), playback));
    // The second argument adds the tag buttons to the playback set.
    bar->SetMode(1, true);
    EXPECT_TRUE(sameSet(Shown(all), playback + tags));
    // Withdrawing availability does not leave tracking mode: the toggle is still on, so the slider
    // and its button stay. Only the next toggle brings back the live set, now without the rate
    // button.
    bar->SetTrackAvailable(false);
    bar->SetMode(0, false);
    EXPECT_TRUE(sameSet(Shown(all),
                        QList<QWidget*>{bar->m_pSliderTrackRate, bar->m_pBtnTrackRate}));
    bar->ToggleTrackMode();
    bar->SetMode(0, false);
    EXPECT_TRUE(sameSet(Shown(all), live));

    for (QWidget* control : all) {
        // The cast gives null for a control that is no tool button, such as the slider, and skips
        // it.
        if (auto* button = qobject_cast<QToolButton*>(control))
            EXPECT_FALSE(button->icon().pixmap(16, 16).isNull()) << button->toolTip().toStdString();
    }
}

TEST(PreviewBarsTest, TopBarShowsOneIndicatorPerMode)
{
    QWidget owner;
    auto* top = new CMainviewPreviewWndTop(&owner);
    EXPECT_EQ(top->size(), QSize(44, 28));
    EXPECT_FALSE(top->m_pBtnRecordState->isHidden());
    EXPECT_TRUE(top->m_pBtnSpeed->isHidden());
    EXPECT_TRUE(top->m_pBtnRecordState->isDown());
    EXPECT_TRUE(top->GetExtendButton()->isHidden());

    // Moves the bar away from its fixed size first, so the next check proves that SetMode restores
    // 44 x 28.
    top->resize(200, 60);
    top->SetMode(1);
    EXPECT_EQ(top->size(), QSize(44, 28));
    EXPECT_TRUE(top->m_pBtnRecordState->isHidden());
    EXPECT_FALSE(top->m_pBtnSpeed->isHidden());
    EXPECT_EQ(top->m_pBtnSpeed->text(), "1x");
    EXPECT_EQ(top->GetMode(), 1);
}

TEST(PreviewBarsTest, EveryLiveImageIsCompiledIn)
{
    const char* const names[] = {
        "MainView/Preview/bottom_background.png", "MainView/ButtonIcon/cycle_ctrl.png",
        "MainView/Preview/QuickAddTag.png",       "MainView/Preview/CustomAddTag.png",
        "MainView/Preview/DownLoadTag.png",       "MainView/ButtonIcon/StopViewing.png",
        "MainView/Preview/playback.png",          "MainView/Preview/eZoom.png",
        "MainView/Preview/in.png",                "MainView/Preview/out.png",
        "public/Volume/CloseSound.png",           "public/Volume/OpenSound.png",
        "MainView/PlayBack/play.png",             "MainView/PlayBack/pause.png",
        "MainView/PlayBack/stop.png",             "MainView/PlayBack/playfastly.png",
        "MainView/PlayBack/playslowly.png",       "MainView/PlayBack/forwardplay.png",
        "MainView/Preview/PTZ.png",               "MainView/Preview/hover.png",
        "MainView/PlayBack/playbar_normal.png",   "MainView/PlayBack/playbar_hover.png"};
    // QImage is null when the resource is missing or cannot be decoded, so a wrong path fails here
    // with its name instead of leaving a blank button.
    for (const char* name : names)
        EXPECT_FALSE(QImage(QStringLiteral(":/images/") + name).isNull()) << name;
}
