// The TV-wall page on a simulated site: DEC-A (8 decode channels, 2 VGA and 4 BNC
// outputs) and DEC-B (4 decode channels, one output at a time) on the wall's decoder list,
// a super user logged in, and the page's messages recorded.
#pragma once

#include "../../module/InfoMgr/DeviceMgr/ResourceFixture.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Public/Async/DeviceCall.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Tree/GroupModel.h"
#include "ui/Tree/ModelMgr.h"
#include "ui/Tree/TvwallGroupModel.h"
#include "ui/Tvwall/AreaLabel.h"
#include "ui/Tvwall/MonitorSubArea.h"
#include "ui/Tvwall/TvwallScene.h"
#include "ui/Tvwall/TvwallSceneReal.h"
#include "ui/Tvwall/TvwallSceneSelector.h"
#include "ui/Tvwall/TvwallView.h"

#include "module/InfoMgr/DecoderMgr/DecOutput.h"
#include "module/InfoMgr/DecoderMgr/DecoderMgr.h"
#include "module/InfoMgr/TVWallMgr/TvwallCtrl.h"
#include "support/TestEnvironment.h"

#include "ui_TvwallView.h"

#include <devlink/Devlink.h>

#include <QSignalSpy>

#include <functional>
#include <memory>
#include <vector>

namespace VanticTest {

using namespace Vantic;

inline constexpr const char* kDisplayConfigSet = "set:65549";

// DEC-A (8 decode channels, 2 VGA and 4 BNC outputs) and DEC-B (4 decode channels) on the
// wall's decoder list, a super user logged in, and the page's messages recorded.
class CTvwallPageTest : public CResourceTest
{
protected:
    static void SetUpTestSuite()
    {
        StartSite(SourceDir() + "/tests/ui/Tvwall/tvwall-site.json");
    }
    void SetUp() override
    {
        CResourceTest::SetUp();
        ASSERT_NE(UserMgr()->RegisterSuperUser("root", "rootpw"), nullptr);
        ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
        for (const char* name : {"DEC-A", "DEC-B"}) {
            CHandle<CDecoder> hDecoder = Decoders()->AddDecoder(name, "127.0.0.1", Port(name),
                                                                "admin", "12345");
            ASSERT_FALSE(hDecoder.Empty());
            ASSERT_TRUE(hDecoder->Login());
            Ctrl()->AddDecoder(hDecoder);
            m_decoders.push_back(hDecoder);
        }
    }
    void TearDown() override
    {
        m_pPage.reset();
        ASSERT_TRUE(VanticTest::WaitUntil([] { return CDeviceCallRunner::Instance().Pending() == 0; }));
        Ctrl()->SetMonitors({});
        Site().Simulator().ClearFaults("DEC-A");
        m_ui.Models(); // its event model takes the event list first
        m_ui.Get<CBusinessInterfaceMgr>()->SetEventListSink({});
        Decoders()->ReleaseDecoders();
        CResourceTest::TearDown();
    }
    static CDecoderMgr* Decoders() { return CSingleton<CDecoderMgr>::GetInstance(); }
    static CTvwallCtrl* Ctrl() { return CSingleton<CTvwallCtrl>::GetInstance(); }

    TvwallView& OpenPage()
    {
        m_ui.Models(); // its event model takes the event list first
        m_ui.Get<CBusinessInterfaceMgr>()->SetEventListSink(
            [this](const QString& text, const QDateTime&, bool, EventNoticeKind) {
                m_messages << text;
            });
        m_pPage = std::make_unique<TvwallView>(m_ui);
        m_pPage->resize(1400, 800);
        m_pPage->show();
        EXPECT_TRUE(VanticTest::WaitUntil([this] { return m_pPage->IsLoaded() && !m_pPage->IsBusy(); }));
        return *m_pPage;
    }
    std::vector<MonitorInfo*> Wall() const
    {
        std::vector<MonitorInfo*> monitors;
        m_pPage->GetScene()->GetAllMonitors(monitors);
        return monitors;
    }
    // Puts output outputRow of decoder row decoderRow on the wall at (x, y).
    void Drop(int decoderRow, int outputRow, int x, int y)
    {
        m_pPage->GetDropSignal(decoderRow, outputRow, m_pPage->GetForm()->pView, QPoint(x, y));
    }
    bool Save()
    {
        QSignalSpy ended(m_pPage.get(), &TvwallView::SignalSaveEnded);
        m_pPage->OnBtnMonitorSaveClick();
        if (ended.isEmpty() && !ended.wait(10000))
            return false;
        return ended.at(0).at(0).toBool();
    }
    // How often a device saw a request, by the simulator's key.
    static int Calls(const char* device, const char* key)
    {
        return Site().Simulator().Calls(QLatin1String(device), QLatin1String(key));
    }
    // The decode channels the decoder joined to an output's windows.
    std::vector<int> Joined(int decoderRow, int outputRow, int windows) const
    {
        const CHandle<CDecoder>& hDecoder = m_decoders[std::size_t(decoderRow)];
        DLK_MATRIX_DISPLAY_CFG config{};
        config.size = sizeof(config);
        const auto outputNo =
            uint32_t(hDecoder->GetOutput(outputRow)->GetDecOutputInfo()->OutputNo);
        EXPECT_NE(DLK_MatrixGetDisplayCfg(hDecoder->GetUserID(), outputNo, &config), 0);
        return std::vector<int>(config.joinDecodeChannel, config.joinDecodeChannel + windows);
    }

    CUiContext m_ui{m_context.Context()};
    std::vector<CHandle<CDecoder>> m_decoders;
    std::unique_ptr<TvwallView> m_pPage;
    QStringList m_messages;
};

} // namespace VanticTest
