/*
 * Runs the ZRT calls for locks, threads, files, network and system data against the real machine,
 * checking failures as well as successes. Most calls answer 0 or a handle on success and -1 or
 * null on failure, but ZRT_FileOpen, ZRT_FileWrite, ZRT_FileSeek and ZRT_GetAdapterInfo return a
 * value of their own, and ZRT_FileExists gives 0 for a missing file. The tests share no state, yet
 * inside each one the order counts, since later steps work on what earlier ones left behind.
 */
#include <zrt/zrt.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <netdb.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>

TEST(ZrtMutexTest, RecursiveAndGuardUnlocksAtMostOnce)
{
    ZRT_Mutex mutex;
    {
        ZRT_Guard outer(mutex);
        ZRT_Guard inner(mutex);  // the holder may lock again
        inner.Release();
        // Must do nothing: a second unlock here would take away the lock that outer still holds.
        inner.Release();
        EXPECT_FALSE(inner.IsLocked());
    }
    // Released exactly as often as locked: another thread can take it now.
    bool taken = false;
    // The try needs another thread, because the mutex is recursive and would let its holder in
    // anyway. The join makes sure taken is set before it is read.
    std::thread([&] {
        taken = mutex.TryLock();
        if (taken)
            mutex.Unlock();
    }).join();
    EXPECT_TRUE(taken);

    ZRT_Mutex other;
    {
        ZRT_Guard first(mutex);
        ZRT_Guard second(other);
        first = std::move(second);  // unlocks mutex, takes over other
        EXPECT_FALSE(second.IsLocked());
        std::thread([&] {
            EXPECT_TRUE(mutex.TryLock());
            mutex.Unlock();
            EXPECT_FALSE(other.TryLock());
        }).join();
    }
    // At the end of the block first unlocked other; second, emptied by the move, had nothing to
    // unlock.
    std::thread([&] {
        EXPECT_TRUE(other.TryLock());
        other.Unlock();
    }).join();
}

TEST(ZrtThreadTest, ThreadsRunWaitAndSemaphoresOrderThem)
{
    ZRT_Sema sema = nullptr;
    ASSERT_EQ(ZRT_SemCreate(&sema, 0), 0);
    // The count is still 0 and nobody posts, so the wait has to run out.
    EXPECT_EQ(ZRT_SemTimedWait(&sema, 10), -1);

    struct Shared
    {
        ZRT_Sema* pSema = nullptr;
        std::atomic<uint32_t> threadId{0};
    } shared;
    shared.pSema = &sema;
    ZRT_HANDLE hThread = ZRT_Thread_Create(
        [](void* pArg) -> unsigned int {
            auto* pShared = static_cast<Shared*>(pArg);
            // Stored before the post, so the id is there once the wait below returns.
            pShared->threadId = ZRT_Thread_GetSelfId();
            ZRT_SemPost(pShared->pSema);
            return 0;
        },
        &shared, 131072, 0, 0, nullptr);
    ASSERT_NE(hThread, nullptr);
    EXPECT_EQ(ZRT_SemWait(&sema), 0);
    // shared and sema live on this stack frame, so the thread must have ended before the test
    // destroys the semaphore or returns.
    EXPECT_EQ(ZRT_Thread_Wait(hThread), 0);
    EXPECT_NE(shared.threadId.load(), 0u);
    EXPECT_NE(shared.threadId.load(), ZRT_Thread_GetSelfId());
    EXPECT_EQ(ZRT_SemDestroy(&sema), 0);
    EXPECT_EQ(sema, nullptr);
    // Destroying set the handle to null, and a post on it is refused with -1.
    EXPECT_EQ(ZRT_SemPost(&sema), -1);

    const uint64_t before = ZRT_GetTickCount();
    ZRT_Sleep(5);
    EXPECT_GE(ZRT_GetTickCount(), before + 5);
}

TEST(ZrtFileTest, FoldersFilesAndTheExecutablePath)
{
    char exePath[ZRT_MAX_PATH] = {};
    ASSERT_EQ(ZRT_GetCurExePath(exePath, sizeof(exePath)), 0);
    EXPECT_NE(std::strstr(exePath, "test_zrt"), nullptr);
    char tiny[4] = {};
    // A path that does not fit is an error, not a shortened result.
    EXPECT_EQ(ZRT_GetCurExePath(tiny, sizeof(tiny)), -1);

    QTemporaryDir dir;
    const std::string root = dir.path().toStdString();
    const std::string sub = root + "/sub";
    EXPECT_EQ(ZRT_MakeDir(sub.c_str()), 0);
    EXPECT_EQ(ZRT_MakeDir(sub.c_str()), -1);

    const std::string file = sub + "/a.log";
    const int fd =
        ZRT_FileOpen(file.c_str(), ZRT_FILE_WRITE | ZRT_FILE_CREATE | ZRT_FILE_TRUNCATE);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(ZRT_FileWrite(fd, "hello", 5), 5);
    // Seeking returns the new position, here the file's size.
    EXPECT_EQ(ZRT_FileSeek(fd, 0, ZRT_SEEK_END), 5);
    EXPECT_EQ(ZRT_FileClose(fd), 0);

    ZRT_HANDLE hDir = ZRT_OpenDir(sub.c_str());
    ASSERT_NE(hDir, nullptr);
    ZRT_FileInfo info;
    int files = 0;
    while (ZRT_FindFileInDir(hDir, &info) == 0) {
        // Counting by name keeps the result independent of other entries the listing may give.
        if (std::strcmp(info.name, "a.log") == 0) {
            ++files;
            EXPECT_EQ(info.isDir, 0);
        }
    }
    EXPECT_EQ(ZRT_CloseDir(hDir), 0);
    EXPECT_EQ(files, 1);
    EXPECT_EQ(ZRT_OpenDir(file.c_str()), nullptr);

    EXPECT_EQ(ZRT_RenameFile(file.c_str(), (sub + "/b.log").c_str()), 0);
    EXPECT_EQ(ZRT_FileExists(file.c_str()), 0);
    // The refusals are tried while b.log is still inside; the same RemoveDir succeeds once the
    // file is deleted.
    EXPECT_EQ(ZRT_RemoveDir(sub.c_str()), -1);  // not empty
    EXPECT_EQ(ZRT_DeleteFile(sub.c_str()), -1); // a folder is no file
    EXPECT_EQ(ZRT_DeleteFile((sub + "/b.log").c_str()), 0);
    EXPECT_EQ(ZRT_RemoveDir(sub.c_str()), 0);
}

TEST(ZrtNetTest, ResolvesAddressesAndListsAdapters)
{
    ZRT_AddrInfo* pHead = nullptr;
    ASSERT_EQ(ZRT_GetAddressInfo("127.0.0.1", &pHead), 0);
    ASSERT_NE(pHead, nullptr);
    EXPECT_EQ(pHead->ai_family, AF_INET);
    ZRT_FreeAddressInfo(pHead);
    // The top-level domain .invalid is reserved and never resolves.
    EXPECT_EQ(ZRT_GetAddressInfo("name.invalid", &pHead), -1);

    ZRT_AdapterInfo adapters[32];
    const int count = ZRT_GetAdapterInfo(adapters, 32);
    ASSERT_GE(count, 1);
    bool loopback = false;
    for (int i = 0; i < count; ++i)
        loopback = loopback
                   || (adapters[i].isLoopback && std::strcmp(adapters[i].ipv4, "127.0.0.1") == 0);
    EXPECT_TRUE(loopback);
}

TEST(ZrtSystemTest, ProcessMemoryAndLibraries)
{
    ZRT_ProcessMemory memory;
    ASSERT_EQ(ZRT_GetProcessMemory(&memory), 0);
    EXPECT_GT(memory.residentBytes, 0u);
    EXPECT_GE(memory.peakResidentBytes, memory.residentBytes);

    ZRT_CpuTimes times;
    ASSERT_EQ(ZRT_GetSystemTimes(&times), 0);
    // Only the sum is checked, as a single counter may be 0.
    EXPECT_GT(times.user + times.kernel + times.idle, 0u);

    ZRT_HANDLE hLibrary = ZRT_LoadLibrary("libm.so.6");
    ASSERT_NE(hLibrary, nullptr) << ZRT_GetLibraryError();
    EXPECT_NE(ZRT_GetProcAddress(hLibrary, "cos"), nullptr);
    // A missing entry gives null and leaves the library loaded, so it can still be freed.
    EXPECT_EQ(ZRT_GetProcAddress(hLibrary, "no_such_entry"), nullptr);
    EXPECT_EQ(ZRT_FreeLibrary(hLibrary), 0);
    EXPECT_EQ(ZRT_LoadLibrary("/nonexistent/libnothing.so"), nullptr);
}
