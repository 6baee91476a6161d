// The job of each eSATA and miniSAS port: set one port at a time from the disk page of a
// simulated recorder; ports only looked at keep their bytes.
#include "DeviceConfigFixture.h"

#include "ui/RemoteConfigDialogs/ESATASASUsage.h"
#include "ui/RemoteConfigDialogs/PortUsageEdit.h"
#include "ui_ESATASASUsage.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"

using namespace VanticTest;
using namespace Vantic;

namespace {

using UsagePort = CPortUsageEdit::Port;

TEST(PortUsageEdit, AJobIsWrittenOnlyWhenItChanges)
{
    CPortUsageEdit::Record record{};
    record[4] = 5;
    record[20 + 95] = 1;
    CPortUsageEdit edit(record);
    EXPECT_TRUE(edit.IsRecord(UsagePort::ESata, 0));
    edit.SetRecord(UsagePort::ESata, 0, true);
    EXPECT_EQ(edit.Result()[4], 5);
    edit.SetRecord(UsagePort::ESata, 0, false);
    edit.SetRecord(UsagePort::ESata, 15, true);
    edit.SetRecord(UsagePort::MiniSas, 95, false);
    // Ports beyond the lists write nothing.
    edit.SetRecord(UsagePort::ESata, 16, true);
    edit.SetRecord(UsagePort::MiniSas, -1, true);
    CPortUsageEdit::Record expected = record;
    expected[4] = 0;
    expected[4 + 15] = 1;
    expected[20 + 95] = 0;
    EXPECT_EQ(edit.Result(), expected);
}

class PortUsageTest : public CDeviceConfigTest
{
};

TEST_F(PortUsageTest, PortJobsSetFromTheDiskPageReachTheDeviceOnSave)
{
    const int userID = LoginSite("NVR-C");
    ASSERT_GE(userID, 0);
    CPortUsageEdit::Record seeded{};
    seeded[4] = 5;
    seeded[6] = 5;
    ASSERT_EQ(CDeviceConfigAccess::Write(userID, DeviceRecord::PortUsage, 0, seeded), 0);
    ASSERT_NE(OpenFor(userID), nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_HDD));
    CDeviceConfigForm& page = m_pDialog->Form();
    ASSERT_TRUE(page.m_pSATASASConfigBtn->isVisibleTo(m_pDialog.get()));

    int result = -1;
    QStringList seen;
    CModalDriver driver([&](QWidget* modal) {
        auto* editor = qobject_cast<ESATASASUsage*>(modal);
        if (editor == nullptr)
            return false;
        Ui::ESATASASUsage& f = editor->Form();
        QObject::connect(editor, &QDialog::finished, [&result](int code) { result = code; });
        seen << editor->GetTitle() << f.m_pcomboBoxESATA->itemText(1)
             << QString::number(f.m_pcomboBoxminiSAS->count());
        EXPECT_TRUE(f.m_pradioButtonRecord->isChecked());
        EXPECT_FALSE(f.m_pcomboBoxminiSAS->isEnabled());
        f.m_pradioButtonBackup->setChecked(true);
        f.m_pcomboBoxESATA->setCurrentIndex(2);
        EXPECT_TRUE(f.m_pradioButtonRecord->isChecked());
        f.m_pcomboBoxESATA->setCurrentIndex(1);
        f.m_pradioButtonRecord->setChecked(true);
        editor->ConfirmButton()->click();
        return true;
    });
    page.m_pSATASASConfigBtn->click();
    ASSERT_TRUE(WaitUntil([&] { return result >= 0; }, 10000));
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(seen, QStringList({"eSATA And miniSAS Usage", "eSATA 02", "96"}));

    ASSERT_TRUE(Save());
    CPortUsageEdit::Record expected = seeded;
    expected[4] = 0;
    expected[5] = 1;
    EXPECT_EQ((Stored<CPortUsageEdit::kBytes>(DeviceRecord::PortUsage)), expected);
}

} // namespace
