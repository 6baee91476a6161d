// The Files page of the NVR configuration dialog: searching the simulated NVR server's
// recordings of a camera and playing one.
#include "NvrConfigFixture.h"

#include "ui/Playback/RemotePlayWnd.h"
#include "ui/Public/Progress.h"
#include "ui/Public/Table/TableView.h"
#include "ui/RemoteConfigDialogs/RemoteFileSearchThread.h"

#include <QComboBox>
#include <QDateTimeEdit>

using namespace Vantic;

namespace VanticTest {
namespace {

class CNvrConfigFilesTest : public CNvrConfigTest
{
protected:
    CNVRConfig* OpenOnFiles()
    {
        CNVRConfig* pDialog = Open();
        if (pDialog == nullptr || !Visit(NVR_PAGE_FILES))
            return nullptr;
        // Three days back: more than one batch of hour-long files at any hour of today
        // (two days give only 49 files just after midnight).
        const QDate first = QDate::currentDate().addDays(-3);
        pDialog->Form().m_pFileStartDateTimeEdit->setDateTime(QDateTime(first, QTime(0, 0)));
        pDialog->Form().m_pFileStopDateTimeEdit->setDateTime(QDateTime::currentDateTime());
        return pDialog;
    }
    // Searches and waits until the worker has ended and every batch is in.
    void Search()
    {
        m_pDialog->Form().m_pFileSearchBtn->click();
        WaitIdle();
        WaitUntil([this] {
            RemoteFileSearchThread* pThread = m_pDialog->FileSearchThread();
            return pThread != nullptr && !pThread->isRunning()
                   && m_pDialog->findChild<CProgress*>() == nullptr;
        }, 20000);
        QCoreApplication::processEvents();
    }
};

TEST_F(CNvrConfigFilesTest, TheCamerasRecordingsAreListedInBatchesAndPlayed)
{
    CNVRConfig* pDialog = OpenOnFiles();
    ASSERT_NE(pDialog, nullptr);
    auto& f = pDialog->Form();
    ASSERT_EQ(f.m_pcomboBoxChannel->count(), 3);
    EXPECT_EQ(f.m_pcomboBoxChannel->itemText(1), "IP Camera02");
    f.m_pcomboBoxChannel->setCurrentIndex(1);
    Search();
    CTableView* table = f.m_pFileTableView;
    const int rows = table->RowCount();
    ASSERT_GT(rows, 50);
    // The numbering runs on across the batches.
    EXPECT_EQ(table->GetItemText(0, 0), "1");
    EXPECT_EQ(table->GetItemText(50, 0), "51");
    EXPECT_EQ(table->GetItemText(rows - 1, 0), QString::number(rows));
    EXPECT_TRUE(table->isColumnHidden(5));

    table->ClickedBtn(table->GetIndex(3, 6));
    CRemotePlayWnd* pPlayer = pDialog->RemotePlayer();
    ASSERT_NE(pPlayer, nullptr);
    EXPECT_TRUE(pPlayer->isVisible());
}

TEST_F(CNvrConfigFilesTest, RefusedAndBackwardsSearchesSayWhy)
{
    CNVRConfig* pDialog = OpenOnFiles();
    ASSERT_NE(pDialog, nullptr);
    auto& f = pDialog->Form();
    ASSERT_TRUE(Site().Simulator().SetFault(kNvr, "find", 13, 1));
    Search();
    EXPECT_TRUE(EventTexts(1).join("\n").contains("NVRS-1 No privilege to query files."));
    EXPECT_EQ(f.m_pFileTableView->RowCount(), 0);

    const int searches = Calls("find");
    f.m_pFileStartDateTimeEdit->setDateTime(f.m_pFileStopDateTimeEdit->dateTime().addSecs(1));
    f.m_pFileSearchBtn->click();
    EXPECT_EQ(NoticeText(), "The start time should be earlier than end time.");
    EXPECT_EQ(Calls("find"), searches);
}

} // namespace
} // namespace VanticTest
