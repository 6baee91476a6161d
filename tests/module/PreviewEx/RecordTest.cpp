// Local recordings: a live stream written through the local storage into MP4 files of the
// video folder, and the storage's messages turned into recorder states.
#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/InfoMgr/FileMgr/FileMgr.h"
#include "module/PreviewEx/Private/Record/Record.h"

#include "RecordingStreams.h"
#include "support/SmallDisk.h"
#include "support/TestEnvironment.h"
#include "support/appdir/TempAppDir.h"

#include <cachestore/Cachestore.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

using namespace Vantic;
using namespace VanticTest;

namespace {

// Keeps the history of what a recorder notifies. It is attached for its own lifetime, so it has to
// be declared after the recorder and is destroyed before it.
class CRecordStates : public CObserver
{
public:
    explicit CRecordStates(CRecord& record)
        : m_record(record)
    {
        Attach(&m_record);
    }
    ~CRecordStates() override { Detach(&m_record); }
    void Update() override
    {
        // Finished files are reported on the storage's thread while the test polls from its own,
        // so both lists are guarded.
        std::lock_guard<std::mutex> guard(m_lock);
        m_states.push_back(m_record.GetNotifiedState());
        // The path is fetched during the notification, because it belongs to the file being
        // reported and a later file may replace it.
        if (m_record.GetNotifiedState() == CRecord::RECORD_STATE_FILE_FINISHED)
            m_files.push_back(m_record.GetFinishedFile());
    }
    std::vector<int> States()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_states;
    }
    std::vector<std::string> Files()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_files;
    }
    // States() takes the lock and gives a copy. Locking here too would deadlock, since std::mutex
    // is not recursive.
    int Count(int state)
    {
        const std::vector<int> states = States();
        return static_cast<int>(std::count(states.begin(), states.end(), state));
    }

private:
    CRecord& m_record;
    std::mutex m_lock;
    std::vector<int> m_states;
    std::vector<std::string> m_files;
};

class RecordTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_appDir.IsValid());
        CSystemParamMgr::GetInstance()->Init();
        // The video folder is moved into the temporary directory, so recordings stay out of the
        // real one. The parameters have to be initialised before they can be changed.
        ASSERT_TRUE(CSystemParamMgr::GetInstance()->GetSystemParam()->SetVideoFile(
            m_appDir.FilePath("video").toStdString()));
    }
    void TearDown() override { CSystemParamMgr::GetInstance()->Fini(); }

    // Blocks as a connection delivers them, after the header given at the start.
    static void Feed(CRecord& record, const MemoryStream& stream)
    {
        // Skips the 40 header bytes that were handed over at the start, then cuts the rest without
        // regard to frames. A stream of 10000 bytes gives blocks of 4700, 4700 and 560.
        std::size_t at = 40;
        while (at < stream.bytes.size()) {
            const std::size_t size = std::min<std::size_t>(4700, stream.bytes.size() - at);
            record.InputData(stream.bytes.data() + at, static_cast<uint32_t>(size), 2);
            at += size;
        }
    }

    // Address, port, channel number, stream LSH and SMS LSH make up the recording's name, so two
    // calls with the same arguments describe the same recording. The channel LSH is not part of
    // the name.
    static tagRecordInfo Info(const std::string& address, int streamLSH)
    {
        tagRecordInfo info;
        info.strDeviceAddress = address;
        info.u16DevicePort = 8000;
        info.iChannelNo = 1;
        info.iStreamLSH = streamLSH;
        info.iSMSLSH = -1;
        info.iChannelLSH = 3;
        return info;
    }

    CTempAppDir m_appDir;
};

} // namespace

// Follows one recording from start to finished file: the name, the three notifications, the path,
// and what a player finds in the file.
TEST_F(RecordTest, RecordingGivesAnMp4FileInTheVideoFolderThatPlays)
{
    const MemoryStream stream = MakeMemoryStream(75, 25, true);
    CRecord record;
    CRecordStates states(record);
    ASSERT_TRUE(record.StartRecord(Info("fe80::1", 5), stream.bytes.data(), 40));
    EXPECT_TRUE(record.IsRecording());
    EXPECT_TRUE(record.HasHeader());
    // Each colon of the address becomes a "#" in the name, which is also used for the file.
    EXPECT_EQ(record.GetRecordName(), "fe80##1_8000_1_5_-1");
    Feed(record, stream);
    record.StopRecord();
    EXPECT_FALSE(record.IsRecording());

    // The file is finished on another thread, so it may not be there yet when the stop returns.
    ASSERT_TRUE(WaitUntil([&] { return !states.Files().empty(); }, 10000));
    // The finished file is told on the store's thread, so it may come before the stop.
    const std::vector<int> told = states.States();
    ASSERT_EQ(told.size(), 3u);
    EXPECT_EQ(told.front(), CRecord::RECORD_STATE_STARTED);
    // Only the start has a fixed place. The other two states are counted, because either may come
    // first.
    EXPECT_EQ(std::count(told.begin(), told.end(), CRecord::RECORD_STATE_STOPPED), 1);
    EXPECT_EQ(std::count(told.begin(), told.end(), CRecord::RECORD_STATE_FILE_FINISHED), 1);
    const std::string path = states.Files().front();
    // The day folder and the time in the file name are the same on each run, so they do not follow
    // the current time.
    EXPECT_EQ(QString::fromStdString(path),
              m_appDir.FilePath("video/20250101/fe80##1_8000_1_5_-1_20250101120000.mp4"));
    const PlayerView view = OpenInPlayer(path);
    ASSERT_TRUE(view.bOpened);
    EXPECT_EQ(view.width, 352);
    EXPECT_EQ(view.videoFrames, 75);
    EXPECT_TRUE(view.bFirstFrameKey);
    // 75 pictures of 0.04 seconds each last 3.0 seconds.
    EXPECT_NEAR(view.durationSeconds, 3.0, 0.1);
}

// Starting again on the same recorder ends the running recording first, so there have to be two
// starts, two stops and two files.
TEST_F(RecordTest, RestartClosesTheFirstRecordingAndAZeroHeaderIsNotWritten)
{
    const MemoryStream stream = MakeMemoryStream(30, 10);
    CRecord record;
    CRecordStates states(record);
    ASSERT_TRUE(record.StartRecord(Info("10.0.0.7", 1), stream.bytes.data(), 40));
    Feed(record, stream);

    // A zero header is left for the preview to send before the first block.
    const uint8_t zero[40] = {};
    ASSERT_TRUE(record.StartRecord(Info("10.0.0.7", 2), zero, sizeof(zero)));
    EXPECT_FALSE(record.HasHeader());
    // The recording was started without a usable header, so it has to be written before the blocks
    // are fed, just as a preview would send it.
    record.WriteHeader(stream.bytes.data(), 40);
    EXPECT_TRUE(record.HasHeader());
    Feed(record, stream);
    record.StopRecord();

    ASSERT_TRUE(WaitUntil([&] { return states.Files().size() == 2; }, 10000));
    EXPECT_EQ(states.Count(CRecord::RECORD_STATE_STARTED), 2);
    EXPECT_EQ(states.Count(CRecord::RECORD_STATE_STOPPED), 2);
    // Each file has to hold the 30 pictures of its own recording; another number would mean that
    // blocks were lost or went to the wrong file.
    for (const std::string& file : states.Files())
        EXPECT_EQ(OpenInPlayer(file).videoFrames, 30) << file;
}

// Goes through failures at three moments: at the start, while writing, and after the recorder is
// gone. The first is returned by the call itself, while the second only arrives as a notification.
TEST_F(RecordTest, StorageFailuresBecomeErrorsAndLateMessagesFindNoRecorder)
{
    const MemoryStream stream = MakeMemoryStream(20, 10);
    // A video folder that is a plain file refuses the recording at once.
    const QString blocked = m_appDir.FilePath("blocked");
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_TRUE(CSystemParamMgr::GetInstance()->GetSystemParam()->SetVideoFile(
        blocked.toStdString()));
    {
        CRecord record;
        EXPECT_FALSE(record.StartRecord(Info("10.0.0.8", 1), stream.bytes.data(), 40));
        EXPECT_EQ(record.GetErrorLibrary(), CRecord::kLibraryStorage);
        // The storage's own error number is passed on unchanged, together with the library it came
        // from.
        EXPECT_EQ(record.GetErrorNumber(), CACHESTORE_ERR_NO_FOLDER);
        EXPECT_FALSE(record.IsRecording());
    }

    // A day folder that cannot be made is an error state; the recording goes on.
    ASSERT_TRUE(CSystemParamMgr::GetInstance()->GetSystemParam()->SetVideoFile(
        m_appDir.FilePath("video").toStdString()));
    QDir().mkpath(m_appDir.FilePath("video"));
    // A plain file takes the name of the day folder, so the folder cannot be created. Its parent
    // has to exist first, hence the mkpath above.
    QFile day(m_appDir.FilePath("video/20250101"));
    ASSERT_TRUE(day.open(QIODevice::WriteOnly));
    day.close();
    {
        CRecord record;
        CRecordStates states(record);
        ASSERT_TRUE(record.StartRecord(Info("10.0.0.8", 1), stream.bytes.data(), 40));
        // The same recording twice is refused by the storage.
        CRecord twin;
        // The twin has the name of the recording that is still running. Its refusal must leave the
        // first one untouched, which the checks after it rely on.
        EXPECT_FALSE(twin.StartRecord(Info("10.0.0.8", 1), stream.bytes.data(), 40));
        EXPECT_EQ(twin.GetErrorLibrary(), CRecord::kLibraryStorage);
        EXPECT_EQ(twin.GetErrorNumber(), CACHESTORE_ERR_EXISTS);
        EXPECT_FALSE(twin.IsRecording());

        Feed(record, stream);
        // The start succeeded, so the missing folder only shows once blocks are fed. Exactly one
        // error is expected, although many blocks may follow.
        ASSERT_TRUE(WaitUntil(
            [&] { return states.Count(CRecord::RECORD_STATE_ERROR) == 1; }, 10000));
        EXPECT_TRUE(record.IsRecording());
    }
    // With the blocking file gone, the next recorder can create the day folder, which the last
    // wait looks into.
    ASSERT_TRUE(day.remove());

    // A recorder gone before its file is reported: the message finds nobody.
    {
        auto pRecord = std::make_unique<CRecord>();
        ASSERT_TRUE(pRecord->StartRecord(Info("10.0.0.9", 1), stream.bytes.data(), 40));
        Feed(*pRecord, stream);
        // Destroyed without a call to StopRecord, so messages about its file may still arrive when
        // the object no longer exists.
        pRecord.reset();
    }
    ASSERT_TRUE(WaitUntil(
        [&] { return !QDir(m_appDir.FilePath("video/20250101")).isEmpty(); }, 10000));
}

// Calls the storage's callback directly. The row is found by the path in the message, and the
// checks use the same row before and after.
TEST_F(RecordTest, RemovedFileMessageDropsOnlyTheRowOfThatPath)
{
    const std::string path = m_appDir.FilePath("video/kept.mp4").toStdString();
    QDir().mkpath(m_appDir.FilePath("video"));
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    CFileMgr* pFiles = CFileMgr::GetInstance();
    const int lsh = pFiles->AddClipFile(3, 5, 0, 1000, "kept.mp4", "", path, 1000, 2000, 0).LSH;
    tagClipFileData row;
    ASSERT_TRUE(pFiles->GetClipFile(lsh, row));

    // The callback takes a writable buffer, so the path is an array and not a literal.
    char unknown[] = "/no/such/file.mp4";
    EXPECT_EQ(CRecord::RecordMsgCallBack(CACHESTORE_MSG_FILE_REMOVED, unknown, nullptr), 1);
    // A path without a row is still answered with 1 and must leave the other rows alone.
    EXPECT_TRUE(pFiles->GetClipFile(lsh, row));

    std::vector<char> removed(path.begin(), path.end());
    // The callback gets a bare pointer without a length, so the copied path needs its closing
    // zero.
    removed.push_back('\0');
    EXPECT_EQ(CRecord::RecordMsgCallBack(CACHESTORE_MSG_FILE_REMOVED, removed.data(), nullptr),
              1);
    EXPECT_FALSE(pFiles->GetClipFile(lsh, row));
    // Only the row is dropped. The callback does not delete the file itself.
    EXPECT_TRUE(QFile::exists(QString::fromStdString(path)));
    // Unknown messages are taken and ignored.
    EXPECT_EQ(CRecord::RecordMsgCallBack(99, nullptr, nullptr), 1);
}

// The disk fills while recording: the file keeps its whole fragments (closed, playable,
// with that length) and is told first, then the disk-full error, and the recording ends.
TEST_F(RecordTest, AFullDiskEndsTheRecordingWithAPlayableFileOfItsRealLength)
{
    CSmallDisk disk(384);
    // Mounting may not be possible where the test runs, and then there is nothing to check, so the
    // test is skipped and does not fail.
    if (!disk.Mounted())
        GTEST_SKIP() << "no small file system: " << disk.Error().toStdString();
    ASSERT_TRUE(CSystemParamMgr::GetInstance()->GetSystemParam()->SetVideoFile(
        disk.FilePath("video").toStdString()));
    const MemoryStream stream = MakeMemoryStream(750, 25);
    CRecord record;
    CRecordStates states(record);
    ASSERT_TRUE(record.StartRecord(Info("10.0.0.7", 1), stream.bytes.data(), 40));
    Feed(record, stream);
    // StopRecord is not called: the recording has to end by itself once the disk is full.
    ASSERT_TRUE(WaitUntil(
        [&] { return states.Count(CRecord::RECORD_STATE_STOPPED) == 1; }, 20000));
    EXPECT_FALSE(record.IsRecording());

    std::vector<int> told = states.States();
    // The start is taken out so that the three closing states can be compared in their exact
    // order. An observer learns of the file before it hears of the error.
    told.erase(std::remove(told.begin(), told.end(), CRecord::RECORD_STATE_STARTED), told.end());
    EXPECT_EQ(told, (std::vector<int>{CRecord::RECORD_STATE_FILE_FINISHED,
                                      CRecord::RECORD_STATE_ERROR,
                                      CRecord::RECORD_STATE_STOPPED}));
    ASSERT_EQ(states.Files().size(), 1u);
    const std::string path = states.Files().front();
    const PlayerView view = OpenInPlayer(path, PlayerDecode::Yes);
    ASSERT_TRUE(view.bOpened);
    EXPECT_GT(view.videoFrames, 0);
    EXPECT_LT(view.videoFrames, 750);
    // The stream has a key picture every 25 pictures, and a group that did not fit completely is
    // left out.
    EXPECT_EQ(view.videoFrames % 25, 0) << "whole groups of pictures only";
    EXPECT_EQ(view.damagedFrames, 0);
    // The length has to follow from the pictures that were kept: 100 of them last 4.0 seconds,
    // where the whole stream of 750 would last 30.
    EXPECT_NEAR(view.durationSeconds, view.videoFrames * 0.04, 0.001);
    // Nothing else is left on the disk.
    EXPECT_EQ(disk.Files(), QStringList{QDir(disk.Path()).relativeFilePath(
                                QString::fromStdString(path))})
        << disk.Files().join(", ").toStdString();
}
