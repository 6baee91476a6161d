// Media files written, renamed and resumed by the storage stream.
#include "module/MediaCore/StorageStream/StorageStream.h"
#include "module/MediaCore/StorageStream/StorageStreamEx.h"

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

TEST(StorageStreamEx, ResumedDownloadContinuesAtTheFilesLastPacket)
{
    QTemporaryDir dir;
    const MemoryStream stream = MakeMemoryStream(60, 10);
    ASSERT_EQ(stream.frames.size(), 60u);
    const auto offset = [&](int frame) {
        return static_cast<std::ptrdiff_t>(stream.frames[frame].startOffset);
    };
    // An interrupted download: up to frame 40, with 2.5 MiB of filler before the stream so
    // only the file's last MiB can hold what the resume looks for.
    std::vector<std::uint8_t> partial(stream.bytes.begin(), stream.bytes.begin() + 40);
    partial.resize(partial.size() + 5 * 512 * 1024, 0);
    partial.insert(partial.end(), stream.bytes.begin() + 40, stream.bytes.begin() + offset(41));
    const std::string path = dir.filePath("download.mp4").toStdString();
    ASSERT_TRUE(WriteFile(path, partial));

    CStorageStreamEx storage;
    ASSERT_TRUE(storage.StartStorage(path, true));
    EXPECT_TRUE(storage.IsResuming());
    EXPECT_EQ(storage.GetLastPacketTime(), 40u * 40u);
    EXPECT_EQ(storage.GetWrittenBytes(), partial.size());

    // The new stream repeats from frame 30: what is older than frame 40 is dropped, and
    // frame 40's equal time stamp starts the appended part.
    const std::vector<std::uint8_t> older(stream.bytes.begin() + offset(30),
                                          stream.bytes.begin() + offset(40));
    EXPECT_EQ(storage.InputData(older.data(), static_cast<uint32_t>(older.size())), 0u);
    const std::vector<std::uint8_t> newer(stream.bytes.begin() + offset(40), stream.bytes.end());
    EXPECT_GT(storage.InputData(newer.data(), static_cast<uint32_t>(newer.size())), 0u);
    EXPECT_FALSE(storage.IsResuming());
    storage.StopStorage(std::string());

    std::map<std::int64_t, int> seen;
    std::int64_t lastTimeMs = 0;
    for (const streamformat::AccessUnit& frame : ReadFrames(ReadWholeFile(path))) {
        EXPECT_GE(frame.frameTimeMs, lastTimeMs);
        lastTimeMs = frame.frameTimeMs;
        ++seen[frame.frameTimeMs - kClipStreamBaseMs];
    }
    EXPECT_EQ(seen.size(), 60u);
    for (const auto& entry : seen)
        EXPECT_EQ(entry.second, entry.first == 40 * 40 ? 2 : 1) << entry.first;

    // An empty file is appended to from the first byte given, without analysis.
    const std::string empty = dir.filePath("empty.mp4").toStdString();
    ASSERT_TRUE(WriteFile(empty, {}));
    ASSERT_TRUE(storage.StartStorage(empty, true));
    EXPECT_FALSE(storage.IsResuming());
    EXPECT_EQ(storage.InputData(older.data(), static_cast<uint32_t>(older.size())),
              older.size());
    storage.StopStorage(std::string());
    EXPECT_EQ(ReadWholeFile(empty), older);
}
