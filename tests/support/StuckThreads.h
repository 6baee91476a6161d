// Lock tests that end: threads that wait on each other's locks for good would keep a test
// program from ever returning (its workers are joined or waited for at exit), so a test that
// finds no progress within its bound reports what stood still, prints the stack of every
// thread and ends the process itself.
#pragma once

#include <gtest/gtest.h>

#include <dirent.h>
#include <execinfo.h>
#include <pthread.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace VanticTest {

namespace StuckThreadsDetail {

inline std::atomic<int>& StacksPrinted()
{
    static std::atomic<int> s_printed{0};
    return s_printed;
}

inline void PrintOwnStack(int)
{
    void* frames[64];
    const int count = backtrace(frames, 64);
    backtrace_symbols_fd(frames, count, STDERR_FILENO);
    StacksPrinted().fetch_add(1);
}

inline std::string ThreadName(const std::string& tid)
{
    std::ifstream comm("/proc/self/task/" + tid + "/comm");
    std::string name;
    std::getline(comm, name);
    return name;
}

} // namespace StuckThreadsDetail

// Prints what stood still and the stacks of the threads shown (by their name, as "top -H"
// shows it; all of them when none is given), as "program(+offset)" addresses that
// addr2line -f -C -e <program> turns into functions and lines, then ends the process with
// status 1. A thread blocked where the stack printer cannot run (a futex wait inside an
// uninstrumented library under ThreadSanitizer) is named without its stack.
[[noreturn]] inline void EndStuckProcess(const std::string& what,
                                         const std::vector<std::string>& shown = {})
{
    using namespace StuckThreadsDetail;
    ADD_FAILURE() << what;
    std::fprintf(stderr, "STUCK: %s\n", what.c_str());
    std::fflush(stdout);
    std::fflush(stderr);
    {
        // Loads what backtrace needs now, outside a signal handler.
        void* frame[1];
        backtrace(frame, 1);
    }
    const int signalNumber = SIGRTMIN + 5;
    struct sigaction action = {};
    action.sa_handler = PrintOwnStack;
    sigemptyset(&action.sa_mask);
    sigaction(signalNumber, &action, nullptr);
    const long self = syscall(SYS_gettid);
    if (DIR* pTasks = opendir("/proc/self/task")) {
        while (const dirent* pEntry = readdir(pTasks)) {
            const std::string tid = pEntry->d_name;
            if (tid.empty() || tid[0] == '.' || std::stol(tid) == self)
                continue;
            const std::string name = ThreadName(tid);
            if (!shown.empty() && std::find(shown.begin(), shown.end(), name) == shown.end())
                continue;
            std::fprintf(stderr, "--- thread %s (%s)\n", tid.c_str(), name.c_str());
            std::fflush(stderr);
            const int before = StacksPrinted().load();
            syscall(SYS_tgkill, getpid(), std::stol(tid), signalNumber);
            // One stack at a time; a thread that cannot take the signal is passed over.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
            while (StacksPrinted().load() == before && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        closedir(pTasks);
    }
    std::fflush(stderr);
    _exit(1);
}

// One side of a lock test: a named round run over and over on a thread of its own.
struct tagRacingRounds
{
    std::string name;
    std::function<void()> round;
};

// The name a side's thread gets (the system keeps 15 characters of it).
inline std::string ThreadNameOf(const tagRacingRounds& side)
{
    return side.name.substr(0, 15);
}

// Runs each side's round on its own thread, again and again until runFor has passed, and
// returns how many rounds each side finished. When a side's round has not returned within
// stuckAfter, the process ends through EndStuckProcess, naming the sides that stood still.
inline std::vector<int> RunRoundsAgainstEachOther(const std::vector<tagRacingRounds>& sides,
                                                  std::chrono::seconds runFor,
                                                  std::chrono::seconds stuckAfter)
{
    using Clock = std::chrono::steady_clock;
    struct Progress
    {
        std::atomic<int> rounds{0};
        std::atomic<bool> done{false};
    };
    std::vector<std::unique_ptr<Progress>> progress;
    std::vector<std::thread> threads;
    const Clock::time_point end = Clock::now() + runFor;
    for (const tagRacingRounds& side : sides) {
        progress.push_back(std::make_unique<Progress>());
        Progress* pProgress = progress.back().get();
        threads.emplace_back([&side, pProgress, end] {
            pthread_setname_np(pthread_self(), ThreadNameOf(side).c_str());
            while (Clock::now() < end) {
                side.round();
                pProgress->rounds.fetch_add(1);
            }
            pProgress->done = true;
        });
    }
    std::vector<int> seen(sides.size(), 0);
    std::vector<Clock::time_point> movedAt(sides.size(), Clock::now());
    for (;;) {
        bool allDone = true;
        std::string stuck;
        for (size_t i = 0; i < sides.size(); ++i) {
            if (progress[i]->done)
                continue;
            allDone = false;
            const int rounds = progress[i]->rounds.load();
            if (rounds != seen[i]) {
                seen[i] = rounds;
                movedAt[i] = Clock::now();
            } else if (Clock::now() - movedAt[i] > stuckAfter) {
                stuck += " '" + sides[i].name + "' (after " + std::to_string(rounds)
                         + " rounds)";
            }
        }
        if (allDone)
            break;
        if (!stuck.empty()) {
            std::vector<std::string> names;
            for (const tagRacingRounds& side : sides)
                names.push_back(ThreadNameOf(side));
            EndStuckProcess("no round returned within " + std::to_string(stuckAfter.count())
                                + " s:" + stuck,
                            names);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    for (std::thread& thread : threads)
        thread.join();
    std::vector<int> rounds;
    for (const auto& pProgress : progress)
        rounds.push_back(pProgress->rounds.load());
    return rounds;
}

} // namespace VanticTest
