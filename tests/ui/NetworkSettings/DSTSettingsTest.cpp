// The DST dialog: what it shows of a block and the bytes Confirm stores; bytes it has no
// control for come back as they were.
#include "ui/NetworkSettings/DSTSettings.h"
#include "ui_DlgDSTSettings.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "support/TestContexts.h"
#include "ui/Public/PushButton.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace Vantic;
using namespace Vantic::ConfigRecord;

namespace {

using DstBlock = ConfigBlock<DstRecord::kBytes>;

struct tagPointValues
{
    std::uint32_t month, week, weekday, hour;
};

DstBlock MakeDstBlock(std::uint32_t enable, std::uint8_t bias, tagPointValues start,
                      tagPointValues end)
{
    DstBlock block{};
    block.fill(0x5A); // bytes without a control must come back as they were
    SetU32(block.data(), DstRecord::kEnable, enable);
    SetU8(block.data(), DstRecord::kBias, bias);
    for (const auto& [point, v] : {std::pair{DstRecord::kStart, start}, std::pair{DstRecord::kEnd, end}}) {
        SetU32(block.data(), point + DstRecord::kMonth, v.month);
        SetU32(block.data(), point + DstRecord::kWeek, v.week);
        SetU32(block.data(), point + DstRecord::kWeekday, v.weekday);
        SetU32(block.data(), point + DstRecord::kHour, v.hour);
    }
    return block;
}

class DSTSettingsTest : public ::testing::Test
{
protected:
    CDSTSettings& Open(const DstBlock& block)
    {
        m_pDialog = std::make_unique<CDSTSettings>(m_contexts.Ui(), nullptr);
        m_pDialog->SetBlock(block);
        m_pDialog->ShowDSTInfo();
        m_pDialog->show();
        return *m_pDialog;
    }

    VanticTest::CTestContexts m_contexts;
    std::unique_ptr<CDSTSettings> m_pDialog;
};

TEST_F(DSTSettingsTest, ShowsTheStoredRuleAndConfirmsItUnchanged)
{
    const DstBlock block = MakeDstBlock(1, 60, {2, 1, 0, 2}, {10, 4, 6, 23});
    CDSTSettings& dialog = Open(block);
    Ui_DlgDSTSettings& f = dialog.Form();
    EXPECT_EQ(dialog.size(), QSize(510, 290));
    EXPECT_TRUE(f.m_pChkBoxEnableDST->isChecked());
    EXPECT_TRUE(f.m_pComboBoxDSTBias->isEnabled());
    EXPECT_EQ(f.m_pStartMonthComboBox->currentText(), "March");
    EXPECT_EQ(f.m_pStartIndexComboBox->currentText(), "Second");
    EXPECT_EQ(f.m_pStartWeekComboBox->currentText(), "Sun.");
    EXPECT_EQ(f.m_pspinBoxStartHour->value(), 2);
    EXPECT_EQ(f.m_pEndMonthComboBox->currentText(), "November");
    EXPECT_EQ(f.m_pEndIndexComboBox->currentText(), "The last");
    EXPECT_EQ(f.m_pEndWeekComboBox->currentText(), "Sat.");
    EXPECT_EQ(f.m_pComboBoxDSTBias->currentText(), "60m");

    // Return confirms like the Confirm button; nothing changes.
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Block(), block);
}

TEST_F(DSTSettingsTest, ConfirmStoresTheEditedFieldsOnly)
{
    struct Case
    {
        const char* what;
        DstBlock block;
        std::function<void(Ui_DlgDSTSettings&)> edit;
        std::function<void(DstBlock&)> expect; // applied to the block as handed in
    } cases[] = {
        {"switched off: the rule is shown, disabled, and kept with enable 0",
         MakeDstBlock(0, 90, {3, 0, 1, 4}, {9, 2, 5, 3}),
         [](Ui_DlgDSTSettings& f) {
             EXPECT_FALSE(f.m_pStartMonthComboBox->isEnabled());
             EXPECT_FALSE(f.m_pComboBoxDSTBias->isEnabled());
             EXPECT_EQ(f.m_pStartMonthComboBox->currentText(), "April");
         },
         [](DstBlock&) {}},
        {"enable stored as 7 is written as 1", MakeDstBlock(7, 30, {0, 0, 0, 0}, {1, 1, 1, 1}),
         [](Ui_DlgDSTSettings&) {},
         [](DstBlock& b) { SetU32(b.data(), DstRecord::kEnable, 1); }},
        {"a new bias and end point", MakeDstBlock(1, 60, {2, 1, 0, 2}, {10, 0, 0, 2}),
         [](Ui_DlgDSTSettings& f) {
             f.m_pComboBoxDSTBias->setCurrentIndex(f.m_pComboBoxDSTBias->findText("120m"));
             f.m_pEndMonthComboBox->setCurrentIndex(11);
             f.m_pEndIndexComboBox->setCurrentIndex(4);
             f.m_pspinBoxEndHour->setValue(5);
         },
         [](DstBlock& b) {
             SetU8(b.data(), DstRecord::kBias, 120);
             SetU32(b.data(), DstRecord::kEnd + DstRecord::kMonth, 11);
             SetU32(b.data(), DstRecord::kEnd + DstRecord::kWeek, 4);
             SetU32(b.data(), DstRecord::kEnd + DstRecord::kHour, 5);
         }},
        {"an hour above 23 shows and stores 23", MakeDstBlock(1, 30, {0, 0, 0, 40}, {1, 1, 1, 1}),
         [](Ui_DlgDSTSettings& f) { EXPECT_EQ(f.m_pspinBoxStartHour->value(), 23); },
         [](DstBlock& b) { SetU32(b.data(), DstRecord::kStart + DstRecord::kHour, 23); }},
        {"values no list has show no selection and are kept",
         MakeDstBlock(1, 45, {12, 5, 7, 1}, {1, 1, 1, 1}),
         [](Ui_DlgDSTSettings& f) {
             EXPECT_EQ(f.m_pStartMonthComboBox->currentIndex(), -1);
             EXPECT_EQ(f.m_pStartIndexComboBox->currentIndex(), -1);
             EXPECT_EQ(f.m_pStartWeekComboBox->currentIndex(), -1);
             EXPECT_EQ(f.m_pComboBoxDSTBias->currentIndex(), -1);
         },
         [](DstBlock&) {}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        CDSTSettings& dialog = Open(c.block);
        c.edit(dialog.Form());
        dialog.ConfirmButton()->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        DstBlock expected = c.block;
        c.expect(expected);
        EXPECT_EQ(dialog.Block(), expected);
    }
}

TEST_F(DSTSettingsTest, TheSwitchEnablesTheRuleAndCancelKeepsTheBlock)
{
    const DstBlock block = MakeDstBlock(0, 60, {2, 1, 0, 2}, {10, 0, 0, 2});
    CDSTSettings& dialog = Open(block);
    Ui_DlgDSTSettings& f = dialog.Form();
    EXPECT_FALSE(f.m_pspinBoxEndHour->isEnabled());
    f.m_pChkBoxEnableDST->setChecked(true);
    for (QWidget* widget : {static_cast<QWidget*>(f.m_pLabelDSTStartTime),
                            static_cast<QWidget*>(f.m_pEndWeekComboBox),
                            static_cast<QWidget*>(f.m_pspinBoxEndHour),
                            static_cast<QWidget*>(f.m_pLabelDSTStopTimeMin),
                            static_cast<QWidget*>(f.m_pComboBoxDSTBias)})
        EXPECT_TRUE(widget->isEnabled()) << widget->objectName().toStdString();
    f.m_pStartMonthComboBox->setCurrentIndex(5);
    dialog.CancelButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.Block(), block);
}

} // namespace
