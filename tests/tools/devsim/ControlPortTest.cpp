// The simulator's control port under commands that arrive together or make no sense:
// the simulator keeps running and its devices keep serving.
#include "devlink/Devlink.h"
#include "devlink/DevlinkWire.h"
#include "devlink/WireReader.h"
#include "devlink/WireWriter.h"
#include "support/TestEnvironment.h"
#include "support/site/CTestSite.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <iterator>
#include <random>
#include <thread>
#include <vector>

using namespace devlink;

namespace {

// One request on a connection of its own, as the command-line program sends it.
QJsonObject SendControl(std::uint16_t port, const QJsonObject& request)
{
    std::uint32_t error = 0;
    const int fd = ConnectTcp("127.0.0.1", port, 5000, &error);
    if (fd < 0)
        return {};
    CWireWriter text;
    text.Text(QJsonDocument(request).toJson(QJsonDocument::Compact).toStdString());
    Frame frame;
    QJsonObject reply;
    if (SendFrame(fd, MsgType::Control, 1, text.Bytes(), 5000)
        && ReadFrameBy(fd, 64 * 1024, DeadlineIn(30000), &frame) == IoResult::Ok) {
        CWireReader reader(frame.payload);
        reply = QJsonDocument::fromJson(QByteArray::fromStdString(reader.Text(64 * 1024)))
                    .object();
    }
    CloseSocket(fd);
    return reply;
}

class ControlPortTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(DLK_Init());
        DLK_SetConnectTime(3000, 1);
        QString error;
        ASSERT_TRUE(m_site.Start(&error)) << error.toStdString();
    }
    void TearDown() override { DLK_Cleanup(); }

    // The device takes a login again (it may still be down from a restart).
    bool Serves(const char* device)
    {
        return VanticTest::WaitUntil(
            [&]() {
                DLK_DEVICEINFO_V30 info{};
                const std::int32_t userId = DLK_Login_V30(m_site.Address(), m_site.Port(device),
                                                          "admin", "12345", &info);
                if (userId < 0)
                    return false;
                DLK_Logout_V30(userId);
                return true;
            },
            30000);
    }

    VanticTest::CTestSite m_site;
};

} // namespace

TEST_F(ControlPortTest, RestartsOfOneDeviceArrivingTogetherAreSerialised)
{
    const std::uint16_t controlPort = m_site.Simulator().ControlPort();
    // A login that reboots the device joins in from the device's own side.
    DLK_DEVICEINFO_V30 info{};
    const std::int32_t userId = DLK_Login_V30(m_site.Address(), m_site.Port("DVR-1"), "admin",
                                              "12345", &info);
    ASSERT_GE(userId, 0);
    std::vector<std::thread> senders;
    std::atomic<int> answered{0};
    for (int i = 0; i < 16; ++i) {
        senders.emplace_back([&, i]() {
            for (int round = 0; round < 10; ++round) {
                QJsonObject request{{"command", "restart"}, {"device", "DVR-1"},
                                    {"downMs", 20 * (i % 3)}};
                if (SendControl(controlPort, request).value("ok").toBool())
                    ++answered;
            }
        });
    }
    DLK_RebootDVR(userId);
    for (std::thread& sender : senders)
        sender.join();
    EXPECT_EQ(answered, 160);
    EXPECT_TRUE(Serves("DVR-1"));
}

// While a device is down its port stays its own: connections are refused, nothing else can
// bind the port (other programs take "any free port" all the time), and the device answers
// there again afterwards.
TEST_F(ControlPortTest, ARestartingDeviceKeepsItsPortWhileItIsDown)
{
    const std::uint16_t port = m_site.Port("DVR-1");
    ASSERT_TRUE(m_site.Simulator().Restart("DVR-1", 2000));
    const auto refused = [port] {
        std::uint32_t error = 0;
        const int fd = ConnectTcp("127.0.0.1", port, 1000, &error);
        CloseSocket(fd);
        return fd < 0;
    };
    ASSERT_TRUE(VanticTest::WaitUntil(refused, 10000));
    const int other = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(other, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_NE(::bind(other, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(other);
    EXPECT_TRUE(Serves("DVR-1"));
}

TEST_F(ControlPortTest, NoCommandSequenceEndsTheSimulator)
{
    const std::uint16_t controlPort = m_site.Simulator().ControlPort();
    const char* const devices[] = {"DVR-1", "NVR-1", "IPC-1", "NOPE"};
    const char* const commands[] = {"restart", "stall", "slow", "drop", "dropvoice", "fail",
                                    "ipchannel", "alarm", "clear", "status", "bogus"};
    // Numbers a careless or hostile caller might send.
    const QJsonValue numbers[] = {0, -1, 3, 1e300, -1e300, 2147483647, "x", QJsonValue()};
    std::vector<std::thread> senders;
    for (int thread = 0; thread < 4; ++thread) {
        senders.emplace_back([&, thread]() {
            std::mt19937 random(1000 + thread);
            for (int i = 0; i < 40; ++i) {
                const auto pick = [&random](const auto& list) {
                    return list[random() % std::size(list)];
                };
                QJsonObject request{{"command", pick(commands)}, {"device", pick(devices)}};
                for (const char* key : {"downMs", "factor", "count", "error", "channel", "type"})
                    request.insert(key, pick(numbers));
                request.insert("on", random() % 2 == 0);
                request.insert("channels", QJsonArray{pick(numbers), pick(numbers)});
                // Down times stay short, so the test does not wait on them.
                if (request.value("command") == "restart")
                    request.insert("downMs", static_cast<int>(random() % 300));
                SendControl(controlPort, request);
            }
        });
    }
    for (std::thread& sender : senders)
        sender.join();
    for (const char* device : {"DVR-1", "NVR-1", "IPC-1"}) {
        EXPECT_TRUE(SendControl(controlPort, {{"command", "clear"}, {"device", device},
                                              {"on", true}})
                        .value("ok")
                        .toBool())
            << device;
        SendControl(controlPort, {{"command", "ipchannel"}, {"device", device},
                                  {"channel", 33}, {"on", true}});
        EXPECT_TRUE(Serves(device)) << device;
    }
}
