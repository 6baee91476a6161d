// The Network page's DST row against the simulated site: the dialog each
// opens shows the device's record, and what it gives back reaches the device on the save.
#include "DeviceConfigFixture.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "module/InfoMgr/CapabilitySet/DstRecord.h"
#include "support/EventLoopGapProbe.h"
#include "ui/NetworkSettings/DSTSettings.h"
#include "ui_DlgDSTSettings.h"

using namespace VanticTest;
using namespace Vantic;
using namespace Vantic::ConfigRecord;

namespace {

class WirelessServicesTest : public CDeviceConfigTest
{
protected:
    // Clicks a row's button and hands the dialog it opens to edit; true when one opened.
    template <typename Dialog>
    bool RunDialog(QAbstractButton* pButton, std::function<void(Dialog&)> edit,
                   int openWithinMs = 10000)
    {
        bool opened = false;
        CModalDriver driver([&](QWidget* pModal) {
            auto* pDialog = qobject_cast<Dialog*>(pModal);
            if (pDialog == nullptr || opened)
                return false;
            opened = true;
            edit(*pDialog);
            return true;
        });
        pButton->click();
        WaitUntil([&] { return opened && QApplication::activeModalWidget() == nullptr; },
                  openWithinMs);
        return opened;
    }
};

TEST_F(WirelessServicesTest, DstEditedInItsDialogReachesTheDeviceAndIsReadBack)
{
    CDeviceConfig* pDialog = Open("DVR-H");
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Visit(PAGE_NETWORK));
    Ui_DeviceWndConfig& f = pDialog->Form();
    ASSERT_TRUE(f.m_pBtnDST->isVisible());
    ASSERT_TRUE(f.m_pBtnDST->isEnabled());
    const auto before = Stored<DstRecord::kBytes>(DeviceRecord::DST);

    ASSERT_TRUE(RunDialog<CDSTSettings>(f.m_pBtnDST, [](CDSTSettings& dialog) {
        Ui_DlgDSTSettings& g = dialog.Form();
        EXPECT_EQ(dialog.GetTitle(), "DST Settings");
        EXPECT_TRUE(g.m_pChkBoxEnableDST->isChecked());
        EXPECT_EQ(g.m_pStartMonthComboBox->currentText(), "March");
        EXPECT_EQ(g.m_pStartIndexComboBox->currentText(), "Second");
        EXPECT_EQ(g.m_pEndMonthComboBox->currentText(), "November");
        EXPECT_EQ(g.m_pComboBoxDSTBias->currentText(), "60m");
        g.m_pComboBoxDSTBias->setCurrentIndex(g.m_pComboBoxDSTBias->findData(30));
        g.m_pspinBoxEndHour->setValue(3);
        dialog.ConfirmButton()->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }));
    ASSERT_TRUE(Save());
    const auto after = Stored<DstRecord::kBytes>(DeviceRecord::DST);
    EXPECT_EQ(after[DstRecord::kBias], 30);
    EXPECT_EQ(U32(after.data(), DstRecord::kEnd + DstRecord::kHour), 3u);
    for (std::size_t offset : ChangedBytes(before, after))
        EXPECT_TRUE(offset == DstRecord::kBias || offset == DstRecord::kEnd + DstRecord::kHour)
            << offset;

    CDeviceConfig* pAgain = OpenFor(m_hDevice->GetUserID());
    ASSERT_NE(pAgain, nullptr);
    ASSERT_TRUE(Visit(PAGE_NETWORK));
    ASSERT_TRUE(RunDialog<CDSTSettings>(pAgain->Form().m_pBtnDST, [](CDSTSettings& dialog) {
        EXPECT_EQ(dialog.Form().m_pComboBoxDSTBias->currentText(), "30m");
        EXPECT_EQ(dialog.Form().m_pspinBoxEndHour->value(), 3);
        dialog.CancelButton()->click();
    }));
}

TEST_F(WirelessServicesTest, DstRefusedByTheDeviceHidesItsRow)
{
    ASSERT_GE(LoginSite("DVR-H"), 0);
    ASSERT_TRUE(Site().Simulator().SetFault("DVR-H", "get:128", DLK_ERR_NOT_SUPPORTED, -1));
    CDeviceConfig* pDialog = OpenFor(m_hDevice->GetUserID());
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Visit(PAGE_NETWORK));
    EXPECT_FALSE(pDialog->Form().m_pBtnDST->isVisible());
    EXPECT_FALSE(pDialog->Form().m_pLabel_DST->isVisible());
    const int writes = Calls("DVR-H", "set:129");
    ASSERT_TRUE(Save());
    EXPECT_EQ(Calls("DVR-H", "set:129"), writes);
}

} // namespace
