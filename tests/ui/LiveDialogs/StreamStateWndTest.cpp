// The camera state window against the simulated site: rows from the device's work state,
// the ten-row history, closing versus hiding, and the error of a failed query.
#include "ui/BusinessRelated/BusinessFixture.h"

#include "ui/LiveDialogs/StreamStateWnd.h"

#include "module/InfoMgr/DeviceMgr/Device.h"
#include "module/PreviewEx/Preview/PreviewStream.h"
#include "ui/BusinessRelated/Starters.h"
#include "ui/Public/Table/TableView.h"

#include <devlink/Devlink.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace Vantic;
using VanticTest::CBusinessTest;

namespace {

// The window under test sits on the fixture's UI context and lives as long as one test. Its
// queries are answered later, so a test starts one with Refresh or Sample and looks at the table
// after Answered has returned.
class StreamStateWndTest : public CBusinessTest
{
protected:
    // Reads the seven cells of a row as texts; row 0 is the newest sample. The tests rely on
    // columns 1 to 3 for the state texts and on column 5 for the connection count.
    QStringList Row(int row) const
    {
        QStringList texts;
        for (int column = 0; column < 7; ++column)
            texts << m_wnd.GetTable()->GetItemText(row, column);
        return texts;
    }
    // The device is asked on the pool: the table changes once it has answered.
    void Answered()
    {
        ASSERT_TRUE(VanticTest::WaitUntil([&] { return !m_wnd.IsSampling(); }, 15000));
    }
    // Takes one sample by hand instead of waiting for the window's timer. It returns after the
    // answer is in, so two calls in a row do not overlap.
    void Sample()
    {
        m_wnd.UpdateStreamState();
        Answered();
    }

    CStreamStateWnd m_wnd{Ui()};
};

} // namespace

TEST(StreamStateBitRateTest, KilobitsRoundDownButNeverHideATrickle)
{
    // The rate is divided by 1024 and rounded down, but anything above zero gives at least 1: 1023
    // / 1024 would be 0 and is shown as 1, 2047 stays 1, 256000 gives 250. The largest 32-bit
    // value checks that nothing wraps on the way to 4194303.
    const std::pair<uint32_t, unsigned int> cases[] = {
        {0, 0}, {1, 1}, {1000, 1}, {1023, 1}, {1024, 1}, {2047, 1}, {2048, 2},
        {256000, 250}, {0xFFFFFFFFu, 4194303}};
    for (const auto& [bits, kbps] : cases)
        EXPECT_EQ(CStreamStateWnd::BitRateKbps(bits), kbps) << bits;
}

TEST_F(StreamStateWndTest, SamplesTheChannelAndKeepsTenRows)
{
    CHandle<CStream> hStream = AddCamera("DVR-1", 1, nullptr);
    ASSERT_FALSE(hStream.Empty());
    CPreviewStream preview;
    ASSERT_TRUE(g_StartPreview(Ui(), &preview, hStream, 0, nullptr));
    ASSERT_TRUE(VanticTest::WaitUntil([&] { return preview.IsPreviewing(); }, 10000));

    // Choosing the camera is enough to fill both name labels; no sample is needed for that.
    m_wnd.SetStream(hStream);
    EXPECT_EQ(m_wnd.GetCameraNameLabel()->text(),
              QString::fromLocal8Bit(hStream->GetStreamInfo().Name));
    EXPECT_EQ(m_wnd.GetGroupNameLabel()->toolTip(), m_wnd.GetGroupNameLabel()->text());
    EXPECT_FALSE(m_wnd.GetGroupNameLabel()->text().isEmpty());
    ASSERT_TRUE(m_wnd.Refresh());
    Answered();
    ASSERT_EQ(m_wnd.GetTable()->GetRowCount(), 1);
    EXPECT_EQ(Row(0).mid(1, 3), (QStringList{"No Record", "Normal", "Normal"}));
    // Refresh takes the first sample and leaves the timer running, which repeats it every 10000
    // ms.
    EXPECT_TRUE(m_wnd.GetTimer()->isActive());
    EXPECT_EQ(m_wnd.GetTimer()->interval(), 10000);

    // Samples until the device counts the preview's connection; never more than ten rows.
    const auto sampleUntil = [&](const QString& connections) {
        // The condition takes a sample itself, so each poll adds a row until the device's count
        // has caught up with the preview.
        return VanticTest::WaitUntil(
            [&] {
                Sample();
                EXPECT_LE(m_wnd.GetTable()->GetRowCount(), 10);
                return Row(0)[5] == connections;
            },
            20000);
    };
    ASSERT_TRUE(sampleUntil("1"));
    EXPECT_GT(Row(0)[4].toUInt(), 0u);
    preview.StopPreview();
    // Sampling stops at the first "0", so the row right below it is still the last one with "1".
    // The order check further down depends on this.
    ASSERT_TRUE(sampleUntil("0"));
    EXPECT_EQ(Row(0)[4], "0");
    EXPECT_EQ(Row(1)[5], "1"); // newest on top

    // Eleven samples would overflow the table even from empty, so a count of exactly ten shows
    // that old rows are dropped.
    for (int i = 0; i < 11; ++i)
        Sample();
    EXPECT_EQ(m_wnd.GetTable()->GetRowCount(), 10);
}

TEST_F(StreamStateWndTest, ReturnHidesAndKeepsRowsEscapeClears)
{
    // Taking channel 2 here leaves channel 1 for the other camera at the end of the test.
    CHandle<CStream> hStream = AddCamera("DVR-1", 2, nullptr);
    ASSERT_FALSE(hStream.Empty());
    m_wnd.SetStream(hStream);
    ASSERT_TRUE(m_wnd.Refresh());
    Answered();
    // Together with the sample of Refresh this makes the two rows expected below.
    Sample();
    m_wnd.show();

    QTest::keyClick(&m_wnd, Qt::Key_Return);
    EXPECT_FALSE(m_wnd.isVisible());
    EXPECT_TRUE(m_wnd.GetTimer()->isActive());
    ASSERT_EQ(m_wnd.GetTable()->GetRowCount(), 2);
    // Shown again for the same camera: no immediate sample, the rows stay.
    m_wnd.SetStream(hStream);
    EXPECT_TRUE(m_wnd.Refresh());
    EXPECT_FALSE(m_wnd.IsSampling());
    EXPECT_EQ(m_wnd.GetTable()->GetRowCount(), 2);

    m_wnd.show();
    // Escape closes instead of hiding: the timer stops and the rows go, so the next Refresh
    // samples at once and gives one row.
    QTest::keyClick(&m_wnd, Qt::Key_Escape);
    EXPECT_FALSE(m_wnd.isVisible());
    EXPECT_FALSE(m_wnd.GetTimer()->isActive());
    EXPECT_EQ(m_wnd.GetTable()->GetRowCount(), 0);
    EXPECT_TRUE(m_wnd.Refresh());
    Answered();
    EXPECT_EQ(m_wnd.GetTable()->GetRowCount(), 1);

    // Another camera starts from an empty table.
    CHandle<CStream> hOther = hStream->GetGroup()->AddStream(
        hStream->GetChannel()->GetDevice()->GetChannelByChannelNo(1), -1);
    ASSERT_FALSE(hOther.Empty());
    m_wnd.SetStream(hOther);
    // The change of camera alone empties the table and stops the timer, before any Refresh.
    EXPECT_EQ(m_wnd.GetTable()->GetRowCount(), 0);
    EXPECT_FALSE(m_wnd.GetTimer()->isActive());

    m_wnd.ClickedCloseBtn();
    EXPECT_EQ(m_wnd.GetTable()->GetRowCount(), 0);
}

TEST_F(StreamStateWndTest, FailedQueriesReportTheirOwnError)
{
    CHandle<CDevice> hDevice;
    CHandle<CStream> hStream = AddCamera("DVR-1", 1, &hDevice);
    ASSERT_FALSE(hStream.Empty());
    // With no camera set there is nothing to query, and Refresh says so by returning false.
    EXPECT_FALSE(m_wnd.Refresh());

    // Refused by the device: the library's error of this query.
    ASSERT_TRUE(Site().Simulator().SetFault(QStringLiteral("DVR-1"), "workstate",
                                            DLK_ERR_NOT_PERMITTED, 1));
    m_wnd.SetStream(hStream);
    QSignalSpy failed(&m_wnd, &CStreamStateWnd::SignalFirstSampleFailed);
    // True means that the query was started. Its failure comes later, through the signal and
    // GetDeviceError.
    EXPECT_TRUE(m_wnd.Refresh());
    Answered();
    EXPECT_EQ(failed.count(), 1);
    int kind = 0;
    int number = 0;
    m_wnd.GetDeviceError(kind, number);
    EXPECT_EQ(kind, MakeErrorKind(ERROR_MODULE_INFOMGR, ERROR_LIBRARY_DEVLINK));
    EXPECT_EQ(number, static_cast<int>(DLK_ERR_NOT_PERMITTED));

    // Offline: not the earlier refusal but the missing login; the names stay.
    hDevice->Logout();
    // Closing makes the next Refresh take a first sample again, so its failure raises the signal a
    // second time.
    m_wnd.ClickedCloseBtn();
    EXPECT_TRUE(m_wnd.Refresh());
    Answered();
    EXPECT_EQ(failed.count(), 2);
    m_wnd.GetDeviceError(kind, number);
    EXPECT_EQ(kind, MakeErrorKind(ERROR_MODULE_INFOMGR, ERROR_LIBRARY_MODULE));
    EXPECT_EQ(number, static_cast<int>(DEVICE_ERROR_NOT_LOGIN));
    EXPECT_EQ(m_wnd.GetTable()->GetRowCount(), 0);
    EXPECT_FALSE(m_wnd.GetCameraNameLabel()->text().isEmpty());

    // A timer sample while offline adds nothing and reports nothing.
    Sample();
    EXPECT_EQ(m_wnd.GetTable()->GetRowCount(), 0);
    EXPECT_EQ(failed.count(), 2);
    // Lets queued events run first, so that an entry still on its way to the event list would be
    // counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(m_pEvents->rowCount(), 0);
}
