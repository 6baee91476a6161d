// Costs on the hot paths of the core runtime: a log line for its caller, a
// notification, a handle copy and dereference, a singleton lookup.
#include "module/Log/Log.h"
#include "module/Public/Handle.h"
#include "module/Public/Singleton.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <memory>
#include <vector>

using namespace Vantic;

namespace {

class CCounter : public CObserver
{
public:
    void Update() override { ++m_nUpdates; }
    int m_nUpdates = 0;
};

class CBenchManager : public CSingleton<CBenchManager>
{
public:
    int m_nValue = 1;
};

class CBenchObject : public CObservable
{
public:
    int m_nValue = 7;
};

void BM_WriteLogToFile(benchmark::State& state)
{
    QTemporaryDir dir;
    LogInit();
    LogOpenTarget(LOG_TARGET_FILE, (dir.path() + "/Log/").toLocal8Bit().constData(), 0, 0);
    int dropped = 0;
    for (auto _ : state) {
        // A call that does not return LOG_OK is counted instead of ending the run, so the timing
        // can be read next to the number of lines that were refused.
        if (VANTIC_LOG(LOG_LEVEL_INF, "[kd][Bench::Run]line %d of %s", 42, "text") != LOG_OK)
            ++dropped;
    }
    LogFini(false);
    state.counters["dropped"] = dropped;
}
BENCHMARK(BM_WriteLogToFile)->Threads(1)->Threads(4);

void BM_NotifyObservers(benchmark::State& state)
{
    CBenchObject subject;
    // Each counter sits behind its own pointer, so it keeps its address after Attach while the
    // vector grows to as many as 16 entries. Being declared after subject, the counters are also
    // destroyed before it.
    std::vector<std::unique_ptr<CCounter>> observers;
    for (int i = 0; i < state.range(0); ++i) {
        observers.push_back(std::make_unique<CCounter>());
        observers.back()->Attach(&subject);
    }
    for (auto _ : state)
        subject.Notify();
}
BENCHMARK(BM_NotifyObservers)->Arg(1)->Arg(16);

void BM_HandleCopyAndDereference(benchmark::State& state)
{
    // Built outside the loop, so the object's allocation is not timed: an iteration pays for one
    // handle copy, one dereference and the copy's destruction.
    const CHandle<CBenchObject> handle(std::make_shared<CBenchObject>(), true);
    for (auto _ : state) {
        const CHandle<CBenchObject> copy = handle;
        benchmark::DoNotOptimize(copy->m_nValue);
    }
}
BENCHMARK(BM_HandleCopyAndDereference);

void BM_SingletonLookup(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(CBenchManager::GetInstance()->m_nValue);
}
// The run with four threads shows what concurrent callers add to the cost of one lookup.
BENCHMARK(BM_SingletonLookup)->Threads(1)->Threads(4);

} // namespace

BENCHMARK_MAIN();
