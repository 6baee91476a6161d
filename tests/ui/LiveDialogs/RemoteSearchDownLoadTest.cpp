// The record-tag download dialog: its rows, when "DownLoad" may be pressed, the refusals
// before a start and the statuses a download's states leave, against the simulated site.
#include "ui/BusinessRelated/BusinessFixture.h"

#include "ui/LiveDialogs/RemoteSearchDownLoad.h"
#include "support/UiProbes.h"

#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/Playback/PlaybackFile/PlaybackFileKinds.h"
#include "module/Playback/PlaybackRemote/PlaybackRemote.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/Table/TableView.h"

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTimer>

using namespace Vantic;
using VanticTest::CBusinessTest;

namespace {

int64_t YesterdayAt(int hour)
{
    return QDateTime(QDate::currentDate().addDays(-1), QTime(hour, 0)).toSecsSinceEpoch();
}

CRemoteSearchDownLoad::TagList Tags(std::initializer_list<std::pair<const char*, int64_t>> tags)
{
    CRemoteSearchDownLoad::TagList list;
    int id = 1;
    for (const auto& [name, time] : tags)
        list.push_back(std::make_shared<CDVRLabelFile>(name, std::to_string(id++), time));
    return list;
}

class RemoteSearchDownLoadTest : public CBusinessTest
{
protected:
    QString Cell(int row, int column) const { return m_dialog.GetModel()->item(row, column)->text(); }
    void Check(int row, bool checked)
    {
        m_dialog.GetModel()->item(row, 0)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
    // A controller that has searched the camera's day, as the window's has when it offers
    // its tags.
    bool BindSearchedCamera()
    {
        if (!UserMgr()->Login("root", "rootpw"))
            return false;
        const CHandle<CStream> hStream = AddCamera("DVR-1", 1, nullptr);
        if (hStream.Empty())
            return false;
        m_remote.SetStream(hStream);
        PlaybackFileList files;
        return m_remote.SearchFiles(files, YesterdayAt(0), YesterdayAt(23), 255, 255, "")
               && !files.empty();
    }

    void TearDown() override
    {
        m_dialog.SetFiles({}, nullptr);
        m_remote.StopDownload();
        m_remote.SetStream({});
        CBusinessTest::TearDown();
    }

    CPlaybackRemote m_remote;
    CRemoteSearchDownLoad m_dialog{Ui(), nullptr, true};
};

} // namespace

TEST_F(RemoteSearchDownLoadTest, RowsShowTheTagsAndDownLoadFollowsTheChecks)
{
    const int64_t noon = YesterdayAt(12);
    const CRemoteSearchDownLoad::TagList tags =
        Tags({{"gate", noon}, {"door", noon + 60}, {"", noon + 120}});
    m_dialog.SetFiles(tags, &m_remote);
    QStandardItemModel* pModel = m_dialog.GetModel();
    ASSERT_EQ(pModel->rowCount(), 3);
    EXPECT_EQ(pModel->headerData(3, Qt::Horizontal).toString(), "Status");
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(Cell(row, 0), QString::number(row + 1));
        // A tag shows its end, one second after it was set.
        EXPECT_EQ(Cell(row, 2), QDateTime::fromSecsSinceEpoch(tags[row]->GetEndTime())
                                    .toString("yyyy-MM-dd hh:mm:ss"));
        EXPECT_EQ(Cell(row, 3), "Wait");
        EXPECT_EQ(pModel->item(row, 0)->checkState(), Qt::Unchecked);
        for (int column = 0; column < 4; ++column)
            EXPECT_FALSE(pModel->item(row, column)->isEditable());
    }
    EXPECT_EQ(Cell(1, 1), "door");

    EXPECT_FALSE(m_dialog.GetDownloadButton()->isEnabled());
    Check(1, true);
    EXPECT_TRUE(m_dialog.GetDownloadButton()->isEnabled());
    Check(2, true);
    Check(1, false);
    EXPECT_TRUE(m_dialog.GetDownloadButton()->isEnabled());
    Check(2, false);
    EXPECT_FALSE(m_dialog.GetDownloadButton()->isEnabled());
    EXPECT_FALSE(m_dialog.GetStopButton()->isEnabled());
    EXPECT_FALSE(m_dialog.GetSetButton()->isEnabled());

    // The window going away hands over nothing: the rows stay, the controller goes.
    Check(0, true);
    m_dialog.SetFiles({}, nullptr);
    EXPECT_EQ(pModel->rowCount(), 3);
    EXPECT_EQ(m_dialog.GetPlaybackRemote(), nullptr);
    // A new list with a controller starts over unchecked.
    m_dialog.SetFiles(Tags({{"only", noon}}), &m_remote);
    ASSERT_EQ(pModel->rowCount(), 1);
    EXPECT_EQ(Cell(0, 1), "only");
    EXPECT_FALSE(m_dialog.GetDownloadButton()->isEnabled());

    // Flow control only where the device keeps tags; the close button only hides.
    CRemoteSearchDownLoad plain(Ui(), nullptr, false);
    EXPECT_TRUE(plain.GetFlowLabel()->isHidden());
    EXPECT_TRUE(plain.GetSpeedEdit()->isHidden());
    EXPECT_FALSE(m_dialog.GetFlowLabel()->isHidden());
    m_dialog.show();
    emit m_dialog.ClickedCloseBtnSig();
    EXPECT_FALSE(m_dialog.isVisible());
}

TEST_F(RemoteSearchDownLoadTest, RefusesBeforeStartingWithAReason)
{
    ASSERT_TRUE(BindSearchedCamera());
    m_dialog.SetFiles(Tags({{"gate", YesterdayAt(12)}}), &m_remote);

    m_dialog.OnDownLoad();
    EXPECT_EQ(NoticeText(), "Please select download file.");

    // A video folder whose drive cannot be measured: its text goes to the event list.
    Check(0, true);
    CSystemParam* pParam = CSystemParamMgr::GetInstance()->GetSystemParam();
    ASSERT_TRUE(pParam->SetVideoFile("relative/video"));
    m_dialog.OnDownLoad();
    EXPECT_EQ(EventTexts(1).value(0), "Get hard device information failed.");
    EXPECT_FALSE(m_remote.IsDownloading());
    EXPECT_FALSE(m_dialog.GetCheckTimer()->isActive());
    ASSERT_TRUE(pParam->SetVideoFile(m_mediaDir.filePath("video").toStdString()));

    // Without a search behind it the controller refuses, with its own error.
    CPlaybackRemote unsearched;
    unsearched.SetStream(m_remote.GetStream());
    m_dialog.SetFiles(Tags({{"gate", YesterdayAt(12)}}), &unsearched);
    Check(0, true);
    m_dialog.OnDownLoad();
    EXPECT_TRUE(EventTexts(2).value(0).startsWith("Start remote download failed!"))
        << EventTexts(2).value(0).toStdString();
    EXPECT_FALSE(m_dialog.GetCheckTimer()->isActive());
    m_dialog.SetFiles({}, nullptr);
}

TEST_F(RemoteSearchDownLoadTest, StatusesFollowTheDownloadStates)
{
    ASSERT_TRUE(BindSearchedCamera());
    const int64_t noon = YesterdayAt(12);
    m_dialog.SetFiles(Tags({{"a", noon}, {"b", noon + 600}, {"c", noon + 1200}}), &m_remote);
    Check(0, true);
    Check(2, true);
    m_dialog.OnDownLoad();
    ASSERT_TRUE(m_dialog.GetCheckTimer()->isActive());
    EXPECT_EQ(m_dialog.GetCheckTimer()->interval(), 1000);
    ASSERT_TRUE(VanticTest::WaitUntil([&] { return m_remote.IsDownloading(); }, 10000));

    // The buttons change on the controller's word only.
    m_dialog.OnDownloadState(21, -1);
    EXPECT_FALSE(m_dialog.GetTable()->isEnabled());
    EXPECT_FALSE(m_dialog.GetDownloadButton()->isEnabled());
    EXPECT_TRUE(m_dialog.GetStopButton()->isEnabled());
    EXPECT_TRUE(m_dialog.GetSetButton()->isEnabled());
    // The header may change; "DownLoad" stays off while the controller downloads.
    Check(1, true);
    EXPECT_FALSE(m_dialog.GetDownloadButton()->isEnabled());
    Check(1, false);

    // Positions count the checked rows in order; one outside the list changes nothing.
    m_dialog.OnDownloadState(25, -1);
    m_dialog.OnDownloadState(25, 7);
    EXPECT_EQ(Cell(0, 3), "Wait");
    m_dialog.OnDownloadState(25, 0);
    EXPECT_EQ(Cell(0, 3), "Downloading");
    m_dialog.OnDownloadState(26, 0);
    EXPECT_EQ(Cell(0, 3), "Download Completed");
    EXPECT_EQ(m_dialog.GetModel()->item(0, 0)->checkState(), Qt::Unchecked);
    m_dialog.OnDownloadState(25, 1);
    EXPECT_EQ(Cell(2, 3), "Downloading");
    EXPECT_EQ(Cell(1, 3), "Wait");

    // The operator stops: the controller ends the download and the current row says so.
    m_dialog.GetStopButton()->click();
    EXPECT_FALSE(m_dialog.GetCheckTimer()->isActive());
    ASSERT_TRUE(VanticTest::WaitUntil([&] { return !m_remote.IsDownloading(); }, 10000));
    m_dialog.OnDownloadState(22, 1);
    EXPECT_EQ(Cell(2, 3), "Manual Stop");
    EXPECT_TRUE(m_dialog.GetTable()->isEnabled());
    EXPECT_FALSE(m_dialog.GetStopButton()->isEnabled());
    EXPECT_FALSE(m_dialog.GetSetButton()->isEnabled());
    // Row "c" is still checked, so "DownLoad" is offered again.
    EXPECT_TRUE(m_dialog.GetDownloadButton()->isEnabled());

    // A failure marks its row; a download whose rows all finished leaves nothing checked.
    m_dialog.OnDownloadState(24, 1);
    EXPECT_EQ(Cell(2, 3), "Download Exception");
    m_dialog.OnDownloadState(26, 1);
    VanticTest::HideNotices();
    m_dialog.OnDownloadState(23, -1);
    EXPECT_FALSE(m_dialog.GetDownloadButton()->isEnabled());
    // The end is said even with the dialog out of sight.
    EXPECT_EQ(VanticTest::NoticeText(), "Download Completed.");
}

TEST_F(RemoteSearchDownLoadTest, ShortSpaceDuringADownloadStopsItWithOneMessage)
{
    ASSERT_TRUE(BindSearchedCamera());
    m_dialog.SetFiles(Tags({{"a", YesterdayAt(12)}}), &m_remote);
    Check(0, true);
    m_dialog.OnDownLoad();
    ASSERT_TRUE(VanticTest::WaitUntil([&] { return m_remote.IsDownloading(); }, 10000));
    m_dialog.OnDownloadState(21, -1);

    CSystemParam* pParam = CSystemParamMgr::GetInstance()->GetSystemParam();
    ASSERT_TRUE(pParam->SetVideoFile("relative/video"));
    m_dialog.OnDownLoadCheck();
    EXPECT_FALSE(m_dialog.GetCheckTimer()->isActive());
    ASSERT_TRUE(VanticTest::WaitUntil([&] { return !m_remote.IsDownloading(); }, 10000));
    const int before = m_pEvents->rowCount();
    m_dialog.OnDownloadState(22, 0);
    EXPECT_EQ(Cell(0, 3), "Manual Stop");
    EXPECT_EQ(EventTexts(before + 1).value(0), "Get hard device information failed.");
    // The pending error is shown once.
    m_dialog.OnDownloadState(22, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_pEvents->rowCount(), before + 1);
    ASSERT_TRUE(pParam->SetVideoFile(m_mediaDir.filePath("video").toStdString()));
}
