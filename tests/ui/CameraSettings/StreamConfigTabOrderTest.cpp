// The camera settings page's keyboard: Tab from the camera chooser to the first type button,
// and from each type button through its tab's fields to the next button, in the form's
// chain, whether the tab was built with the page or when first shown.
#include "StreamConfigFixture.h"

#include "support/TabWalk.h"

#include "ui/Public/ComboBox/GroupComboBox.h"

#include <QTest>

#include <utility>
#include <vector>

using namespace VanticTest;
using namespace Vantic;

namespace {

// The form's Tab chain: each type button and its tab's fields, then the buttons of no tab
// and the drawing tools.
const std::vector<std::pair<QString, QStringList>> kTabs = {
    {"btnPicture",
     {"m_pVideoEffectModeCmb", "m_pSlider_Brightness", "m_pSlider_Contrast",
      "m_pSlider_Saturation", "m_pSlider_Hue", "m_pbtnPictureDefault", "m_pBtnCCDParam"}},
    {"btnQuality",
     {"m_pcomboBox_Mainstream", "m_pBtnAdvMainStreamCfg", "m_pcomboBox_Substream",
      "m_pBtnAdvSubStreamCfg", "m_pEventCheckBox", "m_pcomboBox_Eventstream",
      "m_pBtnAdvEventStreamCfg", "m_pbtnQalityCopy", "m_pbtnQalitySave"}},
    {"btnShedule",
     {"m_pcheckBox_DVR", "m_pcomboBox_RecordSchedule", "m_pBtnAdvanced", "m_pBtnNVRMgt",
      "m_pChkBoxSnapshot", "m_pSnapshotScheCmb", "m_pShapshotAdvBtn", "m_pbtnScheduleCopy",
      "m_pbtnScheduleSave"}},
    {"btnOSD",
     {"m_pcheckBox_DisplayName", "m_lineEdit_CameraName", "m_pcheckBox_DisplayDate",
      "m_pcomboBox_DateFormat", "m_pcomboBox_TimeFormat", "m_pcheckBox_DisplayWeek",
      "m_pbtnDisplayCopy", "m_pcheckBox_Tampering", "m_ptableWidgetString", "m_pbtnDisplaySave"}},
    {"btnMotion",
     {"m_pcheckBox_Motion", "m_pcomboBox_MotionSchedule", "m_pcheckBox_Motion_Audio",
      "m_pcheckBox_Motion_Email", "m_pcheckBox_Motion_Upcenter", "m_pcheckBox_Motion_Monitor",
      "m_pPicToFtpMotionCheck", "m_pcheckBox_Motion_Alarmout", "m_ptableWidget_Motion_Alarmout",
      "m_ptableWidget_Motion_Record", "m_pbtnMotionSave"}},
    {"btnCover",
     {"m_pcheckBox_Cover", "m_pcomboBox_CoverSchedule", "m_pcheckBox_Cover_Audio",
      "m_pcheckBox_Cover_Email", "m_pcheckBox_Cover_Upcenter", "m_pcheckBox_Cover_Monitor",
      "m_pcheckBox_Cover_Alarmout", "m_ptableWidget_Cover_Alarmout", "m_pbtnCoverSave"}},
    {"btnVideoLoss",
     {"m_pcheckBox_VideoLoss", "m_pcomboBox_VideoLossSchedule", "m_pcheckBox_VideoLoss_Audio",
      "m_pcheckBox_VideoLoss_Email", "m_pcheckBox_VideoLoss_Upcenter",
      "m_pcheckBox_VideoLoss_Monitor", "m_pcheckBox_VideoLoss_Alarmout",
      "m_ptableWidget_VideoLoss_Alarmout", "m_pbtnVideoLossSave"}},
    {"btnPTZ",
     {"m_pcomboBox_PTZ_bps", "m_pcomboBox_PTZ_Databits", "m_pcomboBox_PTZ_Stopbits",
      "m_pcomboBox_PTZ_Parity", "m_pcomboBox_PTZ_Flowcontrol", "m_pcomboBox_PTZ_Protocol",
      "m_plineEdit_PTZ_Address", "m_pbtnPTZTest", "m_pbtnPTZCopy", "m_pbtnPTZSave"}},
    {"btnConnection",
     {"m_pcomboBox_Connection_Protocal", "m_pcomboBox_Connection_Stream",
      "m_pcheckBox_Connection_UseSMS", "m_pSMSCBox", "m_pBtnSMSMgt", "m_pbtnConnectionCopy",
      "m_pbtnConnectionSave"}},
};
const QStringList kTail = {"btnPrivacy",           "btnHostDevice", "m_pSlider_Sensitivity",
                           "m_pcomboBox_DrawMode", "m_pbtnWhole",   "m_pbtnDelete",
                           "m_pbtnDeleteAll"};
const QString kChooser = QStringLiteral("m_pGroupStreamCmb");

class StreamConfigTabOrderTest : public StreamConfigTest
{
protected:
    QWidget* Named(CStreamConfig& page, const QString& name)
    {
        return page.findChild<QWidget*>(name);
    }
    // The chained widgets Tab reaches from the one named, up to stop, in the order reached
    // (widgets out of the chain keep Qt's order and are left out).
    QString TabWalk(CStreamConfig& page, const QString& from, const QString& stop)
    {
        QStringList chained = kTail;
        chained << kChooser;
        for (const auto& [button, fields] : kTabs)
            chained << button << fields;
        return VanticTest::TabWalk(Named(page, from), chained, stop);
    }
};

// Tab goes from each type button through the fields of its tab, in the form's chain, to the
// next element that takes it: the next type button, else the tools, else round to the
// chooser. Tried on each tab once shown (built then, or with the page), twice.
TEST_F(StreamConfigTabOrderTest, TabGoesFromEachButtonThroughItsTabToTheNext)
{
    auto pPage = OpenPage();
    CStreamConfig& page = *pPage;
    page.resize(1200, 800);
    page.show();
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    // The chooser leads to the first button.
    EXPECT_EQ(TabWalk(page, kChooser, "btnPicture").toStdString(), "btnPicture");
    for (int round = 0; round < 2; ++round) {
        for (std::size_t tab = 0; tab < kTabs.size(); ++tab) {
            auto* pButton = qobject_cast<QToolButton*>(Named(page, kTabs[tab].first));
            ASSERT_NE(pButton, nullptr);
            if (!TabReaches(pButton))
                continue;
            ShowTab(page, pButton);
            ASSERT_EQ(page.CurrentPage(), int(tab) + TAB_PICTURE);
            QStringList expected;
            for (const QString& name : kTabs[tab].second) {
                QWidget* pField = Named(page, name);
                EXPECT_NE(pField, nullptr) << qPrintable(name);
                if (TabReaches(pField))
                    expected << name;
            }
            QStringList after;
            for (std::size_t next = tab + 1; next < kTabs.size(); ++next)
                after << kTabs[next].first;
            after << kTail << kChooser;
            for (const QString& name : after) {
                if (TabReaches(Named(page, name))) {
                    expected << name;
                    break;
                }
            }
            EXPECT_EQ(TabWalk(page, kTabs[tab].first, expected.last()).toStdString(),
                      expected.join(", ").toStdString())
                << qPrintable(kTabs[tab].first);
        }
    }
}

} // namespace
