// A logged-in simulated DVR, armed, with the client log and the alarm core running; and
// bursts of alarms asked of the simulator's control port. Shared by the alarm benchmarks.
#pragma once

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
#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/Group.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogCmd.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "ScratchAppFolder.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <atomic>

namespace VanticBench {

using namespace Vantic;

// Sets up a simulated DVR and the client's managers in one process, arms the DVR and lets a
// benchmark send it bursts of alarms. Constructing a CAlarmSite does the whole set-up in order,
// and its ready flag tells whether the end was reached. RequestAlarmBurst returns the number sent,
// the site's listener counts the alarms delivered, and CountAlarmRows counts those written to the
// log database, so the three figures can be compared. The destructor takes the managers down
// again.
constexpr int kChannels = 4;

// The count is atomic, so a benchmark can read it while OnAlarm runs on another thread.
class CCountingListener : public CAlarmListener
{
public:
    CCountingListener() : CAlarmListener(-1, -1) {}
    ~CCountingListener() override { CAlarmCenter::GetInstance()->RemoveListener(this); }
    void OnAlarm(CAlarmInfo* /*pAlarmInfo*/) override { count.fetch_add(1); }
    std::atomic<long long> count{0};
};

// Reads over a connection of its own, opened read-only. A failed open or query gives -1, so 0
// means that the table is there and empty.
inline long long CountAlarmRows(const QString& database)
{
    sqlite3* pDb = nullptr;
    long long rows = -1;
    if (sqlite3_open_v2(QFile::encodeName(database).constData(), &pDb, SQLITE_OPEN_READONLY,
                        nullptr)
        == SQLITE_OK) {
        // Waits up to 5 seconds for a lock held by a writer instead of failing at once.
        sqlite3_busy_timeout(pDb, 5000);
        sqlite3_stmt* pStatement = nullptr;
        if (sqlite3_prepare_v2(pDb, "SELECT COUNT(*) FROM TLog_Alarm", -1, &pStatement, nullptr)
                == SQLITE_OK
            && sqlite3_step(pStatement) == SQLITE_ROW)
            rows = sqlite3_column_int64(pStatement, 0);
        // Must come before the close, because sqlite3_close refuses a connection with unfinalized
        // statements. A null statement, left by a failed prepare, is allowed.
        sqlite3_finalize(pStatement);
    }
    // Called after a failed open too, since SQLite usually hands out a handle even then.
    sqlite3_close(pDb);
    return rows;
}

// A logged-in simulated DVR with its channels in a group, a logged-in client user, the
// client log and the alarm core running.
struct CAlarmSite
{
    // Declared first and therefore destroyed last, after the simulator and the destructor body
    // have finished with the folder.
    QTemporaryDir folder;
    devsim::CSimulator simulator;
    CHandle<CDevice> hDevice;
    CAlarmAppLog alarmLog;
    CCountingListener listener;
    // Stays false on each early return of the constructor, so callers check it before using the
    // site.
    bool ready = false;

    CAlarmSite()
    {
        // Comes before the simulator starts and before any manager loads.
        UseScratchAppFolder(folder);

        QJsonArray channels;
        for (int i = 0; i < kChannels; ++i)
            channels.append(QStringLiteral("Cam %1").arg(i + 1));
        // The user given here has to match the name and password passed to AddByAddress below, or
        // the login fails.
        const QJsonObject device{
            {"name", "DVR-Bench"}, {"role", "dvr"}, {"serial", "BENCH0001"},
            {"users", QJsonArray{QJsonObject{{"name", "admin"}, {"password", "12345"}}}},
            {"analogChannels", channels}};
        devsim::SimulatorOptions options;
        options.siteJson = QJsonDocument(QJsonObject{{"devices", QJsonArray{device}}}).toJson();
        options.portMode = devsim::PortMode::Ephemeral;
        options.prepareVideo = false;
        QString error;
        // DLK_Init is not called when the simulator failed to start.
        if (!simulator.Start(options, &error) || !DLK_Init())
            return;

        CUserMgr::GetInstance()->Load();
        CUserMgr::GetInstance()->RegisterSuperUser("root", "rootpw");
        CUserMgr::GetInstance()->Login("root", "rootpw");
        // The port is ephemeral, so it is asked of the running simulator by device name.
        hDevice = CDeviceMgr::GetInstance()->AddByAddress(
            "DVR-Bench", "127.0.0.1", simulator.DevicePort("DVR-Bench"), "admin", "12345", "");
        if (hDevice.Empty() || !hDevice->Login())
            return;
        CHandle<CGroup> hGroup = CGroupMgr::GetInstance()->AddGroup("Bench");
        // Channel numbers start at 1, so the loop runs from 1 to 4, while the names above are
        // built from an index starting at 0.
        for (int channelNo = 1; channelNo <= kChannels; ++channelNo)
            hGroup->AddStream(hDevice->GetChannelByChannelNo(channelNo), -1);
        CLocalLogMgr::GetInstance()->Start();
        CAlarmMgr::GetInstance()->Start();
        // Both listeners are added before the device is armed, so that the first alarm on its
        // channel already finds them.
        CAlarmMgr::GetInstance()->AddAlarmListener(&alarmLog);
        CAlarmMgr::GetInstance()->AddAlarmListener(&listener);
        // The device's alarm channel, as arming it from the alarm panel opens it.
        CHandle<CDeviceGuard> hGuard = CAlarmMgr::GetInstance()->ArmDevice(hDevice);
        ready = !hGuard.Empty() && hGuard->IsGuarded();
    }

    ~CAlarmSite()
    {
        // The listeners are members and are destroyed after this body, so they are taken off the
        // alarm core first. The core then stops before the client log, the reverse of the starting
        // order.
        CAlarmMgr::GetInstance()->RemoveAlarmListener(&alarmLog);
        CAlarmMgr::GetInstance()->RemoveAlarmListener(&listener);
        CAlarmMgr::GetInstance()->Stop();
        CLocalLogMgr::GetInstance()->Stop();
        CGroupMgr::GetInstance()->Unload();
        CDeviceMgr::GetInstance()->Unload();
        CUserMgr::GetInstance()->Unload();
        DLK_Cleanup();
        // Runs after the managers are unloaded and before the folder member removes its files.
        CloseDataBases();
    }
};

// Asks the simulator's control port for a burst; the number of alarms it sent, -1 when it
// did not answer.
inline int RequestAlarmBurst(std::uint16_t controlPort, int alarms)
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
    // Closed before the outcome is looked at, so the socket is released on failure too.
    devlink::CloseSocket(fd);
    if (!answered)
        return -1;
    devlink::CWireReader reader(frame.payload);
    const std::string text = reader.Text(devlink::kMaxPayloadBytes);
    // Text that is not valid JSON gives an empty object, and a missing or non-numeric "reached"
    // falls back to -1, the same value as for no answer.
    return QJsonDocument::fromJson(QByteArray::fromStdString(text))
        .object()
        .value("reached")
        .toInt(-1);
}

} // namespace VanticBench
