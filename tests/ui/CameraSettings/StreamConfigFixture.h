#pragma once

// The camera settings page on the simulated site: a group of five cameras of one DVR.
#include "../DeviceManage/DeviceManageFixture.h"

#include "ui/CameraSettings/StreamConfigForm.h"

#include "ui/CameraSettings/StreamConfig.h"
#include "ui/Public/BaseDialog.h"
#include "ui/Public/MessageBox.h"
#include "ui/Public/WarningDlg.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "module/InfoMgr/CapabilitySet/RemoteCfgApi.h"
#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <QTest>

#include <devlink/Devlink.h>

#include <memory>

namespace VanticTest {

using namespace Vantic;

// The device library gives up waiting for a reply sooner than its 10 s (well before the
// page's 30 s), while the test lives.
class CShortDeviceReplies
{
public:
    CShortDeviceReplies() { DLK_SetRecvTimeOut(3000); }
    ~CShortDeviceReplies() { DLK_SetRecvTimeOut(0); }
    CShortDeviceReplies(const CShortDeviceReplies&) = delete;
    CShortDeviceReplies& operator=(const CShortDeviceReplies&) = delete;
};

// DVR-1 reports another type code (and, when given, basic capability) until it goes.
class CDeviceTypeOverride
{
public:
    CDeviceTypeOverride(CTestSite& site, int userID, std::uint16_t typeCode,
                        const QByteArray& basic = QByteArray())
        : m_site(site)
        , m_userID(userID)
    {
        EXPECT_EQ(CRemoteCfgApi::GetDeviceV40Parameters(userID, m_saved), 0);
        ConfigBlock<180> changed = m_saved;
        ConfigRecord::SetU16(changed.data(), DeviceParams::kTypeCode, typeCode);
        EXPECT_EQ(CRemoteCfgApi::SetDeviceV40Parameters(userID, changed), 0);
        if (!basic.isEmpty()) {
            EXPECT_TRUE(site.Simulator().SetAbility("DVR-1", 1, basic));
        }
    }
    ~CDeviceTypeOverride()
    {
        CRemoteCfgApi::SetDeviceV40Parameters(m_userID, m_saved);
        m_site.Simulator().SetAbility("DVR-1", 1, QByteArray());
    }

private:
    CTestSite& m_site;
    int m_userID;
    ConfigBlock<180> m_saved{};
};

class StreamConfigTest : public CDeviceManageTest
{
protected:
    void SetUp() override
    {
        CDeviceManageTest::SetUp();
        m_hGroup = AddFiveCameraGroup(&m_streams);
        ASSERT_FALSE(m_hGroup.Empty());
        m_hDvr = DeviceMgr()->GetDeviceByChannel(m_streams.front()->GetChannel());
        ASSERT_FALSE(m_hDvr.Empty());
    }
    void TearDown() override
    {
        Site().Simulator().SetStalled("DVR-1", false);
        Site().Simulator().ClearFaults("DVR-1");
        Site().Simulator().SetAbility("DVR-1", 14, QByteArray());
        EXPECT_TRUE(WaitUntil([] { return CDeviceCallRunner::Instance().Running() == 0; },
                              30000));
        CDeviceManageTest::TearDown();
    }
    // A shown page with its first camera loaded.
    std::unique_ptr<CStreamConfig> OpenPage()
    {
        auto pPage = std::make_unique<CStreamConfig>(m_ui);
        pPage->OnPageShow();
        Settle(pPage.get());
        return pPage;
    }
    // Every tab's controls, for a test that lists them before it shows the tabs.
    static void BuildTabs(CStreamConfig& page)
    {
        for (int tab = TAB_PICTURE; tab <= TAB_CONNECTION; ++tab)
            page.BuildTab(tab);
    }
    void ShowTab(CStreamConfig& page, QToolButton* pButton)
    {
        pButton->click();
        Settle(&page);
    }
    ConfigBlock<116> DeviceCompression(int channel = 1)
    {
        ConfigBlock<116> block{};
        EXPECT_EQ(CRemoteCfgApi::GetCompressionConfig(m_hDvr->GetUserID(), channel, block), 0);
        return block;
    }
    // Answers question boxes with Confirm or Cancel and notes their texts.
    static CModalDriver::Handler Answer(bool confirm, QStringList* questions)
    {
        return [confirm, questions](QWidget* pModal) {
            auto* pBox = qobject_cast<CWarningDlg*>(pModal);
            if (pBox == nullptr || !pBox->CancelButton()->isVisible())
                return false;
            *questions << pBox->GetText();
            (confirm ? pBox->ConfirmButton() : pBox->CancelButton())->click();
            return true;
        };
    }
    // Every notice shown from now on, in order.
    std::shared_ptr<QStringList> CollectNotices()
    {
        auto pTexts = std::make_shared<QStringList>();
        QObject::connect(Business(),
                         &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom,
                         &m_noticeContext, [pTexts](const QString& text) { *pTexts << text; });
        return pTexts;
    }
    // Every write the device saw ("set:<command>", over all its channels).
    static int Writes(const char* device) { return Site().Simulator().Writes(device); }
    // Another item of the combo than the current one.
    static int OtherItem(const QComboBox* pCombo)
    {
        return pCombo->currentIndex() == 0 ? 1 : 0;
    }

    CHandle<CGroup> m_hGroup;
    std::vector<CHandle<CStream>> m_streams;
    CHandle<CDevice> m_hDvr;
    QObject m_noticeContext;
};

} // namespace VanticTest
