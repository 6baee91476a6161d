// Record search on a channel-day of 4,320 files: the first batch through the raw wire
// protocol (the simulator's own round trips) against the same through the device library,
// side by side in one run, and the whole day through the record-file finder.
#include "module/Playback/Private/RemoteFind/RemoteFindFileDatas.h"

#include "devlink/Devlink.h"
#include "devlink/DevlinkWire.h"
#include "devlink/WireReader.h"
#include "devlink/WireWriter.h"
#include "devsim/CSimulator.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstring>

using namespace devlink;

namespace {

// Twenty-second files over yesterday: more than one device run of 4000.
QByteArray BenchSite()
{
    // One channel with one day of 20 s files gives 86,400 / 20 = 4,320 recordings. The device
    // name, user and password are repeated as literals in Site and RawLogin, so a change here has
    // to be made there too.
    QJsonObject device{{"name", "DVR-Bench"}, {"role", "dvr"}, {"serial", "BENCH0002"},
                       {"users", QJsonArray{QJsonObject{{"name", "admin"},
                                                        {"password", "12345"}}}},
                       {"analogChannels", QJsonArray{"Bench"}},
                       {"recording", QJsonObject{{"days", 1}, {"fileSeconds", 20}}}};
    return QJsonDocument(QJsonObject{{"devices", QJsonArray{device}}}).toJson();
}

// Holds the simulator and the library login that the benchmarks share. userId stays -1 until the
// login has returned, and main tests it before running anything. The state folder is declared
// before the simulator because members are destroyed in reverse order: the folder must outlive the
// simulator that was given its path.
struct Site {
    QTemporaryDir state;
    devsim::CSimulator simulator;
    std::uint16_t port = 0;
    std::int32_t userId = -1;

    Site()
    {
        devsim::SimulatorOptions options;
        options.siteJson = BenchSite();
        options.stateFolder = state.path();
        options.portMode = devsim::PortMode::Ephemeral;
        // The benchmarks only search for recordings and play none, so no video is asked for.
        options.prepareVideo = false;
        QString error;
        if (!simulator.Start(options, &error))
            return;
        // With an ephemeral port the number is known only after Start, so it is read back here and
        // kept for RawLogin as well.
        port = simulator.DevicePort("DVR-Bench");
        DLK_Init();
        DLK_DEVICEINFO_V30 info{};
        userId = DLK_Login_V30("127.0.0.1", port, "admin", "12345", &info);
    }
    // The body runs before the members are destroyed, so the simulator object still exists during
    // the logout.
    ~Site()
    {
        DLK_Logout_V30(userId);
        DLK_Cleanup();
    }
};

// Built on the first call, which main makes before the runs, so that starting the simulator and
// logging in are not timed.
Site& TheSite()
{
    static Site site;
    return site;
}

// The search from 00:00:00 to 23:59:59 yesterday, local time. Both first-batch benchmarks use it,
// so that they time the same question.
DLK_FILECOND_V30 YesterdayCondition()
{
    const QDate day = QDate::currentDate().addDays(-1);
    auto deviceTime = [](const QDateTime& t) {
        return DLK_TIME{t.date().year(), t.date().month(), t.date().day(), t.time().hour(),
                        t.time().minute(), t.time().second()};
    };
    DLK_FILECOND_V30 condition{};
    condition.channel = 1;
    condition.fileType = 255;
    condition.isLocked = 255;
    condition.startTime = deviceTime(QDateTime(day, QTime(0, 0)));
    condition.stopTime = deviceTime(QDateTime(day, QTime(23, 59, 59)));
    return condition;
}

// A login on a socket of our own, speaking the wire protocol directly.
int RawLogin(std::uint16_t port)
{
    // The login takes three steps: a hello with the user name and the client nonce, the device's
    // nonce in return, then a proof computed from the password and both nonces. The caller owns
    // the returned socket; -1 means that no nonce was obtained.
    std::uint32_t error = 0;
    const int fd = ConnectTcp("127.0.0.1", port, 2000, &error);
    if (fd < 0)
        return -1;
    std::uint8_t clientNonce[kNonceBytes] = {5};
    CWireWriter hello;
    hello.U16(kProtocolVersion);
    hello.Text("admin");
    hello.Raw(clientNonce, sizeof clientNonce);
    Frame frame;
    if (!SendFrame(fd, MsgType::HelloLogin, 0, hello.Bytes(), 2000)
        || ReadFrame(fd, kMaxGreetingBytes, 2000, &frame) != IoResult::Ok
        || frame.payload.size() != kNonceBytes) {
        CloseSocket(fd);
        return -1;
    }
    const auto proof = ComputeProof(ProofRole::Client, "12345", "admin", clientNonce,
                                    frame.payload.data());
    SendFrame(fd, MsgType::Proof, 0, proof.data(), proof.size(), 2000);
    ReadFrame(fd, kMaxGreetingBytes, 2000, &frame);
    return fd;
}

// Sends one call and returns the blob of the first Reply frame that follows, or an empty vector if
// reading stops first. The reply is not matched by sequence number, so a socket must have only one
// call outstanding.
std::vector<std::uint8_t> RawCall(int fd, Op op, std::uint32_t arg, const void* input,
                                  std::size_t inputBytes)
{
    static std::uint32_t sequence = 1;
    CWireWriter call;
    call.U32(static_cast<std::uint32_t>(op));
    call.I32(0);
    call.U32(arg);
    call.U32(64 * 1024);
    call.Blob(input, inputBytes);
    SendFrame(fd, MsgType::Call, ++sequence, call.Bytes(), 2000);
    Frame frame;
    while (ReadFrame(fd, kMaxPayloadBytes, 2000, &frame) == IoResult::Ok) {
        // Frames of other types may arrive before the reply and are passed over.
        if (frame.type != static_cast<std::uint16_t>(MsgType::Reply))
            continue;
        CWireReader reply(frame.payload);
        // Reads past the leading word to bring the reader to the blob.
        reply.U32();
        return reply.Blob(kMaxPayloadBytes);
    }
    return {};
}

void BM_FirstBatchRawWire(benchmark::State& state)
{
    // The login stays outside the timed loop; each iteration covers start, asking and close, as in
    // BM_FirstBatchLibrary.
    const int fd = RawLogin(TheSite().port);
    if (fd < 0) {
        state.SkipWithError("no login");
        return;
    }
    const DLK_FILECOND_V30 condition = YesterdayCondition();
    for (auto _ : state) {
        // The readers read the replies in place: keep them alive.
        const std::vector<std::uint8_t> startReply = RawCall(
            fd, Op::FindStart, static_cast<std::uint32_t>(FindKind::File), &condition,
            sizeof condition);
        CWireReader started(startReply);
        const std::uint32_t searchId = started.U32();
        std::size_t entryBytes = 0;
        // A batch without entry bytes means asking again at once, without a pause, up to 100
        // times.
        for (int ask = 0; entryBytes == 0 && ask < 100; ++ask) {
            const std::vector<std::uint8_t> batchReply = RawCall(fd, Op::FindNext, searchId,
                                                                 nullptr, 0);
            CWireReader batch(batchReply);
            // Two words precede the entries and have to be read in order to reach them.
            batch.U32();
            batch.U32();
            entryBytes = batch.Blob(kMaxPayloadBytes).size();
        }
        if (entryBytes == 0) {
            state.SkipWithError("no batch");
            break;
        }
        RawCall(fd, Op::FindClose, searchId, nullptr, 0);
        benchmark::DoNotOptimize(entryBytes);
    }
    CloseSocket(fd);
}
BENCHMARK(BM_FirstBatchRawWire)->Unit(benchmark::kMicrosecond);

// The library hands out one file per call, so the first file returned marks the arrival of the
// first batch. Polling has no pause, as in the raw loop, so no sleep distorts the comparison.
void BM_FirstBatchLibrary(benchmark::State& state)
{
    const DLK_FILECOND_V30 condition = YesterdayCondition();
    for (auto _ : state) {
        const std::int32_t find = DLK_FindFile_V30(TheSite().userId, &condition);
        DLK_FINDDATA_V30 data{};
        int status = DLK_ISFINDING;
        while (status == DLK_ISFINDING)
            status = DLK_FindNextFile_V30(find, &data);
        if (status != DLK_FILE_SUCCESS)
            state.SkipWithError("no file");
        DLK_FindClose_V30(find);
    }
}
BENCHMARK(BM_FirstBatchLibrary)->Unit(benchmark::kMicrosecond);

// The whole day, two runs, through the finder (it waits 10 ms each time the device
// answers that it is still searching).
void BM_WholeDayFinder(benchmark::State& state)
{
    const QDate day = QDate::currentDate().addDays(-1);
    const std::int64_t from = QDateTime(day, QTime(0, 0)).toSecsSinceEpoch();
    const std::int64_t to = QDateTime(day, QTime(23, 59, 59)).toSecsSinceEpoch();
    Vantic::CRemoteFindFileDatas finder;
    std::size_t files = 0;
    for (auto _ : state) {
        // A new list each time keeps the count to a single search; the counter reports that of the
        // last iteration.
        Vantic::PlaybackFileList list;
        finder.SearchFiles(list, TheSite().userId, 1, Vantic::NetDiskMap(), false, from, to, 255,
                           255, std::string());
        files = list.size();
    }
    state.counters["files"] = static_cast<double>(files);
}
BENCHMARK(BM_WholeDayFinder)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Set before the application object is built, since Qt picks its platform plugin there; no
    // display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // This first use of TheSite starts the simulator and logs in; a failure ends the program
    // before any benchmark runs.
    if (TheSite().userId < 0)
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
