// The remote record-file player and the remote picture viewer against the simulated site:
// found files played with the player's looks, the slider's time mapping, refusals, and
// pictures stepped through with wrap-around, failures and the two sizes.
#include "../BusinessRelated/BusinessFixture.h"

#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/Playback/PlaybackFile/FoundRecordFile.h"
#include "module/Playback/PictureSearch/PictureSearch.h"
#include "ui/Playback/PicturePlayWnd.h"
#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Playback/PlaySlider.h"
#include "ui/Playback/RemotePlayWnd.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/VolumeButton.h"

#include "support/CatalogueTexts.h"
#include "support/EventLoopGapProbe.h"
#include "support/ScreenShot.h"
#include <devlink/Devlink.h>

#include <QAbstractButton>
#include <QLabel>
#include <QPixmap>
#include <QThread>
#include <QToolButton>

#include <QElapsedTimer>

#include <cstring>
#include <thread>
#include <vector>

using namespace Vantic;
using VanticTest::CBusinessTest;
using VanticTest::WaitUntil;

namespace {

int64_t YesterdayAt(int hour, int minute = 0, int second = 0)
{
    return QDateTime(QDate::currentDate().addDays(-1), QTime(hour, minute, second))
        .toSecsSinceEpoch();
}

DLK_TIME DeviceTime(int64_t seconds)
{
    const QDateTime local = QDateTime::fromSecsSinceEpoch(seconds);
    return DLK_TIME{local.date().year(), local.date().month(), local.date().day(),
                    local.time().hour(), local.time().minute(), local.time().second()};
}

DLK_FINDDATA_V30 Record(const char* name, int64_t start, int64_t stop)
{
    DLK_FINDDATA_V30 record{};
    std::strncpy(record.fileName, name, sizeof record.fileName);
    record.startTime = DeviceTime(start);
    record.stopTime = DeviceTime(stop);
    record.fileSize = 1000;
    return record;
}

class RemotePlayersTest : public CBusinessTest
{
protected:
    void SetUp() override
    {
        CBusinessTest::SetUp();
        m_userId = DLK_Login_V30("127.0.0.1", Port("DVR-1"), "admin", "12345", &m_info);
        ASSERT_GE(m_userId, 0) << DLK_GetLastError();
    }
    void TearDown() override
    {
        DLK_Logout_V30(m_userId);
        s_pSite->Simulator().ClearFaults(QStringLiteral("DVR-1"));
        CBusinessTest::TearDown();
    }
    // The files of channel 1 that the device finds in the range, as its records.
    std::vector<DLK_FINDDATA_V30> FindFiles(int64_t from, int64_t to)
    {
        DLK_FILECOND_V30 cond{};
        cond.channel = 1;
        cond.fileType = 255;
        cond.startTime = DeviceTime(from);
        cond.stopTime = DeviceTime(to);
        std::vector<DLK_FINDDATA_V30> files;
        const std::int32_t find = DLK_FindFile_V30(m_userId, &cond);
        if (find < 0)
            return files;
        for (;;) {
            DLK_FINDDATA_V30 file{};
            const int status = DLK_FindNextFile_V30(find, &file);
            if (status == DLK_FILE_SUCCESS)
                files.push_back(file);
            else if (status != DLK_ISFINDING)
                break;
            else
                QThread::msleep(10);
        }
        DLK_FindClose_V30(find);
        return files;
    }

    DLK_DEVICEINFO_V30 m_info{};
    std::int32_t m_userId = -1;
};

// The initial look's key controls; after a stop the slider is disabled too.
bool IsStoppedLook(const CPlayerForm& form, bool afterStop = true)
{
    return form.m_pBtnPlay->isVisible() && !form.m_pBtnPause->isVisible()
           && !form.m_pBtnNormal->isVisible() && !form.m_pBtnStop->isEnabled()
           && !form.m_pBtnZoom->isEnabled() && (!afterStop || !form.m_pSlider->isEnabled());
}

TEST(RemotePlayWnd, FileNameIsTheRecordsFieldUpToItsFirstZero)
{
    DLK_FINDDATA_V30 record{};
    std::memset(record.fileName, 'n', sizeof record.fileName);
    record.cardNumber[0] = 'X'; // the field after the name is not part of it
    EXPECT_EQ(FoundRecordFileName(record), std::string(100, 'n'));
    std::strcpy(record.fileName, "ch01_1700000000");
    EXPECT_EQ(FoundRecordFileName(record), "ch01_1700000000");
}

TEST_F(RemotePlayersTest, PlaysAFoundFileThroughItsLooksAndStopsWithoutLogRows)
{
    const std::vector<DLK_FINDDATA_V30> files = FindFiles(YesterdayAt(10), YesterdayAt(10, 30));
    ASSERT_GE(files.size(), 2u);
    CLocalLogMgr* pLogs = CLocalLogMgr::GetInstance();
    const size_t logsBefore = pLogs->GetQueuedCount();

    CRemotePlayWnd player(Ui(), nullptr);
    player.show();
    const CPlayerForm& form = player.Form();
    EXPECT_TRUE(IsStoppedLook(form, false));
    EXPECT_FALSE(form.m_pBtnSnapshot->isVisible());
    EXPECT_EQ(form.m_pLabelState->text(), "00:00:00/00:00:00");
    EXPECT_EQ(player.size(), QSize(360, 408));

    // As the configuration dialogs open a row: no device key, so no operation log.
    player.OnStopPlay();
    ASSERT_TRUE(player.SetStreamParam(m_userId, "", -1, -1, 1));
    ASSERT_TRUE(player.PlayRemoteFile(FoundRecordFileOf(files[1])));
    EXPECT_EQ(player.GetDuration(), 600);
    player.OnStartPlay();
    ASSERT_TRUE(player.Player().IsPlaying()) << player.Player().GetErrorCode();
    EXPECT_TRUE(form.m_pBtnPause->isVisible());
    EXPECT_FALSE(form.m_pBtnPlay->isVisible());
    EXPECT_TRUE(form.m_pBtnFast->isEnabled());
    EXPECT_TRUE(form.m_pBtnZoom->isEnabled());
    EXPECT_TRUE(form.m_pSlider->isEnabled());
    EXPECT_FALSE(form.m_pBtnSnapshot->isVisible());
    EXPECT_EQ(form.m_pLabelSpeed->text(), "X1");
    EXPECT_EQ(form.m_pLabelState->text(), "00:00:00/00:10:00");
    // Nothing is changed under a playing player.
    EXPECT_FALSE(player.SetStreamParam(m_userId, "", -1, -1, 2));
    EXPECT_FALSE(player.PlayRemoteFile(FoundRecordFileOf(files[0])));

    // Played time and position follow the shown frames, once a second.
    EXPECT_TRUE(WaitUntil([&] {
        return form.m_pLabelState->text().startsWith("00:00:0")
               && form.m_pLabelState->text() != "00:00:00/00:10:00";
    }, 8000)) << form.m_pLabelState->text().toStdString();

    player.OnFast();
    ASSERT_TRUE(WaitUntil([&] { return form.m_pLabelSpeed->text() == "X2"; }));
    player.OnPause();
    ASSERT_TRUE(WaitUntil([&] { return form.m_pBtnNormal->isVisible(); }));
    EXPECT_FALSE(form.m_pBtnFrame->isEnabled());
    EXPECT_TRUE(form.m_pBtnStop->isEnabled());
    player.OnNormal();
    ASSERT_TRUE(WaitUntil([&] { return form.m_pBtnPause->isVisible(); }));
    EXPECT_EQ(form.m_pLabelSpeed->text(), "X1");
    player.OnFrame();
    ASSERT_TRUE(WaitUntil([&] { return form.m_pBtnNormal->isVisible(); }));
    EXPECT_TRUE(form.m_pBtnFrame->isEnabled());
    EXPECT_FALSE(form.m_pBtnFast->isEnabled());

    player.OnEnableZoom();
    EXPECT_TRUE(player.IsZoomOn());
    player.OnStopPlay();
    EXPECT_FALSE(player.IsZoomOn());
    ASSERT_TRUE(WaitUntil([&] { return IsStoppedLook(form); }));
    EXPECT_EQ(form.m_pLabelState->text(), "00:00:00/00:00:00");
    EXPECT_EQ(pLogs->GetQueuedCount(), logsBefore);

    // Play again plays the same file from its start.
    player.OnStartPlay();
    EXPECT_TRUE(player.Player().IsPlaying());
    // Closing stops it and returns to the small size; the file stays set up.
    player.On4CifBtnClicked();
    EXPECT_EQ(player.size(), QSize(712, 696));
    player.close();
    EXPECT_FALSE(player.Player().IsPlaying());
    EXPECT_EQ(player.size(), QSize(360, 408));
    EXPECT_FALSE(player.CifButton()->isEnabled());
    player.OnStartPlay();
    EXPECT_TRUE(player.Player().IsPlaying());
}

TEST_F(RemotePlayersTest, AStartAndStopWithADeviceKeyAreLoggedForTheUser)
{
    ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
    const std::vector<DLK_FINDDATA_V30> files = FindFiles(YesterdayAt(10), YesterdayAt(10, 30));
    ASSERT_FALSE(files.empty());
    CLocalLogMgr* pLogs = CLocalLogMgr::GetInstance();
    const size_t logsBefore = pLogs->GetQueuedCount();
    CRemotePlayWnd player(Ui(), nullptr);
    ASSERT_TRUE(player.SetStreamParam(m_userId, "DVR-1", 5, -1, 1));
    ASSERT_TRUE(player.PlayRemoteFile(FoundRecordFileOf(files[0])));
    player.OnStartPlay();
    ASSERT_TRUE(player.Player().IsPlaying());
    EXPECT_EQ(pLogs->GetQueuedCount(), logsBefore + 1);
    player.OnStopPlay();
    EXPECT_EQ(pLogs->GetQueuedCount(), logsBefore + 2);
}

TEST_F(RemotePlayersTest, RefusedRecordsKeepThePreviousFileAndAFirstRefusalFailsTheStart)
{
    CRemotePlayWnd player(Ui(), nullptr);
    ASSERT_TRUE(player.SetStreamParam(m_userId, "", -1, -1, 1));
    const int64_t start = YesterdayAt(10, 10);
    // A record whose start is not before its stop, or lies before 1970.
    EXPECT_FALSE(player.PlayRemoteFile(FoundRecordFileOf(Record("ch01_a", start, start))));
    EXPECT_FALSE(player.PlayRemoteFile(FoundRecordFileOf(Record("ch01_b", start, start - 60))));
    DLK_FINDDATA_V30 old = Record("ch01_c", start, start + 60);
    old.startTime.year = 1960;
    EXPECT_FALSE(player.PlayRemoteFile(FoundRecordFileOf(old)));
    // Nothing was ever set up: the start fails and says so.
    player.OnStartPlay();
    EXPECT_FALSE(player.Player().IsPlaying());
    EXPECT_TRUE(EventTexts(1).join('\n').contains("Start remote playback failed!"));

    const std::vector<DLK_FINDDATA_V30> files = FindFiles(YesterdayAt(10), YesterdayAt(10, 30));
    ASSERT_FALSE(files.empty());
    ASSERT_TRUE(player.PlayRemoteFile(FoundRecordFileOf(files[0])));
    EXPECT_FALSE(player.PlayRemoteFile(FoundRecordFileOf(Record("ch01_d", start, start))));
    player.OnStartPlay();
    ASSERT_TRUE(player.Player().IsPlaying());
    const std::shared_ptr<CPlaybackFile> current = player.Player().GetCurrentFile();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->GetName(), FoundRecordFileName(files[0]));
}

// The form's texts are in the catalogue under the form's contexts; the time and speed labels
// show numbers.
TEST_F(RemotePlayersTest, TheFormShowsOnlyCataloguedTexts)
{
    CRemotePlayWnd player(Ui(), nullptr);
    EXPECT_EQ(VanticTest::UncataloguedTexts(player.GetContentFrame(),
                                            {"CRemotePlayWndClass", "CRemotePlayWnd",
                                             "CPlayerForm"},
                                            {player.Form().m_pLabelState,
                                             player.Form().m_pLabelSpeed})
                  .join("; ")
                  .toStdString(),
              "");
}

TEST_F(RemotePlayersTest, SliderValuesMapToSecondsOfTheFile)
{
    CRemotePlayWnd player(Ui(), nullptr);
    const int64_t start = YesterdayAt(9);
    struct Case {
        int64_t lengthSeconds;
        int value;
        int64_t offset;
    };
    const Case cases[] = {
        {600, 25, 150}, {600, 0, 0}, {1, 99, 1}, // 0.99 + 0.5 rounds up
        {600, 150, 594}, {600, -20, 0},          // past either end: its end
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(player.PlayRemoteFile(
            FoundRecordFileOf(Record("ch01_x", start, start + c.lengthSeconds))));
        EXPECT_EQ(player.SliderTime(c.value), start + c.offset)
            << c.lengthSeconds << " s at " << c.value;
    }
}

// The opener of the picture viewer, which keeps its list's row in step.
class CPictureOpener : public QWidget
{
    Q_OBJECT
public:
    int m_nextCount = 0;
    int m_beforeCount = 0;
public slots:
    void OnClickNextPicture() { ++m_nextCount; }
    void OnClickBeforePicture() { ++m_beforeCount; }
};

TEST_F(RemotePlayersTest, PicturesStepWithWrapAroundAndAFailedFetchKeepsThePicture)
{
    auto pSearch = std::make_shared<CPictureSearch>();
    CPictureSearch& search = *pSearch;
    search.SetTarget(m_userId, 1);
    std::vector<tagRemotePictureData> pictures;
    ASSERT_TRUE(search.Search(pictures, YesterdayAt(6), YesterdayAt(8), 0xFF, ""));
    ASSERT_EQ(pictures.size(), 6u);

    CPictureOpener opener;
    CPicturePlayWnd* pViewer = new CPicturePlayWnd(&opener);
    pViewer->SetPictureSource(pSearch);
    // Each fetch runs beside the window; the steps below wait for it.
    const auto fetched = [pViewer] { return WaitUntil([pViewer] { return !pViewer->IsFetching(); }, 10000); };
    pViewer->show();
    EXPECT_EQ(pViewer->size(), QSize(360, 359));
    EXPECT_EQ(pViewer->GetTitle(), "Picture Player");
    VanticTest::SaveScreenShot(pViewer, "picture-player");

    ASSERT_TRUE(pViewer->ShowPictureAt(5));
    ASSERT_TRUE(fetched());
    EXPECT_EQ(pViewer->GetPictureCount(), 6);
    QLabel* pLabel = pViewer->PictureLabel();
    // Stretched to the whole label, whatever the picture's own size.
    EXPECT_EQ(pLabel->pixmap().size(), pLabel->size());
    EXPECT_FALSE(pViewer->ShowPictureAt(6));
    EXPECT_EQ(pViewer->GetCurrentIndex(), 5);

    pViewer->OnNext();
    ASSERT_TRUE(fetched());
    EXPECT_EQ(pViewer->GetCurrentIndex(), 0);
    EXPECT_EQ(opener.m_nextCount, 1);
    pViewer->OnBefore();
    ASSERT_TRUE(fetched());
    EXPECT_EQ(pViewer->GetCurrentIndex(), 5);
    EXPECT_EQ(opener.m_beforeCount, 1);

    // Without the device a picture not fetched yet cannot be shown: the index moves, the
    // picture and the opener's row stay.
    const qint64 shown = pLabel->pixmap().cacheKey();
    DLK_Logout_V30(m_userId);
    pViewer->OnBefore();
    ASSERT_TRUE(fetched());
    EXPECT_EQ(pViewer->GetCurrentIndex(), 4);
    EXPECT_EQ(opener.m_beforeCount, 1);
    EXPECT_EQ(pLabel->pixmap().cacheKey(), shown);
    // Fetched ones come from the cache.
    pViewer->OnNext();
    ASSERT_TRUE(fetched());
    EXPECT_EQ(pViewer->GetCurrentIndex(), 5);
    EXPECT_EQ(opener.m_nextCount, 2);

    // The large size shows the picture at the large size; closing returns to the small one.
    pViewer->On4CifBtnClicked();
    ASSERT_TRUE(fetched());
    EXPECT_EQ(pViewer->size(), QSize(712, 667));
    EXPECT_EQ(pLabel->pixmap().size(), pLabel->size());
    EXPECT_GE(pLabel->width(), 704);
    pViewer->close();
    EXPECT_EQ(pViewer->size(), QSize(360, 359));
    EXPECT_FALSE(pViewer->CifButton()->isEnabled());
    EXPECT_TRUE(pViewer->FourCifButton()->isEnabled());
    m_userId = DLK_Login_V30("127.0.0.1", Port("DVR-1"), "admin", "12345", &m_info);
}

// A download the device does not answer ends at the time-out, and the picture area says so.
TEST_F(RemotePlayersTest, AnUnansweredPictureDownloadSaysWhy)
{
    auto pSearch = std::make_shared<CPictureSearch>();
    pSearch->SetTarget(m_userId, 1);
    std::vector<tagRemotePictureData> pictures;
    ASSERT_TRUE(pSearch->Search(pictures, YesterdayAt(6), YesterdayAt(8), 0xFF, ""));
    CPictureOpener opener;
    CPicturePlayWnd* pViewer = new CPicturePlayWnd(&opener);
    pViewer->SetPictureSource(pSearch);
    pViewer->show();
    CDeviceCallQueue::Of(pViewer).SetTimeoutMs(300);
    ASSERT_TRUE(s_pSite->Simulator().SetCommandStalled("DVR-1", "op:27", true));
    ASSERT_TRUE(pViewer->ShowPictureAt(2));
    const bool said = WaitUntil([&] { return !pViewer->IsFetching(); }, 10000);
    s_pSite->Simulator().SetCommandStalled("DVR-1", "op:27", false);
    ASSERT_TRUE(said);
    EXPECT_EQ(pViewer->PictureLabel()->text().toStdString(),
              "The picture could not be downloaded. The device did not answer.");
    EXPECT_TRUE(WaitUntil([] { return CDeviceCallRunner::Instance().Pending() == 0; }, 20000));
}

TEST_F(RemotePlayersTest, AStalledPictureDownloadOrARunningSearchLeavesTheViewerPainting)
{
    auto pSearch = std::make_shared<CPictureSearch>();
    pSearch->SetTarget(m_userId, 1);
    std::vector<tagRemotePictureData> pictures;
    ASSERT_TRUE(pSearch->Search(pictures, YesterdayAt(6), YesterdayAt(8), 0xFF, ""));
    ASSERT_EQ(pictures.size(), 6u);
    CPictureOpener opener;
    CPicturePlayWnd* pViewer = new CPicturePlayWnd(&opener);
    pViewer->SetPictureSource(pSearch);
    pViewer->show();

    // The device holds the download: View, Next and the size buttons return at once.
    ASSERT_TRUE(s_pSite->Simulator().SetCommandStalled("DVR-1", "op:27", true));
    VanticTest::CEventLoopGapProbe probe;
    QElapsedTimer waited;
    EXPECT_TRUE(probe.Run(
        [&] {
            EXPECT_TRUE(pViewer->ShowPictureAt(2));
            pViewer->OnNext();
            pViewer->On4CifBtnClicked();
            waited.start();
        },
        [&] { return waited.isValid() && waited.elapsed() > 300; }, 10000));
    EXPECT_LOOP_KEPT_TURNING(probe);
    EXPECT_TRUE(pViewer->IsFetching());
    s_pSite->Simulator().SetCommandStalled("DVR-1", "op:27", false);
    ASSERT_TRUE(WaitUntil([&] { return !pViewer->IsFetching(); }, 20000));
    // The picture stepped to shows, and the opener's row followed it once.
    EXPECT_EQ(pViewer->GetCurrentIndex(), 3);
    EXPECT_EQ(opener.m_nextCount, 1);
    EXPECT_FALSE(pViewer->PictureLabel()->pixmap().isNull());

    // A new search holds the search's lock: the viewer still counts and steps at once.
    ASSERT_TRUE(s_pSite->Simulator().SetCommandStalled("DVR-1", "find", true));
    std::vector<tagRemotePictureData> again;
    std::thread searching([&] { pSearch->Search(again, YesterdayAt(6), YesterdayAt(8), 0xFF, ""); });
    QThread::msleep(100);
    VanticTest::CEventLoopGapProbe during;
    EXPECT_TRUE(during.Run(
        [&] {
            pViewer->ShowPictureAt(1);
            pViewer->OnBefore();
            waited.restart();
        },
        [&] { return waited.elapsed() > 300; }, 10000));
    EXPECT_LOOP_KEPT_TURNING(during);
    s_pSite->Simulator().SetCommandStalled("DVR-1", "find", false);
    searching.join();
    EXPECT_TRUE(WaitUntil([&] { return !pViewer->IsFetching(); }, 20000));
    delete pViewer;
}

} // namespace

#include "RemotePlayersTest.moc"
