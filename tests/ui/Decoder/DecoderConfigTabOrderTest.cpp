// The decoder configuration's keyboard and its pages built when first shown: Tab from the
// list through the page shown to the bottom bar, in the form's chain, whichever page was
// built when; a page never shown is never built, read or written.
#include "DecoderFixture.h"

#include "ui/Decoder/DecoderConfig.h"
#include "ui/Decoder/DecoderConfigForm.h"

#include "support/TabWalk.h"

#include <QJsonArray>
#include <QJsonObject>

#include <map>

using namespace VanticTest;
using Logic = CDecoderConfigLogic;

namespace {

// The form's Tab chain, page by page.
const std::map<Logic::Page, QStringList> kChain = {
    {Logic::DECODER_PAGE_STATUS,
     {"m_plineEdit_DeviceType", "m_plineEdit_ChannelNumber", "m_plineEdit_AlarmInNumber",
      "m_plineEdit_AlarmOutNumber", "m_plineEdit_SerialNumber"}},
    {Logic::DECODER_PAGE_GENERAL, {"m_plineEdit_DeviceName", "m_plineEdit_DeviceNumber"}},
    {Logic::DECODER_PAGE_NETWORK,
     {"m_pcomboBox_NICType", "m_plineEdit_IPAddress", "m_pcheckBox_ObtainAuto",
      "m_plineEdit_DevicePort", "m_plineEdit_Mask", "m_plineEdit_Gateway", "m_plineEdit_MAC",
      "pNTPBtn", "pDDNSBtn", "pAdvanceBtn"}},
    {Logic::DECODER_PAGE_ALARM,
     {"m_pcomboBox_AlarmIn", "m_plineEdit_AlarmInIP", "m_plineEdit_AlarmInName",
      "m_pcomboBox_AlarmInStatus", "m_pcheckBox_AlarmInEnable", "m_pComboboxAlarmInSchedule",
      "m_ppushButton_AlarmInActionSet", "m_pcomboBox_AlarmOut", "m_plineEdit_AlarmOutIP",
      "m_pcomboBox_AlarmOutDelay", "m_pComboboxAlarmOutSchedule"}},
    {Logic::DECODER_PAGE_USER,
     {"m_pUserAddBtn", "m_pUserModifyBtn", "m_pUserRemoveBtn", "m_pUserTreeView"}},
    {Logic::DECODER_PAGE_EXCEPTION,
     {"m_pcomboBox_ExceptionType", "m_pExceptioncheckBox_Audio", "m_pExceptioncheckBox_Alarmout",
      "m_pExceptioncheckBox_Upcenter", "m_pAnalogTreeView"}},
    {Logic::DECODER_PAGE_LOG,
     {"m_pQueryModecomboBox", "m_pMainTypecomboBox", "m_pMinorTypecomboBox",
      "m_pLogStartDateTimeEdit", "m_pLogStopDateTimeEdit", "m_pLogSearchBtn", "m_pLogTreeView"}},
    {Logic::DECODER_PAGE_OTHER,
     {"m_pcomboBox_bps", "m_pcomboBox_Databits", "m_pcomboBox_Stopbits", "m_pcomboBox_Parity",
      "m_pcomboBox_FlowControl", "m_pcomboBox_Model", "m_pcomboBox_Updatefile",
      "m_ppushButton_Update"}},
};
// Expected in this order after the fields of the page shown. The last name is also where TabWalk
// ends its walk.
const QStringList kBottomBar = {"m_pRebootBtn", "m_pDefaultBtn", "m_pSaveBtn"};

// Holds one open dialog and one login per test. Open must have succeeded before Visit, Named,
// Expected or TabWalk is called, because they use m_pDialog without checking it.
class DecoderConfigTabOrderTest : public CDecoderPagesTest
{
protected:
    void TearDown() override
    {
        // The dialog goes first, while the login and the base fixture it was opened on still
        // stand.
        m_pDialog.reset();
        // The id is still -1 when Open never got past the login, and then there is nothing to
        // restore. Otherwise this undoes what a test saved, such as the changed device name.
        if (m_userId >= 0)
            Vantic::CDeviceConfigAccess::RestoreFactorySettings(m_userId);
        CDecoderPagesTest::TearDown();
    }
    // The dialog on the logged-in decoder, shown without a modal run.
    CDecoderConfig* Open(const char* device)
    {
        const auto hDecoder =
            Decoders()->AddDecoder("Wall", "127.0.0.1", Port(device), "admin", "12345");
        const std::shared_ptr<Vantic::CDecoder> pDecoder = hDecoder.Lock();
        if (pDecoder == nullptr || !pDecoder->Login())
            return nullptr;
        // Stored before the opening records are read, so TearDown restores the decoder even when
        // that read fails and Open returns null.
        m_userId = pDecoder->GetUserID();
        const auto pRecords = CDecoderConfig::ReadOpening(m_userId);
        if (pRecords == nullptr)
            return nullptr;
        m_pDialog = std::make_unique<CDecoderConfig>(m_ui);
        m_pDialog->ShowDeviceInfo(m_userId, *pRecords);
        m_pDialog->show();
        // The fixture keeps ownership; the pointer is good until TearDown or another Open.
        return m_pDialog.get();
    }
    bool Visit(Logic::Page page)
    {
        // The page's enum value doubles as its row in the list. Selecting the row that is already
        // current changes nothing, and the wait below then ends as soon as the dialog is idle.
        m_pDialog->Form().m_pListWidget->setCurrentRow(page);
        return WaitUntil([&] { return !m_pDialog->IsBusy(); }, 30000);
    }
    // Looks up by object name through all descendants and gives null for a widget that does not
    // exist yet, so a page's fields can be found only once it is built.
    QWidget* Named(const QString& name) { return m_pDialog->findChild<QWidget*>(name); }
    QString Expected(Logic::Page page)
    {
        // Keeps the chain's order but drops the names Tab cannot reach at the moment, so the
        // result depends on the dialog's present state. Call it after Visit for the same page.
        QStringList expected;
        for (const QString& name : kChain.at(page)) {
            QWidget* pField = Named(name);
            // A missing field is reported by name and then left out, so the remaining names are
            // still compared.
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
    QString TabWalk()
    {
        // Takes the names of all pages, not just the one shown, so the walk is not limited to the
        // fields the test expects. The order here is not the Tab order: the bottom bar comes
        // first.
        QStringList chained = kBottomBar;
        for (const auto& [page, names] : kChain)
            chained += names;
        // The qualifier is needed: this method hides the free function of the same name.
        return VanticTest::TabWalk(m_pDialog->Form().m_pListWidget, chained, "m_pSaveBtn");
    }
    // What the decoder saw: each request's count.
    static QJsonObject DecoderCalls(const char* device)
    {
        for (const QJsonValue& entry : Site().Simulator().Status().value("devices").toArray()) {
            const QJsonObject status = entry.toObject();
            if (status.value("name").toString() == QLatin1String(device))
                return status.value("calls").toObject();
        }
        // An unknown device gives an empty object, in which every count reads as 0.
        return {};
    }

    int m_userId = -1;
    std::unique_ptr<CDecoderConfig> m_pDialog;
};

TEST_F(DecoderConfigTabOrderTest, TabGoesFromTheListThroughThePageShownToTheBottomBar)
{
    CDecoderConfig* pDialog = Open("DEC-28");
    ASSERT_NE(pDialog, nullptr);
    // Keyboard focus needs an active window, so the walks wait for that.
    pDialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(pDialog));
    QListWidget* pList = pDialog->Form().m_pListWidget;
    // Visited from the last row up, then again in row order with every page built.
    std::vector<Logic::Page> visits;
    // Going upwards builds the pages in the reverse of row order, so a Tab chain that followed the
    // order of building would show up. The second round repeats the check when no visit builds
    // anything new.
    for (int row = Logic::DECODER_PAGE_COUNT - 1; row >= 0; --row)
        visits.push_back(Logic::Page(row));
    for (int row = 0; row < Logic::DECODER_PAGE_COUNT; ++row)
        visits.push_back(Logic::Page(row));
    for (Logic::Page page : visits) {
        // A hidden row is a page this decoder does not offer.
        if (pList->item(page)->isHidden())
            continue;
        ASSERT_TRUE(Visit(page)) << page;
        ASSERT_EQ(pDialog->Form().m_pStackedWidget->currentIndex(), int(page));
        EXPECT_EQ(TabWalk().toStdString(), Expected(page).toStdString()) << "page " << page;
    }
}

// A decoder of several interfaces offers no Alarm page: it is never built; a save of one
// page sends nothing of the pages never shown.
TEST_F(DecoderConfigTabOrderTest, APageNeverShownIsNeitherBuiltNorReadNorWritten)
{
    CDecoderConfig* pDialog = Open("DEC-201");
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(pDialog->Form().m_pListWidget->item(Logic::DECODER_PAGE_ALARM)->isHidden());
    // Taken after Open, so the requests of the login and the opening cancel out in the subtraction
    // below.
    const QJsonObject before = DecoderCalls("DEC-201");
    ASSERT_TRUE(Visit(Logic::DECODER_PAGE_GENERAL));
    pDialog->Form().m_plineEdit_DeviceName->setText("Keyboard wall");
    HideNotices();
    pDialog->ClickSaveBtn();
    // The counts are compared only after the save has finished.
    ASSERT_TRUE(WaitUntil([&] { return !pDialog->IsBusy(); }, 30000));
    for (Logic::Page page : {Logic::DECODER_PAGE_NETWORK, Logic::DECODER_PAGE_ALARM,
                             Logic::DECODER_PAGE_USER, Logic::DECODER_PAGE_EXCEPTION,
                             Logic::DECODER_PAGE_LOG})
        EXPECT_FALSE(pDialog->IsPageBuilt(page)) << page;
    // What the decoder saw since the opening: the General page's write alone.
    const QJsonObject after = DecoderCalls("DEC-201");
    // Goes through the later counts, so a request first seen after the opening is included: absent
    // before and 1 after gives "x1". Unchanged counts are dropped. QJsonObject iterates in key
    // order, which keeps the joined text stable.
    QStringList changed;
    for (auto it = after.begin(); it != after.end(); ++it) {
        const int count = it.value().toInt() - before.value(it.key()).toInt();
        if (count != 0)
            changed << QStringLiteral("%1 x%2").arg(it.key()).arg(count);
    }
    // The whole list is compared, so a single extra request, even a read caused by showing the
    // General page, would fail here.
    EXPECT_EQ(changed.join(", ").toStdString(), "set:1101 x1, set:1101:-1 x1");
}

} // namespace
