// A fresh module context over a temporary application folder and a simulated site
// for the resource-model suites; each test's managers go with its context.
#pragma once

#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/InfoMgr/NVRMgr/NVRMgr.h"
#include "module/InfoMgr/SMSMgr/SMSMgr.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/Public/Observer.h"
#include "support/appdir/TestContext.h"
#include "support/site/CTestSite.h"

#include <devlink/Devlink.h>
#include <flowrecv/Flowrecv.h>
#include <gtest/gtest.h>
#include <relaylink/Relaylink.h>

#include <QByteArray>

#include <functional>
#include <mutex>
#include <vector>

namespace VanticTest {

// Records the state numbers an observable reports, read through a getter.
class CStateLog : public Vantic::CObserver
{
public:
    CStateLog(Vantic::CObservable* pSubject, std::function<int()> readState)
        : m_pSubject(pSubject)
        , m_readState(std::move(readState))
    {
        Attach(m_pSubject);
    }
    ~CStateLog() override { Detach(m_pSubject); }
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

// Follows a handle's link and reads the target's state.
template <class T>
std::unique_ptr<CStateLog> FollowStates(const Vantic::CHandle<T>& handle)
{
    Vantic::CHandle<T> copy = handle;
    return std::make_unique<CStateLog>(handle.GetLink(), [copy]() {
        return copy.Empty() ? -1 : copy->GetState();
    });
}

class CResourceTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { StartSite(CTestSite::DefaultSiteFile()); }
    static void TearDownTestSuite() { StopSite(); }
    // The simulated site of a suite, with the device library, the tunnel client and the
    // stream client started and pointed at its servers.
    static void StartSite(const QString& siteFile)
    {
        s_pSite = new CTestSite(siteFile);
        QString error;
        ASSERT_TRUE(s_pSite->Start(&error)) << error.toStdString();
        qputenv("VANTIC_RELAY_SERVER",
                "127.0.0.1:" + QByteArray::number(s_pSite->Simulator().RelayPort()));
        ASSERT_TRUE(DLK_Init());
        DLK_SetConnectTime(3000, 0);
        fnRelaylink_startup("");
        InitStreamClientLib();
    }
    static void StopSite()
    {
        FiniStreamClientLib();
        fnRelaylink_shutdown();
        DLK_Cleanup();
        delete s_pSite;
        s_pSite = nullptr;
        qunsetenv("VANTIC_RELAY_SERVER");
    }
    void SetUp() override
    {
        ASSERT_TRUE(m_context.IsValid());
        m_context.Context().SetServerPorts(s_pSite->ServerPorts());
    }
    // The managers go with the context.
    void TearDown() override {}

    static CTestSite& Site() { return *s_pSite; }
    static unsigned short Port(const char* device)
    {
        return s_pSite->Port(QString::fromLatin1(device));
    }
    static Vantic::CDeviceMgr* DeviceMgr()
    {
        return Vantic::CSingleton<Vantic::CDeviceMgr>::GetInstance();
    }
    static Vantic::CNVRMgr* NVRMgr() { return Vantic::CSingleton<Vantic::CNVRMgr>::GetInstance(); }
    static Vantic::CSMSMgr* SMSMgr() { return Vantic::CSingleton<Vantic::CSMSMgr>::GetInstance(); }
    static Vantic::CGroupMgr* GroupMgr()
    {
        return Vantic::CSingleton<Vantic::CGroupMgr>::GetInstance();
    }
    static Vantic::CUserMgr* UserMgr()
    {
        return Vantic::CSingleton<Vantic::CUserMgr>::GetInstance();
    }
    // A device of the site added by address with its administrator account.
    static Vantic::CHandle<Vantic::CDevice> AddSiteDevice(const char* name)
    {
        return DeviceMgr()->AddByAddress(name, "127.0.0.1", Port(name), "admin", "12345", "");
    }

    static inline CTestSite* s_pSite = nullptr;
    CTestContext m_context;
    CTempAppDir& m_appDir = m_context.AppDir();
};

} // namespace VanticTest
