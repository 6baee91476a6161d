// Alarm throughput from the device library's message callback to the listeners: every
// alarm delivered to a listener and written as a client alarm-log row. Run pinned to one
// core (taskset -c 0) to read the one-core figure.
#include "devlink/Devlink.h"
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
        ready = true;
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

// Video-analysis alarms are delivered every time (they are never held pending), so every
// message must reach the listeners and the log.
void BM_AlarmCallbackToListenersAndLog(benchmark::State& state)
{
    const int alarms = static_cast<int>(state.range(0));
    CAlarmSite site;
    if (!site.ready) {
        state.SkipWithError("alarm site did not start");
        return;
    }
    CAlarmFactoryV30* pFactory = CAlarmMgr::GetInstance()->GetFactory();
    DLK_ALARM_SENDER sender{};
    std::memcpy(sender.serialNumber, "BENCH0001", 9);
    DLK_RULE_ALARM_RECORD rule{};
    const QString database = site.folder.filePath("NetSys.db");
    long long delivered = 0;
    for (auto _ : state) {
        const long long before = site.listener.count.load();
        const long long rowsBefore = CountAlarmRows(database);
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < alarms; ++i) {
            rule.ruleEvent = 1u << (i % 9);
            rule.channel = static_cast<uint8_t>(1 + i % kChannels);
            CAlarmFactoryV30::MessageCallback(DLK_COMM_ALARM_RULE, &sender,
                                              reinterpret_cast<char*>(&rule), sizeof(rule),
                                              pFactory);
        }
        while (site.listener.count.load() - before < alarms
               && std::chrono::steady_clock::now() - start < std::chrono::seconds(60))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        while (CountAlarmRows(database) - rowsBefore < alarms
               && std::chrono::steady_clock::now() - start < std::chrono::seconds(60))
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        delivered += site.listener.count.load() - before;
        if (CountAlarmRows(database) - rowsBefore != alarms
            || site.listener.count.load() - before != alarms) {
            state.SkipWithError("alarms were lost");
            break;
        }
    }
    state.counters["alarms_per_s"] =
        benchmark::Counter(static_cast<double>(delivered), benchmark::Counter::kIsRate);
    state.counters["dropped"] = static_cast<double>(pFactory->GetDroppedCount());
    state.counters["failed"] = static_cast<double>(pFactory->GetFailedCount());
}
BENCHMARK(BM_AlarmCallbackToListenersAndLog)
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
    return 0;
}
