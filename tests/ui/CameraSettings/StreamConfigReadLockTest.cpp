// A tab counts as read only once the device answered its read: while a slow device keeps
// the read of another camera's tab waiting, the tab takes no edits, its Save writes nothing,
// leaving it asks nothing, and once the answer lands the tab shows that camera's values.
#include "StreamConfigFixture.h"

#include <devlink/Devlink.h>

#include <QToolButton>

#include <vector>

namespace {

using namespace VanticTest;
using namespace Vantic;

class StreamReadLockTest : public StreamConfigTest
{
protected:
    struct Record
    {
        std::uint32_t command;
        std::size_t bytes;
    };
    // The records as camera 2's device holds them, read through the device library.
    std::vector<std::vector<std::uint8_t>> Stored(const std::vector<Record>& records)
    {
        std::vector<std::vector<std::uint8_t>> blocks;
        for (const Record& record : records) {
            std::vector<std::uint8_t> block(record.bytes, 0);
            std::uint32_t returned = 0;
            EXPECT_NE(DLK_GetDVRConfig(m_hDvr->GetUserID(), record.command, 2, block.data(),
                                       std::uint32_t(block.size()), &returned),
                      0)
                << record.command;
            blocks.push_back(std::move(block));
        }
        return blocks;
    }
    // The calls of key the simulated DVR holds back at the moment.
    static int Held(const char* key)
    {
        return Site().Simulator().Calls(QStringLiteral("DVR-1"), QLatin1String("held:") + key);
    }
};

TEST_F(StreamReadLockTest, ATabWaitingForItsReadTakesNoEditAndSavesNothing)
{
    auto pPage = OpenPage();
    CStreamConfig& page = *pPage;
    CStreamConfigForm& ui = page.Form();
    BuildTabs(page);
    const struct {
        const char* name;
        int tab;
        QToolButton* pButton;
        QPushButton* pSave;
        const char* stalled;
        std::vector<Record> records;
    } tabs[] = {
        {"Quality", TAB_QUALITY, ui.btnQuality, ui.m_pbtnQalitySave, "get:1040", {{1040, 116}}},
        {"Schedule", TAB_SCHEDULE, ui.btnShedule, ui.m_pbtnScheduleSave, "get:1004",
         {{1004, 508}}},
        {"Display", TAB_DISPLAY, ui.btnOSD, ui.m_pbtnDisplaySave, "get:1002",
         {{1002, 7752}, {1030, 420}}},
        {"Motion", TAB_MOTION, ui.btnMotion, ui.m_pbtnMotionSave, "get:1002", {{1002, 7752}}},
        {"PTZ", TAB_PTZ, ui.btnPTZ, ui.m_pbtnPTZSave, "get:1042", {{1042, 784}}},
    };
    for (const auto& tab : tabs) {
        SCOPED_TRACE(tab.name);
        // Camera 1 shown on the tab.
        ASSERT_TRUE(page.SetCurrentStream(m_streams[0]));
        Settle(&page);
        ShowTab(page, tab.pButton);
        ASSERT_TRUE(page.Logic().TabWasRead(tab.tab));
        const auto before = Stored(tab.records);

        ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-1", tab.stalled, true));
        const int held = Held(tab.stalled);
        QStringList questions;
        {
            CModalDriver driver(Answer(true, &questions));
            ASSERT_TRUE(page.SetCurrentStream(m_streams[1]));
            ASSERT_TRUE(WaitUntil(
                [&] {
                    QCoreApplication::processEvents();
                    return !page.Logic().IsLoading() && Held(tab.stalled) > held;
                },
                30000));
            EXPECT_FALSE(page.Logic().TabWasRead(tab.tab));
            EXPECT_FALSE(ui.stackedWidget->widget(tab.tab - 1)->isEnabled());
            EXPECT_FALSE(tab.pSave->isEnabled());
            // What it shows meanwhile is no other camera's.
            if (tab.tab == TAB_DISPLAY)
                EXPECT_TRUE(ui.m_lineEdit_CameraName->text().isEmpty())
                    << ui.m_lineEdit_CameraName->text().toStdString();
            HideNotices();
            tab.pSave->click();
            // Leaving the tab while it reads: nothing of the operator's is in it.
            ui.btnPicture->click();
            QTest::qWait(50);
            EXPECT_TRUE(questions.isEmpty()) << questions.join(" | ").toStdString();
            Site().Simulator().SetCommandStalled("DVR-1", tab.stalled, false);
            Settle(&page);
        }
        EXPECT_NE(NoticeText().toStdString(), "Save successful.");
        EXPECT_TRUE(Stored(tab.records) == before);

        // Answered: camera 2's values, editable, and nothing differs from what it holds.
        ShowTab(page, tab.pButton);
        EXPECT_TRUE(page.Logic().TabWasRead(tab.tab));
        EXPECT_TRUE(ui.stackedWidget->widget(tab.tab - 1)->isEnabled());
        {
            CModalDriver driver(Answer(false, &questions));
            page.AskSaveModified();
        }
        EXPECT_TRUE(questions.isEmpty()) << questions.join(" | ").toStdString();
        ShowTab(page, ui.btnPicture);
    }
}

} // namespace
