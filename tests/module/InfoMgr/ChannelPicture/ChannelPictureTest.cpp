/*
 * Captures channel pictures from simulated devices and checks which picture size is tried and
 * which path a channel ends up with. CapturePicture is followed through its fallbacks: the
 * remembered size, the sizes the device reports, then the main stream's resolution. Faults set in
 * the simulator force each step, and its call counters show which queries were made. The
 * application folder, the site and the size cache are shared by the tests, so each uses channel
 * ids of its own, and TearDown logs out and clears the faults.
 */
#include "module/InfoMgr/DeviceMgr/ChannelPicture.h"
#include "module/InfoMgr/DeviceMgr/ChannelPictureSizeCache.h"
#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "support/TestEnvironment.h"
#include "support/appdir/TempAppDir.h"
#include "support/site/CTestSite.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>

using namespace Vantic;

namespace {

// The application folder is fixed for the process, so the suite shares one.
class ChannelPictureTest : public ::testing::Test
{
protected:
    // The application folder comes first and is deleted last, so it exists for as long as the
    // library and the site are in use.
    static void SetUpTestSuite()
    {
        s_pAppDir = new VanticTest::CTempAppDir();
        DLK_Init();
        // A capture waits for its picture as long as a busy machine needs to draw it: the
        // reply time-out follows the connect time, and returns as soon as the reply is in.
        DLK_SetConnectTime(120000, 1);
        s_pSite = new VanticTest::CTestSite(VanticTest::SourceDir()
                                            + "/tests/module/InfoMgr/ChannelPicture/"
                                              "picture-site.json");
        QString error;
        ASSERT_TRUE(s_pSite->Start(&error)) << error.toStdString();
    }
    static void TearDownTestSuite()
    {
        delete s_pSite;
        DLK_Cleanup();
        delete s_pAppDir;
    }
    void TearDown() override
    {
        for (int userId : m_logins)
            DLK_Logout_V30(userId);
        // The simulator lives as long as the suite. A fault set for 10 calls but used fewer times
        // would otherwise hit the next test on that device.
        s_pSite->Simulator().ClearFaults("CAM-ABILITY");
        s_pSite->Simulator().ClearFaults("CAM-RESOLUTION");
        s_pSite->Simulator().ClearFaults("CAM-UNSUPPORTED");
    }

    // The id is kept for TearDown, so a test may end early without logging out itself.
    int Login(const char* device)
    {
        DLK_DEVICEINFO_V30 info = {};
        const int userId =
            DLK_Login_V30(s_pSite->Address(), s_pSite->Port(device), "admin", "12345", &info);
        EXPECT_GE(userId, 0) << device;
        m_logins.push_back(userId);
        return userId;
    }
    std::string Target(const char* name) const
    {
        return s_pAppDir->FilePath(name).toStdString();
    }
    // Gives -1 for a device the site does not have and 0 for a call that was not counted, so a
    // mistyped device name does not look like an unused call.
    static int Calls(const char* device, const char* key)
    {
        const QJsonArray devices = s_pSite->Simulator().Status().value("devices").toArray();
        for (const QJsonValue& entry : devices) {
            const QJsonObject status = entry.toObject();
            if (status.value("name").toString() == device)
                return status.value("calls").toObject().value(key).toInt();
        }
        return -1;
    }
    // Decodes the picture and does not merely look for the file; a missing or undecodable one
    // gives a null image.
    static bool IsJpeg(const std::string& path)
    {
        return !QImage(QString::fromStdString(path), "JPEG").isNull();
    }

    static VanticTest::CTempAppDir* s_pAppDir;
    static VanticTest::CTestSite* s_pSite;
    std::vector<int> m_logins;
    CChannelPictureSizeCache* m_pCache = CSingleton<CChannelPictureSizeCache>::GetInstance();
};

VanticTest::CTempAppDir* ChannelPictureTest::s_pAppDir = nullptr;
VanticTest::CTestSite* ChannelPictureTest::s_pSite = nullptr;

TEST_F(ChannelPictureTest, SizeTheDeviceReportsIsTriedAndRemembered)
{
    const int userId = Login("CAM-ABILITY");
    std::uint32_t error = 0;
    const DLK_JPEGPARA best = {};
    ASSERT_TRUE(CapturePicture(error, userId, 1, 501, best, Target("first.jpg")));
    EXPECT_TRUE(IsJpeg(Target("first.jpg")));
    std::uint16_t cached = 0;
    ASSERT_TRUE(m_pCache->Find(501, cached));
    // 3 is the size the capture succeeded with, and the one the next capture for id 501 starts
    // with.
    EXPECT_EQ(cached, 3);

    // The next capture starts with the remembered size: no ability query.
    const int queries = Calls("CAM-ABILITY", "ability:1026");
    ASSERT_TRUE(CapturePicture(error, userId, 1, 501, best, Target("second.jpg")));
    EXPECT_EQ(Calls("CAM-ABILITY", "ability:1026"), queries);
}

TEST_F(ChannelPictureTest, RememberedSizeThatFailsAgainEndsWithoutTheCompressionRead)
{
    const int userId = Login("CAM-ABILITY");
    // Planting the size directly puts the capture on the remembered path without a successful
    // capture before it.
    m_pCache->Set(502, 3);
    // The fault covers two captures, the first attempt and the repeated one. The second failure
    // has to end the call with the device's own error.
    ASSERT_TRUE(s_pSite->Simulator().SetFault("CAM-ABILITY", "capture", DLK_ERR_NOT_SUPPORTED,
                                              2));
    const int reads = Calls("CAM-ABILITY", "get:1040");
    std::uint32_t error = 0;
    EXPECT_FALSE(CapturePicture(error, userId, 1, 502, DLK_JPEGPARA(), Target("x.jpg")));
    EXPECT_EQ(error, DLK_ERR_NOT_SUPPORTED);
    EXPECT_EQ(Calls("CAM-ABILITY", "get:1040"), reads);
}

TEST_F(ChannelPictureTest, MainStreamResolutionIsTheLastResort)
{
    struct Case
    {
        const char* device;
        const char* file;
        bool captured;
    };
    const Case cases[] = {
        {"CAM-RESOLUTION", "resolution.jpg", true},   // resolution 2 gives size 1
        {"CAM-UNSUPPORTED", "unsupported.jpg", false}, // resolution 3 has no size
    };
    for (const Case& c : cases) {
        const int userId = Login(c.device);
        // With the ability query refused, only the resolution of the main stream is left to choose
        // a size from. Ten refusals are more than one capture is expected to use up.
        ASSERT_TRUE(s_pSite->Simulator().SetFault(c.device, "ability:1026",
                                                  DLK_ERR_NOT_SUPPORTED, 10));
        std::uint32_t error = 0;
        // Both logins stay open until TearDown, so the user ids differ and 600 + userId gives each
        // case an id with no remembered size.
        EXPECT_EQ(CapturePicture(error, userId, 1, 600 + userId, DLK_JPEGPARA(),
                                 Target(c.file)),
                  c.captured)
            << c.device;
        // A failed capture must not leave an empty or partial file behind.
        EXPECT_EQ(QFile::exists(s_pAppDir->FilePath(c.file)), c.captured) << c.device;
    }
}

TEST_F(ChannelPictureTest, ChannelPathsFollowTheChannelState)
{
    CDeviceMgr* pDevices = CSingleton<CDeviceMgr>::GetInstance();
    CHandle<CDevice> hDevice = pDevices->AddByAddress("Picture DVR", s_pSite->Address(),
                                                      s_pSite->Port("DVR-P"), "admin", "12345",
                                                      "");
    ASSERT_FALSE(hDevice.Empty());
    ASSERT_TRUE(hDevice->Login());
    std::vector<CHandle<CChannel>> channels;
    hDevice->GetChannels(channels);
    CHandle<CChannel> hAnalog;
    CHandle<CChannel> hZero;
    for (const CHandle<CChannel>& hChannel : channels) {
        // Takes the first channel that is not a zero channel, and a zero channel if the device has
        // one; the two behave differently when offline.
        if (hChannel->GetChannelInfo()->ChannelType == CHANNEL_TYPE_ZERO)
            hZero = hChannel;
        else if (hAnalog.Empty())
            hAnalog = hChannel;
    }
    ASSERT_FALSE(hAnalog.Empty());
    const tagChannelData* pData = hAnalog->GetChannelInfo();
    const int deviceLSH = pData->DeviceLSH;

    // The channel is online here, so the refresh captures a picture. Its path is built from the
    // device's LSH, the channel number and the channel's LSH, and is also stored in the channel
    // data.
    const std::string path = GetChannelPicturePath(hAnalog, CHANNEL_PICTURE_REFRESH);
    EXPECT_EQ(path, GetDevicePictureFolder(deviceLSH) + std::to_string(deviceLSH) + "_"
                        + std::to_string(pData->ChannelNo) + "_" + std::to_string(pData->LSH)
                        + ".jpg");
    EXPECT_TRUE(IsJpeg(path));
    EXPECT_EQ(std::string(hAnalog->GetChannelInfo()->PicturePath), path);

    // Offline: the stored picture stays unless a refresh is asked for.
    hAnalog->SetOffline();
    // Keep has to be checked before refresh: the offline refresh below clears the stored path, and
    // there would be nothing left to keep.
    EXPECT_EQ(GetChannelPicturePath(hAnalog, CHANNEL_PICTURE_KEEP), path);
    EXPECT_EQ(GetChannelPicturePath(hAnalog, CHANNEL_PICTURE_REFRESH), "");
    EXPECT_STREQ(hAnalog->GetChannelInfo()->PicturePath, "");

    if (!hZero.Empty()) {
        hZero->SetOffline();
        // An offline zero channel gets the example picture, where the analog channel above got an
        // empty path.
        EXPECT_EQ(GetChannelPicturePath(hZero, CHANNEL_PICTURE_REFRESH),
                  GetChannelPictureFolder() + "example_pic.png");
    }
    EXPECT_EQ(GetChannelPicturePath(CHandle<CChannel>(), CHANNEL_PICTURE_REFRESH), "");

    // Deleting the device's pictures leaves the rest of the folder alone.
    QDir pictures(QString::fromStdString(GetChannelPictureFolder()));
    // The folder 9999 plays another device's pictures, to show that only the folder named after
    // this device's LSH goes.
    ASSERT_TRUE(pictures.mkpath("9999"));
    DeleteDevicePictureDir(deviceLSH);
    EXPECT_FALSE(pictures.exists(QString::number(deviceLSH)));
    EXPECT_TRUE(pictures.exists("9999"));
    // The device manager is a singleton, so the device would otherwise stay in it after this test.
    pDevices->DeleteDevice(hDevice);
}

} // namespace
