#include "DevlinkFixture.h"

#include <QFile>
#include <QThread>
#include <QImage>
#include <QTemporaryDir>

#include <atomic>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

TEST_F(DevlinkTest, AbilityGrowsPastBufferTooSmall)
{
    const std::int32_t userId = Login("DVR-1");
    ASSERT_GE(userId, 0);
    const char request[] = "<AlarmAbility version=\"2.0\"><channelID>0xff</channelID></AlarmAbility>";
    // The caller's loop: grow the buffer while the library says 43.
    std::string document;
    int attempts = 0;
    for (std::uint32_t size = 64; size <= 64 * 64; size += 64) {
        ++attempts;
        std::vector<char> buffer(size, 0);
        if (DLK_GetDeviceAbility(userId, 1, request, sizeof request - 1, buffer.data(), size)) {
            document.assign(buffer.data(), strnlen(buffer.data(), size));
            break;
        }
        ASSERT_EQ(DLK_GetLastError(), DLK_ERR_BUFFER_TOO_SMALL);
    }
    EXPECT_GT(attempts, 1);
    EXPECT_NE(document.find("<BasicCapability"), std::string::npos);
    EXPECT_NE(document.find("</BasicCapability>"), std::string::npos);

    std::vector<char> buffer(8192);
    EXPECT_FALSE(DLK_GetDeviceAbility(userId, 99, nullptr, 0, buffer.data(), 8192));
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_NOT_SUPPORTED);
    m_pSite->Simulator().SetFault("DVR-1", "ability:3", 23, 1);
    EXPECT_FALSE(DLK_GetDeviceAbility(userId, 3, nullptr, 0, buffer.data(), 8192));
    EXPECT_EQ(DLK_GetLastError(), 23u);
    EXPECT_TRUE(DLK_GetDeviceAbility(userId, 3, nullptr, 0, buffer.data(), 8192));
}

TEST_F(DevlinkTest, DecoderAbilitiesByKind)
{
    struct Case {
        const char* device;
        bool has512;
        bool has544;
    };
    const Case cases[] = {{"DEC-28", true, false}, {"DEC-201", false, true},
                          {"DEC-20", false, false}, {"DVR-1", false, false}};
    for (const Case& c : cases) {
        const std::int32_t userId = Login(c.device);
        ASSERT_GE(userId, 0) << c.device;
        DLK_MATRIX_ABILITY matrix{};
        EXPECT_EQ(DLK_GetDeviceAbility(userId, DLK_ABILITY_DECODER, nullptr, 0,
                                       reinterpret_cast<char*>(&matrix), sizeof matrix) != 0,
                  c.has512)
            << c.device;
        DLK_MATRIX_ABILITY_V41 multi{};
        EXPECT_EQ(DLK_GetDeviceAbility(userId, DLK_ABILITY_MULTI_DECODER, nullptr, 0,
                                       reinterpret_cast<char*>(&multi), sizeof multi) != 0,
                  c.has544)
            << c.device;
        if (c.has512) {
            EXPECT_EQ(matrix.decodeChannelCount, 4);
            EXPECT_EQ(matrix.vgaCount, 1);
            EXPECT_EQ(matrix.bncCount, 2);
            EXPECT_EQ(matrix.hdmiCount, 1);
            EXPECT_EQ(matrix.vgaDivisions[0][0], 1);
            EXPECT_EQ(matrix.vgaDivisions[0][1], 4);
        }
        if (c.has544) {
            EXPECT_EQ(multi.subsystemCount, 2);
            EXPECT_EQ(multi.subsystems[1].kind, 2);
            EXPECT_EQ(multi.subsystems[1].firstDecodeChannel, 2);
            EXPECT_EQ(multi.subsystems[1].outputCount, 2);
        }
        DLK_Logout_V30(userId);
    }
}

TEST_F(DevlinkTest, JpegCaptureWritesAPicture)
{
    const std::int32_t userId = Login("DVR-1");
    ASSERT_GE(userId, 0);
    QTemporaryDir folder;
    const QString path = folder.filePath("capture.jpg");
    DLK_JPEGPARA parameters{};
    parameters.pictureSize = 0;
    parameters.pictureQuality = 1;
    ASSERT_TRUE(DLK_CaptureJPEGPicture(userId, 1, &parameters, path.toLocal8Bit().constData()));
    const QImage picture(path);
    EXPECT_EQ(picture.size(), QSize(352, 288));

    parameters.pictureSize = 9;
    EXPECT_FALSE(DLK_CaptureJPEGPicture(userId, 1, &parameters, path.toLocal8Bit().constData()));
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_NOT_SUPPORTED);
    parameters.pictureSize = 0;
    const QString unwritable = folder.filePath("missing/capture.jpg");
    EXPECT_FALSE(DLK_CaptureJPEGPicture(userId, 1, &parameters,
                                        unwritable.toLocal8Bit().constData()));
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_FILE);
    // The capture ability lists the sizes the device accepts.
    std::vector<char> ability(160232);
    ASSERT_TRUE(DLK_GetDeviceAbility(userId, DLK_ABILITY_CAPTURE, "\x01\0\0\0", 4,
                                     ability.data(), 160232));
    std::uint32_t sizes = 0;
    std::memcpy(&sizes, ability.data() + 8 + 36, 4);
    EXPECT_EQ(sizes, 4u);
}

TEST_F(DevlinkTest, WorkStateCountsStreamsPerChannel)
{
    const std::int32_t userId = Login("NVR-1");
    ASSERT_GE(userId, 0);
    DLK_PREVIEWINFO preview{};
    preview.channel = 33;
    preview.streamType = DLK_STREAM_SUB;
    const std::int32_t handle = DLK_RealPlay_V40(userId, &preview, nullptr, nullptr);
    ASSERT_GE(handle, 0);
    auto state = std::make_unique<DLK_WORKSTATE_V30>();
    bool counted = false;
    for (int i = 0; i < 100 && !counted; ++i) {
        ASSERT_TRUE(DLK_GetDVRWorkState_V30(userId, state.get()));
        counted = state->channels[32].linkCount == 1;
        if (!counted)
            QThread::msleep(50);
    }
    EXPECT_TRUE(counted);
    EXPECT_EQ(state->channels[32].signalLost, 0);
    EXPECT_EQ(state->channels[33].signalLost, 1);
    EXPECT_EQ(state->channels[33].linkCount, 0u);
}

TEST_F(DevlinkTest, RtspConfigurationAndVideoEffect)
{
    const std::int32_t userId = Login("DVR-1");
    ASSERT_GE(userId, 0);
    DLK_RTSPCFG rtsp{};
    ASSERT_TRUE(DLK_GetRtspConfig(userId, 0, &rtsp, sizeof rtsp));
    EXPECT_EQ(rtsp.port, 554);
    rtsp.port = 10554;
    ASSERT_TRUE(DLK_SetRtspConfig(userId, 0, &rtsp, sizeof rtsp));
    DLK_RTSPCFG again{};
    ASSERT_TRUE(DLK_GetRtspConfig(userId, 0, &again, sizeof again));
    EXPECT_EQ(again.port, 10554);

    ASSERT_TRUE(DLK_SetVideoEffect(userId, 2, 1, 2, 3, 4));
    std::uint32_t values[4] = {};
    ASSERT_TRUE(DLK_GetVideoEffect(userId, 2, &values[0], &values[1], &values[2], &values[3]));
    EXPECT_EQ(values[3], 4u);
    ASSERT_TRUE(DLK_GetVideoEffect(userId, 1, &values[0], &values[1], &values[2], &values[3]));
    EXPECT_EQ(values[0], 6u);
}

TEST_F(DevlinkTest, PtzOnChannelsAndThroughDecoders)
{
    const std::int32_t userId = Login("DVR-1");
    ASSERT_GE(userId, 0);
    EXPECT_TRUE(DLK_PTZControlWithSpeed_Other(userId, 1, 21, 0, 4));
    EXPECT_TRUE(DLK_PTZControl_Other(userId, 1, 21, 1));
    EXPECT_TRUE(DLK_PTZPreset_Other(userId, 1, 8, 3));
    EXPECT_TRUE(DLK_PTZCruise_Other(userId, 1, 30, 1, 2, 5));
    EXPECT_TRUE(DLK_PTZTrack_Other(userId, 1, 37));
    DLK_CRUISE_RET cruise{};
    EXPECT_TRUE(DLK_GetPTZCruise(userId, 1, 1, &cruise));
    EXPECT_EQ(cruise.points[0].presetNumber, 1);
    DLK_POINT_FRAME frame{10, 10, 50, 50, 1};
    EXPECT_TRUE(DLK_PTZSelZoomIn_EX(userId, 1, &frame));
    EXPECT_FALSE(DLK_PTZPreset_Other(userId, 1, 8, 0));
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_PARAMETER);
    EXPECT_FALSE(DLK_PTZControl_Other(userId, 12, 21, 0));
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_CHANNEL);

    // A decoder relays PTZ only for a decode channel that shows a camera.
    const std::int32_t decoder = Login("DEC-28");
    ASSERT_GE(decoder, 0);
    EXPECT_FALSE(DLK_PTZControl_Other(decoder, 1, 21, 0));
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_NOT_PERMITTED);
    DLK_MATRIX_STREAM_SOURCE source{};
    source.size = sizeof source;
    ASSERT_TRUE(DLK_MatrixStartDynamic_V30(decoder, 1, &source));
    EXPECT_TRUE(DLK_PTZControl_Other(decoder, 1, 21, 0));
}

namespace {

// Pixels of the colour within a small distance, as a share of the picture.
double ShareOf(const QImage& picture, QColor colour)
{
    int near = 0;
    for (int y = 0; y < picture.height(); y += 2) {
        for (int x = 0; x < picture.width(); x += 2) {
            const QColor pixel = picture.pixelColor(x, y);
            if (std::abs(pixel.red() - colour.red()) < 40
                && std::abs(pixel.green() - colour.green()) < 40
                && std::abs(pixel.blue() - colour.blue()) < 40)
                ++near;
        }
    }
    return near / double((picture.width() / 2) * (picture.height() / 2));
}

void CountData(std::int32_t, std::uint32_t, std::uint8_t*, std::uint32_t, void* pUser)
{
    static_cast<std::atomic<int>*>(pUser)->fetch_add(1);
}

} // namespace

TEST_F(DevlinkTest, JpegCaptureIsThePictureTheCameraSendsNow)
{
    const std::int32_t userId = Login("DVR-1");
    ASSERT_GE(userId, 0);
    std::atomic<int> blocks{0};
    DLK_PREVIEWINFO preview{};
    preview.channel = 1;
    preview.blocked = 1;
    const std::int32_t play = DLK_RealPlay_V40(userId, &preview, CountData, &blocks);
    ASSERT_GE(play, 0);
    QTemporaryDir folder;
    DLK_JPEGPARA parameters{};
    parameters.pictureSize = 0;
    parameters.pictureQuality = 1;
    auto capture = [&](const char* name) {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(DLK_CaptureJPEGPicture(userId, 1, &parameters, path.toLocal8Bit().constData()));
        return QImage(path);
    };
    for (int i = 0; i < 500 && blocks.load() < 10; ++i)
        QThread::msleep(20);
    ASSERT_GE(blocks.load(), 10);
    const QImage first = capture("first.jpg");
    // A moment later the picture has moved on.
    QImage later;
    for (int i = 0; i < 100 && (later.isNull() || later == first); ++i) {
        QThread::msleep(100);
        later = capture("later.jpg");
    }
    DLK_StopRealPlay(play);
    ASSERT_EQ(first.size(), QSize(352, 288));
    // The test pattern: colour bars and the moving orange box, no plain card.
    EXPECT_GT(ShareOf(first, QColor(255, 128, 0)), 0.005);
    EXPECT_LT(ShareOf(first, QColor(40, 60, 90)), 0.5);
    EXPECT_NE(first, later);
}
