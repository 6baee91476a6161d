#include "../DeviceMgr/ResourceFixture.h"

#include "module/InfoMgr/DataProcess/NVRDataProcess.h"
#include "module/Public/Error.h"
#include "module/Public/ErrorCode.h"

#include <string>

using namespace Vantic;
using VanticTest::CResourceTest;
using VanticTest::FollowStates;

class NVRTest : public CResourceTest
{
protected:
    static CHandle<CNVR> AddSiteNVR(const char* name, const char* device)
    {
        return NVRMgr()->AddNVR(name, "127.0.0.1", Port(device), "admin", "12345");
    }
};

TEST_F(NVRTest, LoginLogoutAndTheirNotifications)
{
    CHandle<CNVR> hNVR = AddSiteNVR("server", "NVRS-1");
    auto states = FollowStates(hNVR);
    hNVR->Logout();
    EXPECT_EQ(states->Take(), std::vector<int>{NVR_STATE_LOGOUT_BEGIN});

    ASSERT_TRUE(hNVR->Login()) << hNVR->GetErrorCode();
    EXPECT_TRUE(hNVR->IsLogin());
    // The simulated server's software version has no minor part.
    EXPECT_FALSE(hNVR->HasMinorVersion());
    EXPECT_STREQ(hNVR->GetNVRInfo()->Identifier, "TNVS0001");
    std::vector<tagNVRData> rows;
    CNVRDataProcess::Select(rows);
    EXPECT_STREQ(rows[0].Identifier, "TNVS0001");
    ASSERT_TRUE(hNVR->Login());
    EXPECT_EQ(states->Take(), std::vector<int>{NVR_STATE_LOGIN});
    EXPECT_EQ(NVRMgr()->GetNVRByUserID(hNVR->GetUserID()), hNVR);
    EXPECT_TRUE(hNVR->SyncTime());

    hNVR->Logout();
    EXPECT_EQ(states->Take(), (std::vector<int>{NVR_STATE_LOGOUT_BEGIN, NVR_STATE_LOGOUT}));
    EXPECT_EQ(hNVR->GetUserID(), -1);
}

TEST_F(NVRTest, LoginFailuresLogTheHandleOutAgain)
{
    CHandle<CNVR> hNotNVR = AddSiteNVR("a DVR", "DVR-1");
    EXPECT_FALSE(hNotNVR->Login());
    EXPECT_EQ(hNotNVR->GetErrorCode(),
              MakeErrorCode(ERROR_MODULE_INFOMGR, ERROR_LIBRARY_MODULE, NVR_ERROR_NOT_NVR));
    EXPECT_FALSE(hNotNVR->IsLogin());

    // Two rows with different addresses for the one server.
    CHandle<CNVR> hFirst = AddSiteNVR("first", "NVRS-1");
    CHandle<CNVR> hSecond = NVRMgr()->AddNVR("second", "localhost", Port("NVRS-1"), "admin",
                                             "12345");
    ASSERT_TRUE(hFirst->Login());
    EXPECT_FALSE(hSecond->Login());
    EXPECT_EQ(hSecond->GetErrorCode(),
              MakeErrorCode(ERROR_MODULE_INFOMGR, ERROR_LIBRARY_MODULE, NVR_ERROR_EXISTS));

    CHandle<CNVR> hBadPassword = NVRMgr()->AddNVR("bad", "127.0.0.2", Port("NVRS-1"), "admin",
                                                  "wrong");
    EXPECT_FALSE(hBadPassword->Login());
    EXPECT_EQ(hBadPassword->GetErrorCode() >> 32,
              static_cast<uint64_t>(MakeErrorKind(ERROR_MODULE_INFOMGR, ERROR_LIBRARY_DEVLINK)));

    CHandle<CNVR> hNoHost = NVRMgr()->AddNVRByDomain("nohost", "no-such-host.invalid", 8000,
                                                     "admin", "12345");
    EXPECT_FALSE(hNoHost->Login());
    EXPECT_EQ(hNoHost->GetErrorCode(),
              MakeErrorCode(ERROR_MODULE_INFOMGR, ERROR_LIBRARY_MODULE, NVR_ERROR_DNS));
}

TEST_F(NVRTest, LoginAllFailsWhenAnyLoginFailsAndStillTriesEveryServer)
{
    // The refused server comes first: the good last login must not hide it.
    CHandle<CNVR> hBad = NVRMgr()->AddNVR("bad", "127.0.0.2", Port("NVRS-1"), "admin", "wrong");
    CHandle<CNVR> hGood = AddSiteNVR("good", "NVRS-1");
    EXPECT_FALSE(NVRMgr()->LoginAll());
    EXPECT_TRUE(hGood->IsLogin());
    EXPECT_FALSE(hBad->IsLogin());

    NVRMgr()->DeleteNVR(hBad);
    EXPECT_TRUE(NVRMgr()->LoginAll());
}

TEST_F(NVRTest, UnknownLoginTypeIsADataError)
{
    CHandle<CNVR> hNVR = AddSiteNVR("server", "NVRS-1");
    tagNVRData data = *hNVR->GetNVRInfo();
    data.LoginType = 7;
    ASSERT_TRUE(CNVRDataProcess::Update(data));
    NVRMgr()->Unload();
    NVRMgr()->Load();
    EXPECT_THROW(NVRMgr()->GetNVRByName("server")->Login(), CError);
    // The lock was released by the unwinding.
    EXPECT_FALSE(NVRMgr()->GetNVRByName("server")->IsLogin());
}

TEST_F(NVRTest, IPServerLoginFindsTheServerByIdentifier)
{
    // The identifier is tried as the serial number, then as the registered name.
    for (const char* identifier : {"TNVS0001", "NVRS-1"}) {
        SCOPED_TRACE(identifier);
        CHandle<CNVR> hNVR = NVRMgr()->AddNVRByIPServer("by server", Port("NVRS-1"), "admin",
                                                        "12345", "127.0.0.1", identifier);
        ASSERT_FALSE(hNVR.Empty());
        ASSERT_TRUE(hNVR->Login()) << hNVR->GetErrorCode();
        EXPECT_STREQ(hNVR->GetNVRInfo()->Address, Site().Address());
        EXPECT_STREQ(hNVR->GetNVRInfo()->Identifier, "TNVS0001");
        NVRMgr()->DeleteNVR(hNVR);
    }
    CHandle<CNVR> hUnknown = NVRMgr()->AddNVRByIPServer("unknown", Port("NVRS-1"), "admin",
                                                        "12345", "127.0.0.1", "NOSUCHSERIAL");
    EXPECT_FALSE(hUnknown->Login());
    EXPECT_EQ(hUnknown->GetErrorCode(),
              MakeErrorCode(ERROR_MODULE_INFOMGR, ERROR_LIBRARY_DEVLINK,
                            static_cast<int>(DLK_ERR_RESOLVE)));
}

TEST_F(NVRTest, ManagerChecksNamesAndAddresses)
{
    const std::string longName(64, 'n');
    ASSERT_FALSE(NVRMgr()->AddNVR(longName + "a", "10.0.0.1", 8000, "u", "p").Empty());
    EXPECT_TRUE(NVRMgr()->AddNVR(longName + "b", "10.0.0.2", 8000, "u", "p").Empty());
    EXPECT_TRUE(NVRMgr()->AddNVR("other", "10.0.0.1", 8000, "u", "p").Empty());
    EXPECT_FALSE(NVRMgr()->AddNVR("other", "10.0.0.1", 8001, "u", "p").Empty());
    EXPECT_TRUE(NVRMgr()->AddNVR("x", "10.0.0.5", 8000, "u", "").Empty());
    CHandle<CNVR> hByServer = NVRMgr()->AddNVRByIPServer("ip", 8000, "u", "p", "10.0.0.9", "SER");
    ASSERT_FALSE(hByServer.Empty());
    EXPECT_TRUE(NVRMgr()->GetNVRByAddress("", 8000).Empty());
    EXPECT_EQ(NVRMgr()->GetNVRByAddress("10.0.0.1", 8001), NVRMgr()->GetNVRByName("other"));

    CHandle<CNVR> hOther = NVRMgr()->GetNVRByName("other");
    EXPECT_FALSE(hOther->ModifyByAddress("ip", "10.0.0.7", 1, "u", "p"));
    EXPECT_FALSE(hOther->ModifyByAddress("renamed", "10.0.0.1", 8000, "u", "p"));
    EXPECT_TRUE(hOther->ModifyByDomain("renamed", "host.example", 8000, "u", "p"));
    EXPECT_EQ(hOther->GetNVRInfo()->LoginType, NVR_LOGIN_DOMAIN);
    EXPECT_TRUE(hByServer->ModifyByIPServer("ip", 8001, "u", "p", "10.0.0.9", "SER2"));

    NVRMgr()->Unload();
    NVRMgr()->Load();
    std::vector<CHandle<CNVR>> nvrs;
    NVRMgr()->GetAllNVRs(nvrs);
    ASSERT_EQ(nvrs.size(), 3u);
    EXPECT_STREQ(nvrs[1]->GetNVRInfo()->Name, "renamed");
    EXPECT_STREQ(nvrs[2]->GetNVRInfo()->IDForLoginIPServer, "SER2");

    CHandle<CNVR> hCopy = nvrs[0];
    NVRMgr()->DeleteNVR(nvrs[0]);
    EXPECT_TRUE(hCopy.Empty());
    NVRMgr()->GetAllNVRs(nvrs);
    EXPECT_EQ(nvrs.size(), 2u);
}
