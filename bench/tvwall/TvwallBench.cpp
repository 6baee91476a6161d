// The TV wall's first opening with eight decoders on its list and one output of each on the
// wall (eight monitors of four windows), the simulator in a process of its own, under the
// client's style and style sheet: from the click that opens the page (built by the page
// manager's factory, as the control panel opens it) until the wall has loaded its monitors
// from the decoders and painted. Wall time, the GUI thread's CPU time and the longest gap of
// its event loop. Prints "RESULT" lines for bench/run-all.
#include "../support/BenchSupport.h"
#include "../support/ScreenOpening.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Shell/PageMgr.h"
#include "ui/Tree/ModelMgr.h"
#include "ui/Tvwall/TvwallScene.h"
#include "ui/Tvwall/TvwallView.h"
#include "ui/Tvwall/TvwallWiring.h"

#include "module/InfoMgr/DecoderMgr/DecoderMgr.h"
#include "module/InfoMgr/TVWallMgr/MonitorInfo.h"
#include "module/InfoMgr/TVWallMgr/TvwallCtrl.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "support/appdir/TestContext.h"

#include <devlink/Devlink.h>

#include <QApplication>
#include <QPushButton>

#include <cstdio>
#include <memory>
#include <vector>

using namespace Vantic;
using namespace VanticBench;

namespace {

constexpr int kDecoders = 8;

QByteArray SiteJson()
{
    QByteArray devices;
    for (int i = 1; i <= kDecoders; ++i) {
        if (!devices.isEmpty())
            devices += ",";
        devices += QStringLiteral(R"({"name": "DEC-%1", "role": "decoder", "typeCode": 27,
            "serial": "BENCHDEC%1", "users": [{"name": "admin", "password": "bench123"}],
            "decoder": {"decodeChannels": 8, "startDecodeChannel": 1, "vga": 2, "bnc": 4}})")
                       .arg(i)
                       .toUtf8();
    }
    return R"({"frameRate": 25, "loopSeconds": 2, "devices": [)" + devices + "]}";
}

bool IsWall(QWidget* pWidget)
{
    return qobject_cast<TvwallView*>(pWidget->window()) != nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    SetAppEnvironment(VANTIC_SOURCE_DIR_DEFAULT, VANTIC_APP_DIR_DEFAULT);
    QApplication app(argc, argv);
    if (!UseClientLook()) {
        std::fprintf(stderr, "bench_tvwall: no application style sheet\n");
        return 1;
    }
    CBenchSite site(VANTIC_DEVSIM_PROGRAM, SiteJson(), QStringLiteral("vantic-bench-tvwall"));
    auto context = std::make_unique<VanticTest::CTestContext>();
    if (!context->IsValid() || !DLK_Init() || !site.Start()) {
        std::fprintf(stderr, "bench_tvwall: the simulator did not start\n");
        return 1;
    }
    CUiContext& ui = CUiContext::Current();
    ui.Get<CBusinessInterfaceMgr>();
    ui.Models();
    CUserMgr* users = CUserMgr::GetInstance();
    users->Load();
    if (users->RegisterSuperUser("bench", "bench-pw") == nullptr
        || !users->Login("bench", "bench-pw")) {
        std::fprintf(stderr, "bench_tvwall: no client user\n");
        return 1;
    }
    CDecoderMgr* pDecoders = CSingleton<CDecoderMgr>::GetInstance();
    CTvwallCtrl* pWall = CSingleton<CTvwallCtrl>::GetInstance();
    std::vector<std::unique_ptr<MonitorInfo>> monitors;
    std::vector<MonitorInfo*> layout;
    for (int i = 0; i < kDecoders; ++i) {
        const QString name = QStringLiteral("DEC-%1").arg(i + 1);
        CHandle<CDecoder> hDecoder = pDecoders->AddDecoder(
            name.toStdString(), "127.0.0.1", site.Port(name), "admin", "bench123");
        if (hDecoder.Empty() || !hDecoder->Login()) {
            std::fprintf(stderr, "bench_tvwall: %s cannot log in\n", qPrintable(name));
            return 1;
        }
        pWall->AddDecoder(hDecoder);
        auto pMonitor = std::make_unique<MonitorInfo>();
        pMonitor->SetDecoderIndex(i);
        pMonitor->SetOutputIndex(0);
        pMonitor->SetMonitorNo(MonitorInfo::MakeMonitorNo(i, 0));
        pMonitor->SetOutputKind(1);
        pMonitor->SetWindowCount(4);
        pMonitor->SetRect(MonitorRect(10 + (i % 4) * 300, 10 + (i / 4) * 240, 280, 220));
        layout.push_back(pMonitor.get());
        monitors.push_back(std::move(pMonitor));
    }
    if (!pWall->SaveMonitors(layout, TVWALL_SAVE_LAYOUT_AND_CHANNELS)) {
        std::fprintf(stderr, "bench_tvwall: the layout was not saved\n");
        return 1;
    }

    // The control panel's button; the page opens as the page manager opens it.
    RegisterTvwallUi(ui);
    QWidget panel;
    panel.resize(400, 200);
    auto* pButton = new QPushButton(QStringLiteral("TV Wall"), &panel);
    pButton->move(20, 20);
    std::unique_ptr<TvwallView> page;
    QObject::connect(pButton, &QPushButton::clicked, &panel, [&] {
        page.reset(qobject_cast<TvwallView*>(ui.Pages()->CreatePage(PAGE_TVWALL)));
        if (page == nullptr)
            return;
        page->SetPageOpen(true);
        page->OnPageShow();
        page->resize(1600, 900);
        page->show();
    });
    ShowPainted(panel);
    std::vector<MonitorInfo*> shown;
    const tagOpening first = TimeOpening(pButton, IsWall, [&] {
        if (page == nullptr || !page->IsLoaded() || page->IsBusy())
            return false;
        shown.clear();
        page->GetScene()->GetAllMonitors(shown);
        return int(shown.size()) == kDecoders;
    });
    const int onWall = int(shown.size());
    if (!first.ok)
        std::fprintf(stderr, "bench_tvwall: the wall did not open with its %d monitors (%d)\n",
                     kDecoders, onWall);
    ReportOpenings("TV wall, 8 decoders, 8 monitors", first, {}, {}, 100.0);

    page.reset();
    pWall->SetMonitors({});
    pDecoders->ReleaseDecoders();
    CModelMgr::GetInstance()->DeleteAllModels();
    context.reset();
    site.Stop();
    DLK_Cleanup();
    return first.ok ? 0 : 1;
}
