// The stream-media-server page.
#include "SmsFixture.h"

#include "ui/Shell/PageMgr.h"
#include "ui/StreamMediaServer/SMSConfigDlg.h"
#include "ui/StreamMediaServer/SMSManage.h"
#include "ui_SMSManage.h"

#include <QSignalSpy>
#include <QSortFilterProxyModel>

using namespace VanticTest;
using Vantic::CHandle;
using Vantic::CSMS;
using Vantic::CStream;

namespace {

TEST_F(StreamMediaServerTest, PageRightsLimitAndRemoval)
{
    for (int i = 0; i < CSMSManage::kMaxServers; ++i)
        ListServer("S" + std::to_string(i), "10.0.1." + std::to_string(i + 1));
    CSMSManage page(m_ui);
    EXPECT_EQ(page.GetPageType(), PAGE_SMS_MANAGEMENT);
    const Ui_CSMSManageClass& ui = page.Form();
    page.Form().m_pTreeView->sortByColumn(0, Qt::AscendingOrder);

    // Full, whatever the filter hides.
    page.OnSearchDev("S1");
    bool opened = false;
    {
        // If the limit let the click through, a modal dialog would reach this driver and set the
        // flag. The full list has to answer with a notice instead.
        CModalDriver driver([&](QWidget*) {
            opened = true;
            return false;
        });
        page.on_m_pAddBtn_clicked();
    }
    EXPECT_EQ(NoticeText(), "Stream Media Servers number already achieved maximum.");
    EXPECT_FALSE(opened);
    page.OnSearchDev("");

    page.Form().m_pTreeView->selectionModel()->select(
        page.Proxy()->index(3, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // NoUpdate moves the current index without touching the selection made just before.
    page.Form().m_pTreeView->selectionModel()->setCurrentIndex(page.Proxy()->index(3, 0),
                                                               QItemSelectionModel::NoUpdate);
    EXPECT_TRUE(ui.m_pModifyBtn->isEnabled());
    EXPECT_TRUE(ui.m_pConfigBtn->isEnabled());
    // The name is read from the proxy because the sort, not the order of adding, decides which
    // server stands in row 3.
    const QString removed = page.Proxy()->index(3, 0).data().toString();
    QStringList questions;
    CModalDriver confirm([&](QWidget* pModal) {
        auto* pBox = qobject_cast<CWarningDlg*>(pModal);
        // A box without a visible Cancel button is no question, so the driver leaves it alone and
        // notes nothing.
        if (pBox == nullptr || !pBox->CancelButton()->isVisible())
            return false;
        questions << pBox->GetText();
        pBox->ConfirmButton()->click();
        return true;
    });
    // Clears the notice about the maximum, so that the check further down sees what the removal
    // itself raised.
    VanticTest::HideNotices();
    page.on_m_pRemoveBtn_clicked();
    EXPECT_EQ(questions, QStringList{"Are you sure you want to delete selected Stream Media Server?"});
    EXPECT_EQ(Servers()->rowCount(), CSMSManage::kMaxServers - 1);
    EXPECT_TRUE(SMSMgr()->GetSMSByName(removed.toStdString()).Empty());
    // With row 3 gone the current row moves up to its neighbour, row 2.
    EXPECT_EQ(page.Form().m_pTreeView->currentIndex().row(), 2);
    // No notice after a removal nobody previewed through.
    EXPECT_NE(NoticeText(), "Delete successful. It will take effect after reconnecting.");

    ASSERT_TRUE(UserMgr()->Login("operator", "operatorpw"));
    // The page was built under the administrator, so it has to be told to read the new user's
    // rights.
    page.UpdateRight();
    // The casts give the braced list one element type, which the loop needs to deduce it.
    for (QPushButton* pButton :
         {static_cast<QPushButton*>(ui.m_pAddBtn), static_cast<QPushButton*>(ui.m_pModifyBtn),
          static_cast<QPushButton*>(ui.m_pRemoveBtn), static_cast<QPushButton*>(ui.m_pConfigBtn)})
        EXPECT_FALSE(pButton->isEnabled()) << pButton->objectName().toStdString();
}

TEST_F(StreamMediaServerTest, ConfigCancelledEmitsNothing)
{
    ListSimulatedServer();
    CSMSManage page(m_ui);
    QSignalSpy finished(&page, &CSMSManage::ConfigFinished);
    CModalDriver driver([&](QWidget* pModal) {
        auto* pDialog = qobject_cast<CSMSConfigDlg*>(pModal);
        // A busy dialog counts as handled but is not clicked yet, so Cancel comes after its read
        // has ended. A modal of another type returns false.
        if (pDialog == nullptr || pDialog->IsBusy())
            return pDialog != nullptr;
        pDialog->CancelButton()->click();
        return true;
    });
    page.on_m_pConfigBtn_clicked();
    EXPECT_EQ(finished.count(), 0);
    EXPECT_TRUE(SettleDeviceCalls());
}

} // namespace
