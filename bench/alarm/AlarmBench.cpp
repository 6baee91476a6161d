// Alarm intake end to end: the simulator (in this process, over TCP) is asked on its control
// port to send a burst of video-analysis alarms to the logged-in client; they travel through
// the device library, the alarm factory and the alarm centre to the listeners and into
// TLog_Alarm through the client-log manager. Wall time from the request to the last row
// committed; counted on both ends: what the simulator sent, what the listener got, the rows
// in the table. Prints one "RESULT" line for bench/run-all.
#include "devlink/Devlink.h"
#include "devlink/DevlinkWire.h"
#include "devlink/WireReader.h"
#include "devlink/WireWriter.h"
#include "devsim/CSimulator.h"
#include "module/Alarm/Core/AlarmAppLog.h"
#include "module/Alarm/Core/AlarmCenter.h"
#include "module/Alarm/Core/AlarmFactoryV30.h"
#include "module/Alarm/Core/AlarmInfo.h"
#include "module/Alarm/Core/AlarmListener.h"
#include "module/Alarm/Core/AlarmMgr.h"
#include "module/InfoMgr/DataProcess/DataBaseAccess.h"
#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/Group.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogCmd.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/Security/PasswordHasher.h"
#include "module/Security/SecretKeyStore.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

using namespace Vantic;

namespace {

constexpr int kChannels = 4;

class CCountingListener : public CAlarmListener
{
public:
    CCountingListener() : CAlarmListener(-1, -1) {}
    ~CCountingListener() override { CAlarmCenter::GetInstance()->RemoveListener(this); }
    void OnAlarm(CAlarmInfo* /*pAlarmInfo*/) override { count.fetch_add(1); }
    std::atomic<long long> count{0};
};

long long CountAlarmRows(const QString& database)
{
    sqlite3* pDb = nullptr;
    long long rows = -1;
    if (sqlite3_open_v2(QFile::encodeName(database).constData(), &pDb, SQLITE_OPEN_READONLY,
                        nullptr)
        == SQLITE_OK) {
        sqlite3_busy_timeout(pDb, 5000);
        sqlite3_stmt* pStatement = nullptr;
        if (sqlite3_prepare_v2(pDb, "SELECT COUNT(*) FROM TLog_Alarm", -1, &pStatement, nullptr)
                == SQLITE_OK
            && sqlite3_step(pStatement) == SQLITE_ROW)
            rows = sqlite3_column_int64(pStatement, 0);
        sqlite3_finalize(pStatement);
    }
    sqlite3_close(pDb);
    return rows;
}

// A logged-in simulated DVR with its channels in a group, a logged-in client user, the
// client log and the alarm core running.
struct CAlarmSite
{
    QTemporaryDir folder;
    devsim::CSimulator simulator;
    CHandle<CDevice> hDevice;
    CAlarmAppLog alarmLog;
    CCountingListener listener;
    bool ready = false;

    CAlarmSite()
    {
        for (const char* name : {"NetSys.db", "ResourceSys.db"}) {
            const QString target = folder.filePath(name);
            QFile::copy(QStringLiteral(VANTIC_APP_DIR_DEFAULT "/") + name, target);
            QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        SetDataBaseDir(QFile::encodeName(folder.path() + "/").toStdString());
        CSecretKeyStore::Configure(folder.filePath("secret.key"),
                                   CSecretKeyStore::NeverUseKeyring);
        CPasswordHasher::SetCost(CPasswordHasher::CostMinimum);

        QJsonArray channels;
        for (int i = 0; i < kChannels; ++i)
            channels.append(QStringLiteral("Cam %1").arg(i + 1));
        const QJsonObject device{
            {"name", "DVR-Bench"}, {"role", "dvr"}, {"serial", "BENCH0001"},
            {"users", QJsonArray{QJsonObject{{"name", "admin"}, {"password", "12345"}}}},
            {"analogChannels", channels}};
        devsim::SimulatorOptions options;
        options.siteJson = QJsonDocument(QJsonObject{{"devices", QJsonArray{device}}}).toJson();
        options.portMode = devsim::PortMode::Ephemeral;
        options.prepareVideo = false;
        QString error;
        if (!simulator.Start(options, &error) || !DLK_Init())
            return;

        CUserMgr::GetInstance()->Load();
        CUserMgr::GetInstance()->RegisterSuperUser("root", "rootpw");
        CUserMgr::GetInstance()->Login("root", "rootpw");
        hDevice = CDeviceMgr::GetInstance()->AddByAddress(
            "DVR-Bench", "127.0.0.1", simulator.DevicePort("DVR-Bench"), "admin", "12345", "");
        if (hDevice.Empty() || !hDevice->Login())
            return;
        CHandle<CGroup> hGroup = CGroupMgr::GetInstance()->AddGroup("Bench");
        for (int channelNo = 1; channelNo <= kChannels; ++channelNo)
            hGroup->AddStream(hDevice->GetChannelByChannelNo(channelNo), -1);
        CLocalLogMgr::GetInstance()->Start();
        CAlarmMgr::GetInstance()->Start();
        CAlarmMgr::GetInstance()->AddAlarmListener(&alarmLog);
        CAlarmMgr::GetInstance()->AddAlarmListener(&listener);
        // The device's alarm channel, as arming it from the alarm panel opens it.
        CHandle<CDeviceGuard> hGuard = CAlarmMgr::GetInstance()->ArmDevice(hDevice);
        ready = !hGuard.Empty() && hGuard->IsGuarded();
    }

    ~CAlarmSite()
    {
        CAlarmMgr::GetInstance()->RemoveAlarmListener(&alarmLog);
        CAlarmMgr::GetInstance()->RemoveAlarmListener(&listener);
        CAlarmMgr::GetInstance()->Stop();
        CLocalLogMgr::GetInstance()->Stop();
        CGroupMgr::GetInstance()->Unload();
        CDeviceMgr::GetInstance()->Unload();
        CUserMgr::GetInstance()->Unload();
        DLK_Cleanup();
        CloseDataBases();
    }
};

// Asks the simulator's control port for a burst; the number of alarms it sent, -1 when it
// did not answer.
int RequestAlarmBurst(std::uint16_t controlPort, int alarms)
{
    std::uint32_t error = 0;
    const int fd = devlink::ConnectTcp("127.0.0.1", controlPort, 3000, &error);
    if (fd < 0)
        return -1;
    const QJsonObject request{{"command", "alarm"}, {"device", "DVR-Bench"}, {"kind", "rule"},
                              {"event", 8},         {"channel", 1},           {"picture", false},
                              {"repeat", alarms}};
    devlink::CWireWriter out;
    out.Text(QJsonDocument(request).toJson(QJsonDocument::Compact).toStdString());
    devlink::Frame frame;
    const bool answered
        = devlink::SendFrame(fd, devlink::MsgType::Control, 1, out.Bytes(), 3000)
          && devlink::ReadFrame(fd, devlink::kMaxPayloadBytes, 120000, &frame)
                 == devlink::IoResult::Ok;
    devlink::CloseSocket(fd);
    if (!answered)
        return -1;
    devlink::CWireReader reader(frame.payload);
    const std::string text = reader.Text(devlink::kMaxPayloadBytes);
    return QJsonDocument::fromJson(QByteArray::fromStdString(text))
        .object()
        .value("reached")
        .toInt(-1);
}

struct IntakeFigures
{
    double alarmsPerSecond = 0.0;
    long long sent = 0;
    long long delivered = 0;
    long long rows = 0;
    long long requested = 0;
};
IntakeFigures g_intake;

// Video-analysis alarms are delivered every time (they are never held pending), so every
// alarm sent must reach the listeners and the log.
void BM_AlarmIntakeFromSimulator(benchmark::State& state)
{
    const int alarms = static_cast<int>(state.range(0));
    CAlarmSite site;
    if (!site.ready) {
        state.SkipWithError("alarm site did not start");
        return;
    }
    const QString database = site.folder.filePath("NetSys.db");
    for (auto _ : state) {
        const long long before = site.listener.count.load();
        const long long rowsBefore = CountAlarmRows(database);
        const auto start = std::chrono::steady_clock::now();
        const int sent = RequestAlarmBurst(site.simulator.ControlPort(), alarms);
        auto within = [&start] {
            return std::chrono::steady_clock::now() - start < std::chrono::seconds(120);
        };
        while (site.listener.count.load() - before < sent && within())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        while (CountAlarmRows(database) - rowsBefore < sent && within())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        // Late extras would show as more than sent: give them a moment to arrive.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        g_intake.requested += alarms;
        g_intake.sent += sent;
        g_intake.delivered += site.listener.count.load() - before;
        g_intake.rows += CountAlarmRows(database) - rowsBefore;
        g_intake.alarmsPerSecond = sent / seconds;
    }
    state.counters["alarms_per_s"] = g_intake.alarmsPerSecond;
    state.counters["sent"] = static_cast<double>(g_intake.sent);
    state.counters["delivered"] = static_cast<double>(g_intake.delivered);
    state.counters["rows"] = static_cast<double>(g_intake.rows);
}
BENCHMARK(BM_AlarmIntakeFromSimulator)
    ->Arg(20000)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_intake.requested > 0) {
        const bool none = g_intake.sent == g_intake.requested
                          && g_intake.delivered == g_intake.sent && g_intake.rows == g_intake.sent;
        std::printf("RESULT|alarm intake, simulator control port to listeners and TLog_Alarm "
                    "(last round)|%.0f|alarms/s|>= 10000|%s\n",
                    g_intake.alarmsPerSecond, g_intake.alarmsPerSecond >= 10000 ? "met" : "NOT met");
        const long long lost = (g_intake.requested - g_intake.sent)
                               + std::llabs(g_intake.sent - g_intake.delivered)
                               + std::llabs(g_intake.sent - g_intake.rows);
        std::printf("RESULT|  alarms lost or extra (of %lld requested: %lld sent, %lld at the "
                    "listener, %lld rows)|%lld|alarms|0|%s\n",
                    g_intake.requested, g_intake.sent, g_intake.delivered, g_intake.rows, lost,
                    none && lost == 0 ? "met" : "NOT met");
    }
    return 0;
}
