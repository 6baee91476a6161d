/*
 * Checks how a slider turns pointer positions into values, how the local and remote kinds of the
 * player form lay out their button bars, and whether a list of pictures can be loaded from the Qt
 * resources. The slider test sends synthetic mouse events and reads the results back from recorded
 * signals. The form test builds both kinds side by side and turns widgets into grid columns
 * through one helper, so a single table can compare the two bars. The tests share no state and can
 * run in any order.
 */
#include "ui/Playback/PlaySlider.h"
#include "ui/Playback/PlayerForm.h"
#include "ui/PlayFrame/PlayWndFrame.h"
#include "ui/Public/VolumeButton.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

TEST(PlaySlider, PressJumpsToThePointerReleaseReportsUnclamped)
{
    CPlaySlider slider;
    slider.setOrientation(Qt::Horizontal);
    slider.resize(200, 20);
    slider.show();
    QSignalSpy pressed(&slider, &CPlaySlider::SliderMousePress);
    QSignalSpy released(&slider, &CPlaySlider::SliderMouseRelease);
    // The expected values fit x * 99 / 200 cut to a whole number, for a 200 pixel wide slider with
    // maximum 99: 100 gives 49.5 and so 49, 199 gives 98.5 and so 98.
    const struct
    {
        int x;
        int value;
    } presses[] = {{0, 0}, {100, 49}, {199, 98}};
    for (const auto& press : presses) {
        QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(press.x, 10));
        EXPECT_EQ(pressed.last().at(0).toInt(), press.value) << press.x;
        EXPECT_EQ(slider.value(), press.value);
        QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(press.x, 10));
    }
    const int value = slider.value();
    // No press precedes these two releases, and both lie outside the widget. The signal still
    // carries the plain quotient, 300 * 99 / 200 = 148 and -50 * 99 / 200 = -24 (cut toward zero),
    // while the slider's own value must not move.
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(300, 10));
    EXPECT_EQ(released.last().at(0).toInt(), 148);
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(-50, 10));
    EXPECT_EQ(released.last().at(0).toInt(), -24);
    EXPECT_EQ(slider.value(), value);
}

// Where a widget sits in the button bar.
int BarColumn(const CPlayerForm& form, QWidget* pWidget)
{
    // indexOf gives -1 for a widget the grid does not hold. The position is then not asked for and
    // the result stays -1, which no real column can equal.
    const int index = form.gridLayout_3->indexOf(pWidget);
    int row = -1;
    int column = -1;
    int rowSpan = 0;
    int columnSpan = 0;
    if (index >= 0)
        form.gridLayout_3->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    return column;
}

TEST(PlayerForm, LocalAndRemoteBarsDifferOnlyAsTheirPlayersNeed)
{
    QWidget localRoot;
    CPlayerForm local(CPlayerForm::Kind::Local);
    local.SetupUi(&localRoot);
    QWidget remoteRoot;
    CPlayerForm remote(CPlayerForm::Kind::Remote);
    remote.SetupUi(&remoteRoot);

    EXPECT_EQ(localRoot.objectName(), "CBasePlayWndClass");
    EXPECT_EQ(remoteRoot.objectName(), "CRemotePlayWndClass");
    EXPECT_EQ(localRoot.windowTitle(), "CBasePlayWnd");
    EXPECT_EQ(local.m_pLabelState->text(), "time/time");
    EXPECT_EQ(local.m_pLabelSpeed->parentWidget(), static_cast<QWidget*>(local.m_pFramePlayWnd));
    EXPECT_EQ(local.m_pSlider->maximum(), 99);
    EXPECT_TRUE(local.m_pBtnPlay->inherits("QToolButton"));
    EXPECT_TRUE(remote.m_pBtnPlay->inherits("QPushButton"));
    EXPECT_TRUE(remote.m_pBtnZoom->inherits("QToolButton"));
    EXPECT_EQ(remote.m_pBtnPath, nullptr);

    // From the zoom button on, a remote column is one lower than its local counterpart, such as 7
    // against 8 for zoom. The path button is null in the remote form, so its row has no remote
    // half and the loop skips that check.
    const struct
    {
        QWidget* localWidget;
        int localColumn;
        QWidget* remoteWidget;
        int remoteColumn;
    } columns[] = {
        {local.m_pBtnPlay, 0, remote.m_pBtnPlay, 0},
        {local.m_pBtnFrame, 6, remote.m_pBtnFrame, 6},
        {local.m_pBtnZoom, 8, remote.m_pBtnZoom, 7},
        {local.m_pBtnToOpenSound, 10, remote.m_pBtnToOpenSound, 9},
        {local.m_pBtnToCloseSound, 11, remote.m_pBtnToCloseSound, 10},
        {local.m_pBtnSnapshot, 13, remote.m_pBtnSnapshot, 12},
        {local.m_pBtnPath, 14, nullptr, -1},
    };
    for (const auto& c : columns) {
        EXPECT_EQ(BarColumn(local, c.localWidget), c.localColumn)
            << c.localWidget->objectName().toStdString();
        if (c.remoteWidget != nullptr) {
            EXPECT_EQ(BarColumn(remote, c.remoteWidget), c.remoteColumn);
        }
    }
    // Equal minimum and maximum sizes pin a button at 35 by 24 whatever room the layout offers.
    for (QAbstractButton* pButton : {local.m_pBtnStop, remote.m_pBtnSlow}) {
        EXPECT_EQ(pButton->minimumSize(), QSize(35, 24));
        EXPECT_EQ(pButton->maximumSize(), QSize(35, 24));
    }
}

} // namespace

namespace {

TEST(PlaybackImages, EveryPictureThePlayersAndTheTimeLineNameIsThere)
{
    QStringList names;
    for (const char* name : {"Play", "Pause", "Stop", "SlowlyForward", "NextForward", "Frame",
                             "Zoom", "Sound", "SoundClose", "Snapshot", "Video"})
        names << QString(":/images/Player/%1.png").arg(name)
              << QString(":/images/Player/%1Hover.png").arg(name);
    for (const char* name : {"Cif", "CifHover", "4cif", "4cifHover", "Scrobar", "Thumb",
                             "ThumbDown"})
        names << QString(":/images/Player/%1.png").arg(name);
    for (const char* name : {"MultiMoveLeft", "MultiMoveRight", "MultiZoomin", "MultiZoomout",
                             "Menu"})
        names << QString(":/images/public/Timeslider/%1.png").arg(name);
    // A QImage is null when the path is missing and also when its data cannot be decoded, so
    // either one fails here, with the path printed.
    for (const QString& name : names)
        EXPECT_FALSE(QImage(name).isNull()) << name.toStdString();
}

} // namespace
