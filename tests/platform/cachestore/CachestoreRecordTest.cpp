// Recordings of the store: stream-format data in, fragmented MP4 files that libavformat
// opens out, and the messages about them.
#include "TestStream.h"

#include <cachestore/Cachestore.h>

#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

extern "C" {
#include <libavformat/avformat.h>
}

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstring>
#include <mutex>
#include <random>
#include <string>
#include <vector>

using namespace VanticTest;

namespace {

// One callback message, copied into owned storage so that it stays readable after the callback
// returns. For a removed file only the path is filled in and the record keeps its defaults.
struct Received
{
    int32_t number = 0;
    std::string path;
    CACHESTORE_RECORD_FILE file;
    void* pUser = nullptr;
};

std::mutex g_lock;
std::vector<Received> g_messages;

// The meaning of data depends on the number: a removed file comes as a plain path string, every
// other message as a CACHESTORE_RECORD_FILE. The message is built on the stack first, so the lock
// is held only for the append.
int OnMessage(int32_t number, void* data, void* user)
{
    Received message;
    message.number = number;
    message.pUser = user;
    // This branch must come before the record copy: a path string may be shorter than the record,
    // and copying sizeof(message.file) bytes from it would read past its end.
    if (number == CACHESTORE_MSG_FILE_REMOVED) {
        message.path = static_cast<const char*>(data);
    } else {
        std::memcpy(&message.file, data, sizeof(message.file));
        // The path lies at byte 128 of the record.
        message.path = static_cast<const char*>(data) + 128;
    }
    std::lock_guard<std::mutex> guard(g_lock);
    g_messages.push_back(message);
    return 1;
}

std::vector<Received> Messages()
{
    // A copy is returned, so callers can walk the list without holding the lock while OnMessage
    // appends to the original.
    std::lock_guard<std::mutex> guard(g_lock);
    return g_messages;
}

// Everything stays at zero or empty unless both the opening and the stream search succeed, and
// bOpened tells the two outcomes apart.
struct MediaInfo
{
    bool bOpened = false;
    std::string format;
    int videoStreams = 0;
    int audioStreams = 0;
    int width = 0;
    int height = 0;
    double durationSeconds = 0;
    int videoFrames = 0;
    std::string creationTime;
};

// What a player sees of the file: streams, size, frames read to the end, duration.
MediaInfo Probe(const std::string& path)
{
    MediaInfo info;
    AVFormatContext* pFormat = nullptr;
    // When the opening fails, libavformat frees the context and leaves the pointer null, so
    // returning here without closing leaks nothing.
    if (avformat_open_input(&pFormat, path.c_str(), nullptr, nullptr) < 0)
        return info;
    if (avformat_find_stream_info(pFormat, nullptr) >= 0) {
        info.bOpened = true;
        info.format = pFormat->iformat->name;
        for (unsigned i = 0; i < pFormat->nb_streams; ++i) {
            const AVCodecParameters* pCodec = pFormat->streams[i]->codecpar;
            if (pCodec->codec_type == AVMEDIA_TYPE_VIDEO) {
                ++info.videoStreams;
                info.width = pCodec->width;
                info.height = pCodec->height;
            } else if (pCodec->codec_type == AVMEDIA_TYPE_AUDIO) {
                ++info.audioStreams;
            }
        }
        // The duration counts in units of AV_TIME_BASE, a millionth of a second: 3000000 becomes
        // 3.0. An unknown duration is a negative marker and is turned into 0.
        info.durationSeconds = pFormat->duration > 0
            ? static_cast<double>(pFormat->duration) / AV_TIME_BASE : 0.0;
        if (const AVDictionaryEntry* pEntry
            = av_dict_get(pFormat->metadata, "creation_time", nullptr, 0))
            info.creationTime = pEntry->value;
        AVPacket* pPacket = av_packet_alloc();
        // A negative result ends the loop for the end of the file and for a read error alike, so a
        // damaged file shows up as a frame count that is too low.
        while (av_read_frame(pFormat, pPacket) >= 0) {
            if (pFormat->streams[pPacket->stream_index]->codecpar->codec_type
                == AVMEDIA_TYPE_VIDEO)
                ++info.videoFrames;
            // Each packet that was read holds a reference to its data, which has to be dropped
            // before the packet is filled again.
            av_packet_unref(pPacket);
        }
        av_packet_free(&pPacket);
    }
    avformat_close_input(&pFormat);
    return info;
}

// Each test gets its own store on its own temporary folder. The message list is global and
// outlives the fixture, so SetUp empties it before a new store can report anything.
class CachestoreRecordTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        {
            // The inner scope ends the lock before the store is created. OnMessage takes the same
            // mutex, which cannot be locked twice by one thread.
            std::lock_guard<std::mutex> guard(g_lock);
            g_messages.clear();
        }
        ASSERT_TRUE(NewCachestoreClass(&m_pStore));
        m_config.fnCallback = &OnMessage;
        std::strcpy(m_config.szPaths[0], m_dir.path().toUtf8().constData());
        m_config.nPathCount = 1;
        ASSERT_EQ(m_pStore->InitRecord(m_config), 0);
    }
    // The store goes before m_dir, because members are destroyed only after TearDown has run. No
    // recording is then still using the folder when it is removed.
    void TearDown() override { DelCachestoreClass(m_pStore); }

    // The stream as a live connection hands it over: the header, then blocks of odd sizes.
    void Feed(const char* name, const std::vector<std::uint8_t>& bytes)
    {
        // The first 40 bytes are the stream header and go in under their own data type, so bytes
        // must hold at least that many. A failed ASSERT here leaves only Feed; the calling test
        // runs on.
        ASSERT_TRUE(m_pStore->WriteRecord(name, CACHESTORE_DATA_HEADER, bytes.data(), 40,
                                          &m_context));
        std::size_t at = 40;
        std::size_t block = 1000;
        while (at < bytes.size()) {
            const std::size_t size = std::min(block, bytes.size() - at);
            ASSERT_TRUE(m_pStore->WriteRecord(name, CACHESTORE_DATA_STREAM, bytes.data() + at,
                                              static_cast<std::uint32_t>(size), &m_context));
            at += size;
            // The sizes run 1000, 3188, 1833, 5687 and so on, between 188 and 8106. They shift
            // against the 188-byte packets, so packets get split across calls, and they can never
            // become 0, which would make the loop endless.
            block = block * 3 % 7919 + 188;
        }
    }

    std::vector<Received> WaitForMessages(std::size_t count)
    {
        // The result of the wait is ignored: after the time limit the caller gets whatever has
        // arrived, and its own check of the size reports the shortfall. A count of 0 is met at
        // once and simply takes a snapshot.
        WaitUntil([&] { return Messages().size() >= count; }, 10000);
        return Messages();
    }

    QTemporaryDir m_dir;
    ICachestore* m_pStore = nullptr;
    // Kept as a member so that a test can change one field, or copy it, and call InitRecord again
    // on the same store.
    CACHESTORE_RECORD_CONFIG m_config;
    CACHESTORE_RECORD_CONTEXT m_context;
};

TEST_F(CachestoreRecordTest, RecordingBecomesAnMp4FileThatOpensWithItsFramesAndTimes)
{
    for (const bool bAudio : {false, true}) {
        SCOPED_TRACE(bAudio ? "with audio" : "video only");
        {
            // Both passes share one store and one list. Without this the second pass would find
            // the message of the first and count two.
            std::lock_guard<std::mutex> guard(g_lock);
            g_messages.clear();
        }
        // 75 frames 40 ms apart, a key frame every 25.
        const TestStream stream = MakeTestStream(352, 288, 75, 25, 0, bAudio);
        // Only the address matters: the callback must hand back the same pointer that OpenRecord
        // was given. The variable therefore has to live until the message has been received.
        int user = 7;
        const char* name = bAudio ? "10.0.0.1_8000_1_4_-1" : "fe80##1_8000_2_5_-1";
        ASSERT_TRUE(m_pStore->OpenRecord(name, &user, &m_context));
        Feed(name, stream.bytes);
        ASSERT_TRUE(m_pStore->CloseRecord(name, &m_context));

        // CloseRecord is not taken as proof that the message is already there, so the list is
        // polled.
        const std::vector<Received> messages = WaitForMessages(1);
        ASSERT_EQ(messages.size(), 1u);
        const Received& finished = messages[0];
        EXPECT_EQ(finished.number, CACHESTORE_MSG_FILE_FINISHED);
        EXPECT_EQ(finished.pUser, &user);
        EXPECT_STREQ(finished.file.szName, name);
        EXPECT_EQ(finished.file.llStartTimeMs, kStreamBaseMs);
        // The end time is the time of the last frame, not the moment it stops showing: frames 0 to
        // 74 give 74 * 40 = 2960 ms. The duration further down does include that last frame, 75 *
        // 40 = 3000 ms.
        EXPECT_EQ(finished.file.llEndTimeMs, kStreamBaseMs + 74 * 40);
        EXPECT_EQ(finished.file.llSizeBytes, QFileInfo(finished.path.c_str()).size());
        // The day folder and the time in the file name come from the stream's own clock, noon on 1
        // January 2025, and not from the time of the test run.
        EXPECT_EQ(QString::fromStdString(finished.path),
                  m_dir.filePath(QStringLiteral("20250101/%1_20250101120000.mp4")
                                     .arg(QString::fromLatin1(name))));

        const MediaInfo info = Probe(finished.path);
        ASSERT_TRUE(info.bOpened);
        EXPECT_EQ(info.videoStreams, 1);
        EXPECT_EQ(info.audioStreams, bAudio ? 1 : 0);
        EXPECT_EQ(info.width, 352);
        EXPECT_EQ(info.height, 288);
        EXPECT_EQ(info.videoFrames, 75);
        EXPECT_NEAR(info.durationSeconds, 3.0, 0.1);
        EXPECT_FALSE(info.creationTime.empty());
    }
}

TEST_F(CachestoreRecordTest, FileIsFinishedAtAKeyFrameBeyondItsSizeAndTheNextGoesOn)
{
    // The new limit takes effect through a second InitRecord, made while no recording is open.
    m_config.nMaxFileMiB = 1;
    ASSERT_EQ(m_pStore->InitRecord(m_config), 0);
    // 36 s of the test pattern: past 1 MiB.
    const TestStream stream = MakeTestStream(352, 288, 900, 25);
    const std::vector<std::uint8_t>& bytes = stream.bytes;
    // A precondition of the test: a smaller stream would never reach the limit, and there would be
    // no second file to check.
    ASSERT_GT(bytes.size(), 1024u * 1024u);
    ASSERT_TRUE(m_pStore->OpenRecord("camera", nullptr, &m_context));
    Feed("camera", bytes);
    ASSERT_TRUE(m_pStore->CloseRecord("camera", &m_context));

    // One message comes from the split at the limit and one from CloseRecord. A third would mean
    // that the remainder had been split again.
    const std::vector<Received> messages = WaitForMessages(2);
    ASSERT_EQ(messages.size(), 2u);
    int frames = 0;
    for (const Received& message : messages) {
        ASSERT_EQ(message.number, CACHESTORE_MSG_FILE_FINISHED);
        const MediaInfo info = Probe(message.path);
        ASSERT_TRUE(info.bOpened) << message.path;
        frames += info.videoFrames;
    }
    // The limit is a threshold and not a maximum. Writing continues until the next key frame, so
    // the first file ends at 1048576 bytes or above.
    EXPECT_GE(messages[0].file.llSizeBytes, 1024 * 1024);
    // The second file starts at the frame after the end of the first.
    EXPECT_EQ(messages[1].file.llStartTimeMs, messages[0].file.llEndTimeMs + 40);
    // The sum alone could hide one lost frame and one doubled frame. Together with the 40 ms step
    // between the files it shows that the split neither drops nor repeats any.
    EXPECT_EQ(frames, 900);
}

TEST_F(CachestoreRecordTest, BadCallsAndDataAreRefusedOrDroppedWithoutAFile)
{
    const TestStream stream = MakeTestStream(352, 288, 10, 5);
    const char garbage[64] = "not a stream header at all";
    ASSERT_TRUE(m_pStore->OpenRecord("cam", nullptr, &m_context));
    EXPECT_FALSE(m_pStore->OpenRecord("cam", nullptr, &m_context));
    EXPECT_EQ(m_pStore->GetLastError(), CACHESTORE_ERR_EXISTS);
    // Refusing the header does not end the recording: the same name accepts a valid header further
    // down without being opened again.
    EXPECT_FALSE(m_pStore->WriteRecord("cam", CACHESTORE_DATA_HEADER, garbage, 40, &m_context));
    EXPECT_EQ(m_pStore->GetLastError(), CACHESTORE_ERR_BAD_HEADER);
    EXPECT_FALSE(m_pStore->WriteRecord("other", CACHESTORE_DATA_STREAM, garbage, 10,
                                       &m_context));
    EXPECT_EQ(m_pStore->GetLastError(), CACHESTORE_ERR_NOT_FOUND);
    EXPECT_FALSE(m_pStore->OpenRecord("", nullptr, &m_context));
    EXPECT_EQ(m_pStore->GetLastError(), CACHESTORE_ERR_PARAMETER);

    // Random bytes, and the stream cut into pieces with holes: no crash, and nothing but
    // whole frames from a key frame on reaches a file.
    std::mt19937 random(42);
    ASSERT_TRUE(m_pStore->WriteRecord("cam", CACHESTORE_DATA_HEADER, stream.bytes.data(), 40,
                                      &m_context));
    for (int round = 0; round < 200; ++round) {
        // The size can be 0, and WriteRecord must accept such an empty block as well.
        std::vector<std::uint8_t> block(random() % 3000);
        // One byte in four is forced to 0x47, the value that starts a transport packet, so the
        // parser meets many false packet starts instead of skipping plain noise.
        for (std::uint8_t& byte : block)
            byte = static_cast<std::uint8_t>(random() % 4 == 0 ? 0x47 : random());
        // Every tenth block is 1000 genuine bytes from a random place. The size check keeps the
        // modulus above 0, and the largest start is size - 1001, so the copied range stays inside
        // the stream.
        if (round % 10 == 0 && stream.bytes.size() > 1040) {
            const std::size_t at = 40 + random() % (stream.bytes.size() - 1040);
            block.assign(stream.bytes.begin() + static_cast<std::ptrdiff_t>(at),
                         stream.bytes.begin() + static_cast<std::ptrdiff_t>(at + 1000));
        }
        ASSERT_TRUE(m_pStore->WriteRecord("cam", CACHESTORE_DATA_STREAM, block.data(),
                                          static_cast<std::uint32_t>(block.size()),
                                          &m_context));
    }
    // The first close succeeds in spite of the damaged input and frees the name, which is why the
    // second close must fail.
    ASSERT_TRUE(m_pStore->CloseRecord("cam", &m_context));
    EXPECT_FALSE(m_pStore->CloseRecord("cam", &m_context));
    // No file is demanded here, since chance decides whether a whole key frame got through. Any
    // file reported as finished by now must open, though.
    for (const Received& message : WaitForMessages(0)) {
        if (message.number == CACHESTORE_MSG_FILE_FINISHED) {
            EXPECT_TRUE(Probe(message.path).bOpened) << message.path;
        }
    }

    // This store was created without InitRecord, so even a valid name is refused, and with an
    // error code of its own.
    ICachestore* pFresh = nullptr;
    ASSERT_TRUE(NewCachestoreClass(&pFresh));
    EXPECT_FALSE(pFresh->OpenRecord("cam", nullptr, &m_context));
    EXPECT_EQ(pFresh->GetLastError(), CACHESTORE_ERR_NOT_INIT);
    DelCachestoreClass(pFresh);
}

TEST_F(CachestoreRecordTest, UnwritableFoldersRefuseTheRecordingOrAreReportedOnce)
{
    // A folder that is a plain file: no recording can start there.
    const QString blocked = m_dir.filePath(QStringLiteral("blocked"));
    // A plain file in the place of a folder blocks it for every user, whereas missing write
    // permission would not stop a test running as root.
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // A copy is changed, so that m_config still names the usable folder for the second half of the
    // test.
    CACHESTORE_RECORD_CONFIG config = m_config;
    std::strcpy(config.szPaths[0], blocked.toUtf8().constData());
    ASSERT_EQ(m_pStore->InitRecord(config), 0);
    EXPECT_FALSE(m_pStore->OpenRecord("cam", nullptr, &m_context));
    EXPECT_EQ(m_pStore->GetLastError(), CACHESTORE_ERR_NO_FOLDER);

    // The day folder cannot be made: the first key frame reports it, once.
    ASSERT_EQ(m_pStore->InitRecord(m_config), 0);
    // The stream's frames are dated 1 January 2025, so this file occupies exactly the name that
    // the recording needs for its day folder.
    QFile day(m_dir.filePath(QStringLiteral("20250101")));
    ASSERT_TRUE(day.open(QIODevice::WriteOnly));
    day.close();
    const TestStream stream = MakeTestStream(352, 288, 60, 10);
    int user = 0;
    // Opening succeeds because the root folder itself is usable. The obstacle is met only when the
    // first file is about to be made.
    ASSERT_TRUE(m_pStore->OpenRecord("cam", &user, &m_context));
    Feed("cam", stream.bytes);
    ASSERT_TRUE(m_pStore->CloseRecord("cam", &m_context));
    ASSERT_TRUE(WaitUntil([] { return !Messages().empty(); }, 10000));
    const std::vector<Received> messages = Messages();
    // 60 frames with a key frame every 10 give six chances to start a file, yet one error is
    // expected, and no finished message from the close.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].number, CACHESTORE_MSG_ERROR);
    EXPECT_EQ(messages[0].file.nError, CACHESTORE_ERR_NO_FOLDER);
    EXPECT_EQ(messages[0].pUser, &user);
    // The obstacle must still be a plain file: the store may not replace what it finds in its way.
    EXPECT_TRUE(QFileInfo(day.fileName()).isFile());
}

} // namespace
