// The live play window's tool actions and context menus against the simulated site: which
// controls each window state offers, the actions that reach the device, and the smart
// camera's analysis and tracking-zoom records.
#include "ui/BusinessRelated/BusinessFixture.h"

#include "support/EventLoopGapProbe.h"

#include "ui/PreviewPlayWnd/PreviewPlayWnd.h"

#include "module/InfoMgr/DeviceMgr/Channel.h"
#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/FileMgr/FileMgr.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "ui/BusinessRelated/OperationLog.h"
#include "ui/PlayFrame/PreviewPlayBottom.h"
#include "ui/Public/Async/DeviceCall.h"
#include "ui/Public/Slider.h"

#include <QAction>
#include <QDateTime>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QToolButton>

#include <devlink/Devlink.h>
#include <framedeck/Framedeck.h>

#include <algorithm>
#include <array>

using namespace Vantic;
using VanticTest::CBusinessTest;
using VanticTest::WaitUntil;

namespace {

QAction* Entry(QMenu* pMenu, const QString& text)
{
    for (QAction* pAction : pMenu->actions()) {
        if (pAction->text() == text)
            return pAction;
    }
    return nullptr;
}

// The live menu's entries that follow the preview, by their idle texts.
const char* const kLiveEntries[] = {"Snapshot",        "Start Recording",  "Start Talking",
                                    "PTZ Control",     "Zoom",             "Camera State",
                                    "Camera Configure", "Synchronize Time", "Open Sound",
                                    "Stop Preview",    "Playback"};
// Those a zero channel does not offer.
const char* const kZeroChannelOff[] = {"Snapshot", "PTZ Control", "Camera State", "Playback",
                                       "Open Sound"};

class PlayWndToolsTest : public CBusinessTest
{
protected:
    void TearDown() override
    {
        m_pWnd.reset();
        CBusinessTest::TearDown();
    }

    CPreviewPlayWnd& Window()
    {
        if (!m_pWnd) {
            m_pWnd = std::make_unique<CPreviewPlayWnd>(Ui(), 0);
            m_pWnd->resize(352, 288);
            m_pWnd->show();
        }
        return *m_pWnd;
    }

    // Started and shown with the live entries enabled (state 1 arrived).
    bool Start(const CHandle<CStream>& hStream)
    {
        if (!Window().StartPreview(hStream))
            return false;
        return WaitUntil(
            [&] {
                QCoreApplication::processEvents();
                return Entry(Window().GetPreviewMenu(), "Stop Preview")->isEnabled();
            },
            10000);
    }

    bool WaitStopped()
    {
        return WaitUntil(
            [&] {
                QCoreApplication::processEvents();
                return !Window().IsPreviewing()
                       && !Entry(Window().GetPreviewMenu(), "Stop Preview")->isEnabled();
            },
            10000);
    }

    // The zero channel of the site's DVR in a group of its own.
    CHandle<CStream> ZeroChannelCamera(const CHandle<CDevice>& hDevice)
    {
        std::vector<CHandle<CChannel>> channels;
        hDevice->GetChannels(channels);
        CHandle<CGroup> hGroup = GroupMgr()->AddGroup("Zero");
        return channels.size() < 5 ? CHandle<CStream>() : hGroup->AddStream(channels[4], -1);
    }

    std::unique_ptr<CPreviewPlayWnd> m_pWnd;
};

} // namespace

TEST_F(PlayWndToolsTest, SpeedTextNamesEveryStep)
{
    const std::pair<int, const char*> cases[] = {
        {-3, "1/8x"}, {-2, "1/4x"}, {-1, "1/2x"}, {0, "1x"}, {1, "2x"},
        {2, "4x"},    {3, "8x"},    {4, "x"},     {-4, "1/x"}};
    for (const auto& [step, text] : cases)
        EXPECT_EQ(CPreviewPlayWnd::SpeedText(step), text) << step;
}

TEST_F(PlayWndToolsTest, MenusFollowTheWindowState)
{
    CPreviewPlayWnd& wnd = Window();
    QMenu* pLive = wnd.GetPreviewMenu();
    QMenu* pPlayback = wnd.GetPlaybackMenu();
    for (const char* text : kLiveEntries)
        EXPECT_FALSE(Entry(pLive, text)->isEnabled()) << text;
    EXPECT_TRUE(Entry(pLive, "Exit Full Screen")->isEnabled());
    EXPECT_FALSE(Entry(pLive, "Start intelligent analysis")->isEnabled());
    EXPECT_FALSE(wnd.GetBottomBar()->m_pBtnStopPreview->isEnabled());
    // One full-screen entry serves both menus.
    EXPECT_EQ(Entry(pPlayback, "Exit Full Screen"), Entry(pLive, "Exit Full Screen"));
    EXPECT_EQ(Entry(pPlayback, "Play")->isEnabled(), true);
    EXPECT_EQ(Entry(pPlayback, "Download Tag")->isEnabled(), true);
    EXPECT_EQ(Entry(pPlayback, "Stop")->isEnabled(), false);

    ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
    CHandle<CDevice> hDevice;
    const CHandle<CStream> hCamera = AddCamera("DVR-1", 1, &hDevice);
    ASSERT_TRUE(Start(hCamera));
    for (const char* text : kLiveEntries)
        EXPECT_TRUE(Entry(pLive, text)->isEnabled()) << text;
    EXPECT_TRUE(wnd.GetBottomBar()->m_pBtnSwitchState->isEnabled());
    // Not a smart camera: no analysis entry; the record entry reads the recording state.
    EXPECT_EQ(wnd.PrepareMenu(), pLive);
    EXPECT_FALSE(Entry(pLive, "Start intelligent analysis")->isEnabled());
    ASSERT_TRUE(wnd.StartLocalRecord(hCamera));
    wnd.PrepareMenu();
    EXPECT_NE(Entry(pLive, "Stop Recording"), nullptr);
    ASSERT_TRUE(wnd.StopLocalRecord());
    wnd.PrepareMenu();
    EXPECT_NE(Entry(pLive, "Start Recording"), nullptr);

    // A zero channel: no snapshot, PTZ, state, playback or sound, in the menu or the bar.
    const CHandle<CStream> hZero = ZeroChannelCamera(hDevice);
    ASSERT_FALSE(hZero.Empty());
    ASSERT_TRUE(Start(hZero));
    for (const char* text : kLiveEntries) {
        const bool off = std::any_of(std::begin(kZeroChannelOff), std::end(kZeroChannelOff),
                                     [&](const char* o) { return QString(o) == text; });
        EXPECT_EQ(Entry(pLive, text)->isEnabled(), !off) << text;
    }
    const CPreviewPlayBottom* pBar = wnd.GetBottomBar();
    for (const QToolButton* pButton : {pBar->m_pBtnPreviewSnapshot, pBar->m_pBtnShowPTZ,
                                       pBar->m_pBtnShowStreamState, pBar->m_pBtnSwitchState,
                                       pBar->m_pBtnVoiceCtrl})
        EXPECT_FALSE(pButton->isEnabled()) << pButton->toolTip().toStdString();
    EXPECT_FALSE(wnd.IsSnapshotEnabled());

    wnd.StopPreview();
    ASSERT_TRUE(WaitStopped());
    for (const char* text : kLiveEntries)
        EXPECT_FALSE(Entry(pLive, text)->isEnabled()) << text;
    wnd.PrepareMenu();
    EXPECT_FALSE(Entry(pLive, "Start Recording")->isEnabled());
}

// The device holds its pictures while the window moves on to another camera (a camera
// dropped on the tile, as a group cycle does): each snapshot falls back to the frame shown at
// its own press, and is named, registered and timed for the camera and time of that press.
TEST_F(PlayWndToolsTest, ASnapshotTheDeviceHoldsKeepsTheCameraAndTimeOfItsPress)
{
    ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
    const VanticTest::CLongDeviceReplies longReplies;
    CHandle<CDevice> hDvr;
    const CHandle<CStream> hFirst = AddCamera("DVR-1", 1, &hDvr); // 320 x 240
    ASSERT_FALSE(hFirst.Empty());
    const CHandle<CDevice> hIpc = AddSiteDevice("IPC-1");
    ASSERT_TRUE(!hIpc.Empty() && hIpc->Login());
    const CHandle<CStream> hSecond = GroupMgr()->GetGroupOfStream(hFirst)->AddStream(
        hIpc->GetChannelByChannelNo(1), -1); // 352 x 288
    ASSERT_FALSE(hSecond.Empty());
    // The main streams, whose picture sizes tell the two cameras apart.
    for (const CHandle<CStream>& hStream : {hFirst, hSecond})
        hStream->SetStreamType(STREAM_TYPE_MAIN);
    for (const char* device : {"DVR-1", "IPC-1"})
        ASSERT_TRUE(Site().Simulator().SetCommandStalled(device, "capture", true));

    // Pictures the device holds; a snapshot asks its device once it has the frame it keeps.
    const auto held = [](const char* device) {
        return Site().Simulator().Calls(QLatin1String(device), QStringLiteral("held:capture"));
    };
    struct Press
    {
        const char* device;
        CHandle<CStream> hStream;
        QSize picture;
        qint64 firstSecond = 0;
        qint64 lastSecond = 0;
    };
    std::vector<Press> presses;
    const Press asked[] = {{"DVR-1", hFirst, QSize(320, 240)}, {"IPC-1", hSecond, QSize(352, 288)}};
    for (const auto& [device, hStream, picture, first, last] : asked) {
        ASSERT_TRUE(Start(hStream));
        const int port = Window().GetPreviewStream()->GetPlayPort();
        ASSERT_TRUE(WaitUntil(
            [&] {
                int width = 0;
                int height = 0;
                return RNDR_GetPictureSize(port, &width, &height) && QSize(width, height) == picture;
            },
            20000));
        Press press{device, hStream, picture, QDateTime::currentSecsSinceEpoch(), 0};
        const int heldBefore = held(device);
        ASSERT_TRUE(Window().Snapshot());
        press.lastSecond = QDateTime::currentSecsSinceEpoch();
        presses.push_back(press);
        // The window moves on only once the first has its frame (a snapshot of the window's
        // lane waits behind the one before it, with the frame of its own press).
        if (presses.size() == 1)
            ASSERT_TRUE(WaitUntil([&] { return held(device) == heldBefore + 1; }, 10000));
    }
    // The devices refuse every size once they answer, in a later second than the presses.
    ASSERT_TRUE(WaitUntil(
        [&] { return QDateTime::currentSecsSinceEpoch() > presses.back().lastSecond + 1; },
        5000));
    for (const char* device : {"DVR-1", "IPC-1"}) {
        ASSERT_TRUE(Site().Simulator().SetFault(device, "capture", 23, -1));
        ASSERT_TRUE(Site().Simulator().SetCommandStalled(device, "capture", false));
    }

    for (const Press& press : presses) {
        const tagStreamData stream = press.hStream->GetStreamInfo();
        std::vector<tagSnapshotFileData> rows;
        ASSERT_TRUE(WaitUntil(
            [&] {
                QCoreApplication::processEvents();
                rows.clear();
                CFileMgr::GetInstance()->QuerySnapshots(rows, 0, press.lastSecond + 3600,
                                                        stream.LSH);
                return !rows.empty();
            },
            30000))
            << stream.Name;
        ASSERT_EQ(rows.size(), 1u) << stream.Name;
        const tagSnapshotFileData& row = rows.front();
        EXPECT_EQ(row.ChannelLSH, press.hStream->GetChannel()->GetChannelInfo()->LSH);
        EXPECT_GE(row.CreateTime, press.firstSecond) << stream.Name;
        EXPECT_LE(row.CreateTime, press.lastSecond) << stream.Name;
        const QString name = QString::fromUtf8(row.FileName);
        const QString pressTime =
            QDateTime::fromSecsSinceEpoch(row.CreateTime).toString("yyyyMMddHHmmss");
        EXPECT_TRUE(name.startsWith(QStringLiteral("Lobby___%1_%2_")
                                        .arg(QString::fromUtf8(stream.Name), pressTime)))
            << name.toStdString();
        EXPECT_EQ(QImage(QString::fromUtf8(row.FilePath)).size(), press.picture)
            << name.toStdString();
    }
    for (const char* device : {"DVR-1", "IPC-1"})
        Site().Simulator().ClearFaults(device);
}

TEST_F(PlayWndToolsTest, RecordingNeedsTheRecordRight)
{
    ASSERT_TRUE(UserMgr()->Login("operator", "operatorpw"));
    const CHandle<CStream> hCamera = AddCamera("DVR-1", 2, nullptr);
    ASSERT_FALSE(hCamera.Empty());
    const int lsh = hCamera->GetStreamInfo().LSH;
    m_pOperator->SetPermissions({{PERMISSION_PREVIEW, {lsh}}});
    ASSERT_TRUE(Start(hCamera));

    QSignalSpy recordSignals(&Window(), &CPreviewPlayWnd::LocalRecordSignal);
    Window().LocalRecord();
    EXPECT_FALSE(Window().IsPreviewRecording());
    EXPECT_EQ(recordSignals.size(), 0);
    const QStringList rows = EventTexts(1);
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_TRUE(rows[0].endsWith("No record privilege.")) << rows[0].toStdString();

    m_pOperator->SetPermissions({{PERMISSION_PREVIEW, {lsh}}, {PERMISSION_RECORD, {lsh}}});
    Window().LocalRecord();
    EXPECT_TRUE(Window().IsPreviewRecording());
    EXPECT_EQ(recordSignals.size(), 1);
    Window().LocalRecord();
    EXPECT_FALSE(Window().IsPreviewRecording());
    EXPECT_EQ(recordSignals.size(), 2);
}

TEST_F(PlayWndToolsTest, PlaybackNeedsItsRightAndLeavesLiveModeOtherwise)
{
    ASSERT_TRUE(UserMgr()->Login("operator", "operatorpw"));
    const CHandle<CStream> hCamera = AddCamera("DVR-1", 3, nullptr);
    ASSERT_FALSE(hCamera.Empty());
    const int lsh = hCamera->GetStreamInfo().LSH;
    m_pOperator->SetPermissions({{PERMISSION_PREVIEW, {lsh}}});
    ASSERT_TRUE(Start(hCamera));
    QSignalSpy switched(&Window(), &CPreviewPlayWnd::SwitchToPlayBack);

    Window().SwitchState();
    EXPECT_FALSE(Window().IsPlaybackMode());
    EXPECT_EQ(Window().GetBottomBar()->GetMode(), CPreviewPlayBottom::LiveMode);
    EXPECT_EQ(switched.size(), 0);

    m_pOperator->SetPermissions({{PERMISSION_PREVIEW, {lsh}}, {PERMISSION_PLAYBACK, {lsh}}});
    const int64_t before = QDateTime::currentSecsSinceEpoch();
    Window().SwitchState();
    EXPECT_TRUE(Window().IsPlaybackMode());
    EXPECT_EQ(switched.size(), 1);
    EXPECT_EQ(Window().PrepareMenu(), Window().GetPlaybackMenu());
    // The instant playback starts from the configured time before now, never from 1970.
    EXPECT_GE(Window().GetInstantStartTime(), Window().CalcInstantStartTime() - 5);
    EXPECT_LE(Window().GetInstantStartTime(), before);

    // "Preview" goes back; the live picture kept running underneath.
    Entry(Window().GetPlaybackMenu(), "Preview")->trigger();
    EXPECT_FALSE(Window().IsPlaybackMode());
    EXPECT_EQ(Window().GetBottomBar()->GetMode(), CPreviewPlayBottom::LiveMode);
    EXPECT_TRUE(Window().IsPreviewing());
}

// A user switch stops the last user's preview and recording before the next user logs in;
// the rows that come after (the preview's stop, the recorded file) name the user whose
// preview and recording they were.
TEST_F(PlayWndToolsTest, RowsWrittenAfterAUserSwitchNameTheUserWhoseActionItWas)
{
    ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
    const int rootLsh = m_pSuper->GetUserInfo()->LSH;
    const CHandle<CStream> hCamera = AddCamera("IPC-1", 1, nullptr);
    ASSERT_TRUE(Start(hCamera));
    ASSERT_TRUE(Window().StartLocalRecord(hCamera));
    // A file with a whole picture in it, so that there is one to log.
    ASSERT_TRUE(WaitUntil(
        [&] {
            QCoreApplication::processEvents();
            QDirIterator files(m_mediaDir.filePath("video"), QDir::Files,
                               QDirIterator::Subdirectories);
            while (files.hasNext()) {
                if (QFileInfo(files.next()).size() > 64 * 1024)
                    return true;
            }
            return false;
        },
        30000));
    // As the login dialog does it: the pages stop their work, then the next user logs in,
    // before the stops' notices have come.
    Window().StopPreview();
    ASSERT_TRUE(UserMgr()->Login("operator", "operatorpw"));
    ASSERT_TRUE(WaitStopped());
    std::map<int, int> users;
    ASSERT_TRUE(WaitUntil(
        [&] {
            QCoreApplication::processEvents();
            users.clear();
            for (const tagOperationLogData& row : VanticTest::WrittenOperationLogRows())
                users[row.LogType] = row.CurrentUserLSH;
            return users.count(OPLOG_STOP_PREVIEW_RECORD) != 0;
        },
        15000));
    for (int code : {OPLOG_START_PREVIEW, OPLOG_STOP_PREVIEW, OPLOG_START_PREVIEW_RECORD,
                     OPLOG_STOP_PREVIEW_RECORD}) {
        ASSERT_EQ(users.count(code), 1u) << code;
        EXPECT_EQ(users[code], rootLsh) << code;
    }
}

TEST_F(PlayWndToolsTest, SecondTalkPressStopsTheTalkAndLogsBoth)
{
    ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
    const CHandle<CStream> hCamera = AddCamera("IPC-1", 1, nullptr);
    ASSERT_TRUE(Start(hCamera));
    QMenu* pLive = Window().GetPreviewMenu();

    Window().VoiceTalk();
    ASSERT_TRUE(WaitUntil(
        [&] {
            QCoreApplication::processEvents();
            return Entry(pLive, "Stop Talking") != nullptr;
        },
        10000));
    EXPECT_EQ(Window().GetBottomBar()->m_pBtnVoiceTalk->toolTip(), "Stop Talking");

    Window().VoiceTalk();
    ASSERT_TRUE(WaitUntil(
        [&] {
            QCoreApplication::processEvents();
            return Entry(pLive, "Start Talking") != nullptr;
        },
        10000));
    std::vector<int> codes;
    for (const tagOperationLogData& row : VanticTest::WrittenOperationLogRows()) {
        if (row.LogType == OPLOG_START_VOICE_TALK || row.LogType == OPLOG_STOP_VOICE_TALK)
            codes.push_back(row.LogType);
    }
    EXPECT_EQ(codes, (std::vector<int>{OPLOG_START_VOICE_TALK, OPLOG_STOP_VOICE_TALK}));
}

namespace {

// A camera of device type 43, which offers intelligent analysis and tracking zoom.
class SmartCameraToolsTest : public PlayWndToolsTest
{
protected:
    static void SetUpTestSuite()
    {
        StartSite(VanticTest::SourceDir() + "/tests/ui/PreviewPlayWnd/smart-site.json");
    }
    void SetUp() override
    {
        PlayWndToolsTest::SetUp();
        ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
        m_hCamera = AddCamera("IPC-Smart", 1, &m_hDevice);
        ASSERT_FALSE(m_hCamera.Empty());
        ASSERT_TRUE(Start(m_hCamera));
    }

    int UserId() { return m_hDevice->GetChannelByChannelNo(1)->GetUserID(); }
    int DeviceByte(uint32_t command, int channel, int offset, size_t sizeBytes)
    {
        std::vector<uint8_t> record(sizeBytes);
        uint32_t returned = 0;
        if (!DLK_GetDVRConfig(UserId(), command, channel, record.data(),
                              static_cast<uint32_t>(sizeBytes), &returned))
            return -1;
        return record[static_cast<size_t>(offset)];
    }
    int AnalysisByte()
    {
        const CRecordByteAccess::Field& field = CRecordByteAccess::kIntelligentEnable;
        return DeviceByte(field.getCommand, 1, static_cast<int>(field.offset),
                          field.recordBytes);
    }
    int RatioByte()
    {
        const CRecordByteAccess::Field& field = CRecordByteAccess::kTrackZoomRatio;
        return DeviceByte(field.getCommand, 1, static_cast<int>(field.offset),
                          field.recordBytes);
    }
    // The tile's reads and writes have been answered and shown.
    void Settle()
    {
        ASSERT_TRUE(VanticTest::WaitUntil(
            [&] { return Window().TileTarget()->Pending() == 0; }, 15000));
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    CHandle<CDevice> m_hDevice;
    CHandle<CStream> m_hCamera;
};

} // namespace

// The site's relay keeps this device's tunnels for a limited time: a preview through it
// tells the operator that the connection ends in ten minutes.
TEST_F(SmartCameraToolsTest, APreviewThroughATimeLimitedRelaySaysWhenItEnds)
{
    const char* const notice = "Current connection is connected via relay, the connection "
                               "will be disconnected in 10min.";
    EXPECT_NE(NoticeText(), notice) << "a direct connection has no limit";
    const CHandle<CDevice> hRelayed = DeviceMgr()->AddByTunnel(
        "relayed", "TIPC0043", Port("IPC-Smart"), "admin", "12345", "");
    ASSERT_TRUE(hRelayed->Login()) << hRelayed->GetErrorCode();
    const CHandle<CStream> hStream =
        GroupMgr()->AddGroup("Relayed")->AddStream(hRelayed->GetChannelByChannelNo(1), -1);
    ASSERT_FALSE(hStream.Empty());
    VanticTest::HideNotices();
    CPreviewPlayWnd relayed(Ui(), 1);
    relayed.resize(352, 288);
    relayed.show();
    ASSERT_TRUE(relayed.StartPreview(hStream));
    EXPECT_TRUE(WaitUntil([&] { return NoticeText() == notice; }, 15000))
        << NoticeText().toStdString();
    relayed.StopPreview();
    ASSERT_TRUE(WaitUntil([&] { QCoreApplication::processEvents();
                                return !relayed.IsPreviewing(); }, 10000));
}

TEST_F(SmartCameraToolsTest, AnalysisEntryReadsAndSwitchesTheDeviceRecord)
{
    QMenu* pLive = Window().GetPreviewMenu();
    // The menu opens at once; the entry follows the device's answer.
    ASSERT_EQ(Window().PrepareMenu(), pLive);
    QAction* pEntry = Entry(pLive, "Start intelligent analysis");
    ASSERT_NE(pEntry, nullptr);
    EXPECT_FALSE(pEntry->isEnabled());
    Settle();
    EXPECT_TRUE(pEntry->isEnabled());

    pEntry->trigger();
    Settle();
    EXPECT_EQ(AnalysisByte(), 1);
    EXPECT_TRUE(Window().IsIntelligentOn());
    EXPECT_EQ(pEntry->text(), "Stop intelligent analysis");
    pEntry->trigger();
    Settle();
    EXPECT_EQ(AnalysisByte(), 0);
    EXPECT_EQ(pEntry->text(), "Start intelligent analysis");

    // The menu follows what the device reports, also when another client changed it.
    const CRecordByteAccess::Field& field = CRecordByteAccess::kIntelligentEnable;
    std::vector<uint8_t> record(field.recordBytes);
    record[field.offset] = 1;
    ASSERT_TRUE(DLK_SetDVRConfig(UserId(), field.setCommand, 1, record.data(),
                                 static_cast<uint32_t>(record.size())));
    Window().PrepareMenu();
    Settle();
    EXPECT_EQ(pEntry->text(), "Stop intelligent analysis");

    // A device that does not answer the read: a notice, and the entry stays off.
    ASSERT_TRUE(Site().Simulator().SetFault("IPC-Smart", "get:161", 23, -1));
    ASSERT_EQ(Window().PrepareMenu(), pLive);
    Settle();
    EXPECT_FALSE(pEntry->isEnabled());
    EXPECT_EQ(NoticeText(), "Get Intelligent State failed.");
    Site().Simulator().ClearFaults("IPC-Smart");
}

TEST_F(SmartCameraToolsTest, TrackingRatioSliderWritesOnlyValidRatios)
{
    CPreviewPlayBottom* pBar = Window().GetBottomBar();
    ASSERT_TRUE(pBar->IsTrackAvailable());

    // Entering tracking mode shows the device's ratio on the slider.
    Window().TrackRate();
    Settle();
    EXPECT_TRUE(pBar->IsTrackMode());
    EXPECT_EQ(pBar->m_pSliderTrackRate->value(), 7);
    EXPECT_EQ(RatioByte(), 7);

    for (int ignored : {0, 16})
        Window().OnTrackValueChanged(ignored);
    Settle();
    EXPECT_EQ(RatioByte(), 7);
    pBar->m_pSliderTrackRate->setValue(15);
    Settle();
    EXPECT_EQ(RatioByte(), 15);

    ASSERT_TRUE(Site().Simulator().SetFault("IPC-Smart", "set:196", 23, -1));
    Window().OnTrackValueChanged(3);
    Settle();
    EXPECT_EQ(NoticeText(), "Failed to set the tracking zoom ratio value");
    EXPECT_EQ(RatioByte(), 15);
    Site().Simulator().ClearFaults("IPC-Smart");

    Window().TrackRate();
    EXPECT_FALSE(pBar->IsTrackMode());
}

// With the camera's device stalled the menu opens and the slider moves while the loop
// keeps turning; once the device answers, it gets the slider's last value.
TEST_F(SmartCameraToolsTest, MenuAndSliderOnAStalledDeviceLeaveTheLoopTurning)
{
    CPreviewPlayBottom* pBar = Window().GetBottomBar();
    Window().TrackRate();
    Settle();
    // The suite's camera keeps what earlier tests wrote: start from its ratio.
    const int start = RatioByte();
    ASSERT_EQ(pBar->m_pSliderTrackRate->value(), start);
    const int last = start == 12 ? 11 : 12;
    ASSERT_TRUE(Site().Simulator().SetStalled("IPC-Smart", true));
    QMenu* pLive = Window().GetPreviewMenu();
    VanticTest::CEventLoopGapProbe probe;
    probe.Run(
        [&] {
            EXPECT_EQ(Window().PrepareMenu(), pLive);
            for (int value = 8; value <= last; ++value) {
                pBar->m_pSliderTrackRate->setValue(value);
                QTest::qWait(20);
            }
        },
        [] { return false; }, 300);
    EXPECT_LOOP_KEPT_TURNING(probe);
    EXPECT_GT(Window().TileTarget()->Pending(), 0);
    Site().Simulator().SetStalled("IPC-Smart", false);
    Settle();
    EXPECT_EQ(RatioByte(), last);
    Window().TrackRate();
}

// The window goes while the camera holds a tracking ratio: the ratio and the analysis switch
// waiting behind it on the tile's lane never reach the camera.
TEST_F(SmartCameraToolsTest, TileWritesWaitingBehindAHeldRatioNeverLeaveOnceTheWindowWent)
{
    CPreviewPlayBottom* pBar = Window().GetBottomBar();
    Window().TrackRate();
    Settle();
    Window().PrepareMenu();
    Settle();
    const int ratio = RatioByte();
    const int analysis = AnalysisByte();
    const auto calls = [](const char* key) {
        return Site().Simulator().Calls(QStringLiteral("IPC-Smart"), QLatin1String(key));
    };
    const auto unstall =
        qScopeGuard([] { Site().Simulator().SetCommandStalled("IPC-Smart", "set:196", false); });
    const int held = calls("held:set:196");
    const int ratioWrites = calls("set:196");
    const int analysisWrites = calls("set:160");
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("IPC-Smart", "set:196", true));
    pBar->m_pSliderTrackRate->setValue(ratio == 12 ? 11 : 12);
    ASSERT_TRUE(VanticTest::WaitUntil([&] { return calls("held:set:196") > held; }, 10000));
    pBar->m_pSliderTrackRate->setValue(ratio == 9 ? 8 : 9);
    Window().IntelligentSwitch();
    m_pWnd.reset();

    ASSERT_TRUE(Site().Simulator().SetCommandStalled("IPC-Smart", "set:196", false));
    ASSERT_TRUE(VanticTest::WaitUntil(
        [] { return CDeviceCallRunner::Instance().Pending() == 0; }, 20000));
    EXPECT_EQ(calls("set:196"), ratioWrites + 1) << "a ratio after the held one was sent";
    EXPECT_EQ(calls("set:160"), analysisWrites) << "the analysis switch was sent";
    EXPECT_EQ(AnalysisByte(), analysis);
}
