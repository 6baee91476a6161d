// Opening the remote configuration of a simulated hybrid recorder (16 analog and 16 IP
// channels) from a page, under the client's style and style sheet, the way the operator
// opens it: from the click on the page's button until the dialog has painted its Status
// page. Measured: the first opening of the process (the one the operator waits for) and the
// later ones, wall time and the GUI thread's CPU time. Then the first visit of every page
// built when it is first shown, each in a dialog just opened (the operator's click on its
// row in the page list until the page has painted with what the device answered): the GUI
// thread's CPU time, the longest time its loop stood still and the wall time. Then a save
// after one changed field, counting the writes the device saw. Prints "RESULT" lines for
// bench/run-all.
#include "../support/BenchSupport.h"
#include "../support/ScratchAppFolder.h"
#include "../support/PageVisits.h"
#include "../support/ScreenOpening.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/DeviceConfig/DeviceConfig.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/DeviceConfig/DeviceConfigForm.h"

#include "devsim/CSimulator.h"
#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using namespace Vantic;
using namespace VanticBench;

namespace {

// Passed to the simulator as the text of the recorder's ability "1". Its counts agree with the
// device description in CConfigSite: 4 alarm inputs, 2 alarm outputs, 2 network ports and 1 zero
// channel. Change both together, or the recorder contradicts itself.
const char* const kBasicCapability =
    "<BasicCapability version=\"2.0\"><HardwareCapability><AlarmInPortNum>4</AlarmInPortNum>"
    "<AlarmOutPortNum>2</AlarmOutPortNum><NetworkPortNum>2</NetworkPortNum><SATANum>2</SATANum>"
    "<MultiNetworkCard>1</MultiNetworkCard><NetworkCardNumber>2</NetworkCardNumber>"
    "<BondingSupport>1</BondingSupport></HardwareCapability><SoftwareCapability>"
    "<RtspSupport>1</RtspSupport><NtpSupport>1</NtpSupport><DDNSSupport>1</DDNSSupport>"
    "<EmailSupport>1</EmailSupport><ZeroChanNumber>1</ZeroChanNumber>"
    "<HDgroupConfig>1</HDgroupConfig><VideoOutScaleConfig>1</VideoOutScaleConfig>"
    "</SoftwareCapability></BasicCapability>";

// Holds the simulated recorder and the client's session with it for as long as the benchmarks run.
// The constructor reports no error: a step that fails leaves userID at -1, which each benchmark
// tests before it starts. Members are destroyed in reverse order, so the temporary folder goes
// last, after the simulator and the device handle.
struct CConfigSite
{
    QTemporaryDir folder;
    devsim::CSimulator simulator;
    int userID = -1;
    CHandle<CDevice> hDevice;

    CConfigSite()
    {
        UseScratchAppFolder(folder);
        QJsonArray analog;
        QJsonArray ip;
        for (int i = 1; i <= 16; ++i) {
            analog.append(QStringLiteral("Cam %1").arg(i));
            ip.append(QJsonObject{{"name", QStringLiteral("IP %1").arg(i)}});
        }
        const QJsonObject device{
            {"name", "DVR-Bench"}, {"role", "dvr"}, {"typeCode", 194}, {"serial", "BENCH0194"},
            {"users", QJsonArray{QJsonObject{{"name", "admin"}, {"password", "12345"}}}},
            {"analogChannels", analog}, {"ipChannels", ip}, {"ipStartChannel", 33},
            {"alarmIn", 4}, {"alarmOut", 2}, {"zeroChannels", 1}, {"networkPorts", 2},
            {"disks", QJsonArray{QJsonObject{{"capacityMB", 1000000}}}},
            {"abilities", QJsonObject{{"1", QJsonObject{{"text", kBasicCapability}}}}}};
        devsim::SimulatorOptions options;
        options.siteJson = QJsonDocument(QJsonObject{{"devices", QJsonArray{device}}}).toJson();
        // The port is not fixed in advance, so AddByAddress below gets it from DevicePort under
        // the recorder's name. That name has to match the one in the JSON.
        options.portMode = devsim::PortMode::Ephemeral;
        options.prepareVideo = false;
        QString error;
        // DLK_Init is reached only if the simulator started. Returning here leaves hDevice empty
        // and userID at -1.
        if (!simulator.Start(options, &error) || !DLK_Init())
            return;
        CUserMgr::GetInstance()->Load();
        CUserMgr::GetInstance()->RegisterSuperUser("root", "rootpw");
        CUserMgr::GetInstance()->Login("root", "rootpw");
        hDevice = CDeviceMgr::GetInstance()->AddByAddress(
            "DVR-Bench", "127.0.0.1", simulator.DevicePort("DVR-Bench"), "admin", "12345", "");
        // The handle is tested before it is dereferenced, and the user ID is taken only after a
        // successful login.
        if (!hDevice.Empty() && hDevice->Login())
            userID = hDevice->GetUserID();
    }
    ~CConfigSite()
    {
        simulator.Stop();
        DLK_Cleanup();
    }

    // Finds the recorder by name in the simulator's status and returns its call counter for the
    // key. A key with no entry gives 0, because a missing JSON value converts to 0, while a
    // recorder that is not listed gives -1. The counters keep running, so callers compare two
    // readings.
    int Calls(const char* key)
    {
        for (const QJsonValue& entry : simulator.Status().value("devices").toArray()) {
            const QJsonObject status = entry.toObject();
            if (status.value("name").toString() == QLatin1String("DVR-Bench"))
                return status.value("calls").toObject().value(QLatin1String(key)).toInt();
        }
        return -1;
    }
};

bool WaitFor(const std::function<bool()>& done, int timeoutMs)
{
    return WaitInLoop(done, timeoutMs);
}

// Filled by the benchmarks and read by main once they have all run, because the reports are
// printed outside the benchmark functions.
struct OpenFigures
{
    tagOpening first;
    std::vector<tagPageVisit> firstVisits;
    std::vector<double> wallMs;
    std::vector<double> guiMs;
    // -1 means that no save was measured, which keeps it apart from a save that wrote 0 records.
    int saveWrites = -1;
    int deviceWrites = -1;
};
OpenFigures g_figures;
CConfigSite* g_pSite = nullptr;

bool IsStatusPage(QWidget* pWidget)
{
    // The object name alone could match a widget in some other window, so the enclosing window
    // must also be a CDeviceConfig.
    return pWidget->objectName() == QLatin1String("page_Status")
           && qobject_cast<CDeviceConfig*>(pWidget->window()) != nullptr;
}

// One opening from the page's button: until the Status page is on screen; the dialog is
// closed again afterwards.
tagOpening OpenOnce(QPushButton& button)
{
    const tagOpening opening = TimeOpening(&button, IsStatusPage, [] {
        CDeviceConfig* pDialog = ShownDialog<CDeviceConfig>();
        // The condition can be asked before a dialog exists, hence the null test ahead of the page
        // index.
        return pDialog != nullptr
               && pDialog->Form().m_pStackedWidget->currentIndex() == DEVICE_PAGE_STATUS;
    });
    if (CDeviceConfig* pDialog = ShownDialog<CDeviceConfig>())
        pDialog->close();
    // processEvents alone does not carry out deletions requested with deleteLater when no event
    // loop is running, so they are sent explicitly. Otherwise a closed dialog could still exist
    // when the next opening is timed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return opening;
}

void BM_OpenToStatusPage(benchmark::State& state)
{
    if (g_pSite == nullptr || g_pSite->userID < 0) {
        state.SkipWithError("site did not start");
        return;
    }
    QWidget page;
    page.resize(1200, 800);
    auto* pButton = new QPushButton(QStringLiteral("Remote Configuration"), &page);
    pButton->move(20, 20);
    QObject::connect(pButton, &QPushButton::clicked, &page, [&page] {
        CDeviceConfig::Open(CUiContext::Current(), g_pSite->userID, &page);
    });
    ShowPainted(page);
    // Taken before the loop and kept out of the iteration times. It is the first opening of the
    // process only while this benchmark runs ahead of the others that open the dialog, so its
    // place in the registration order matters.
    g_figures.first = OpenOnce(*pButton);
    if (!g_figures.first.ok) {
        state.SkipWithError("the dialog did not open");
        return;
    }
    for (auto _ : state) {
        const tagOpening opening = OpenOnce(*pButton);
        if (!opening.ok) {
            state.SkipWithError("the dialog did not open");
            return;
        }
        // Manual time is given in seconds: an opening of 80 ms is passed as 0.08. With
        // UseManualTime the library reports this value, so closing the dialog in OpenOnce does not
        // count.
        state.SetIterationTime(opening.wallMs / 1000.0);
        g_figures.wallMs.push_back(opening.wallMs);
        g_figures.guiMs.push_back(opening.guiMs);
    }
}
BENCHMARK(BM_OpenToStatusPage)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

const char* PageName(int page)
{
    // Indexed by the DEVICE_PAGE_ values, so the order must follow them. A page added to the
    // enumeration without a name here would leave a null entry at the end, which the range check
    // below does not catch.
    static const char* const names[DEVICE_PAGE_COUNT] = {
        "Status", "General", "Channels", "Network", "Alarm",         "User",     "HDD", "Exception",
        "Files",  "Log",     "Holiday",  "Other",   "Zero Channel", "Resource", "ATM"};
    return page >= 0 && page < DEVICE_PAGE_COUNT ? names[page] : "?";
}

// The pages the dialog builds when they are first shown.
constexpr int kPagesBuiltOnShow[] = {DEVICE_PAGE_GENERAL,   DEVICE_PAGE_CHANNELS, DEVICE_PAGE_NETWORK,
                                     DEVICE_PAGE_ALARM,     DEVICE_PAGE_HDD,      DEVICE_PAGE_EXCEPTION,
                                     DEVICE_PAGE_FILES,     DEVICE_PAGE_LOG,      DEVICE_PAGE_ZERO_CHANNEL,
                                     DEVICE_PAGE_ATM};

void BM_FirstVisitOfEachPage(benchmark::State& state)
{
    if (g_pSite == nullptr || g_pSite->userID < 0) {
        state.SkipWithError("site did not start");
        return;
    }
    QWidget host;
    host.resize(1200, 800);
    auto* pButton = new QPushButton(QStringLiteral("Remote Configuration"), &host);
    QObject::connect(pButton, &QPushButton::clicked, &host, [&host] {
        CDeviceConfig::Open(CUiContext::Current(), g_pSite->userID, &host);
    });
    ShowPainted(host);
    for (auto _ : state) {
        for (int page : kPagesBuiltOnShow) {
            // A dialog just opened on its Status page, the page never shown in it.
            const tagOpening opening = TimeOpening(pButton, IsStatusPage, [] {
                CDeviceConfig* pDialog = ShownDialog<CDeviceConfig>();
                // Stricter than the condition in OpenOnce: the dialog must also have stopped being
                // busy, so that work left over from the opening is not charged to the page visit
                // that follows.
                return pDialog != nullptr
                       && pDialog->Form().m_pStackedWidget->currentIndex() == DEVICE_PAGE_STATUS
                       && !pDialog->IsBusy();
            });
            CDeviceConfig* pDialog = ShownDialog<CDeviceConfig>();
            if (!opening.ok || pDialog == nullptr) {
                state.SkipWithError("the dialog did not open");
                return;
            }
            // A page's number is also its row in the list. A hidden row is a page this recorder
            // does not offer; it is skipped and gets no entry in the figures.
            if (!pDialog->Form().m_pListWidget->item(page)->isHidden())
                g_figures.firstVisits.push_back({page, VisitPage(*pDialog, page)});
            // The dialog is discarded after one visit, since a page that has been shown once is
            // already built and a second visit would measure something else.
            pDialog->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }
}
// One iteration already goes through all ten pages in kPagesBuiltOnShow, with a new dialog for
// each.
BENCHMARK(BM_FirstVisitOfEachPage)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SaveOneChangedBlock(benchmark::State& state)
{
    if (g_pSite == nullptr || g_pSite->userID < 0) {
        state.SkipWithError("site did not start");
        return;
    }
    for (auto _ : state) {
        CDeviceConfig dialog(CUiContext::Current(), g_pSite->userID, nullptr);
        bool opened = false;
        bool ended = false;
        // Two flags are needed because the callback may report failure: ended stops the wait, and
        // opened tells whether the dialog can be used.
        dialog.ShowDeviceInfo(nullptr, [&](bool ok) {
            opened = ok;
            ended = true;
        });
        if (!WaitFor([&] { return ended; }, 20000) || !opened) {
            state.SkipWithError("the dialog did not open");
            return;
        }
        dialog.show();
        dialog.Form().m_pListWidget->setCurrentRow(DEVICE_PAGE_GENERAL);
        // Lets the General page finish loading before the field is edited and before the device's
        // counter is read.
        WaitFor([&] { return !dialog.IsBusy(); }, 20000);
        // The simulator's counter covers its whole run, so only the difference across the save is
        // meaningful: from 3 to 4 is one write. If the recorder were not found, both readings
        // would be -1 and the difference 0, which fails the check in main.
        const int before = g_pSite->Calls("set:1101");
        // The name takes the last five digits of the clock in milliseconds, so it differs from the
        // stored one and the save has a change to write. A clock of 1700000012345 gives "Bench
        // 12345".
        dialog.Form().m_plineEdit_DeviceName->setText(
            QStringLiteral("Bench %1").arg(QDateTime::currentMSecsSinceEpoch() % 100000));
        dialog.ClickSaveBtn();
        WaitFor([&] { return !dialog.IsBusy(); }, 20000);
        // The same save is counted from both ends: what the dialog says it wrote, and what arrived
        // at the simulator.
        g_figures.saveWrites = dialog.LastSaveReport().writes;
        g_figures.deviceWrites = g_pSite->Calls("set:1101") - before;
    }
}
BENCHMARK(BM_SaveOneChangedBlock)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Must be set before QApplication is constructed, because the platform plugin is chosen there.
    // A value already in the environment is kept, so the run can be watched on a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!UseClientLook()) {
        std::fprintf(stderr, "bench_deviceconfig: no application style sheet\n");
        return 1;
    }
    CUiContext::Current().Get<CBusinessInterfaceMgr>();
    {
        // The inner block ends the site's life while the QApplication still exists. g_pSite is
        // cleared before the block closes, so it never points to a destroyed site.
        CConfigSite site;
        g_pSite = &site;
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        g_pSite = nullptr;
    }
    if (g_figures.first.ok)
        ReportOpenings("remote configuration, 16+16-channel recorder, to the Status page",
                       g_figures.first, g_figures.guiMs, g_figures.wallMs, 100.0);
    ReportFirstVisits(
        "remote configuration: the slowest first visit of a page built on show, GUI thread",
        g_figures.firstVisits, &PageName);
    // Skipped when the save benchmark was filtered out on the command line or stopped early. A
    // save that wrote 0 records is still reported, and fails the comparison with 1.
    if (g_figures.saveWrites >= 0) {
        Result("remote configuration, save after one changed field: records written",
               g_figures.saveWrites, "writes", "1", g_figures.saveWrites == 1);
        Result("  writes the device saw", g_figures.deviceWrites, "writes", "1",
               g_figures.deviceWrites == 1);
    }
    return 0;
}
