#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/FileMgr/CachestoreClient.h"
#include "module/InfoMgr/FileMgr/FileMgr.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/InfoMgr/GroupMgr/Stream.h"
#include "support/appdir/TempAppDir.h"
#include "support/site/CTestSite.h"

#include <devlink/Devlink.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <ctime>

using namespace Vantic;

namespace {

std::int64_t LocalTime(int year, int month, int day)
{
    std::tm local = {};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&local));
}

class FileMgrTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_appDir.IsValid());
        m_pFiles->SetError(0, 0, 0);
    }

    std::string MakeFile(const QString& name)
    {
        QFile file(m_appDir.FilePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("data");
        return file.fileName().toStdString();
    }
    // A path that cannot be removed like a file, but can still be read.
    std::string MakeUndeletable(const QString& name)
    {
        QDir(m_appDir.Path()).mkpath(name + "/inside");
        return m_appDir.FilePath(name).toStdString();
    }
    int AddClip(const std::string& path, int streamLSH = 4)
    {
        return m_pFiles->AddClipFile(3, streamLSH, 0, 1000, "clip", "", path, 1000, 2000, 4).LSH;
    }

    VanticTest::CTempAppDir m_appDir;
    CFileMgr* m_pFiles = CSingleton<CFileMgr>::GetInstance();
};

TEST_F(FileMgrTest, RegisteredFilesAreFoundByCameraAndTime)
{
    const tagSnapshotFileData snapshot =
        m_pFiles->AddSnapshotFile(3, 4, 1500, "a.jpg", "/x/a.jpg", 77);
    EXPECT_GE(snapshot.LSH, 0);
    tagSnapshotFileData read;
    ASSERT_TRUE(m_pFiles->GetSnapshotFile(snapshot.LSH, read));
    EXPECT_STREQ(read.FilePath, "/x/a.jpg");
    EXPECT_FALSE(m_pFiles->GetSnapshotFile(snapshot.LSH + 100, read));

    const int clip = AddClip("/x/a.mp4");
    tagClipFileData clipData;
    ASSERT_TRUE(m_pFiles->GetClipFile(clip, clipData));
    EXPECT_EQ(clipData.FileStopTime, 2000);

    std::vector<tagSnapshotFileData> snapshots;
    m_pFiles->QuerySnapshots(snapshots, 1000, 2000, 4);
    EXPECT_EQ(snapshots.size(), 1u);
    m_pFiles->QuerySnapshots(snapshots, 1000, 2000, 5);
    EXPECT_TRUE(snapshots.empty());
    std::vector<tagClipFileData> clips;
    m_pFiles->QueryClipFiles(clips, 1900, 3000, 4); // overlaps the recorded span
    EXPECT_EQ(clips.size(), 1u);

    m_pFiles->QueryClipFilesOfGroup(clips, 0, 5000, CHandle<CGroup>());
    EXPECT_TRUE(clips.empty());
    m_pFiles->QuerySnapshotsOfGroup(snapshots, 0, 5000, CHandle<CGroup>());
    EXPECT_TRUE(snapshots.empty());
}

TEST_F(FileMgrTest, DeletingClipsByKey)
{
    // Removed by hand already: row and picture go, success.
    const std::string gone = m_appDir.FilePath("gone.mp4").toStdString();
    const std::string gonePicture = MakeFile("gone.jpg");
    const int goneClip = AddClip(gone);
    EXPECT_TRUE(m_pFiles->DelClipFile(goneClip, FILE_DELETE_WITH_FILE));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(gonePicture)));
    tagClipFileData data;
    EXPECT_FALSE(m_pFiles->GetClipFile(goneClip, data));

    // Cannot be removed: the row stays and the error is recorded.
    const int stuck = AddClip(MakeUndeletable("stuck.mp4"));
    EXPECT_FALSE(m_pFiles->DelClipFile(stuck, FILE_DELETE_WITH_FILE));
    EXPECT_EQ(m_pFiles->GetErrorCode(),
              MakeErrorCode(ERROR_MODULE_INFOMGR, ERROR_LIBRARY_MODULE, 590082));
    EXPECT_TRUE(m_pFiles->GetClipFile(stuck, data));

    // Row only: the file stays.
    const std::string kept = MakeFile("kept.mp4");
    EXPECT_TRUE(m_pFiles->DelClipFile(AddClip(kept), FILE_DELETE_ROW_ONLY));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(kept)));
    EXPECT_TRUE(m_pFiles->DelClipFile(12345, FILE_DELETE_WITH_FILE));
}

TEST_F(FileMgrTest, DeletingClipsByPathTakesThePictureAlong)
{
    const std::string clip = MakeFile("a.mp4");
    const std::string picture = MakeFile("a.jpg");
    const int lsh = AddClip(clip);
    EXPECT_TRUE(m_pFiles->DelClipFileByPath(clip, FILE_DELETE_WITH_FILE));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(clip)));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(picture)));
    tagClipFileData data;
    EXPECT_FALSE(m_pFiles->GetClipFile(lsh, data));

    EXPECT_FALSE(m_pFiles->DelClipFileByPath("", FILE_DELETE_WITH_FILE));
    // The row goes first, even when the file cannot.
    const std::string stuck = MakeUndeletable("b.mp4");
    const int stuckLsh = AddClip(stuck);
    EXPECT_FALSE(m_pFiles->DelClipFileByPath(stuck, FILE_DELETE_WITH_FILE));
    EXPECT_FALSE(m_pFiles->GetClipFile(stuckLsh, data));
    EXPECT_EQ(m_pFiles->GetErrorCode() & 0xFFFFFFFFu, 590082u);
}

TEST_F(FileMgrTest, DeletingSnapshots)
{
    const std::string path = MakeFile("s.jpg");
    const int lsh = m_pFiles->AddSnapshotFile(3, 4, 1500, "s.jpg", path, 4).LSH;
    EXPECT_TRUE(m_pFiles->DelSnapshotFile(lsh, FILE_DELETE_WITH_FILE));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));

    // Cannot be removed: the row is gone all the same, with the error.
    const int stuck =
        m_pFiles->AddSnapshotFile(3, 4, 1500, "t.jpg", MakeUndeletable("t.jpg"), 4).LSH;
    EXPECT_FALSE(m_pFiles->DelSnapshotFile(stuck, FILE_DELETE_WITH_FILE));
    EXPECT_EQ(m_pFiles->GetErrorCode(),
              MakeErrorCode(ERROR_MODULE_INFOMGR, ERROR_LIBRARY_MODULE, 590081));
    tagSnapshotFileData data;
    EXPECT_FALSE(m_pFiles->GetSnapshotFile(stuck, data));
}

TEST_F(FileMgrTest, GroupQueriesCoverEveryCameraOfTheGroup)
{
    DLK_Init();
    VanticTest::CTestSite site;
    ASSERT_TRUE(site.Start());
    CHandle<CDevice> hDevice = CSingleton<CDeviceMgr>::GetInstance()->AddByAddress(
        "Files DVR", site.Address(), site.Port("DVR-1"), "admin", "12345", "");
    ASSERT_FALSE(hDevice.Empty());
    ASSERT_TRUE(hDevice->Login());
    std::vector<CHandle<CChannel>> channels;
    hDevice->GetChannels(channels);
    ASSERT_GE(channels.size(), 3u);
    CHandle<CGroup> hGroup = CSingleton<CGroupMgr>::GetInstance()->AddGroup("Files group");
    ASSERT_FALSE(hGroup.Empty());
    const int first = hGroup->AddStream(channels[0], -1)->GetStreamInfo().LSH;
    const int second = hGroup->AddStream(channels[1], -1)->GetStreamInfo().LSH;

    m_pFiles->AddSnapshotFile(-1, first, 1500, "1.jpg", "/1.jpg", 1);
    m_pFiles->AddSnapshotFile(-1, second, 1500, "2.jpg", "/2.jpg", 1);
    m_pFiles->AddSnapshotFile(-1, second + 1000, 1500, "3.jpg", "/3.jpg", 1);
    AddClip("/1.mp4", first);
    std::vector<tagSnapshotFileData> snapshots;
    m_pFiles->QuerySnapshotsOfGroup(snapshots, 1000, 2000, hGroup);
    EXPECT_EQ(snapshots.size(), 2u);
    std::vector<tagClipFileData> clips;
    m_pFiles->QueryClipFilesOfGroup(clips, 0, 2000, hGroup);
    EXPECT_EQ(clips.size(), 1u);

    CSingleton<CGroupMgr>::GetInstance()->DeleteGroup(hGroup);
    CSingleton<CDeviceMgr>::GetInstance()->DeleteDevice(hDevice);
    DLK_Cleanup();
}

TEST_F(FileMgrTest, AlarmPicturesGoToTheCaptureFolderAndAgeOut)
{
    CSystemParamMgr* pParams = CSingleton<CSystemParamMgr>::GetInstance();
    pParams->Init();
    ASSERT_TRUE(pParams->GetSystemParam()->SetCaptureFile(m_appDir.FilePath("capture")
                                                              .toStdString()));
    CCachestoreClient* pStore = CSingleton<CCachestoreClient>::GetInstance();
    char path[CACHESTORE_MAX_PATH] = {};
    EXPECT_FALSE(pStore->StoreFile("a.jpg", "x", 1, path));
    EXPECT_FALSE(pStore->DeleteFilesBefore(LocalTime(2013, 1, 3)));

    pStore->Create(nullptr);
    ASSERT_TRUE(pStore->StoreFile("a.jpg", "x", 1, path));
    EXPECT_TRUE(QString::fromUtf8(path).startsWith(m_appDir.FilePath("capture/AlarmPicture/")));

    // A cut-off of 3 January 2013 removes what lies before 2 January 2013.
    QDir store(m_appDir.FilePath("capture/AlarmPicture"));
    ASSERT_TRUE(store.mkpath("2013-01-01/000"));
    ASSERT_TRUE(store.mkpath("2013-01-02/000"));
    EXPECT_TRUE(pStore->DeleteFilesBefore(LocalTime(2013, 1, 3)));
    EXPECT_FALSE(store.exists("2013-01-01"));
    EXPECT_TRUE(store.exists("2013-01-02"));
    EXPECT_TRUE(QFile::exists(QString::fromUtf8(path)));
    EXPECT_FALSE(pStore->DeleteFilesBefore(3600));

    pStore->Destroy();
    EXPECT_FALSE(pStore->IsCreated());
    pParams->Fini();
}

} // namespace
