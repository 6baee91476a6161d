// The scene items alone: placement across zoom, clamping, the stored position's debounce
// and the overview rectangle.
#include "ui/Emap/CameraNode.h"
#include "ui/Emap/EMapNode.h"
#include "ui/Emap/EMapRect.h"
#include "ui/Emap/HotRegionNode.h"

#include "support/TestEnvironment.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using VanticTest::WaitUntil;

namespace {

class EMapSceneItemsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_view.setScene(&m_scene);
        QPixmap picture(1000, 800);
        picture.fill(Qt::white);
        m_pMap = new CEMapNode(picture);
        m_scene.addItem(m_pMap);
    }
    // The node's centre in picture coordinates.
    static QPointF Centre(const CEMapItemNode& node)
    {
        const double scale = node.parentItem()->scale();
        return node.pos() + QPointF(node.NodeRect().width() / scale / 2,
                                    node.NodeRect().height() / scale / 2);
    }

    QGraphicsScene m_scene;
    QGraphicsView m_view;
    CEMapNode* m_pMap = nullptr; // the scene's
};

} // namespace

TEST_F(EMapSceneItemsTest, NodesKeepTheirPicturePointAcrossZoom)
{
    auto* pCamera = new CCameraNode(&m_view, m_pMap);
    auto* pRegion = new CHotRegionNode(&m_view, m_pMap);
    QObject::connect(m_pMap, &CEMapNode::SizeChanged, pCamera, &CCameraNode::ParentItemSizeChanged);
    QObject::connect(m_pMap, &CEMapNode::SizeChanged, pRegion, &CHotRegionNode::ParentItemSizeChanged);
    pCamera->setPos(300, 200);
    pRegion->setPos(700, 500);
    const QPointF cameraCentre = Centre(*pCamera);
    const QPointF regionCentre = Centre(*pRegion);
    for (double scale : {0.2, 0.5, 1.4, 2.0, 1.0}) {
        ASSERT_TRUE(m_pMap->SetMapScale(scale));
        EXPECT_NEAR(Centre(*pCamera).x(), cameraCentre.x(), 1e-6) << scale;
        EXPECT_NEAR(Centre(*pCamera).y(), cameraCentre.y(), 1e-6) << scale;
        EXPECT_NEAR(Centre(*pRegion).x(), regionCentre.x(), 1e-6) << scale;
        EXPECT_NEAR(Centre(*pRegion).y(), regionCentre.y(), 1e-6) << scale;
    }
    EXPECT_FALSE(m_pMap->SetMapScale(0));
    EXPECT_DOUBLE_EQ(m_pMap->scale(), 1.0);
}

TEST_F(EMapSceneItemsTest, LabelsShowTheNameWholeOrCutInTheMiddleWithTheNameAsTip)
{
    auto* pCamera = new CCameraNode(&m_view, m_pMap);
    struct Case
    {
        QString name;
        bool whole;
    };
    const Case cases[] = {
        {"Gate", true},
        {"DVR-Lobby_Camera01", false},
        {"DVR-Warehouse Loading Bay North Camera08", false},
    };
    for (const Case& c : cases) {
        pCamera->SetName(c.name);
        EXPECT_EQ(pCamera->toolTip(), c.name);
        const QString shown = pCamera->LabelText();
        EXPECT_TRUE(pCamera->boundingRect().contains(pCamera->LabelRect()));
        if (c.whole) {
            EXPECT_EQ(shown, c.name);
        } else {
            // Both ends stay: the device's name and the camera's number.
            EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
            EXPECT_TRUE(shown.startsWith("DVR")) << shown.toStdString();
            EXPECT_TRUE(shown.endsWith("a01") || shown.endsWith("a08")) << shown.toStdString();
        }
    }
}

TEST_F(EMapSceneItemsTest, DraggedNodeStopsWithItsCentreOnTheEdge)
{
    m_pMap->SetMapScale(0.5);
    auto* pCamera = new CCameraNode(&m_view, m_pMap);
    pCamera->setPos(5000, -5000);
    // 90 x 80 on screen is 180 x 160 on the half-size picture.
    EXPECT_DOUBLE_EQ(pCamera->pos().x(), 1000 - 90);
    EXPECT_DOUBLE_EQ(pCamera->pos().y(), -80);
    EXPECT_DOUBLE_EQ(Centre(*pCamera).x(), 1000);
    EXPECT_DOUBLE_EQ(Centre(*pCamera).y(), 0);
}

TEST_F(EMapSceneItemsTest, PositionIsStoredOnceAfterTheLastMoveAndOnlyWhileWriting)
{
    auto* pCamera = new CCameraNode(&m_view, m_pMap);
    pCamera->SetListIndex(3);
    QSignalSpy stored(pCamera, &CCameraNode::WriteCameraPosToDB);
    QSignalSpy mapStored(m_pMap, &CEMapNode::WriteMapPosToDB);

    pCamera->setPos(10, 10); // placed by the page: not stored
    ASSERT_TRUE(WaitUntil([&] { return !pCamera->IsSavePending(); }));
    EXPECT_EQ(stored.count(), 0);

    pCamera->SetWritePosToDB(true);
    m_pMap->SetWritePosToDB(true);
    for (int step = 1; step <= 5; ++step)
        pCamera->setPos(10 + step * 20, 10 + step * 10);
    m_pMap->SetPosition(false, -40, -30);
    EXPECT_TRUE(pCamera->IsSavePending());
    ASSERT_TRUE(WaitUntil([&] { return stored.count() > 0 && mapStored.count() > 0; }));
    EXPECT_FALSE(pCamera->IsSavePending());
    ASSERT_EQ(stored.count(), 1);
    EXPECT_EQ(stored[0][0].toInt(), 3);
    EXPECT_DOUBLE_EQ(stored[0][1].toDouble(), 110);
    EXPECT_DOUBLE_EQ(stored[0][2].toDouble(), 60);
    ASSERT_EQ(mapStored.count(), 1);
    EXPECT_DOUBLE_EQ(mapStored[0][0].toDouble(), -40);
}

TEST_F(EMapSceneItemsTest, MapKeepsInsideItsMoveRange)
{
    EXPECT_FALSE(m_pMap->SetMoveRange(0, 0, -1, 0));
    m_pMap->setPos(-5000, 5000); // no range yet: anywhere
    EXPECT_EQ(m_pMap->pos(), QPointF(-5000, 5000));
    ASSERT_TRUE(m_pMap->SetMoveRange(-300, -200, 0, 0));
    m_pMap->setPos(-6000, 6000);
    EXPECT_EQ(m_pMap->pos(), QPointF(-300, 0));
    QSignalSpy moved(m_pMap, &CEMapNode::PosChanged);
    m_pMap->SetPosition(false, -10, -10);
    EXPECT_EQ(moved.count(), 0);
    m_pMap->SetPosition(true, -20, -20);
    EXPECT_EQ(moved.count(), 1);
}

TEST_F(EMapSceneItemsTest, OverviewRectangleCoversItsBoxWithThePen)
{
    CEMapRect rect;
    rect.SetViewRect(10, 20, 3, 10);
    EXPECT_EQ(rect.rect(), QRectF(12, 22, 4, 6));
    rect.SetViewRect(0, 0, 100, 50);
    EXPECT_EQ(rect.rect(), QRectF(2, 2, 96, 46));
}

TEST_F(EMapSceneItemsTest, ClicksReportCtrlOnlyInEditModeAndDoubleClicksFollowTheMode)
{
    auto* pCamera = new CCameraNode(&m_view, m_pMap);
    pCamera->SetListIndex(0);
    QSignalSpy clicked(pCamera, &CCameraNode::SingleClicked);
    QSignalSpy doubleClicked(pCamera, &CCameraNode::SignalDBClicked);
    auto send = [&](QEvent::Type type, Qt::KeyboardModifiers modifiers) {
        QGraphicsSceneMouseEvent event(type);
        event.setButton(Qt::LeftButton);
        event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
        event.setModifiers(modifiers);
        event.setPos(QPointF(45, 70));
        m_scene.sendEvent(pCamera, &event);
    };
    auto doubleClick = [&](Qt::KeyboardModifiers modifiers) {
        send(QEvent::GraphicsSceneMousePress, modifiers);
        send(QEvent::GraphicsSceneMouseRelease, modifiers);
        send(QEvent::GraphicsSceneMouseDoubleClick, modifiers);
        send(QEvent::GraphicsSceneMouseRelease, modifiers);
    };
    pCamera->SetEditMode(false);
    send(QEvent::GraphicsSceneMousePress, Qt::ControlModifier);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_FALSE(clicked.last()[1].toBool());
    // In view mode a double click previews; it never opens the modify dialog.
    doubleClick(Qt::NoModifier);
    EXPECT_EQ(doubleClicked.count(), 0);

    pCamera->SetEditMode(true);
    send(QEvent::GraphicsSceneMousePress, Qt::ControlModifier);
    EXPECT_TRUE(clicked.last()[1].toBool());
    doubleClick(Qt::ControlModifier);
    EXPECT_EQ(doubleClicked.count(), 0);
    doubleClick(Qt::NoModifier);
    EXPECT_EQ(doubleClicked.count(), 1);
}
