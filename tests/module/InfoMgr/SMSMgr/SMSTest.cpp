#include "../DeviceMgr/ResourceFixture.h"

#include "module/InfoMgr/DataProcess/SMSDataProcess.h"
#include "module/InfoMgr/DataProcess/StreamDataProcess.h"
#include "module/Public/ErrorCode.h"

using namespace Vantic;
using VanticTest::CResourceTest;
using VanticTest::FollowStates;

namespace {

uint64_t SMSError(int library, int number)
{
    return MakeErrorCode(ERROR_MODULE_PLAYBACK, library, number);
}

} // namespace

class SMSTest : public CResourceTest
{
};

TEST_F(SMSTest, ChangesAreCheckedAndNotified)
{
    CHandle<CSMS> hFirst = SMSMgr()->AddSMS("first", "10.0.0.1", 554);
    CHandle<CSMS> hSecond = SMSMgr()->AddSMS("second", "10.0.0.1", 555);
    ASSERT_FALSE(hSecond.Empty());
    EXPECT_TRUE(SMSMgr()->AddSMS("third", "10.0.0.1", 554).Empty());
    EXPECT_TRUE(SMSMgr()->AddSMS("first", "10.0.0.2", 554).Empty());
    EXPECT_EQ(SMSMgr()->GetSMSByAddress("10.0.0.1"), hFirst);

    auto states = FollowStates(hFirst);
    EXPECT_TRUE(hFirst->SetAddress("10.0.0.1", 554));
    EXPECT_TRUE(states->Take().empty());
    EXPECT_FALSE(hFirst->SetAddress("10.0.0.1", 555));
    EXPECT_EQ(hFirst->GetErrorCode(), SMSError(ERROR_LIBRARY_MODULE, SMS_ERROR_USED));
    EXPECT_FALSE(hFirst->SetName(""));
    EXPECT_EQ(hFirst->GetErrorCode(), SMSError(ERROR_LIBRARY_MODULE, SMS_ERROR_EMPTY));
    EXPECT_FALSE(hFirst->SetName("second"));
    EXPECT_TRUE(hFirst->SetName("renamed"));
    hFirst->SetProtocol(1);
    EXPECT_EQ(states->Take(), (std::vector<int>{SMS_STATE_CHANGED, SMS_STATE_PROTOCOL_CHANGED}));

    SMSMgr()->Unload();
    SMSMgr()->Load();
    CHandle<CSMS> hLoaded = SMSMgr()->GetSMSByName("renamed");
    ASSERT_FALSE(hLoaded.Empty());
    EXPECT_EQ(hLoaded->GetSMSInfo()->Protocol, 1);
}

TEST_F(SMSTest, RemoteConfigurationTakesTheListenPort)
{
    const QString name = QStringLiteral("SMS-1");
    const std::string address = Site().Simulator().StreamServerAddress(name).toStdString();
    const unsigned short privatePort = Site().Simulator().StreamServerPort(name);
    CHandle<CSMS> hSMS = SMSMgr()->AddSMS("server", address, 554);
    CHandle<CSMS> hOther = SMSMgr()->AddSMS("other", address, 8554);

    ASSERT_TRUE(hSMS->RemoteConfig(7554, 20000, 20400, privatePort)) << hSMS->GetErrorCode();
    EXPECT_EQ(hSMS->GetSMSInfo()->Port, 7554);
    std::vector<tagSMSData> rows;
    CSMSDataProcess::Select(rows);
    EXPECT_EQ(rows[0].Port, 7554);

    // The server takes a port another entry has; the entry keeps its old one.
    EXPECT_TRUE(hSMS->RemoteConfig(8554, 20000, 20400, privatePort));
    EXPECT_EQ(hSMS->GetSMSInfo()->Port, 7554);
    EXPECT_EQ(hSMS->GetErrorCode(), SMSError(ERROR_LIBRARY_MODULE, SMS_ERROR_USED));

    // Nobody answers: no client.
    CHandle<CSMS> hDead = SMSMgr()->AddSMS("dead", "127.0.0.1", 554);
    EXPECT_FALSE(hDead->RemoteConfig(7554, 20000, 20400, 1));
    EXPECT_EQ(hDead->GetErrorCode(), SMSError(ERROR_LIBRARY_FLOWRECV, SMS_ERROR_CLIENT_INIT));
    EXPECT_EQ(hDead->GetSMSInfo()->Port, 554);
    (void)hOther;
}

TEST_F(SMSTest, StateQueryReadsWhatTheServerWasGiven)
{
    const QString name = QStringLiteral("SMS-1");
    const std::string address = Site().Simulator().StreamServerAddress(name).toStdString();
    CHandle<CSMS> hSMS = SMSMgr()->AddSMS("server", address, 554);
    ASSERT_TRUE(hSMS->RemoteConfig(7554, 21000, 21400, Site().Simulator().StreamServerPort(name)))
        << hSMS->GetErrorCode();
    int poolStart = -1;
    int poolEnd = -1;
    int listenPort = -1;
    ASSERT_TRUE(hSMS->QueryState(poolStart, poolEnd, listenPort)) << hSMS->GetErrorCode();
    EXPECT_EQ(poolStart, 21000);
    EXPECT_EQ(poolEnd, 21400);
    EXPECT_EQ(listenPort, 7554);

    // Nobody answers on the state port.
    Vantic::tagServerPorts ports = m_context.Context().GetServerPorts();
    ports.SMSState = 1;
    m_context.Context().SetServerPorts(ports);
    EXPECT_FALSE(hSMS->QueryState(poolStart, poolEnd, listenPort));
    EXPECT_EQ(hSMS->GetErrorCode(), SMSError(ERROR_LIBRARY_FLOWRECV, SMS_ERROR_CLIENT_INIT));
    EXPECT_EQ(listenPort, 7554);
}
