// The library against a device that misbehaves in one precise way: every exchange ends
// within the caller's time-out, and what is not a sound reply is "bad data".
#include "DevlinkFixture.h"
#include "ScriptedPeer.h"

#include "devlink/DevlinkWire.h"
#include "devlink/Diagnostics.h"
#include "devlink/WireReader.h"
#include "devlink/WireWriter.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <iostream>
#include <iterator>
#include <mutex>
#include <vector>

using namespace devlink;
using VanticTest::CScriptedPeer;

namespace {

// The header's length field is taken from the payload itself, so a frame built here is always
// consistent with its own header. A test makes an exchange wrong by choosing an odd payload, or by
// sending only part of the returned bytes.
std::vector<std::uint8_t> FrameBytes(MsgType type, std::uint32_t sequence,
                                     const std::vector<std::uint8_t>& payload)
{
    const auto header = EncodeFrameHeader(type, sequence,
                                          static_cast<std::uint32_t>(payload.size()));
    std::vector<std::uint8_t> bytes(header.begin(), header.end());
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    return bytes;
}

// Sends kNonceBytes bytes of value 3 under sequence 0, the length the library accepts: the same
// frame with one byte more is bad data in the login reply test. The scripts here read the proof
// that answers it but do not look into it.
std::vector<std::uint8_t> Challenge()
{
    return FrameBytes(MsgType::Challenge, 0, std::vector<std::uint8_t>(kNonceBytes, 3));
}

// Takes both forms of a result: a refusal is the four bytes of an error number alone, a success
// goes on with the device record, the token and the proof.
std::vector<std::uint8_t> LoginResult(const std::vector<std::uint8_t>& payload)
{
    return FrameBytes(MsgType::LoginResult, 0, payload);
}

// Goes through the library's own writer, so the number gets the byte order of the wire without the
// tests spelling it out.
std::vector<std::uint8_t> U32Bytes(std::uint32_t value)
{
    CWireWriter writer;
    writer.U32(value);
    return writer.Bytes();
}

} // namespace

TEST_F(DevlinkTest, LoginEndsWithinTheConnectTimeWhateverThePeerDoes)
{
    // Each half of a frame used to get a grace of its own, beyond the caller's time-out.
    const int connectTimeMs = 3000;
    // The scripts capture this by reference and use it while a peer is running, so it is built
    // before the cases and outlives each peer made in the loop.
    const std::vector<std::uint8_t> challenge = Challenge();
    struct Case {
        const char* name;
        CScriptedPeer::Script script;
    };
    const Case cases[] = {
        {"stops in the middle of the challenge",
         [&](CScriptedPeer& peer, int fd) {
             peer.SkipHello(fd);
             // The header arrives whole and promises kNonceBytes of payload, but only four of them
             // follow: the library is left waiting in the second half of a frame.
             SendAll(fd, challenge.data(), kFrameHeaderBytes + 4, 500);
             peer.Hold(fd);
         }},
        {"stops in the middle of the result",
         [&](CScriptedPeer& peer, int fd) {
             peer.SkipHello(fd);
             SendAll(fd, challenge.data(), challenge.size(), 500);
             Frame proof;
             // Waiting for the proof puts the partial result after the library's answer to the
             // challenge, so the login stalls one step later than in the first case.
             ReadFrame(fd, kMaxGreetingBytes, 2000, &proof);
             // The payload has the full length of a success only to give the header a credible
             // size; no byte of it is ever sent.
             const std::vector<std::uint8_t> result = LoginResult(
                 std::vector<std::uint8_t>(4 + sizeof(DLK_DEVICEINFO_V30) + kTokenBytes
                                           + kProofBytes));
             // Half a header does not yet tell the length of the frame, so here the wait is in the
             // first half of a frame, the counterpart of the first case.
             SendAll(fd, result.data(), kFrameHeaderBytes / 2, 500);
             peer.Hold(fd);
         }},
        {"sends a byte at a time",
         [&](CScriptedPeer& peer, int fd) {
             peer.SkipHello(fd);
             // Bytes that keep trickling in must not restart the clock: the login has to end at
             // the same total time as against a silent peer.
             peer.Drip(fd, challenge, 300);
             peer.Hold(fd);
         }},
    };
    DLK_SetConnectTime(connectTimeMs, 1);
    for (const Case& c : cases) {
        // Each case gets its own peer, set up before the timer starts so that the preparation is
        // not counted as login time.
        CScriptedPeer peer(c.script);
        QElapsedTimer timer;
        timer.start();
        EXPECT_EQ(DLK_Login_V30("127.0.0.1", peer.Port(), "admin", "12345", nullptr), -1);
        const qint64 elapsedMs = timer.elapsed();
        EXPECT_EQ(DLK_GetLastError(), DLK_ERR_RECEIVE_TIMEOUT) << c.name;
        // A generous bound for a loaded machine; the old grace took 8 s and more.
        EXPECT_LT(elapsedMs, connectTimeMs + 2000) << c.name;
        // The lower bound shows that waiting ended the login and not an early refusal. With 3000
        // ms the accepted range is 2900 to 4999 ms; the 100 ms allow for a wait that ends slightly
        // early.
        EXPECT_GE(elapsedMs, connectTimeMs - 100) << c.name;
        std::cout << "login against a peer that " << c.name << ": " << elapsedMs << " ms of "
                  << connectTimeMs << " ms\n";
    }
}

TEST_F(DevlinkTest, LoginRepliesOtherThanTheExactFormAreBadData)
{
    // The exact length of a success: four bytes of result number, then the record, the token and
    // the proof. The case below sends one byte less, all zeros, so its length is what makes it
    // wrong.
    const std::size_t successBytes = 4 + sizeof(DLK_DEVICEINFO_V30) + kTokenBytes + kProofBytes;
    // The number itself is one the library knows, and without the tail it is passed on as it is in
    // the last case. Only the extra byte turns it into bad data.
    std::vector<std::uint8_t> refusalWithTail = U32Bytes(DLK_ERR_TOO_MANY_LINKS);
    refusalWithTail.push_back(0);
    struct Case {
        const char* name;
        std::vector<std::uint8_t> challenge;
        // Empty when the login should already fail on the challenge; the script then sends nothing
        // more.
        std::vector<std::uint8_t> result;
        std::uint32_t error;
    };
    // A refusal of the right length but with an unknown number is not bad data: it becomes
    // DLK_ERR_UNKNOWN_DEVICE. Bad data is for a wrong length or a wrong message type, and the last
    // case is the control that a known number comes through unchanged.
    const Case cases[] = {
        {"a refusal number the library does not know", Challenge(),
         LoginResult({0x3F, 0x2A, 0x05, 0xB0}), DLK_ERR_UNKNOWN_DEVICE},
        {"a refusal with trailing bytes", Challenge(), LoginResult(refusalWithTail),
         DLK_ERR_BAD_DATA},
        {"a success a byte short", Challenge(),
         LoginResult(std::vector<std::uint8_t>(successBytes - 1)), DLK_ERR_BAD_DATA},
        {"a challenge a byte long",
         FrameBytes(MsgType::Challenge, 0, std::vector<std::uint8_t>(kNonceBytes + 1)), {},
         DLK_ERR_BAD_DATA},
        {"a result where the challenge belongs", LoginResult(U32Bytes(0)), {},
         DLK_ERR_BAD_DATA},
        {"a known refusal", Challenge(), LoginResult(U32Bytes(DLK_ERR_TOO_MANY_LINKS)),
         DLK_ERR_TOO_MANY_LINKS},
    };
    for (const Case& c : cases) {
        // The script holds a reference to the current case, which works because the peer is local
        // to the loop body and is gone before the loop moves to the next case.
        CScriptedPeer peer([&c](CScriptedPeer& self, int fd) {
            self.SkipHello(fd);
            SendAll(fd, c.challenge.data(), c.challenge.size(), 500);
            Frame proof;
            // The result goes out only after the proof has come in, so it never overtakes the
            // library's part of the exchange. If no proof arrives nothing is sent, and the case
            // fails on its error number.
            if (!c.result.empty() && ReadFrame(fd, kMaxGreetingBytes, 2000, &proof)
                                         == IoResult::Ok)
                SendAll(fd, c.result.data(), c.result.size(), 500);
            self.Hold(fd);
        });
        EXPECT_EQ(DLK_Login_V30("127.0.0.1", peer.Port(), "admin", "12345", nullptr), -1)
            << c.name;
        EXPECT_EQ(DLK_GetLastError(), c.error) << c.name;
    }
}

namespace {

// A logged-in device that answers every call with the reply the test sets.
class CReplyingPeer
{
public:
    // What the device puts into a reply: the error number, then the output as a blob. The number
    // is a plain unsigned integer so that a test can also send values the library has no name for.
    struct Reply {
        std::uint32_t error;
        std::vector<std::uint8_t> output;
    };

    // The script captures this object and runs on the peer's thread, so the object must stay where
    // it is; the mutex member already rules out copying and moving.
    CReplyingPeer()
        : m_peer([this](CScriptedPeer& self, int fd) { Serve(self, fd); })
    {
    }
    std::uint16_t Port() const { return m_peer.Port(); }
    // The reply stays in force for every later call until it is replaced, so it has to be set
    // before the library call it is meant for. Before the first one the device answers with error
    // 0 and no output.
    void SetReply(const Reply& reply)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_next = reply;
    }

private:
    void Serve(CScriptedPeer& self, int fd)
    {
        if (!self.AcceptLogin(fd))
            return;
        while (!self.Stopping()) {
            Frame frame;
            // The short wait of 20 ms is there for the loop condition: on a quiet link the thread
            // comes back to look at Stopping() instead of blocking in the read.
            const IoResult result = ReadFrame(fd, kMaxPayloadBytes, 20, &frame);
            if (result == IoResult::Timeout)
                continue;
            if (result != IoResult::Ok)
                return;
            // Other frames are read and dropped, so they neither end the connection nor get a
            // reply meant for a call.
            if (frame.type != static_cast<std::uint16_t>(MsgType::Call))
                continue;
            CWireWriter reply;
            {
                // The lock makes the error and the output come from the same SetReply. It is
                // released before sending, which may take up to 500 ms, so the test's thread is
                // not held up by the network.
                std::lock_guard<std::mutex> lock(m_mutex);
                reply.U32(m_next.error);
                reply.Blob(m_next.output.data(), m_next.output.size());
            }
            // The reply repeats the sequence number of the call, which ties it to that call; only
            // the error and the output are meant to be wrong.
            SendFrame(fd, MsgType::Reply, frame.sequence, reply.Bytes(), 500);
        }
    }

    std::mutex m_mutex;
    Reply m_next{};
    CScriptedPeer m_peer; // last: its thread serves from the members above
};

} // namespace

TEST_F(DevlinkTest, CallRepliesOtherThanTheExactFormAreBadData)
{
    QTemporaryDir logDir;
    ASSERT_TRUE(logDir.isValid());
    // Logging is on before the login, so that the numbers the device sends in the cases below
    // reach the file searched at the end.
    DLK_SetLogToFile(3, logDir.path().toLocal8Bit().constData(), 0);
    CReplyingPeer peer;
    const std::int32_t userId = DLK_Login_V30("127.0.0.1", peer.Port(), "admin", "12345",
                                              nullptr);
    ASSERT_GE(userId, 0) << DLK_GetErrorMsg();
    using Reply = CReplyingPeer::Reply;
    struct Case {
        const char* name;
        Reply reply;
        std::uint32_t error;
    };
    // The first two replies have the right form and only an unknown number, hence
    // DLK_ERR_UNKNOWN_DEVICE. An error that brings output, or output where the call has none,
    // breaks the form and is bad data even though the number is known.
    const Case cases[] = {
        {"an unknown error number", {2953099327u, {}}, DLK_ERR_UNKNOWN_DEVICE},
        {"the largest error number", {0x7FFFFFFFu, {}}, DLK_ERR_UNKNOWN_DEVICE},
        {"an error with output", {DLK_ERR_NOT_SUPPORTED, {1, 2, 3}}, DLK_ERR_BAD_DATA},
        {"output to a call that gives none", {DLK_ERR_NONE, {1}}, DLK_ERR_BAD_DATA},
        {"a known error", {DLK_ERR_NOT_SUPPORTED, {}}, DLK_ERR_NOT_SUPPORTED},
        {"a sound answer", {DLK_ERR_NONE, {}}, DLK_ERR_NONE},
    };
    // The contents do not matter: the peer answers every call without looking at its payload.
    const std::uint8_t record[20] = {};
    for (const Case& c : cases) {
        peer.SetReply(c.reply);
        // The sound answer comes last, right after a failed call, so it also shows that a success
        // sets the last error back to DLK_ERR_NONE.
        EXPECT_EQ(DLK_SetScaleCFG_V30(userId, record), c.error == DLK_ERR_NONE ? 1 : 0)
            << c.name;
        EXPECT_EQ(DLK_GetLastError(), c.error) << c.name;
    }
    DLK_Logout_V30(userId);
    DLK_SetLogToFile(0, nullptr, 0);
    // The device's own number is kept for whoever reads the library's log.
    QString logText;
    // Every file in the folder is searched, so this check does not depend on how the log is named.
    for (const QString& name : QDir(logDir.path()).entryList(QDir::Files)) {
        QFile file(QDir(logDir.path()).filePath(name));
        if (file.open(QIODevice::ReadOnly))
            logText += QString::fromLocal8Bit(file.readAll());
    }
    // The caller saw DLK_ERR_UNKNOWN_DEVICE for both numbers. The first is above 2147483647, so it
    // is found only if the log writes it as unsigned; the second is looked for in hexadecimal.
    EXPECT_TRUE(logText.contains("2953099327")) << logText.toStdString();
    EXPECT_TRUE(logText.contains("0x7fffffff")) << logText.toStdString();
}

// The library's log names devices and users: its owner's alone, also a file an older run
// left readable to every account.
TEST_F(DevlinkTest, TheLogFileIsItsOwnersAlone)
{
    QTemporaryDir logDir;
    ASSERT_TRUE(logDir.isValid());
    const QString path = logDir.filePath("devlink.log");
    // Asks the file system anew on each call and keeps only the nine permission bits. A missing
    // file gives -1, which cannot equal 0600, so a log that was never created fails the test too.
    const auto mode = [&] {
        struct stat info {};
        return ::stat(QFile::encodeName(path).constData(), &info) == 0
                   ? static_cast<int>(info.st_mode & 0777)
                   : -1;
    };
    DLK_SetLogToFile(3, logDir.path().toLocal8Bit().constData(), 0);
    EXPECT_EQ(mode(), 0600);
    DLK_SetLogToFile(0, nullptr, 0);
    // The next start finds an existing file with wider rights. A mode passed to open() applies
    // only to a file it creates, so the library has to narrow the rights of this one explicitly.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
    DLK_SetLogToFile(3, logDir.path().toLocal8Bit().constData(), 0);
    EXPECT_EQ(mode(), 0600);
    DLK_SetLogToFile(0, nullptr, 0);
}

// A configuration screen would show a record that is partly zeros and could write it back:
// only the whole record, or a shorter one whose own size word says so, is taken.
TEST_F(DevlinkTest, ConfigAnswersOfAnotherSizeAreBadDataAndCopyNothing)
{
    CReplyingPeer peer;
    const std::int32_t userId = DLK_Login_V30("127.0.0.1", peer.Port(), "admin", "12345",
                                              nullptr);
    ASSERT_GE(userId, 0) << DLK_GetErrorMsg();
    constexpr std::uint32_t kRecordBytes = 7752;
    // Builds an answer of a given length whose first four bytes declare a size of their own, so
    // the real and the declared length can disagree: sized(4000, 4004) is 4000 bytes that claim
    // 4004. The filler 0x5A differs from the 0xEE in the caller's buffer.
    auto sized = [](std::uint32_t bytes, std::uint32_t declared) {
        std::vector<std::uint8_t> answer(bytes, 0x5A);
        if (bytes >= 4)
            std::memcpy(answer.data(), &declared, 4);
        return answer;
    };
    struct Case {
        const char* name;
        std::vector<std::uint8_t> answer;
        bool taken;
    };
    // The last shorter record and the refused one before the whole record differ only in the size
    // word, 4000 against 4004. The long answer declares its true size of 7753 and is still
    // refused, because it exceeds the record.
    const Case cases[] = {
        {"an empty answer", {}, false},
        {"ten bytes", sized(10, kRecordBytes), false},
        {"three bytes", {1, 2, 3}, false},
        {"a byte short", sized(kRecordBytes - 1, kRecordBytes), false},
        {"a byte long", sized(kRecordBytes + 1, kRecordBytes + 1), false},
        {"a shorter record that declares another size", sized(4000, 4004), false},
        {"the whole record", sized(kRecordBytes, kRecordBytes), true},
        {"a shorter record that declares its size", sized(4000, 4000), true},
    };
    for (const Case& c : cases) {
        // The device reports success in every case, so a refusal can come only from the size of
        // the output.
        peer.SetReply({DLK_ERR_NONE, c.answer});
        // The 0xEE filler and the 12345 below are marks: if both are still there after a refused
        // answer, the library checked the size before it wrote anything for the caller.
        std::vector<std::uint8_t> record(kRecordBytes, 0xEE);
        std::uint32_t returned = 12345;
        const int done = DLK_GetDVRConfig(userId, DLK_GET_PICCFG, 1, record.data(),
                                          kRecordBytes, &returned);
        EXPECT_EQ(done != 0, c.taken) << c.name;
        if (c.taken) {
            EXPECT_EQ(returned, c.answer.size()) << c.name;
            // Compares only as many bytes as the device sent; for the 4000-byte record the other
            // 3752 bytes of the buffer are left unchecked.
            EXPECT_TRUE(std::equal(c.answer.begin(), c.answer.end(), record.begin())) << c.name;
        } else {
            EXPECT_EQ(DLK_GetLastError(), DLK_ERR_BAD_DATA) << c.name;
            EXPECT_EQ(returned, 12345u) << c.name;
            EXPECT_EQ(std::count(record.begin(), record.end(), 0xEE), kRecordBytes) << c.name;
        }
    }
    DLK_Logout_V30(userId);
}

namespace {

// Filled by the library's callback and polled by the test, possibly on different threads, so every
// access to the list goes through the mutex.
struct AlarmCounter {
    std::mutex mutex;
    std::vector<std::pair<std::int32_t, std::uint32_t>> received; // command, record bytes

    // Takes the lock itself, so it must not be called by code that already holds it: std::mutex is
    // not recursive.
    std::size_t Count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return received.size();
    }
};

void CountAlarm(std::int32_t command, DLK_ALARM_SENDER*, char*, std::uint32_t length,
                void* user)
{
    auto* counter = static_cast<AlarmCounter*>(user);
    std::lock_guard<std::mutex> lock(counter->mutex);
    counter->received.emplace_back(command, length);
}

} // namespace

TEST_F(DevlinkTest, AlarmRecordsOfAnUnknownTypeOrWrongSizeAreCountedAndLogged)
{
    QTemporaryDir logDir;
    ASSERT_TRUE(logDir.isValid());
    DLK_SetLogToFile(3, logDir.path().toLocal8Bit().constData(), 0);
    AlarmCounter counter;
    DLK_SetDVRMessageCallBack_V30(CountAlarm, &counter);
    const std::int32_t userId = Login("DVR-1");
    ASSERT_GE(userId, 0);
    ASSERT_GE(DLK_SetupAlarmChan_V30(userId), 0);
    // The count belongs to the library and not to this test, so only the difference from this
    // starting value is checked.
    const std::uint64_t rejectedBefore = RejectedAlarmMessages();
    struct Case {
        std::int32_t command;
        std::size_t recordBytes;
    };
    // Known commands come with a record that is empty, too short or too long; 0x9999 is refused
    // even with a record of the size of DLK_ALARM_RECORD, so the size alone does not make a
    // message acceptable.
    const Case rejected[] = {
        {DLK_COMM_ALARM_V30, 0},
        {DLK_COMM_ALARM_V30, 3},
        {DLK_COMM_ALARM_V30, sizeof(DLK_ALARM_RECORD_V30) + 1},
        {DLK_COMM_ALARM, 864},
        {DLK_COMM_ALARM_AUX, 1},
        {DLK_COMM_ALARM_RULE, sizeof(DLK_RULE_ALARM_RECORD) - 8},
        {0x9999, sizeof(DLK_ALARM_RECORD)},
        {0x9999, 0},
    };
    devsim::CSimulator& simulator = m_pSite->Simulator();
    for (const Case& c : rejected) {
        ASSERT_TRUE(simulator.TriggerRawAlarm("DVR-1", c.command,
                                              std::vector<std::uint8_t>(c.recordBytes, 1), {}));
    }
    // Messages arrive in order: once the sound one is in, the others were dropped.
    ASSERT_TRUE(simulator.TriggerRawAlarm(
        "DVR-1", DLK_COMM_ALARM_AUX, std::vector<std::uint8_t>(sizeof(DLK_AUX_ALARM_RECORD)), {}));
    ASSERT_TRUE(VanticTest::WaitUntil([&]() { return counter.Count() >= 1; }, 10000));
    {
        std::lock_guard<std::mutex> lock(counter.mutex);
        // Exactly one entry, the sound message sent last, shows that none of the eight before it
        // reached the callback.
        ASSERT_EQ(counter.received.size(), 1u);
        EXPECT_EQ(counter.received[0].first, DLK_COMM_ALARM_AUX);
        EXPECT_EQ(counter.received[0].second, sizeof(DLK_AUX_ALARM_RECORD));
    }
    EXPECT_EQ(RejectedAlarmMessages() - rejectedBefore, std::size(rejected));
    // Read while logging is still on, so the lines must already be in the file and not wait for it
    // to be closed.
    QFile log(logDir.filePath("devlink.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    // The 3-byte record is the second case above. The 216 bytes in the next check are the size of
    // DLK_ALARM_RECORD, sent with the unknown command.
    EXPECT_TRUE(text.contains("alarm message 0x4000 with a 3-byte record")) << text.constData();
    EXPECT_TRUE(text.contains("alarm message 0x9999 with a 216-byte record"))
        << text.constData();
    DLK_SetLogToFile(0, nullptr, 0);
}
