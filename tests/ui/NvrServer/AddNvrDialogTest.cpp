// The add and modify NVR dialog against the simulated site.
#include "NvrServerFixture.h"

#include "ui/Public/ChaseDialog.h"

#include "module/InfoMgr/NVRMgr/NVRMgr.h"

using namespace VanticTest;
using Vantic::CHandle;
using Vantic::CNVR;

namespace {

// The checks in the dialog's order, each stopping at the first failure.
TEST_F(NvrServerTest, InputChecksComeInOrder)
{
    const CHandle<CNVR> hListed = ListNVR("Listed", 8000, "10.0.0.5");
    const int listedLsh = hListed->GetNVRInfo()->LSH;
    using Field = CNvrEditCase::Field;
    struct Case
    {
        const char* label;
        CNvrEditCase::Fields fields;
        int ownLsh;
        Field field;
        const char* text;
    };
    const CNvrEditCase::Fields good{false, "New", "10.0.0.6", 8000, "admin", "pw", ""};
    auto with = [&good](auto change) {
        CNvrEditCase::Fields fields = good;
        change(fields);
        return fields;
    };
    const Case cases[] = {
        {"good", good, -1, Field::None, nullptr},
        {"no name", with([](auto& f) { f.name.clear(); }), -1, Field::Name,
         "Nick name cannot be empty."},
        {"name taken", with([](auto& f) { f.name = "Listed"; }), -1, Field::Name,
         "This nick name already exist."},
        {"name in other case", with([](auto& f) { f.name = "LISTED"; }), -1, Field::None, nullptr},
        {"own name", with([](auto& f) { f.name = "Listed"; f.address = "10.0.0.5"; }), listedLsh,
         Field::None, nullptr},
        {"no address", with([](auto& f) { f.address.clear(); f.port = 0; }), -1, Field::Address,
         "Address cannot be empty."},
        {"apostrophe", with([](auto& f) { f.address = "nvr'x"; }), -1, Field::Address,
         "Address cannot contain the following symbol (')."},
        {"address taken", with([](auto& f) { f.address = "10.0.0.5"; }), -1, Field::Address,
         "This NVR already exist."},
        {"other port", with([](auto& f) { f.address = "10.0.0.5"; f.port = 8001; }), -1,
         Field::None, nullptr},
        {"private domain, no id",
         with([](auto& f) { f.privateDomain = true; f.address = "10.0.0.5"; }), -1,
         Field::Identifier, "Device identification cannot be empty."},
        {"no user", with([](auto& f) { f.userName.clear(); }), -1, Field::UserName,
         "User name cannot be empty."},
        {"user apostrophe", with([](auto& f) { f.userName = "a'b"; }), -1, Field::UserName,
         "User name cannot contain the following symbol (')."},
        {"no password", with([](auto& f) { f.password.clear(); }), -1, Field::Password,
         "Password cannot be empty."},
        {"password apostrophe", with([](auto& f) { f.password = "'"; }), -1, Field::Password,
         "Password cannot contain the following symbol (')."},
        {"port last", with([](auto& f) { f.port = 0; }), -1, Field::Port,
         "Port No. ranges from 1 to 65535."},
    };
    for (const Case& c : cases) {
        const CNvrEditCase::Problem problem =
            CNvrEditCase::Check(m_context.Context(), c.fields, c.ownLsh);
        EXPECT_EQ(problem.field, c.field) << c.label;
        EXPECT_EQ(QString(problem.text), QString(c.text)) << c.label;
    }

    // The login type the address chooses: a last field of 0 is no IPv4 address here.
    struct Route
    {
        const char* address;
        bool privateDomain;
        int loginType;
    };
    for (const Route& r : {Route{"10.0.0.9", false, Vantic::NVR_LOGIN_ADDRESS},
                           Route{"10.0.0.0", false, Vantic::NVR_LOGIN_DOMAIN},
                           Route{"nvr.example.org", false, Vantic::NVR_LOGIN_DOMAIN},
                           Route{"10.0.0.9", true, Vantic::NVR_LOGIN_IPSERVER}}) {
        CNvrEditCase::Fields fields = good;
        fields.address = r.address;
        fields.privateDomain = r.privateDomain;
        EXPECT_EQ(CNvrEditCase::LoginType(fields), r.loginType) << r.address;
    }
}

TEST_F(NvrServerTest, AddListsLogsInArmsAndRemembersTheAccountProtected)
{
    CAddNvrDialog dialog(m_ui, CHandle<CNVR>(), nullptr);
    EXPECT_EQ(dialog.Form().m_pPortLEdit->text(), "8000");
    EXPECT_TRUE(dialog.Form().m_pDevSerialLEdit->isHidden());
    // Blanks around the fields go; the port is checked only after everything else.
    Fill(dialog, "  Server  ", " 127.0.0.1 ", "", "admin", "12345");
    dialog.ConfirmButton()->click();
    EXPECT_EQ(CToolTip::text(), "Port No. ranges from 1 to 65535.");
    dialog.Form().m_pPortLEdit->setText(QString::number(Port("NVRS-1")));
    CModalDriver driver;
    dialog.ConfirmButton()->click();
    Settle(dialog);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    const CHandle<CNVR> hNVR = NVRMgr()->GetNVRByName("Server");
    ASSERT_FALSE(hNVR.Empty());
    EXPECT_STREQ(hNVR->GetNVRInfo()->Address, "127.0.0.1");
    EXPECT_EQ(hNVR->GetNVRInfo()->LoginType, Vantic::NVR_LOGIN_ADDRESS);
    EXPECT_TRUE(hNVR->IsLogin());
    EXPECT_FALSE(Vantic::CAlarmMgr::GetInstance()->GetNVRGuard(hNVR).Empty());
    EXPECT_EQ(NVRs()->rowCount(), 1);

    // The next dialog offers the account; the password is never kept in plain settings.
    CAddNvrDialog next(m_ui, CHandle<CNVR>(), nullptr);
    EXPECT_EQ(next.Form().m_pUserNameLEdit->text(), "admin");
    EXPECT_EQ(next.Form().m_pPasswordLEdit->text(), "12345");
    QSettings plain;
    for (const QString& key : plain.allKeys())
        EXPECT_NE(plain.value(key).toString(), "12345") << key.toStdString();
}

TEST_F(NvrServerTest, ADeviceThatIsNoNVRIsToldAndStaysListed)
{
    CAddNvrDialog dialog(m_ui, CHandle<CNVR>(), nullptr);
    Fill(dialog, "Wrong", "127.0.0.1", QString::number(Port("DVR-1")), "admin", "12345");
    CModalDriver driver;
    dialog.ConfirmButton()->click();
    Settle(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const CHandle<CNVR> hNVR = NVRMgr()->GetNVRByName("Wrong");
    ASSERT_FALSE(hNVR.Empty());
    EXPECT_FALSE(hNVR->IsLogin());
    EXPECT_TRUE(NoticeText().startsWith("Wrong ")) << NoticeText().toStdString();
    EXPECT_TRUE(NoticeText().contains("The device is not NVR.")) << NoticeText().toStdString();
}

TEST_F(NvrServerTest, ModifyKeepsItsOwnNameAndRefusesAnother)
{
    const CHandle<CNVR> hNVR = ListNVR("First", Port("NVRS-1"));
    ListNVR("Second", 9000);
    ASSERT_TRUE(hNVR->Login());
    CAddNvrDialog dialog(m_ui, hNVR, nullptr);
    const Ui_AddNvrWidgetClass& ui = dialog.Form();
    EXPECT_EQ(ui.m_pNickNameLEdit->text(), "First");
    EXPECT_EQ(ui.m_pDevSerialLEdit->text(), "TNVS0001");
    EXPECT_FALSE(ui.m_pDevSerialLEdit->isHidden());
    ui.m_pNickNameLEdit->setText("Second");
    dialog.OnModifyNVR();
    EXPECT_EQ(CToolTip::text(), "This nick name already exist.");
    EXPECT_FALSE(dialog.IsBusy());

    // Unchanged fields pass; Return runs the change even from a field.
    ui.m_pNickNameLEdit->setText("Renamed");
    CModalDriver driver;
    QTest::keyClick(ui.m_pNickNameLEdit, Qt::Key_Return);
    Settle(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_STREQ(hNVR->GetNVRInfo()->Name, "Renamed");
    EXPECT_TRUE(hNVR->IsLogin());
    EXPECT_EQ(NVRs()->index(0, 0).data().toString(), "Renamed");
}

TEST_F(NvrServerTest, PrivateDomainSwitchesTheAddressRow)
{
    CAddNvrDialog dialog(m_ui, CHandle<CNVR>(), nullptr);
    const Ui_AddNvrWidgetClass& ui = dialog.Form();
    ui.m_pIpLEdit->setText("10.1.1.1");
    ui.m_pPortLEdit->setText("9000");
    ui.m_pCheckDNS->click();
    EXPECT_EQ(ui.labelIP_DNS->text(), "DNS Address:");
    EXPECT_FALSE(ui.m_pDSLEdit->isHidden());
    EXPECT_EQ(ui.m_pIpLEdit->text(), "");
    EXPECT_EQ(ui.m_pPortLEdit->text(), "8000");
    ui.m_pCheckDNS->click();
    EXPECT_EQ(ui.labelIP_DNS->text(), "Address:");
    EXPECT_TRUE(ui.m_pDSLEdit->isHidden());
}

TEST_F(NvrServerTest, BatchAddStopsAtTheMaximum)
{
    for (int i = 0; i < 14; ++i)
        ASSERT_FALSE(ListNVR("Listed " + std::to_string(i), 9000 + i).Empty());
    QList<DSCV_DEVICE_INFO> found;
    for (int i = 0; i < 5; ++i)
        found << Discovered(QByteArray("127.0.0.") + QByteArray::number(10 + i), Port("NVRS-1"));
    CAddNvrDialog dialog(m_ui, CHandle<CNVR>(), nullptr);
    dialog.SetBatchMode();
    EXPECT_EQ(dialog.size(), QSize(320, 200));
    EXPECT_TRUE(dialog.Form().m_pNickNameLEdit->isHidden());
    dialog.SetDeviceList(found);
    dialog.Form().m_pUserNameLEdit->setText("admin");
    dialog.Form().m_pPasswordLEdit->setText("");
    dialog.ConfirmButton()->click();
    EXPECT_EQ(CToolTip::text(), "Password cannot be empty.");
    dialog.Form().m_pPasswordLEdit->setText("12345");
    const int eventsBefore = m_pEvents->rowCount();
    dialog.ConfirmButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_TRUE(WaitUntil([this] { return CAddNvrDialog::BatchAddsRunning(m_ui) == 0; }, 60000));
    QCoreApplication::processEvents();
    EXPECT_EQ(NVRs()->rowCount(), 16);
    EXPECT_FALSE(NVRMgr()->GetNVRByName("127.0.0.11").Empty());
    EXPECT_TRUE(NVRMgr()->GetNVRByName("127.0.0.12").Empty());
    const QStringList events = EventTexts(eventsBefore + 1);
    ASSERT_GT(events.size(), eventsBefore);
    EXPECT_EQ(events.first(), "Add failed! Devices number already achieved maximum. The failed "
                              "device(s) are:");
}

TEST_F(NvrServerTest, CancelledBatchAddKeepsWhatItAddedAndReportsNothing)
{
    // The first entry is the NVR, which holds its login: the run is still at that entry
    // when Cancel comes. The others answer nobody.
    ASSERT_TRUE(Site().Simulator().SetStalled("NVRS-1", true));
    QList<DSCV_DEVICE_INFO> found{Discovered("127.0.0.1", Port("NVRS-1"))};
    for (int i = 1; i < 12; ++i)
        found << Discovered(QByteArray("127.0.0.") + QByteArray::number(20 + i), Port("NVRS-1"));
    bool cancelled = false;
    CModalDriver driver([&](QWidget* pModal) {
        auto* pChase = qobject_cast<ChaseDialog*>(pModal);
        if (pChase == nullptr || cancelled)
            return false;
        // Once the first entry is listed and waits on its login.
        if (NVRs()->rowCount() == 0)
            return true;
        cancelled = true;
        pChase->CancelButton()->click();
        Site().Simulator().SetStalled("NVRS-1", false);
        return true;
    });
    CAddNvrDialog dialog(m_ui, CHandle<CNVR>(), nullptr);
    dialog.SetBatchMode();
    dialog.SetDeviceList(found);
    dialog.Form().m_pUserNameLEdit->setText("admin");
    dialog.Form().m_pPasswordLEdit->setText("12345");
    const int eventsBefore = m_pEvents->rowCount();
    dialog.ConfirmButton()->click();
    const bool reached = WaitUntil([&] { return cancelled; }, 30000);
    Site().Simulator().SetStalled("NVRS-1", false);
    ASSERT_TRUE(reached);
    ASSERT_TRUE(WaitUntil([this] { return CAddNvrDialog::BatchAddsRunning(m_ui) == 0; }, 60000));
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(NVRs()->rowCount(), 1);
    EXPECT_FALSE(NVRMgr()->GetNVRByName("127.0.0.1").Empty());
    EXPECT_EQ(m_pEvents->rowCount(), eventsBefore);
    EXPECT_NE(NoticeText(), "Add succeed!");
}

// The add waits on the NVR's login off the GUI thread, behind a busy view with Cancel; a
// cancelled add is not added twice.
TEST_F(NvrServerTest, AStalledNVRDoesNotHoldTheWindow)
{
    ASSERT_TRUE(Site().Simulator().SetStalled("NVRS-1", true));
    CAddNvrDialog dialog(m_ui, CHandle<CNVR>(), nullptr);
    dialog.show();
    Fill(dialog, "Slow", "127.0.0.1", QString::number(Port("NVRS-1")), "admin", "12345");
    CEventLoopGapProbe probe;
    EXPECT_FALSE(probe.Run([&] { dialog.ConfirmButton()->click(); },
                           [&] { return !dialog.IsBusy(); }, 500));
    EXPECT_LOOP_KEPT_TURNING(probe);
    ChaseDialog* pBusy = VisibleBusyView();
    ASSERT_NE(pBusy, nullptr);
    EXPECT_TRUE(pBusy->CancelButton()->isVisible());
    pBusy->reject();
    EXPECT_FALSE(dialog.IsBusy());
    // A second Confirm adds nothing: the cancelled add is still with the NVR.
    dialog.ConfirmButton()->click();
    EXPECT_FALSE(dialog.IsBusy());
    Site().Simulator().SetStalled("NVRS-1", false);
    ASSERT_TRUE(WaitUntil([&] { return !CDeviceCallQueue::Of(&dialog).HasAbandonedWork(); },
                          30000));
    Settle(dialog);
    EXPECT_FALSE(m_ui.Module<Vantic::CNVRMgr>()->GetNVRByName("Slow").Empty());
    std::vector<CHandle<CNVR>> nvrs;
    m_ui.Module<Vantic::CNVRMgr>()->GetAllNVRs(nvrs);
    EXPECT_EQ(nvrs.size(), 1u);
}

} // namespace
