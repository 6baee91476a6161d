// A temporary application folder and a simulated site with one decoder of each kind;
// the decoders are released after each test.
#pragma once

#include "module/InfoMgr/DecoderMgr/DecoderMgr.h"
#include "module/Public/Observer.h"
#include "support/TestEnvironment.h"
#include "support/appdir/TempAppDir.h"
#include "support/site/CTestSite.h"

#include <devlink/Devlink.h>
#include <gtest/gtest.h>

#include <QByteArray>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace VanticTest {

// Records the state numbers a handle's target reports.
class CDecoderStateLog : public Vantic::CObserver
{
public:
    CDecoderStateLog(Vantic::CObservable* pSubject, std::function<int()> readState)
        : m_pSubject(pSubject)
        , m_readState(std::move(readState))
    {
        Attach(m_pSubject);
    }
    ~CDecoderStateLog() override { Detach(m_pSubject); }
    void Update() override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_states.push_back(m_readState());
    }
    std::vector<int> Take()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        std::vector<int> states;
        states.swap(m_states);
        return states;
    }

private:
    Vantic::CObservable* m_pSubject = nullptr;
    std::function<int()> m_readState;
    std::mutex m_lock;
    std::vector<int> m_states;
};

template <class T>
std::unique_ptr<CDecoderStateLog> FollowStates(const Vantic::CHandle<T>& handle)
{
    Vantic::CHandle<T> copy = handle;
    return std::make_unique<CDecoderStateLog>(handle.GetLink(), [copy]() {
        return copy.Empty() ? -1 : copy->GetState();
    });
}

class CDecoderTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_pSite = new CTestSite(SourceDir()
                                + "/tests/module/InfoMgr/DecoderMgr/decoder-site.json");
        QString error;
        ASSERT_TRUE(s_pSite->Start(&error)) << error.toStdString();
        qputenv("VANTIC_IPSERVER_PORT",
                QByteArray::number(s_pSite->Simulator().ResolverPort()));
        ASSERT_TRUE(DLK_Init());
        DLK_SetConnectTime(3000, 0);
    }
    static void TearDownTestSuite()
    {
        DLK_Cleanup();
        delete s_pSite;
        s_pSite = nullptr;
        qunsetenv("VANTIC_IPSERVER_PORT");
    }
    void SetUp() override { ASSERT_TRUE(m_appDir.IsValid()); }
    void TearDown() override { Mgr()->ReleaseDecoders(); }

    static Vantic::CDecoderMgr* Mgr()
    {
        return Vantic::CSingleton<Vantic::CDecoderMgr>::GetInstance();
    }
    static unsigned short Port(const char* device)
    {
        return s_pSite->Port(QString::fromLatin1(device));
    }
    static Vantic::CHandle<Vantic::CDecoder> AddSiteDecoder(const char* name)
    {
        return Mgr()->AddDecoder(name, "127.0.0.1", Port(name), "admin", "12345");
    }

    static inline CTestSite* s_pSite = nullptr;
    CTempAppDir m_appDir;
};

} // namespace VanticTest
