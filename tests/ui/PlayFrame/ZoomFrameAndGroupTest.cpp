/*
 * Drives the zoom drag of a CPlayWndFrame and the selection kept by a CPlayWndGroup with simulated
 * mouse events. The zoom test presses, moves and releases, then reads the region back through
 * GetZoomPoints and the pixels DrawZoomRect paints. The group test hands frames to a group,
 * selects by mouse and by call, and follows the result through the Clicked signal and the frames'
 * selected state.
 */
#include "ui/PlayFrame/BasePlayFrame.h"
#include "ui/PlayFrame/PlayWndFrame.h"
#include "ui/PlayFrame/PlayWndGroup.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

TEST(ZoomFrameTest, DragSelectsAClampedRegionDrawnUntilRelease)
{
    CPlayWndFrame frame;
    frame.resize(200, 100);
    frame.show();
    const QPointF none(-1, -1);

    // Right button, or both buttons: no selection.
    QTest::mousePress(&frame, Qt::RightButton, Qt::NoModifier, QPoint(20, 20));
    QTest::mouseMove(&frame, QPoint(60, 60));
    EXPECT_EQ(frame.GetZoomPoints().end, QPointF(0, 0));
    QTest::mouseRelease(&frame, Qt::RightButton, Qt::NoModifier, QPoint(60, 60));

    struct Case { QPoint press; QPoint move; QPointF start; QPointF end; };
    // Points are fractions of the 200 by 100 frame: a press at (20, 10) gives 20/200 = 0.1 and
    // 10/100 = 0.1.
    const Case cases[] = {
        {{20, 10}, {100, 50}, {0.1, 0.1}, {0.5, 0.5}},
        {{20, 10}, {400, 300}, {0.1, 0.1}, {1.0, 1.0}},   // beyond right and bottom
        {{100, 50}, {-30, -10}, {0.5, 0.5}, {0.0, 0.0}},  // up and left, beyond the edges
    };
    for (const Case& c : cases) {
        QTest::mousePress(&frame, Qt::LeftButton, Qt::NoModifier, c.press);
        // Built by hand so that the event carries the held left button and a position outside the
        // frame.
        QMouseEvent move(QEvent::MouseMove, QPointF(c.move), frame.mapToGlobal(QPointF(c.move)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&frame, &move);
        const tagZoomPoints points = frame.GetZoomPoints();
        EXPECT_EQ(points.start, c.start) << c.move.x();
        EXPECT_EQ(points.end, c.end) << c.move.x();
        if (c.end == QPointF(1.0, 1.0)) {
            // Drawn at most on the last column and row.
            QImage image(200, 100, QImage::Format_ARGB32);
            image.fill(Qt::black);
            QPainter painter(&image);
            frame.DrawZoomRect(painter);
            painter.end();
            // The region's right and bottom edges must land on column 199 and row 99; drawn at 200
            // or 100 they would miss the image.
            EXPECT_NE(image.pixelColor(199, 60), QColor(Qt::black));
            EXPECT_NE(image.pixelColor(100, 99), QColor(Qt::black));
        }
        QTest::mouseRelease(&frame, Qt::LeftButton, Qt::NoModifier, c.move);
        EXPECT_EQ(frame.GetZoomPoints().start, none);
    }
    QImage image(200, 100, QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    frame.DrawZoomRect(painter);
    painter.end();
    for (int x = 0; x < 200; x += 7)
        EXPECT_EQ(image.pixelColor(x, 10), QColor(Qt::black));
}

TEST(PlayWndGroupTest, OneSelectedFrameByIndex)
{
    CBasePlayFrame frames[4];
    CPlayWndGroup group;
    group.SetWnds({&frames[0], &frames[1], &frames[2], &frames[3]});
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(group.IndexOf(&frames[i]), i);
        EXPECT_EQ(frames[i].GetWndIndex(), i);
        EXPECT_EQ(frames[i].GetPlayWndGroup(), &group);
    }
    EXPECT_EQ(group.GetSelectedIndex(), -1);
    QSignalSpy clicked(&group, &CPlayWndGroup::Clicked);
    QTest::mousePress(&frames[2], Qt::LeftButton);
    ASSERT_EQ(clicked.size(), 1);
    EXPECT_EQ(clicked.front().front().toInt(), 2);
    EXPECT_TRUE(frames[2].IsSelected());
    // Selecting the frame that is already selected emits nothing, so the count stays at 1.
    group.SelectWnd(&frames[2]);
    EXPECT_EQ(clicked.size(), 1);
    group.SelectWnd(&frames[1]);
    EXPECT_FALSE(frames[2].IsSelected());
    EXPECT_EQ(group.GetSelectedIndex(), 1);

    // A frame outside the group still becomes selected, but the signal reports it with index -1.
    CBasePlayFrame outsider;
    group.SelectWnd(&outsider);
    EXPECT_EQ(clicked.back().front().toInt(), -1);
    EXPECT_TRUE(outsider.IsSelected());

    group.ClearWnds();
    EXPECT_EQ(frames[0].GetPlayWndGroup(), nullptr);
    // Without a group a press no longer selects the frame.
    QTest::mousePress(&frames[0], Qt::LeftButton);
    EXPECT_FALSE(frames[0].IsSelected());
}
