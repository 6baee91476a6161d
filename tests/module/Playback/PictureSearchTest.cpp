// Pictures a simulated device stored: searched by type, time and card number, downloaded
// once each into the picture cache, and the device's sizes and names not taken on trust.
#include "RecordingSite.h"

#include "module/Playback/PictureSearch/PictureSearch.h"
#include "module/Public/ErrorCode.h"

#include "support/appdir/TempAppDir.h"
#include "support/site/InlineSite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <thread>

using namespace Vantic;
using namespace VanticTest;

namespace {

constexpr std::int64_t kPictureBytes = 40 * 1024;

class PictureSearchTest : public CRecordingSiteTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_appDir.IsValid());
        m_userId = Login("DVR-1");
        ASSERT_GE(m_userId, 0);
    }
    void TearDown() override
    {
        DLK_Logout_V30(m_userId);
        CRecordingSiteTest::TearDown();
    }
    static std::pair<int, int> Error(const CPictureSearch& search)
    {
        int kind = 0;
        int number = 0;
        search.SplitErrorCode(kind, number);
        return {kind, number};
    }
    static std::pair<int, int> Own(int number)
    {
        return {MakeErrorKind(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_MODULE), number};
    }
    static std::pair<int, int> Device(std::uint32_t number)
    {
        return {MakeErrorKind(ERROR_MODULE_PLAYBACK, ERROR_LIBRARY_DEVLINK),
                static_cast<int>(number)};
    }

    CTempAppDir m_appDir;
    std::int32_t m_userId = -1;
};

TEST_F(PictureSearchTest, SearchesByTypeTimeAndCardNumber)
{
    CPictureSearch search;
    std::vector<tagRemotePictureData> pictures;
    // Not ready: refused before the device is asked.
    EXPECT_FALSE(search.IsReady());
    EXPECT_FALSE(search.Search(pictures, Yesterday(6), Yesterday(8), 0xFF, ""));
    EXPECT_EQ(Error(search), Own(CPictureSearch::PICTURE_ERROR_ARGUMENT));

    search.SetTarget(m_userId, 1);
    ASSERT_TRUE(search.IsReady());
    const std::string folder = "/PictureCache/" + std::to_string(m_userId) + "_1/";
    EXPECT_EQ(search.GetCacheFolder().substr(search.GetCacheFolder().size() - folder.size()),
              folder);
    // The two hours hold four motion and two alarm events, a picture at each.
    ASSERT_TRUE(search.Search(pictures, Yesterday(6), Yesterday(8), 0xFF, ""));
    ASSERT_EQ(pictures.size(), 6u);
    EXPECT_EQ(search.GetPictureCount(), 6);
    for (const tagRemotePictureData& picture : pictures) {
        EXPECT_GE(picture.GetCaptureTime(), Yesterday(6));
        EXPECT_LE(picture.GetCaptureTime(), Yesterday(8));
        EXPECT_EQ(picture.GetFileSize(), kPictureBytes);
        EXPECT_EQ(picture.GetFileName().rfind("pic01_", 0), 0u) << picture.GetFileName();
        EXPECT_TRUE(picture.GetCardNumber().empty());
    }
    struct Case {
        std::uint8_t type;
        int64_t start;
        int64_t stop;
        const char* card;
        size_t expected;
    };
    const int64_t taken = pictures.front().GetCaptureTime();
    const Case cases[] = {
        {1, Yesterday(6), Yesterday(8), "", 4},
        {2, Yesterday(6), Yesterday(8), "", 2},
        {0xFF, taken, taken, "", 1},       // a range of one second still goes to the device
        {0xFF, Yesterday(6), Yesterday(8), "1234", 0}, // no picture carries a card number
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(search.Search(pictures, c.start, c.stop, c.type, c.card)) << int(c.type);
        EXPECT_EQ(pictures.size(), c.expected) << int(c.type) << " " << c.card;
    }
    // A stop before the start, or a time before 1970, never reaches the device.
    EXPECT_FALSE(search.Search(pictures, Yesterday(8), Yesterday(6), 0xFF, ""));
    EXPECT_EQ(Error(search), Own(CPictureSearch::PICTURE_ERROR_ARGUMENT));
    EXPECT_FALSE(search.Search(pictures, -5, Yesterday(6), 0xFF, ""));
    EXPECT_TRUE(pictures.empty());
    // A channel the device does not have is the device's refusal.
    search.SetTarget(m_userId, 9);
    EXPECT_FALSE(search.Search(pictures, Yesterday(6), Yesterday(8), 0xFF, ""));
    EXPECT_EQ(Error(search), Device(DLK_ERR_CHANNEL));
}

TEST_F(PictureSearchTest, DownloadsEachPictureOnceIntoTheCacheUntilTheNextSearch)
{
    std::string firstPath;
    {
        CPictureSearch search;
        search.SetTarget(m_userId, 1);
        std::vector<tagRemotePictureData> pictures;
        ASSERT_TRUE(search.Search(pictures, Yesterday(6), Yesterday(8), 0xFF, ""));
        ASSERT_GE(pictures.size(), 2u);
        ASSERT_TRUE(search.DownloadPicture(firstPath, 0)) << search.GetErrorCode();
        EXPECT_EQ(firstPath, search.GetCacheFolder() + pictures[0].GetFileName() + ".jpg");
        EXPECT_EQ(QFileInfo(QString::fromStdString(firstPath)).size(), kPictureBytes);
        EXPECT_EQ(QImage(QString::fromStdString(firstPath)).size(), QSize(352, 288));

        for (int index : {-1, static_cast<int>(pictures.size())}) {
            std::string path = "unchanged";
            EXPECT_FALSE(search.DownloadPicture(path, index));
            EXPECT_EQ(path, "unchanged");
            EXPECT_EQ(Error(search), Own(CPictureSearch::PICTURE_ERROR_ARGUMENT));
        }
        // Without the device: the fetched picture comes from the cache, the other cannot.
        DLK_Logout_V30(m_userId);
        std::string again;
        EXPECT_TRUE(search.DownloadPicture(again, 0));
        EXPECT_EQ(again, firstPath);
        std::string second;
        EXPECT_FALSE(search.DownloadPicture(second, 1));
        EXPECT_EQ(Error(search).first, Device(0).first);
        m_userId = Login("DVR-1");
        ASSERT_GE(m_userId, 0);

        // A new search starts an empty cache.
        search.SetTarget(m_userId, 1);
        ASSERT_TRUE(search.Search(pictures, Yesterday(6), Yesterday(8), 0xFF, ""));
        EXPECT_FALSE(QFile::exists(QString::fromStdString(firstPath)));
        ASSERT_TRUE(search.DownloadPicture(firstPath, 0));
        EXPECT_TRUE(QFile::exists(QString::fromStdString(firstPath)));
    }
    // The object's end takes its cache folder with it.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(QString::fromStdString(firstPath)).path()));
}

TEST_F(PictureSearchTest, WritesWhatTheDeviceDeliveredNotWhatItsSearchAnnounced)
{
    CPictureSearch search;
    search.SetTarget(m_userId, 1);
    std::vector<tagRemotePictureData> pictures;
    std::string path;
    // Announced smaller than it is: the buffer is too small and nothing is written.
    s_pSite->Simulator().SetFault(QStringLiteral("DVR-1"), "picturesize", 1024, 1);
    ASSERT_TRUE(search.Search(pictures, Yesterday(6), Yesterday(8), 0xFF, ""));
    ASSERT_FALSE(pictures.empty());
    EXPECT_FALSE(search.DownloadPicture(path, 0));
    EXPECT_EQ(Error(search), Device(DLK_ERR_BUFFER_TOO_SMALL));
    EXPECT_TRUE(QDir(QString::fromStdString(search.GetCacheFolder())).isEmpty());

    // Announced larger: the file holds the picture's own bytes, not the announced size.
    s_pSite->Simulator().SetFault(QStringLiteral("DVR-1"), "picturesize",
                                          static_cast<std::uint32_t>(3 * kPictureBytes), 1);
    ASSERT_TRUE(search.Search(pictures, Yesterday(6), Yesterday(8), 0xFF, ""));
    ASSERT_EQ(pictures.front().GetFileSize(), 3 * kPictureBytes);
    ASSERT_TRUE(search.DownloadPicture(path, 0));
    EXPECT_EQ(QFileInfo(QString::fromStdString(path)).size(), kPictureBytes);

    // A size no picture has is not made into a buffer.
    s_pSite->Simulator().SetFault(QStringLiteral("DVR-1"), "picturesize", 0xFFFFFFF0u, 1);
    ASSERT_TRUE(search.Search(pictures, Yesterday(6), Yesterday(8), 0xFF, ""));
    EXPECT_FALSE(search.DownloadPicture(path, 0));
    EXPECT_EQ(Error(search), Own(CPictureSearch::PICTURE_ERROR_DOWNLOAD));
}

TEST_F(PictureSearchTest, CancelEndsADeviceThatKeepsSearching)
{
    CPictureSearch search;
    search.SetTarget(m_userId, 1);
    s_pSite->Simulator().SetFault(QStringLiteral("DVR-1"), "findslow", 0, -1);
    std::vector<tagRemotePictureData> pictures;
    bool result = true;
    std::thread worker([&] {
        result = search.Search(pictures, Yesterday(6), Yesterday(8), 0xFF, "");
    });
    // The search is polling the device now; it keeps doing so until cancelled.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    search.Cancel();
    worker.join();
    EXPECT_FALSE(result);
    EXPECT_TRUE(pictures.empty());
    EXPECT_EQ(Error(search), Own(CPictureSearch::PICTURE_ERROR_CANCELLED));

    // The next search is not cancelled by the last one's cancel.
    s_pSite->Simulator().ClearFaults(QStringLiteral("DVR-1"));
    EXPECT_TRUE(search.Search(pictures, Yesterday(6), Yesterday(8), 0xFF, ""));
    EXPECT_EQ(pictures.size(), 6u);
}

// Without a cancel, a device that keeps searching ends at the time limit, and one that
// sends more pictures than the limit at the limit, each saying so and keeping what came.
TEST_F(PictureSearchTest, ASearchEndsAtItsTimeAndEntryLimits)
{
    CPictureSearch search;
    search.SetTarget(m_userId, 1);
    std::vector<tagRemotePictureData> pictures;
    search.SetFindLimits(FindLimits{300, 100000});
    s_pSite->Simulator().SetFault(QStringLiteral("DVR-1"), "findslow", 0, -1);
    EXPECT_FALSE(search.Search(pictures, Yesterday(6), Yesterday(8), 0xFF, ""));
    EXPECT_TRUE(pictures.empty());
    EXPECT_EQ(Error(search), Own(CPictureSearch::PICTURE_ERROR_TIMEOUT));
    s_pSite->Simulator().ClearFaults(QStringLiteral("DVR-1"));

    search.SetFindLimits(FindLimits{60000, 4});
    EXPECT_FALSE(search.Search(pictures, Yesterday(6), Yesterday(8), 0xFF, ""));
    EXPECT_EQ(pictures.size(), 4u);
    EXPECT_EQ(Error(search), Own(CPictureSearch::PICTURE_ERROR_TOO_MANY));
}

TEST_F(PictureSearchTest, ADevicesPictureNameStaysInsideTheCache)
{
    const char* site = R"({"devices": [{
        "name": "DVR-Names", "role": "dvr", "serial": "TDVRNAME",
        "users": [{"name": "admin", "password": "12345"}],
        "analogChannels": ["One"],
        "recording": {"days": 2, "fileSeconds": 600, "motionEvery": 1,
                      "picturePrefix": "../../"}}]})";
    devsim::CSimulator simulator;
    QString error;
    ASSERT_TRUE(StartInlineSite(simulator, site, &error)) << error.toStdString();
    DLK_DEVICEINFO_V30 info{};
    const std::int32_t user = DLK_Login_V30("127.0.0.1", simulator.DevicePort(QStringLiteral("DVR-Names")), "admin",
                                            "12345", &info);
    ASSERT_GE(user, 0) << DLK_GetLastError();
    {
        CPictureSearch search;
        search.SetTarget(user, 1);
        std::vector<tagRemotePictureData> pictures;
        ASSERT_TRUE(search.Search(pictures, Yesterday(6), Yesterday(7), 0xFF, ""));
        ASSERT_FALSE(pictures.empty());
        EXPECT_EQ(pictures[0].GetFileName().rfind("../../pic01_", 0), 0u);
        std::string path;
        ASSERT_TRUE(search.DownloadPicture(path, 0)) << search.GetErrorCode();
        const QFileInfo file(QString::fromStdString(path));
        EXPECT_TRUE(file.exists());
        EXPECT_EQ(file.absolutePath(),
                  QDir(QString::fromStdString(search.GetCacheFolder())).absolutePath());
        EXPECT_EQ(QImage(file.filePath()).size(), QSize(352, 288));
    }
    DLK_Logout_V30(user);
}

} // namespace
