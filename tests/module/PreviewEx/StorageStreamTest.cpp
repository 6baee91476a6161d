// Media files written and renamed by the storage stream; streams written as MP4 files,
// also continuing a file an interrupted download left.
#include "module/MediaCore/StorageStream/Mp4StorageStream.h"
#include "module/MediaCore/StorageStream/StorageStream.h"

#include "RecordingStreams.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <string>

using namespace Vantic;
using namespace VanticTest;

namespace {

std::string Text(const std::string& path)
{
    const std::vector<std::uint8_t> bytes = ReadWholeFile(path);
    return std::string(bytes.begin(), bytes.end());
}

void Write(CStorageStream& storage, const std::string& text)
{
    storage.InputData(reinterpret_cast<const uint8_t*>(text.data()),
                      static_cast<uint32_t>(text.size()));
}

bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::WriteOnly)
           && file.write(reinterpret_cast<const char*>(bytes.data()),
                         static_cast<qint64>(bytes.size()))
                  == static_cast<qint64>(bytes.size());
}

// The stream's header apart, then its bytes from frame fromFrame's packets up to frame
// toFrame's (the end: -1), in blocks of an odd size, as a connection delivers them.
void Deliver(CMp4StorageStream& storage, const MemoryStream& stream, int fromFrame, int toFrame)
{
    storage.InputData(true, stream.bytes.data(), streamformat::kHeaderSize);
    const std::size_t from = stream.frames[static_cast<std::size_t>(fromFrame)].startOffset;
    const std::size_t to = toFrame < 0 ? stream.bytes.size()
                                       : stream.frames[static_cast<std::size_t>(toFrame)].startOffset;
    for (std::size_t at = from; at < to; at += 1013) {
        const std::size_t bytes = std::min<std::size_t>(1013, to - at);
        EXPECT_EQ(storage.InputData(false, stream.bytes.data() + at, static_cast<uint32_t>(bytes)),
                  bytes);
    }
}

// Frame times 40 ms apart, from the file's first frame.
std::vector<std::int64_t> FrameTimes(int frames)
{
    std::vector<std::int64_t> times;
    for (int i = 0; i < frames; ++i)
        times.push_back(i * 40LL);
    return times;
}

constexpr const char* kMp4Format = "mov,mp4,m4a,3gp,3g2,mj2";

} // namespace

TEST(StorageStream, FilesAreClosedUnderTheirNamesOrMovedOverAnotherFile)
{
    QTemporaryDir dir;
    const std::string first = dir.filePath("first").toStdString();
    const std::string second = dir.filePath("second").toStdString();
    const std::string target = dir.filePath("target.mp4").toStdString();

    CStorageStream storage;
    Write(storage, "nowhere"); // before a file is open: nothing, no throw
    EXPECT_FALSE(storage.IsStoring());

    ASSERT_TRUE(storage.StartStorage(first));
    Write(storage, "one");
    // A new start closes the old file under its own name.
    ASSERT_TRUE(storage.StartStorage(second));
    EXPECT_EQ(Text(first), "one");
    Write(storage, "two");
    EXPECT_EQ(storage.GetWrittenBytes(), 3u);
    storage.StopStorage(second);
    EXPECT_FALSE(storage.IsStoring());
    EXPECT_EQ(Text(second), "two");

    // Another name replaces a file already there.
    ASSERT_TRUE(WriteFile(target, {'o', 'l', 'd'}));
    ASSERT_TRUE(storage.StartStorage(first));
    Write(storage, "three");
    storage.StopStorage(target);
    EXPECT_EQ(Text(target), "three");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(first)));
    EXPECT_EQ(storage.GetFileName(), first);
    storage.StopStorage(target); // closed already: nothing
}

TEST(StorageStream, OpenWriteAndRenameFailuresAreReported)
{
    QTemporaryDir dir;
    CStorageStream storage;
    EXPECT_FALSE(storage.StartStorage(dir.filePath("missing/folder/file").toStdString()));
    int kind = 0;
    int number = 0;
    storage.SplitErrorCode(kind, number);
    EXPECT_EQ(kind, 3 << 16);
    EXPECT_EQ(number, 17);
    EXPECT_FALSE(storage.IsStoring());

    // A full disk.
    ASSERT_TRUE(storage.StartStorage("/dev/full"));
    try {
        Write(storage, "data");
        FAIL() << "a failed write must throw";
    } catch (const CStorageException& error) {
        EXPECT_STREQ(error.what(), "Write file exception.");
    }
    storage.StopStorage(std::string());

    // A rename into a folder that does not exist keeps the file under its old name.
    const std::string written = dir.filePath("written").toStdString();
    ASSERT_TRUE(storage.StartStorage(written));
    Write(storage, "kept");
    EXPECT_THROW(storage.StopStorage(dir.filePath("none/renamed").toStdString()),
                 CStorageException);
    EXPECT_FALSE(storage.IsStoring());
    EXPECT_EQ(Text(written), "kept");
}

TEST(Mp4StorageStream, AStreamIsAnMp4FileFromItsFirstKeyFrameToWhereItStopped)
{
    QTemporaryDir dir;
    const MemoryStream stream = MakeMemoryStream(60, 10);
    ASSERT_EQ(stream.frames.size(), 60u);
    struct Case
    {
        const char* name;
        int fromFrame;
        int toFrame;
        int expectedFrames;
    };
    // A stream joined mid-picture-group starts at the next key frame; a stop keeps every
    // whole frame that came.
    const Case cases[] = {{"whole", 0, -1, 60}, {"joined late", 3, -1, 50},
                          {"stopped mid-group", 0, 35, 35}};
    for (const Case& test : cases) {
        const std::string path = dir.filePath(test.name).toStdString();
        CMp4StorageStream storage;
        ASSERT_TRUE(storage.StartStorage(path, false)) << test.name;
        Deliver(storage, stream, test.fromFrame, test.toFrame);
        storage.StopStorage();
        EXPECT_TRUE(storage.HasNewFrames());
        const PlayerView view = OpenInPlayer(path, PlayerDecode::Yes);
        ASSERT_TRUE(view.bOpened) << test.name;
        EXPECT_EQ(view.formatName, kMp4Format);
        EXPECT_EQ(view.width, 352);
        EXPECT_TRUE(view.bFirstFrameKey);
        EXPECT_EQ(view.videoTimesMs, FrameTimes(test.expectedFrames)) << test.name;
        EXPECT_EQ(view.decodedFrames, test.expectedFrames) << test.name;
        EXPECT_EQ(view.damagedFrames, 0) << test.name;
        EXPECT_NEAR(view.durationSeconds, test.expectedFrames * 0.04, 0.045) << test.name;
    }

    // Nothing but the header: no file. A folder that cannot take one: error 17 at once.
    const std::string empty = dir.filePath("empty").toStdString();
    CMp4StorageStream storage;
    ASSERT_TRUE(storage.StartStorage(empty, false));
    storage.InputData(true, stream.bytes.data(), streamformat::kHeaderSize);
    storage.StopStorage();
    EXPECT_FALSE(storage.HasNewFrames());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(empty)));
    EXPECT_FALSE(storage.StartStorage(dir.filePath("missing/file").toStdString(), false));
    int kind = 0;
    int number = 0;
    storage.SplitErrorCode(kind, number);
    EXPECT_EQ(number, 17);
    EXPECT_FALSE(storage.IsStoring());
}

TEST(Mp4StorageStream, AContinuedFileHoldsEveryFrameOnceAndPlaysThrough)
{
    QTemporaryDir dir;
    constexpr int kFrames = 750; // 30 s: longer than what a continuation holds back
    constexpr int kCutFrame = 610; // the interrupted download ends mid-group
    const MemoryStream earlier = MakeMemoryStream(kCutFrame, 25);
    ASSERT_EQ(earlier.frames.size(), static_cast<std::size_t>(kCutFrame));
    const std::string source = dir.filePath("earlier.mp4").toStdString();
    {
        CMp4StorageStream storage;
        ASSERT_TRUE(storage.StartStorage(source, false));
        Deliver(storage, earlier, 0, -1);
        storage.StopStorage();
    }
    const std::vector<std::uint8_t> earlierBytes = ReadWholeFile(source);
    ASSERT_FALSE(earlierBytes.empty());

    // The device starts the new play at a key frame of its own, at or before the time
    // asked: inside the earlier part's end, at its end, or further back than it is held.
    struct Case
    {
        const char* name;
        int newFirstFrame;
    };
    const Case cases[] = {{"overlapping", 590}, {"at the end", kCutFrame}, {"far back", 100}};
    for (const Case& test : cases) {
        const std::string path = dir.filePath(QString("%1.mp4").arg(test.name)).toStdString();
        ASSERT_TRUE(WriteFile(path, earlierBytes));
        const MemoryStream rest = MakeMemoryStream(kFrames - test.newFirstFrame, 25, false,
                                                   test.newFirstFrame);
        CMp4StorageStream storage;
        ASSERT_TRUE(storage.StartStorage(path, true)) << test.name;
        Deliver(storage, rest, 0, -1);
        storage.StopStorage();
        EXPECT_TRUE(storage.HasNewFrames());
        EXPECT_FALSE(QFile::exists(QString::fromStdString(path + ".resume")));
        const PlayerView view = OpenInPlayer(path, PlayerDecode::Yes);
        ASSERT_TRUE(view.bOpened) << test.name;
        EXPECT_EQ(view.formatName, kMp4Format);
        EXPECT_EQ(view.videoTimesMs, FrameTimes(kFrames)) << test.name;
        EXPECT_EQ(view.decodedFrames, kFrames) << test.name;
        EXPECT_EQ(view.damagedFrames, 0) << test.name;
        EXPECT_NEAR(view.durationSeconds, kFrames * 0.04, 0.045) << test.name;
    }

    // A continuation that got no frame leaves the earlier part as it was, and a file that
    // is not a readable recording is refused untouched.
    const std::string untouched = dir.filePath("untouched.mp4").toStdString();
    ASSERT_TRUE(WriteFile(untouched, earlierBytes));
    CMp4StorageStream storage;
    ASSERT_TRUE(storage.StartStorage(untouched, true));
    storage.InputData(true, earlier.bytes.data(), streamformat::kHeaderSize);
    storage.StopStorage();
    EXPECT_FALSE(storage.HasNewFrames());
    EXPECT_EQ(ReadWholeFile(untouched), earlierBytes);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(untouched + ".resume")));

    const std::string garbage = dir.filePath("garbage.mp4").toStdString();
    const std::vector<std::uint8_t> junk(5000, 0x47);
    ASSERT_TRUE(WriteFile(garbage, junk));
    EXPECT_FALSE(storage.StartStorage(garbage, true));
    EXPECT_FALSE(storage.IsStoring());
    EXPECT_EQ(ReadWholeFile(garbage), junk);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(garbage + ".resume")));
}
