/*
 * Checks which entries the operator's actions leave in the operation log, and which messages
 * appear when an action fails. The tests call the Write...Log functions, g_StartPreview,
 * ShowStreamException and StopVoiceTalkAtExit, then compare the rows returned by WrittenRows() or
 * the event texts. Empty handles run through most of the tests: they must be refused or ignored
 * without leaving a row or a message. SetUp starts the log writer after the base fixture is ready,
 * and TearDown stops it before the base is taken down.
 */
#include "BusinessFixture.h"

#include "ui/BusinessRelated/OperationLog.h"
#include "ui/Shell/MainWindow.h"

#include "module/InfoMgr/VoiceTalk/StreamVoiceIntercom.h"
#include "ui/BusinessRelated/Starters.h"

#include "module/InfoMgr/DataProcess/OperationLogDataProcess.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogCmd.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/PreviewEx/Preview/PreviewStream.h"

#include <limits>

using namespace Vantic;
using VanticTest::CBusinessTest;

namespace {

class OperationLogTest : public CBusinessTest
{
protected:
    void SetUp() override
    {
        CBusinessTest::SetUp();
        CLocalLogMgr::GetInstance()->Start();
    }
    void TearDown() override
    {
        CLocalLogMgr::GetInstance()->Stop();
        CBusinessTest::TearDown();
    }
    // Every operation-log row written so far, in order: stopping the writer writes
    // what is still queued.
    static std::vector<tagOperationLogData> WrittenRows()
    {
        return VanticTest::WrittenOperationLogRows();
    }
};

} // namespace

TEST_F(OperationLogTest, CameraAndPtzEntries)
{
    CHandle<CStream> hStream = AddCamera("DVR-1", 1, nullptr);
    ASSERT_FALSE(hStream.Empty());
    // A copy of the stream's data, kept so that the rows can be compared with its identifiers at
    // the end.
    const tagStreamData stream = hStream->GetStreamInfo();
    // Logged in before any entry is written, because each row records the current user.
    ASSERT_TRUE(UserMgr()->Login("operator", "operatorpw"));

    EXPECT_TRUE(WritePTZOperationLog(Ui(), hStream, 21, true));
    EXPECT_FALSE(WritePTZOperationLog(Ui(), hStream, 21, false)) << "a move is logged when it starts";
    // Auto pan is the exception to the rule above: it runs until it is stopped, so start and stop
    // are both logged, each with its own text.
    EXPECT_TRUE(WritePTZOperationLog(Ui(), hStream, PTZ_COMMAND_AUTO_PAN, true));
    EXPECT_TRUE(WritePTZOperationLog(Ui(), hStream, PTZ_COMMAND_AUTO_PAN, false));
    EXPECT_TRUE(WritePTZPresetLog(Ui(), hStream));
    EXPECT_TRUE(WriteCameraOperationLog(Ui(), OPLOG_SYNC_TIME, hStream));
    EXPECT_TRUE(WriteHotspotOperationLog(Ui(), OPLOG_ADD_HOTSPOT, hStream));
    // An empty handle is refused and writes nothing, so the six calls that returned true account
    // for all six expected rows.
    EXPECT_FALSE(WriteCameraOperationLog(Ui(), OPLOG_START_PREVIEW, CHandle<CStream>()));
    EXPECT_FALSE(WritePTZOperationLog(Ui(), CHandle<CStream>(), 21, true));

    const std::vector<tagOperationLogData> rows = WrittenRows();
    // Type and text in the order of the calls; the loop below compares by index, so the log has to
    // keep that order.
    const std::vector<std::pair<int, std::string>> expected = {
        {300, "PTZ Control"},     {300, "Start auto turn"},      {300, "Stop auto turn"},
        {300, "PTZ Preset Operation"}, {500, "Synchronize Time"}, {1503, "Add hotspot"}};
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].LogType, expected[i].first) << i;
        EXPECT_EQ(std::string(rows[i].Content), expected[i].second) << i;
        // An identifier that does not apply is stored as -1: these entries name the group and the
        // stream but no device.
        EXPECT_EQ(rows[i].DeviceLSH, -1);
        EXPECT_EQ(rows[i].GroupLSH, stream.GroupLSH);
        EXPECT_EQ(rows[i].StreamLSH, stream.LSH);
        EXPECT_EQ(rows[i].CurrentUserLSH, m_pOperator->GetUserInfo()->LSH);
        EXPECT_FALSE(rows[i].IsSnapshot);
    }
}

TEST_F(OperationLogTest, MapEntriesAndNoUser)
{
    CHandle<CGroup> hGroup = GroupMgr()->AddGroup("Floor 2");
    ASSERT_FALSE(hGroup.Empty());
    // Registering the first user logged it in; a fresh load has nobody.
    UserMgr()->Unload();
    UserMgr()->Load();
    ASSERT_FALSE(UserMgr()->IsLoggedIn());
    // A missing user does not prevent the entry. It is written with -1 as the user, whereas an
    // empty group is refused.
    EXPECT_TRUE(WriteMapOperationLog(Ui(), OPLOG_ADD_MAP, hGroup));
    EXPECT_FALSE(WriteMapOperationLog(Ui(), OPLOG_ADD_MAP, CHandle<CGroup>()));
    const std::vector<tagOperationLogData> rows = WrittenRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].LogType, 1500);
    EXPECT_EQ(std::string(rows[0].Content), "Add Map");
    EXPECT_EQ(rows[0].GroupLSH, hGroup->GetGroupInfo()->LSH);
    // A map entry belongs to a group alone, so stream and device both stay at -1.
    EXPECT_EQ(rows[0].StreamLSH, -1);
    EXPECT_EQ(rows[0].DeviceLSH, -1);
    EXPECT_EQ(rows[0].CurrentUserLSH, -1);
}

TEST_F(OperationLogTest, PreviewStartLogsOnceOrShowsTheError)
{
    CHandle<CDevice> hDevice;
    CHandle<CStream> hStream = AddCamera("DVR-1", 2, &hDevice);
    ASSERT_FALSE(hStream.Empty());
    const QString name = QString::fromUtf8(hStream->GetStreamInfo().Name);

    // Logged out on purpose, so that the start fails and its message can be read.
    hDevice->Logout();
    CPreviewStream offline;
    EXPECT_FALSE(g_StartPreview(Ui(), &offline, hStream, 0, nullptr));
    const QStringList texts = EventTexts(1);
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts.front().startsWith(name + " starts preview failed. Error code is "))
        << texts.front().toStdString();
    // A missing preview object or stream is turned down before anything starts.
    EXPECT_FALSE(g_StartPreview(Ui(), nullptr, hStream, 0, nullptr));
    EXPECT_FALSE(g_StartPreview(Ui(), &offline, CHandle<CStream>(), 0, nullptr));

    ASSERT_TRUE(hDevice->Login());
    CPreviewStream preview;
    ASSERT_TRUE(g_StartPreview(Ui(), &preview, hStream, 0, nullptr));
    EXPECT_TRUE(preview.IsPreviewing());
    preview.StopPreview();

    // One row for the whole test: the failed starts are not logged, and StopPreview() called
    // directly on the stream adds no entry.
    const std::vector<tagOperationLogData> rows = WrittenRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].LogType, 200);
    EXPECT_EQ(std::string(rows[0].Content), "Start Preview");
}

TEST_F(OperationLogTest, StreamExceptionMessages)
{
    CHandle<CStream> hStream = AddCamera("IPC-1", 1, nullptr);
    ASSERT_FALSE(hStream.Empty());
    const QString name = QString::fromUtf8(hStream->GetStreamInfo().Name);
    ShowStreamException(Ui(), hStream, STREAM_EXCEPTION_PLAYBACK, nullptr);
    ShowStreamException(Ui(), hStream, STREAM_EXCEPTION_DOWNLOAD, nullptr);
    // Neither a kind other than playback or download nor an empty handle produces a message, so
    // two texts remain.
    ShowStreamException(Ui(), hStream, 5, nullptr);
    ShowStreamException(Ui(), CHandle<CStream>(), STREAM_EXCEPTION_PLAYBACK, nullptr);
    // The newest entry comes first: download was reported after playback and heads the list.
    EXPECT_EQ(EventTexts(2),
              (QStringList{"Exception occurs while camera " + name + " download, stop download!",
                           "Exception occurs while camera " + name
                               + " playback, stop playback!"}));
}

TEST_F(OperationLogTest, ExitStopsARunningTalkAndLogsItOnce)
{
    CHandle<CStream> hStream = AddCamera("DVR-1", 3, nullptr);
    ASSERT_FALSE(hStream.Empty());
    ASSERT_TRUE(UserMgr()->Login("operator", "operatorpw"));
    CMainWindow::StopVoiceTalkAtExit(m_ui); // no talk: nothing stopped, nothing logged
    CStreamVoiceIntercom* pTalk = CStreamVoiceIntercom::GetInstance();
    // The device may still be closing the talk of an earlier test.
    ASSERT_TRUE(VanticTest::WaitUntil([&] { return pTalk->StartTalk(hStream); }, 10000));

    // The stop goes to the device on the pool; the entry is written at once.
    CMainWindow::StopVoiceTalkAtExit(m_ui);
    // The talk ends on another thread, so its state is polled rather than read once.
    EXPECT_TRUE(VanticTest::WaitUntil([&] { return !pTalk->IsTalking(hStream); }, 15000));
    // Counts the stop entries alone, so other rows do not matter. StopVoiceTalkAtExit ran twice
    // but found a talk only the second time, hence 1.
    int stops = 0;
    for (const tagOperationLogData& row : WrittenRows())
        stops += row.LogType == OPLOG_STOP_VOICE_TALK ? 1 : 0;
    EXPECT_EQ(stops, 1);
}
