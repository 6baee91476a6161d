#include "module/Public/ObjectSingleton.h"
#include "module/Public/Singleton.h"

#include <gtest/gtest.h>

#include <QObject>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>

using namespace Vantic;

namespace {

std::atomic<int> g_slowConstructions{0};

class CSlowManager : public CSingleton<CSlowManager>
{
    friend class CSingleton<CSlowManager>;
    CSlowManager()
    {
        ++g_slowConstructions;
        // Widen the window in which a second caller could also see no instance.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
};

int g_failingAttempts = 0;

class CFailingOnceManager : public CSingleton<CFailingOnceManager>
{
    friend class CSingleton<CFailingOnceManager>;
    CFailingOnceManager()
    {
        if (g_failingAttempts++ == 0)
            throw std::runtime_error("first construction fails");
    }
};

class CFirstManager : public CSingleton<CFirstManager>
{
public:
    ~CFirstManager() { std::fprintf(stderr, "first destroyed\n"); }
};

class CSecondManager : public CSingleton<CSecondManager>
{
public:
    ~CSecondManager() { std::fprintf(stderr, "second destroyed\n"); }
};

class CQtService : public QObject
{
public:
    explicit CQtService(QObject* pParent) : QObject(pParent) {}
};

} // namespace

TEST(SingletonTest, ConcurrentFirstCallsCreateOneInstance)
{
    CSlowManager* pInstances[4] = {};
    std::thread threads[4];
    for (int i = 0; i < 4; ++i)
        threads[i] = std::thread(
            [&pInstances, i] { pInstances[i] = CSlowManager::GetInstance(); });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(g_slowConstructions.load(), 1);
    for (CSlowManager* pInstance : pInstances)
        EXPECT_EQ(pInstance, pInstances[0]);
    EXPECT_NE(pInstances[0], nullptr);
}

TEST(SingletonTest, FailedConstructionIsRetriedByTheNextCall)
{
    EXPECT_THROW(CFailingOnceManager::GetInstance(), std::runtime_error);
    EXPECT_NE(CFailingOnceManager::GetInstance(), nullptr);
    EXPECT_EQ(g_failingAttempts, 2);
}

TEST(SingletonDeathTest, DestroyedAtExitInReverseOrderOfFirstUse)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            CFirstManager::GetInstance();
            CSecondManager::GetInstance();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "second destroyed\nfirst destroyed");
}

TEST(SingletonTest, ObjectSingletonIsNullUntilCreatedAndOwnedByItsParent)
{
    EXPECT_EQ(CObjectSingleton<CQtService>::GetInstance(), nullptr);
    {
        QObject parent;
        CQtService* pService = CObjectSingleton<CQtService>::CreateInstance(&parent);
        EXPECT_EQ(CObjectSingleton<CQtService>::GetInstance(), pService);
        EXPECT_EQ(pService->parent(), &parent);
    }
}
