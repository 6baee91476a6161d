// A stream-media server's upstream: one camera stream fetched from a device of the site
// (a login and a stream attach over the device protocol) and handed to every RTSP session
// that asks for it, so that many clients share one device connection.
#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace devsim {

// What the stream-media URL names: the device, its channel and stream, and the account.
struct SmsSource {
    std::string address;
    std::uint16_t port = 0;
    std::int32_t channel = 1;     // the device's channel number (zero channel: 1)
    bool zeroChannel = false;
    std::uint32_t streamType = 0;
    std::string user;
    std::string password;

    // Parses the path "/<address>:<port>:QOV-MR3100QT:<channel-1>:<stream>:<user>:<password>
    // /av_stream" (an IPv6 address in brackets; channel 1000 is the zero channel). The
    // password is the rest up to "/av_stream", so it may hold ':'.
    static bool Parse(const std::string& path, SmsSource* source);
    // The sharing key. It holds the password, so that a client only joins a stream it
    // could have opened itself.
    std::string Key() const;
};

// A logged-in device session on a connection of its own; -1 on failure with *error set
// to a DLK_ERR_ number.
int SmsDeviceLogin(const SmsSource& source, std::array<std::uint8_t, 16>* token,
                   std::uint32_t* error);
// One call on a session from SmsDeviceLogin; the reply's output in *output.
bool SmsDeviceCall(int fd, std::uint32_t op, std::int32_t channel, std::uint32_t arg,
                   std::uint32_t outSize, const std::vector<std::uint8_t>& input,
                   std::vector<std::uint8_t>* output, std::uint32_t* error);

class CSmsRelay
{
public:
    // A subscriber's sink: data type (1 header, 2 stream data) and bytes. Called on the
    // relay's thread; the relay's end is told by a call with type 0 and no bytes.
    using Sink = std::function<void(std::uint32_t dataType, const std::uint8_t* data,
                                    std::size_t sizeBytes)>;

    explicit CSmsRelay(const SmsSource& source);
    ~CSmsRelay();
    CSmsRelay(const CSmsRelay&) = delete;
    CSmsRelay& operator=(const CSmsRelay&) = delete;

    // Logs in and attaches to the stream. False with *error set (a DLK_ERR_ number).
    bool Start(std::uint32_t* error);
    void Stop();
    bool IsRunning() const { return m_running.load(); }
    const SmsSource& Source() const { return m_source; }

    // The header the device sent; empty until it came (waits up to timeoutMs).
    std::vector<std::uint8_t> WaitHeader(int timeoutMs);
    // A new subscriber starts at the next key frame. Returns its id.
    int Subscribe(Sink sink);
    // Returns the number of subscribers left. Never call from inside a sink.
    int Unsubscribe(int id);

private:
    struct Subscriber {
        Sink sink;
        bool started = false;
    };

    void Run();
    void Deliver(std::uint32_t dataType, const std::vector<std::uint8_t>& data);

    const SmsSource m_source;
    int m_sessionFd = -1;
    int m_streamFd = -1;
    std::array<std::uint8_t, 16> m_token{};
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_stopRequested{false};
    std::thread m_thread;

    std::mutex m_mutex;
    std::condition_variable m_headerCame;
    std::vector<std::uint8_t> m_header;
    std::map<int, Subscriber> m_subscribers;
    int m_nextId = 1;
    std::atomic<bool> m_keyFrameWanted{false};
};

} // namespace devsim
