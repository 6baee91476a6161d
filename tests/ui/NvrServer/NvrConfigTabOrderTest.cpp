// The NVR configuration's keyboard and its pages built when first shown: Tab from the list
// through the page shown to the bottom bar, in the form's chain, whichever page was built
// when; a page never shown is never built, read or written.
#include "NvrConfigFixture.h"

#include "support/TabWalk.h"

#include <QJsonObject>

#include <map>

using namespace VanticTest;
using namespace Vantic;

namespace {

// The form's Tab chain, page by page (the Schedule page is not in it).
const std::map<NvrConfigPage, QStringList> kChain = {
    {NVR_PAGE_STATUS,
     {"m_plineEdit_DeviceType", "m_plineEdit_ChannelNumber", "m_plineEdit_HDDNumber",
      "m_plineEdit_SerialNumber"}},
    {NVR_PAGE_GENERAL,
     {"m_plineEdit_DeviceName", "m_plineEdit_DeviceNumber", "m_pcomboBox_RecordReplace"}},
    {NVR_PAGE_CHANNELS, {"m_pDigitalView"}},
    {NVR_PAGE_NETWORK,
     {"m_pcomboBox_NICType", "m_plineEdit_IPAddress", "m_pcheckBox_ObtainAuto",
      "m_plineEdit_DevicePort", "m_plineEdit_Mask", "m_plineEdit_Gateway", "m_plineEdit_MAC",
      "pNTPBtn", "pDDNSBtn", "pAdvanceBtn"}},
    {NVR_PAGE_USER, {"m_pUserAddBtn", "m_pUserModifyBtn", "m_pUserRemoveBtn", "m_pUserTreeView"}},
    {NVR_PAGE_HDD, {"m_pHDDTreeView"}},
    {NVR_PAGE_EXCEPTION,
     {"m_pcomboBox_ExceptionType", "m_pExceptioncheckBox_Audio", "m_pExceptioncheckBox_Upcenter"}},
    {NVR_PAGE_FILES,
     {"m_pcomboBoxChannel", "m_pcomboBoxAttribute", "m_pFileStartDateTimeEdit",
      "m_pFileStopDateTimeEdit", "m_pFileSearchBtn", "m_pFileTableView"}},
    {NVR_PAGE_LOG,
     {"m_pQueryModecomboBox", "m_pMainTypecomboBox", "m_pMinorTypecomboBox",
      "m_pLogStartDateTimeEdit", "m_pLogStopDateTimeEdit", "m_pLogSearchBtn", "m_pLogTreeView"}},
};
const QStringList kBottomBar = {"m_pRebootBtn", "m_pDefaultBtn", "m_pSaveBtn"};

class CNvrConfigTabOrderTest : public CNvrConfigTest
{
protected:
    QWidget* Named(const QString& name) { return m_pDialog->findChild<QWidget*>(name); }
    // What Tab should reach from the list with the page shown: its chained fields Tab stops
    // at, then the bottom bar's.
    QString Expected(NvrConfigPage page)
    {
        QStringList expected;
        const auto chain = kChain.find(page);
        for (const QString& name : chain != kChain.end() ? chain->second : QStringList()) {
            QWidget* pField = Named(name);
            EXPECT_NE(pField, nullptr) << qPrintable(name);
            if (pField != nullptr && TabReaches(pField))
                expected << name;
        }
        // The IP channel list keeps every key, Tab too, as it always has: Tab stops there.
        if (page == NVR_PAGE_CHANNELS)
            return expected.join(", ");
        for (const QString& name : kBottomBar) {
            if (TabReaches(Named(name)))
                expected << name;
        }
        return expected.join(", ");
    }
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

TEST_F(CNvrConfigTabOrderTest, TabGoesFromTheListThroughThePageShownToTheBottomBar)
{
    CNVRConfig* pDialog = Open();
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Activate());
    // Visited from the last row up, then again in row order with every page built.
    std::vector<NvrConfigPage> visits;
    for (int row = NVR_PAGE_COUNT - 1; row >= 0; --row)
        visits.push_back(NvrConfigPage(row));
    for (int row = 0; row < NVR_PAGE_COUNT; ++row)
        visits.push_back(NvrConfigPage(row));
    for (NvrConfigPage page : visits) {
        ASSERT_TRUE(Visit(page)) << page;
        ASSERT_EQ(pDialog->Form().m_pStackedWidget->currentIndex(), int(page));
        EXPECT_EQ(TabWalk().toStdString(), Expected(page).toStdString()) << "page " << page;
    }
}

// The opening and a save of one page: the pages never shown are not built, and the NVR sees
// no read and no write of theirs.
TEST_F(CNvrConfigTabOrderTest, APageNeverShownIsNeitherBuiltNorReadNorWritten)
{
    CNVRConfig* pDialog = Open();
    ASSERT_NE(pDialog, nullptr);
    const QJsonObject before = NvrStatus().value("calls").toObject();
    ASSERT_TRUE(Visit(NVR_PAGE_GENERAL));
    pDialog->Form().m_plineEdit_DeviceName->setText("Keyboard NVR");
    ASSERT_TRUE(Save());
    for (int row = NVR_PAGE_CHANNELS; row < NVR_PAGE_COUNT; ++row)
        EXPECT_FALSE(pDialog->IsPageBuilt(NvrConfigPage(row))) << row;
    // What the NVR saw since the opening: the General page's one write.
    const QJsonObject after = NvrStatus().value("calls").toObject();
    QStringList changed;
    for (auto it = after.begin(); it != after.end(); ++it) {
        const int count = it.value().toInt() - before.value(it.key()).toInt();
        if (count != 0)
            changed << QStringLiteral("%1 x%2").arg(it.key()).arg(count);
    }
    EXPECT_EQ(changed.join(", ").toStdString(), "set:1101 x1, set:1101:-1 x1");
}

} // namespace
