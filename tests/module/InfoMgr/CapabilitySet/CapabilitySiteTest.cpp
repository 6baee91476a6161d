// The getters against devices of the simulator, through the device library.
#include "module/InfoMgr/CapabilitySet/AbilityFetch.h"
#include "module/InfoMgr/CapabilitySet/CapabilityApp.h"
#include "module/InfoMgr/CapabilitySet/RemoteCfgApi.h"
#include "support/site/CTestSite.h"

#include <devlink/Devlink.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <memory>

using namespace Vantic;

namespace {

// Gives each test its own simulator and a freshly initialised device library, so call counters and
// injected faults do not carry over from one test to the next. Tests log in to a device by name,
// call the getters with the returned user ID and may then ask the simulator how many requests
// arrived.
class CapabilitySiteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(DLK_Init());
        DLK_SetConnectTime(3000, 1);
        StartSite(QString(CAPABILITY_FIXTURE_DIR) + "/capability-site.json");
    }

    void TearDown() override
    {
        // The library is shut down while the simulator still runs, so its connections end before
        // their other side disappears.
        DLK_Cleanup();
        m_pSite.reset();
    }

    // Also used by a test that replaces the running site. A failed ASSERT leaves just this
    // function and not the calling test, which continues after the call.
    void StartSite(const QString& siteFile)
    {
        m_pSite = std::make_unique<VanticTest::CTestSite>(siteFile);
        QString error;
        ASSERT_TRUE(m_pSite->Start(&error)) << error.toStdString();
    }

    // A failed login is recorded as a test failure, but the negative ID is still returned, so the
    // calls that follow run and fail as well.
    int Login(const char* device)
    {
        DLK_DEVICEINFO_V30 info{};
        const int userID =
            DLK_Login_V30(m_pSite->Address(), m_pSite->Port(device), "admin", "12345", &info);
        EXPECT_GE(userID, 0) << device << " error " << DLK_GetLastError();
        return userID;
    }

    // How often the device was asked for that ability type.
    int AbilityCalls(const char* device, int abilityType)
    {
        // Reads the counter from the simulator's status. A type that was not requested gives 0, as
        // toInt falls back to that for a missing key, while -1 means that no device has this name.
        const QJsonArray devices = m_pSite->Simulator().Status().value("devices").toArray();
        for (const QJsonValue& entry : devices) {
            const QJsonObject status = entry.toObject();
            if (status.value("name").toString() == QLatin1String(device))
                return status.value("calls").toObject().value(
                    QStringLiteral("ability:%1").arg(abilityType)).toInt();
        }
        return -1;
    }

    std::unique_ptr<VanticTest::CTestSite> m_pSite;
};

} // namespace

TEST_F(CapabilitySiteTest, EveryGetterReadsItsDocument)
{
    const int nvr = Login("CAP-NVR");
    const int ipc = Login("CAP-IPC");
    // Starts at -1, so the 0 checked after the first getter must have been written by it.
    int error = -1;

    BasicCapability basic;
    EXPECT_TRUE(CCapabilityApp::GetBasicCapability(basic, &error, nvr));
    EXPECT_EQ(error, 0);
    EXPECT_EQ(basic.hardware.IPChannelNum, 32u);

    NetworkSettingAbility network;
    EXPECT_TRUE(CCapabilityApp::GetNetworkSetting(network, &error, nvr));
    EXPECT_EQ(network.WirelessSetting.SecurityMode.modes,
              (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_TRUE(network.WirelessSetting.SecurityMode.WPA2_enterprise.EAP_TTLS.present);

    RaidAbility raid;
    EXPECT_TRUE(CCapabilityApp::GetRAIDParam(raid, &error, nvr));
    EXPECT_EQ(raid.MaxPdCount, 16);
    EXPECT_EQ(raid.MigrateArrayType.RAID1.values, (std::vector<std::int32_t>{5, 10}));

    AlarmAbility alarm;
    EXPECT_TRUE(CCapabilityApp::GetAlarmAbility(alarm, {}, &error, nvr));
    ASSERT_EQ(alarm.channels.size(), 2u);
    EXPECT_EQ(alarm.channels[0].wirelessAlarm.wirelessAlarmID.Max, 8u);

    DynChannelAbility dynChannel;
    EXPECT_TRUE(CCapabilityApp::GetDynChannelAbility(dynChannel, 33, &error, nvr));
    EXPECT_TRUE(dynChannel.chanNICConfig.NICSelect);

    NetAppAbility netApp;
    EXPECT_TRUE(CCapabilityApp::GetNetAppAbility(netApp, "Net", &error, nvr));
    EXPECT_EQ(netApp.Net.NetworkInterface.entries.size(), 2u);
    EXPECT_TRUE(netApp.Email.emailTest);

    tagCameraParamCapability camera;
    // The request names channel 1, yet both channels of the answer are kept: the getter does not
    // filter the document by the requested numbers.
    EXPECT_TRUE(CCapabilityApp::GetCameraParam(camera, {1}, &error, ipc));
    EXPECT_EQ(camera.channels.size(), 2u);

    AudioVideoCompressInfoAbility compress;
    EXPECT_TRUE(CCapabilityApp::GetAudioVideoCompressInfo(compress, {1}, {1}, {1}, &error, ipc));
    ASSERT_EQ(compress.VideoCompressInfo.channels.size(), 1u);
    EXPECT_EQ(compress.VideoCompressInfo.channels[0].SubChannelList.size(), 1u);
    EXPECT_EQ(compress.AudioCompressInfo.VoiceTalk.entries.size(), 1u);

    VideoPicAbility picture;
    EXPECT_TRUE(CCapabilityApp::GetVideoPicAbility(picture, 1, "", &error, ipc));
    EXPECT_EQ(picture.OSD.OSDType.options, (std::vector<std::string>{"0", "1", "4"}));
    EXPECT_EQ(picture.HideDetection.HideArea.NTSC.AreaY.Max, 480u);

    JpegCaptureAbility jpeg;
    EXPECT_TRUE(CCapabilityApp::GetJpegCaptureAbility(jpeg, 1, "", &error, ipc));
    EXPECT_EQ(jpeg.ManualCapture.resolutions.size(), 2u);
    EXPECT_EQ(jpeg.SchedCapture.TimingCap.interval.list.values.size(), 3u);
    EXPECT_EQ(error, 0);

    AudioVideoCompressAbility fixed;
    // This call returns 0 for success, where the getters above return true.
    EXPECT_EQ(CRemoteCfgApi::GetAudioVideoCompressAbility(ipc, 1, fixed), 0);
    EXPECT_EQ(fixed.mainResolutionIndexes[1], 27);
    EXPECT_EQ(AudioVideoCompressAbility::NameText(fixed.subResolutionNames[0]), "CIF");
}

TEST_F(CapabilitySiteTest, FallBackToTheOlderAbilityTypes)
{
    const int old = Login("CAP-OLD");
    int error = -1;
    tagCameraParamCapability camera;
    EXPECT_TRUE(CCapabilityApp::GetCameraParam(camera, {}, &error, old));
    EXPECT_EQ(error, 0);
    EXPECT_EQ(camera.channels.size(), 2u);
    // One request for type 9 and one for type 5: the newer type is tried first, and its refusal
    // leads to a single request for the older one.
    EXPECT_EQ(AbilityCalls("CAP-OLD", 9), 1);
    EXPECT_EQ(AbilityCalls("CAP-OLD", 5), 1);

    AudioVideoCompressInfoAbility compress;
    EXPECT_TRUE(CCapabilityApp::GetAudioVideoCompressInfo(compress, {}, {}, {1}, &error, old));
    EXPECT_TRUE(compress.present);
    EXPECT_EQ(AbilityCalls("CAP-OLD", 3), 1);

    AudioVideoCompressAbility fixed;
    EXPECT_EQ(CRemoteCfgApi::GetAudioVideoCompressAbility(old, 1, fixed), 0);
    EXPECT_EQ(fixed.mainEncodeTypes[1], 7);

    // Neither document: the fall-back's error is reported.
    const int nvr = Login("CAP-NVR");
    // The camera record still holds two channels from the old device, so the empty list below
    // shows that a failed getter clears earlier results.
    EXPECT_FALSE(CCapabilityApp::GetCameraParam(camera, {}, &error, nvr));
    EXPECT_EQ(error, int(DLK_ERR_NOT_SUPPORTED));
    EXPECT_TRUE(camera.channels.empty());
    EXPECT_FALSE(CCapabilityApp::GetAudioVideoCompressInfo(compress, {}, {}, {}, &error, nvr));
    EXPECT_EQ(error, int(DLK_ERR_NOT_SUPPORTED));
    EXPECT_FALSE(compress.present);
    EXPECT_EQ(CRemoteCfgApi::GetAudioVideoCompressAbility(nvr, 1, fixed), -1);
    // After the failure the entry reads -1, so a caller that ignores the return value does not
    // find the old device's types here.
    EXPECT_EQ(fixed.mainEncodeTypes[0], -1);
}

TEST_F(CapabilitySiteTest, FailingRequestEndsAtOnceWithTheDeviceError)
{
    const int nvr = Login("CAP-NVR");
    // The last argument limits the fault to one request. A second request would succeed, so the
    // failure seen below also shows that the getter did not retry.
    ASSERT_TRUE(m_pSite->Simulator().SetFault("CAP-NVR", "ability:1", DLK_ERR_NO_RIGHT, 1));
    // Filled in advance to make the clearing on failure visible: SDNum must go from 1 back to 0.
    BasicCapability basic("<HardwareCapability><SDNum>1</SDNum></HardwareCapability>");
    int error = 0;
    EXPECT_FALSE(CCapabilityApp::GetBasicCapability(basic, &error, nvr));
    EXPECT_EQ(error, int(DLK_ERR_NO_RIGHT));
    EXPECT_FALSE(basic.present);
    EXPECT_EQ(basic.hardware.SDNum, 0u);
    EXPECT_EQ(AbilityCalls("CAP-NVR", 1), 1);

    // A device that knows nothing of the type answers "not supported".
    JpegCaptureAbility jpeg;
    EXPECT_FALSE(CCapabilityApp::GetJpegCaptureAbility(jpeg, 1, "", &error, nvr));
    EXPECT_EQ(error, int(DLK_ERR_NOT_SUPPORTED));
    // An emptied record has all bits set in its channel number, which keeps it apart from a real
    // channel.
    EXPECT_EQ(jpeg.channelNO, 0xFFFFFFFFu);
}

TEST_F(CapabilitySiteTest, BufferGrowsUntilTheDocumentFits)
{
    // Documents of generated size, served inline by a site of their own.
    const std::string padding(100000, ' ');
    // The spaces stand inside the root, so the closing tag comes after 100000 bytes of padding.
    // The document is longer than 65536 bytes and shorter than 131072.
    const std::string fits =
        "<BasicCapability><HardwareCapability><SDNum>2</SDNum></HardwareCapability>" + padding
        + "</BasicCapability>";
    // Longer than 819200 bytes, the largest buffer the getter offers, so no attempt can succeed.
    const std::string tooLarge = "<RAID>" + std::string(900000, ' ') + "</RAID>";
    QJsonObject abilities;
    // The keys are the ability types, the same numbers that AbilityCalls looks up further down.
    abilities["1"] = QJsonObject{{"text", QString::fromStdString(fits)}};
    abilities["7"] = QJsonObject{{"text", QString::fromStdString(tooLarge)}};
    QJsonObject device{{"name", "CAP-BIG"},  {"role", "dvr"},
                       {"serial", "TCAPBIG1"}, {"analogChannels", QJsonArray{"Lobby"}},
                       {"abilities", abilities}};
    device["users"] = QJsonArray{QJsonObject{{"name", "admin"}, {"password", "12345"}}};
    QTemporaryDir folder;
    QFile siteFile(folder.filePath("big-site.json"));
    ASSERT_TRUE(siteFile.open(QIODevice::WriteOnly));
    siteFile.write(QJsonDocument(QJsonObject{{"devices", QJsonArray{device}}}).toJson());
    // Closing writes out buffered data, which has to be on disk before the site reads the file.
    siteFile.close();
    // SetUp has already started the usual site. The library is restarted before the site is
    // replaced, so no state from the first one reaches the login below.
    DLK_Cleanup();
    ASSERT_TRUE(DLK_Init());
    StartSite(siteFile.fileName());

    const int big = Login("CAP-BIG");
    int error = -1;
    BasicCapability basic;
    EXPECT_TRUE(CCapabilityApp::GetBasicCapability(basic, &error, big));
    EXPECT_EQ(basic.hardware.SDNum, 2u);
    // 8 KB doubling to 128 KB: five requests instead of thirteen.
    EXPECT_EQ(AbilityCalls("CAP-BIG", 1), 5);

    RaidAbility raid;
    EXPECT_FALSE(CCapabilityApp::GetRAIDParam(raid, &error, big));
    EXPECT_EQ(error, int(ABILITY_ERROR_BUFFER_TOO_SMALL));
    // Every size is tried once, eight in all, before the error for a too small buffer is passed on
    // to the caller.
    EXPECT_EQ(AbilityCalls("CAP-BIG", 7), int(AbilityBufferSizes(8192, 100).size()));
}
