/*
 * Tests the video wall trees: decoders with their outputs, and camera groups that mark what the
 * wall is playing. Decoders go into the registry, then onto the wall, and the model is built from
 * there. State changes made on a worker reach the items later, so the tests wait for a flag or
 * icon to change before checking the rest.
 */
#include "TreeFixture.h"

#include "ui/Tree/DecoderOutputItem.h"
#include "ui/Tree/ResourceModelUtil.h"
#include "ui/Tree/StreamItem.h"
#include "ui/Tree/TreeIcons.h"
#include "ui/Tree/TvwallGroupModel.h"
#include "ui/Tree/TvwallStreamModel.h"

#include "module/InfoMgr/DecoderMgr/DecoderMgr.h"
#include "module/InfoMgr/TVWallMgr/TvwallCtrl.h"

#include <QSignalSpy>

using namespace Vantic;
using VanticTest::OnWorkerThread;
using VanticTest::TestModel;
using VanticTest::WaitUntil;

class TvwallModelsTest : public VanticTest::CTreeTest
{
protected:
    void TearDown() override
    {
        // The decoder leaves the wall while its handle is still valid, then the registry releases
        // it, then the base cleans up. Tests that add no decoder leave the handle empty and skip
        // the first step.
        if (!m_hDecoder.Empty())
            Wall()->RemoveDecoder(m_hDecoder);
        CSingleton<CDecoderMgr>::GetInstance()->ReleaseDecoders();
        CTreeTest::TearDown();
    }
    static CTvwallCtrl* Wall() { return CSingleton<CTvwallCtrl>::GetInstance(); }

    // Kept in the fixture so that TearDown can take the decoder off the wall even when a failed
    // assertion ends the test early.
    CHandle<CDecoder> m_hDecoder;
};

TEST_F(TvwallModelsTest, DecoderRowsWithTheirOutputsFollowOutputStates)
{
    m_hDecoder = CSingleton<CDecoderMgr>::GetInstance()->AddDecoder(
        "DEC-28", "127.0.0.1", Port("DEC-28"), "admin", "12345");
    ASSERT_TRUE(m_hDecoder->Login());
    Wall()->AddDecoder(m_hDecoder);
    // Built after the decoder is on the wall, so its row has to come from the model's
    // construction.
    TvwallGroupModel model(m_ui);
    auto tester = TestModel(&model);
    ASSERT_EQ(model.rowCount(), 1);
    ASSERT_EQ(model.FindDecoder(m_hDecoder), 0);
    EXPECT_EQ(model.FindDecoder(CHandle<CDecoder>()), -1);
    const QModelIndex decoder = model.index(0, 0);
    int kind = -1;
    ASSERT_TRUE(model.GetItemKind(decoder, kind));
    EXPECT_EQ(kind, TvwallGroupModel::DecoderKind);
    EXPECT_FALSE(model.flags(decoder) & Qt::ItemIsDragEnabled);
    // One VGA, two BNC and one HDMI output.
    ASSERT_EQ(model.rowCount(decoder), 4);
    QList<int> bnc;
    model.GetOutputRowsByType(0, bnc, DEC_OUTPUT_BNC);
    EXPECT_EQ(bnc.size(), 2);
    QList<int> none;
    model.GetOutputRowsByType(1, none, DEC_OUTPUT_BNC);
    EXPECT_TRUE(none.isEmpty());
    // Four outputs occupy rows 0 to 3, so 4 is the first invalid row.
    EXPECT_TRUE(model.GetDecoderOutput(0, 4).Empty());
    EXPECT_FALSE(model.GetDecoderOutput(0, 3).Empty());
    EXPECT_TRUE(model.GetDecoder(1).Empty());

    // An output going offline on another thread stops being draggable, and back.
    const QModelIndex output = model.index(0, 0, decoder);
    auto* pItem = dynamic_cast<CDecoderOutputItem*>(model.itemFromIndex(output));
    ASSERT_NE(pItem, nullptr);
    ASSERT_TRUE(model.flags(output) & Qt::ItemIsDragEnabled);
    const CHandle<CDecOutput> hOutput = pItem->GetOutput();
    OnWorkerThread([&]() { hOutput->SetLogout(); });
    ASSERT_TRUE(WaitUntil([&]() { return !(model.flags(output) & Qt::ItemIsDragEnabled); }));
    // Copies of an icon share one cache key, so equal keys show that the item carries the shared
    // offline icon without comparing pixels.
    EXPECT_EQ(pItem->icon().cacheKey(), TreeIcons::CameraOffline().cacheKey());
    OnWorkerThread([&]() { hOutput->SetLogin(); });
    ASSERT_TRUE(WaitUntil([&]() { return bool(model.flags(output) & Qt::ItemIsDragEnabled); }));
    EXPECT_EQ(pItem->icon().cacheKey(), TreeIcons::Camera().cacheKey());

    QString text;
    model.SetItemText(output, "Monitor 1");
    EXPECT_TRUE(model.GetItemText(output, text));
    EXPECT_EQ(text, "Monitor 1");
    model.RefreshDecoder(m_hDecoder);
    // The decoder's index is fetched anew because a refresh may replace rows. The count must stay
    // at four, not grow to eight.
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 4);
    // Adding a decoder that is already listed must not create a second row.
    model.AddDecoder(m_hDecoder);
    EXPECT_EQ(model.rowCount(), 1);
    model.RemoveDecoder(m_hDecoder);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.GetDecoderCount(), 0);
}

TEST_F(TvwallModelsTest, PlayingCamerasAreMarked)
{
    CTvwallStreamModel model(m_ui);
    auto tester = TestModel(&model);
    QSignalSpy iconSpy(&model, &CGroupModel::SignalUpdateStreamIcon);
    const std::vector<CHandle<CStream>> streams = model.GetGroupStreams(0);
    // Looks the icon up again on each call, so it can be used both for single checks and inside a
    // wait.
    auto iconOf = [&](int row) {
        return model.item(0)->child(row)->icon().cacheKey();
    };
    model.SetPlayingStreams({streams[1]});
    EXPECT_EQ(iconOf(0), TreeIcons::Camera().cacheKey());
    EXPECT_EQ(iconOf(1), TreeIcons::CameraPlaying().cacheKey());
    EXPECT_GE(iconSpy.count(), 2);
    // The given list replaces the earlier one, so an empty list removes the mark from camera 1.
    model.SetPlayingStreams({});
    EXPECT_EQ(iconOf(1), TreeIcons::Camera().cacheKey());

    // An offline camera keeps its offline icon even when the wall plays it.
    OnWorkerThread([&]() { streams[0]->Notify(STREAM_STATE_OFFLINE); });
    ASSERT_TRUE(WaitUntil([&]() { return iconOf(0) == TreeIcons::CameraOffline().cacheKey(); }));
    m_hDevice->Logout();
    // Offline takes precedence over playing, so listing this camera must not give it the playing
    // icon.
    model.SetPlayingStreams({streams[0]});
    EXPECT_EQ(iconOf(0), TreeIcons::CameraOffline().cacheKey());
}
