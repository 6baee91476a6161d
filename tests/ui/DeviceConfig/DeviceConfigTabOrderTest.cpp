// The remote configuration's page list and keyboard: Tab from the list through the page
// shown to the bottom bar, in the form's chain, on every page whether built with the form or
// when first shown; keys and the wheel in the list only ever reach the pages the device
// offers, and a page never shown is never saved.
#include "DeviceConfigFixture.h"

#include "support/TabWalk.h"

#include <QWheelEvent>

#include <map>

using namespace VanticTest;
using namespace Vantic;

namespace {

// The form's Tab chain, page by page (the pages not listed are not in it).
const std::map<DeviceConfigPage, QStringList> kChain = {
    {DEVICE_PAGE_STATUS,
     {"m_plineEdit_DeviceType", "m_plineEdit_ChannelNumber", "m_plineEdit_HDDNumber",
      "m_plineEdit_AlarmInNumber", "m_plineEdit_AlarmOutNumber", "m_plineEdit_SerialNumber"}},
    {DEVICE_PAGE_GENERAL,
     {"m_plineEdit_DeviceName", "m_plineEdit_DeviceNumber", "m_pcomboBox_RecordReplace",
      "m_pcomboBox_MainScale", "m_pcomboBox_SubScale"}},
    {DEVICE_PAGE_CHANNELS,
     {"m_pAnalogView", "m_pAnalogChannelBtn", "m_pDigitalView", "m_pDigitalAddBtn",
      "m_pDigitalModifyBtn", "m_pDigitalRemBtn"}},
    {DEVICE_PAGE_NETWORK,
     {"tabWidget", "m_pNetWorkModeComboBox", "m_pcomboBox_NICType", "m_pcomboBox_NICType_6",
      "m_plineEdit_IPAddress", "m_plineEdit_IPAddress_6", "m_pcheckBox_ObtainAuto",
      "m_pcheckBox_ObtainAuto_6", "m_plineEdit_Mask", "m_plineEdit_Mask_6", "m_plineEdit_Gateway",
      "m_plineEdit_Gateway_6", "m_plineEdit_MAC", "m_plineEdit_MAC_6", "m_plineEdit_MTU",
      "m_plineEdit_MTU_6", "m_plineEdit_DevicePort", "m_plineEdit_Multicast",
      "m_plineEdit_HttpPort", "m_pDefaultRouteComboBox", "m_pMainNicComboBox", "pNTPBtn",
      "pEmailBtn", "pPPOEBtn", "pDDNSBtn"}},
    {DEVICE_PAGE_ALARM,
     {"m_pcomboBox_AlarmIn", "m_plineEdit_AlarmInIP", "m_plineEdit_AlarmInName",
      "m_pcomboBox_AlarmInStatus", "m_pcheckBox_AlarmInEnable", "m_pComboboxAlarmInSchedule",
      "m_ppushButton_AlarmInActionSet", "m_pcomboBox_AlarmOut", "m_plineEdit_AlarmOutIP",
      "m_pcomboBox_AlarmOutDelay", "m_pComboboxAlarmOutSchedule"}},
    {DEVICE_PAGE_USER, {"m_pUserAddBtn", "m_pUserModifyBtn", "m_pUserRemoveBtn", "m_pUserTreeView"}},
    {DEVICE_PAGE_HDD, {"m_pNFSBtn", "m_pHDDTreeView"}},
    {DEVICE_PAGE_EXCEPTION,
     {"m_pcomboBox_ExceptionType", "m_pExceptioncheckBox_Audio", "m_pExceptioncheckBox_Alarmout",
      "m_pExceptioncheckBox_Upcenter", "m_pExceptioncheckBox_Email", "m_pAnalogTreeView"}},
    {DEVICE_PAGE_FILES,
     {"m_pRecordFileRadio", "m_pSnapshotFileRadio", "m_pcomboBoxChannel", "m_pcomboBoxAttribute",
      "m_pFileStartDateTimeEdit", "m_pFileStopDateTimeEdit", "m_pFileSearchBtn",
      "m_pFileTableView", "m_pSnapshotChannelCmb", "m_pSnapshotTypeCmb",
      "m_pSnapshotStartDateTime", "m_pSnapshotStopDateTime", "m_pSnapshotSearchBtn",
      "m_pSnapshotFileList", "m_pFileBackupBtn"}},
    {DEVICE_PAGE_LOG,
     {"m_pQueryModecomboBox", "m_pMainTypecomboBox", "m_pMinorTypecomboBox",
      "m_pLogStartDateTimeEdit", "m_pLogStopDateTimeEdit", "m_pLogSearchBtn", "m_pLogTreeView"}},
    {DEVICE_PAGE_HOLIDAY, {"m_pHolidayTreeView"}},
    {DEVICE_PAGE_ZERO_CHANNEL,
     {"m_pcomboBox_zero_coding", "m_pcomboBox_zero_bitrate", "m_pcomboBox_zero_rate",
      "m_pcomboBox_zero_mode", "m_pcomboBox_zero_dwelltime", "m_ppushButton_zero_settings"}},
};
const QStringList kBottomBar = {"m_pRebootBtn", "m_pDefaultBtn", "m_pSaveBtn"};

class DeviceConfigTabOrderTest : public CDeviceConfigTest
{
protected:
    QWidget* Named(const QString& name)
    {
        return m_pDialog->findChild<QWidget*>(name);
    }
    // What Tab should reach from the list with the page shown: its chained fields Tab stops
    // at, then the bottom bar's.
    QString Expected(DeviceConfigPage page)
    {
        QStringList expected;
        const auto chain = kChain.find(page);
        for (const QString& name : chain != kChain.end() ? chain->second : QStringList()) {
            QWidget* pField = Named(name);
            EXPECT_NE(pField, nullptr) << qPrintable(name);
            if (pField != nullptr && TabReaches(pField))
                expected << name;
        }
        for (const QString& name : kBottomBar) {
            if (TabReaches(Named(name)))
                expected << name;
        }
        return expected.join(", ");
    }
    // The chained widgets Tab reaches from the list, up to Save, in the order reached (a
    // widget with sections, a date editor, takes Tab once per section: it counts once; the
    // widgets out of the chain keep Qt's order and are left out here).
    QString TabWalk()
    {
        QStringList chained = kBottomBar;
        for (const auto& [page, names] : kChain)
            chained += names;
        return VanticTest::TabWalk(m_pDialog->Form().m_pListWidget, chained, "m_pSaveBtn");
    }
    bool Activate()
    {
        m_pDialog->activateWindow();
        return QTest::qWaitForWindowActive(m_pDialog.get());
    }
};

// Tab from the page list goes through the fields of the page shown, in the form's chain, and
// on to the bottom bar, whichever page was built when and in what order they were visited.
TEST_F(DeviceConfigTabOrderTest, TabGoesFromTheListThroughThePageShownToTheBottomBar)
{
    CDeviceConfig* pDialog = Open("DVR-H");
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Activate());
    QListWidget* pList = pDialog->Form().m_pListWidget;
    // Visited from the last row up, then again in row order with every page built.
    std::vector<DeviceConfigPage> visits;
    for (int row = DEVICE_PAGE_COUNT - 1; row >= 0; --row)
        visits.push_back(DeviceConfigPage(row));
    for (int row = 0; row < DEVICE_PAGE_COUNT; ++row)
        visits.push_back(DeviceConfigPage(row));
    for (DeviceConfigPage page : visits) {
        if (pList->item(page)->isHidden())
            continue;
        ASSERT_TRUE(Visit(page)) << page;
        ASSERT_EQ(pDialog->Form().m_pStackedWidget->currentIndex(), int(page));
        EXPECT_EQ(TabWalk().toStdString(), Expected(page).toStdString()) << "page " << page;
    }
}

// End, Home, the arrows, the page keys and the wheel in the list stop at the rows shown;
// the hidden pages are neither read nor, on Save, written.
TEST_F(DeviceConfigTabOrderTest, KeysAndWheelReachOnlyThePagesShownAndSaveLeavesTheOthers)
{
    CDeviceConfig* pDialog = Open("DVR-H");
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Activate());
    QListWidget* pList = pDialog->Form().m_pListWidget;
    std::vector<int> hidden;
    std::vector<int> shown;
    for (int row = 0; row < pList->count(); ++row)
        (pList->item(row)->isHidden() ? hidden : shown).push_back(row);
    // The recorder offers no ATM page.
    ASSERT_TRUE(pList->item(DEVICE_PAGE_ATM)->isHidden());
    ASSERT_FALSE(hidden.empty());
    const int atmReads = Calls("DVR-H", "get:65540") + Calls("DVR-H", "get:65541");
    pList->setFocus();
    const auto current = [pList] { return pList->currentRow(); };
    const auto shownRow = [pList](int row) {
        return row >= 0 && row < pList->count() && !pList->item(row)->isHidden();
    };

    QTest::keyClick(pList, Qt::Key_End);
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(current(), shown.back());
    for (int step = 0; step < DEVICE_PAGE_COUNT; ++step) {
        QTest::keyClick(pList, Qt::Key_Up);
        ASSERT_TRUE(WaitIdle());
        EXPECT_TRUE(shownRow(current())) << current();
    }
    EXPECT_EQ(current(), shown.front());
    for (int step = 0; step < DEVICE_PAGE_COUNT; ++step) {
        QTest::keyClick(pList, Qt::Key_Down);
        ASSERT_TRUE(WaitIdle());
        EXPECT_TRUE(shownRow(current())) << current();
    }
    EXPECT_EQ(current(), shown.back());
    for (Qt::Key key : {Qt::Key_Home, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_End}) {
        QTest::keyClick(pList, key);
        ASSERT_TRUE(WaitIdle());
        EXPECT_TRUE(shownRow(current())) << key << " " << current();
    }
    // The wheel over the list, a notch at a time, both ways.
    for (int notch = 0; notch < 2 * DEVICE_PAGE_COUNT; ++notch) {
        const int delta = notch < DEVICE_PAGE_COUNT ? -120 : 120;
        const QPointF at(pList->viewport()->rect().center());
        QWheelEvent wheel(at, pList->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(pList->viewport(), &wheel);
        ASSERT_TRUE(WaitIdle());
        EXPECT_TRUE(shownRow(current())) << current();
    }
    // A hidden page built when first shown was never shown.
    for (int row : hidden) {
        if (row != DEVICE_PAGE_RESOURCE && row != DEVICE_PAGE_OTHER && row != DEVICE_PAGE_HOLIDAY)
            EXPECT_FALSE(pDialog->IsPageBuilt(DeviceConfigPage(row))) << row;
    }
    EXPECT_EQ(Calls("DVR-H", "get:65540") + Calls("DVR-H", "get:65541"), atmReads);

    // A change on a page shown, saved: nothing goes to the pages never shown.
    ASSERT_TRUE(Visit(DEVICE_PAGE_GENERAL));
    pDialog->Form().m_plineEdit_DeviceName->setText("Keyboard recorder");
    const int atmWrites = Calls("DVR-H", "set:65540");
    ASSERT_TRUE(Save());
    EXPECT_EQ(pDialog->LastSaveReport().writes, 1);
    EXPECT_EQ(Calls("DVR-H", "set:65540"), atmWrites);
}

} // namespace
