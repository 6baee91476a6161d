#include "module/Public/ObjectSingleton.h"
#include "module/Public/Singleton.h"

#include <gtest/gtest.h>

#include <QObject>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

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

namespace {

std::vector<std::string> g_contextLog;

class CStore : public CSingleton<CStore>
{
public:
    CStore() { g_contextLog.push_back("store built"); }
    ~CStore() { g_contextLog.push_back("store gone"); }
};

// Takes its collaborator through the constructor; the context builds it first.
class CReader : public CSingleton<CReader>
{
public:
    static std::unique_ptr<CReader> Create(CModuleContext& context)
    {
        return std::make_unique<CReader>(*context.Get<CStore>());
    }
    explicit CReader(CStore& store)
        : m_store(store)
    {
        g_contextLog.push_back("reader built");
    }
    ~CReader()
    {
        // An older object is still there while a newer one goes.
        g_contextLog.push_back(CStore::GetInstance() == &m_store ? "reader gone, store there"
                                                                 : "reader gone, store lost");
    }

private:
    CStore& m_store; // not owned
};

} // namespace

TEST(ModuleContextTest, BuildsCollaboratorsFirstAndDestroysNewestFirst)
{
    g_contextLog.clear();
    {
        CModuleContext context;
        EXPECT_EQ(context.Find<CReader>(), nullptr);
        CReader* pReader = CReader::GetInstance();
        EXPECT_EQ(context.Find<CReader>(), pReader);
        EXPECT_EQ(context.Get<CReader>(), pReader);
        EXPECT_NE(context.Find<CStore>(), nullptr);
    }
    const std::vector<std::string> expected = {"store built", "reader built",
                                               "reader gone, store there", "store gone"};
    EXPECT_EQ(g_contextLog, expected);
}

TEST(ModuleContextTest, TheNewestLiveContextIsCurrent)
{
    CStore* pOuter = CStore::GetInstance();
    EXPECT_EQ(&CModuleContext::Current(), &CModuleContext::Current());
    {
        CModuleContext first;
        EXPECT_EQ(&CModuleContext::Current(), &first);
        EXPECT_FALSE(first.IsProcessContext());
        CStore* pFirst = CStore::GetInstance();
        EXPECT_NE(pFirst, pOuter);
        {
            CModuleContext second;
            EXPECT_NE(CStore::GetInstance(), pFirst);
        }
        EXPECT_EQ(CStore::GetInstance(), pFirst);
    }
    EXPECT_EQ(CStore::GetInstance(), pOuter);
}

TEST(ModuleContextTest, ConcurrentFirstCallsInAFreshContextBuildOne)
{
    CModuleContext context;
    const int before = g_slowConstructions.load();
    CSlowManager* pInstances[4] = {};
    std::thread threads[4];
    for (int i = 0; i < 4; ++i)
        threads[i] = std::thread([&pInstances, i] { pInstances[i] = CSlowManager::GetInstance(); });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(g_slowConstructions.load(), before + 1);
    for (CSlowManager* pInstance : pInstances)
        EXPECT_EQ(pInstance, pInstances[0]);
}
