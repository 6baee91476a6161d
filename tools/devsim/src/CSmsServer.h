// A stream-media server: the configuration side (its listen port and port pool, set and
// read by the stream-media client and kept in the state folder) and the RTSP side that
// relays camera streams of the site's devices to clients (RTP of MPEG-TS, interleaved on
// the RTSP connection).
#pragma once

#include "CSiteConfig.h"
#include "CTcpServer.h"

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace devsim {

class CSmsRelay;
struct SmsSource;

class CSmsServer
{
public:
    // Whether an address and port belong to a device of the site: the server relays only
    // those, so it is no open proxy.
    using DeviceFilter = std::function<bool(const std::string& address, std::uint16_t port)>;

    CSmsServer(const StreamServerSpec& spec, const QString& stateFolder);
    ~CSmsServer();

    void SetDeviceFilter(DeviceFilter filter) { m_deviceFilter = std::move(filter); }
    // Port 0 takes any free port.
    bool Start(const std::string& address, std::uint16_t configPort, std::uint16_t rtspPort);
    void Stop();
    std::uint16_t Port() const { return m_server.Port(); }
    std::uint16_t RtspPort() const { return m_rtsp.Port(); }
    const StreamServerSpec& Spec() const { return m_spec; }
    // Device connections the server holds for its clients.
    int RelayCount();
    // Stalled: configuration requests wait unanswered until released (or the link goes).
    void SetStalled(bool stalled) { m_stalled.store(stalled); }
    // The next count port settings are refused with error.
    void SetConfigFault(std::uint32_t error, int count);

private:
    struct RelayEntry {
        std::shared_ptr<CSmsRelay> relay;
        int users = 0;
    };

    void HandleConnection(int fd);
    void HandleRtsp(int fd);
    void Save();
    // A running relay of the source, shared; nullptr with an RTSP status on failure.
    std::shared_ptr<CSmsRelay> AcquireRelay(const SmsSource& source, int* status);
    void ReleaseRelay(const std::shared_ptr<CSmsRelay>& relay);
    // GET_PARAMETER / SET_PARAMETER "video_effect" through a login of its own.
    int VideoEffect(const SmsSource& source, bool set, const std::string& body,
                    std::string* reply);

    StreamServerSpec m_spec;
    QString m_stateFile;
    CTcpServer m_server;
    CTcpServer m_rtsp;
    std::mutex m_mutex;
    DeviceFilter m_deviceFilter;
    std::atomic<bool> m_stalled{false};
    std::uint32_t m_faultError = 0; // under m_mutex
    int m_faultCount = 0;           // under m_mutex
    std::mutex m_relayMutex;
    std::map<std::string, RelayEntry> m_relays;
};

} // namespace devsim
