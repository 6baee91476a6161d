#include "module/PreviewEx/PreviewFixture.h"

#include "module/PreviewEx/Preview/PreviewStream.h"
#include "module/Public/BaseThread.h"
#include "ui/Playback/CheckRemoteFileExistThread.h"
#include "ui/Public/Async/DeviceCall.h"

#include <zrt/ZRT_Time.h>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string>

using namespace Vantic;
using VanticTest::WaitUntil;

namespace {

// The name of each thread of this process, by thread id.
std::map<int, std::string> ThreadNames()
{
    std::map<int, std::string> names;
    const QStringList tasks =
        QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& task : tasks) {
        QFile comm("/proc/self/task/" + task + "/comm");
        if (comm.open(QIODevice::ReadOnly))
            names[task.toInt()] = comm.readAll().trimmed().toStdString();
    }
    return names;
}

// Workers of the module layer go by their class's name, cut to what the system keeps.
class CProbeWorker : public CBaseThread
{
protected:
    bool Run() override
    {
        ZRT_Sleep(5);
        return true;
    }
};

class CProbeWorkerWithALongName : public CProbeWorker
{
};

using ThreadNamesTest = VanticTest::CPreviewSiteTest;

} // namespace

// A process that plays a camera, asks for a camera's record days, runs module workers and a
// device call has no thread without a name of its own: an unnamed thread carries the name
// of the thread that started it (the process's, mostly) or Qt's default.
TEST_F(ThreadNamesTest, EveryThreadOfAPlayingClientIsNamed)
{
    const CHandle<CStream> hStream = AddCamera("IPC-1", 1, nullptr);
    ASSERT_FALSE(hStream.Empty());
    CPreviewStream preview;
    preview.SetStream(hStream);
    ASSERT_TRUE(preview.Play(0));
    ASSERT_TRUE(VanticTest::WaitForNewFrames(preview));

    CCheckRemoteFileExistThread recordDays;
    std::atomic<bool> answered{false};
    QObject::connect(&recordDays, &CCheckRemoteFileExistThread::SignalCheckFinish, &recordDays,
                     [&] { answered = true; }, Qt::DirectConnection);
    recordDays.Start();
    recordDays.StartCheck(QDate::currentDate().addDays(-1), QDate::currentDate(), hStream);
    ASSERT_TRUE(WaitUntil([&] { return answered.load(); }, 20000));

    CProbeWorker worker;
    CProbeWorkerWithALongName longWorker;
    ASSERT_TRUE(worker.Start());
    ASSERT_TRUE(longWorker.Start());

    // A device call held on its pool thread while the names are read.
    std::mutex lock;
    std::condition_variable wake;
    bool running = false;
    bool release = false;
    DeviceCallDetail::Start([&] {
        std::unique_lock<std::mutex> guard(lock);
        running = true;
        wake.notify_all();
        wake.wait(guard, [&] { return release; });
    });
    {
        std::unique_lock<std::mutex> guard(lock);
        ASSERT_TRUE(wake.wait_for(guard, std::chrono::seconds(20), [&] { return running; }));
    }

    const std::map<int, std::string> names = ThreadNames();
    {
        std::lock_guard<std::mutex> guard(lock);
        release = true;
    }
    wake.notify_all();
    worker.Stop();
    longWorker.Stop();
    recordDays.Stop();
    preview.StopPreview();

    const std::string processName = names.at(static_cast<int>(getpid()));
    std::multiset<std::string> seen;
    for (const auto& [threadId, name] : names) {
        if (threadId == static_cast<int>(getpid()))
            continue;
        seen.insert(name);
        EXPECT_NE(name, processName) << "thread " << threadId << " has no name of its own";
        EXPECT_NE(name, "QThread") << "thread " << threadId;
        EXPECT_NE(name, "Thread (pooled)") << "thread " << threadId;
    }
    const auto has = [&](const std::string& prefix) {
        return std::any_of(seen.begin(), seen.end(),
                           [&](const std::string& name) { return name.rfind(prefix, 0) == 0; });
    };
    // One of each kind the test started, by the name it runs under.
    for (const char* expected : {"dlk-session", "dlk-events", "rndr-port-", "RealStream",
                                 "RecordDayCheck", "ProbeWorker", "ProbeWorkerWith",
                                 "DeviceCall", "sim-accept", "sim-conn"})
        EXPECT_TRUE(has(expected)) << expected;
    EXPECT_EQ(seen.count("ProbeWorkerWith"), 1u) << "cut to 15 characters";
}
