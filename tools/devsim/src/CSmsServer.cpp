#include "CSmsServer.h"

#include "CSmsRelay.h"

#include "devlink/Devlink.h"
#include "devlink/DevlinkWire.h"
#include "devlink/WireReader.h"
#include "devlink/WireWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QtGlobal>

#include <streamformat/StreamHeader.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <sstream>
#include <sys/socket.h>
#include <thread>

namespace devsim {

using namespace devlink;

namespace {

// Errors the server's configuration side answers with.
constexpr std::uint32_t kSmsBadPorts = 2;

// RTSP side.
constexpr std::size_t kMaxRequestBytes = 16384;
constexpr int kSendTimeoutMs = 2000;
constexpr int kHeaderWaitMs = 5000;
constexpr std::size_t kTsPacketsPerRtp = 7;
constexpr std::uint8_t kRtpPayloadMp2t = 33;

struct RtspRequest {
    std::string method;
    std::string url;
    int cseq = -1;
    std::string transport;
    std::string body;
};

std::string HeaderValue(const std::string& head, const char* name)
{
    std::istringstream lines(head);
    std::string line;
    const std::size_t nameBytes = std::strlen(name);
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.size() > nameBytes && line[nameBytes] == ':'
            && QString::fromStdString(line.substr(0, nameBytes))
                       .compare(QLatin1String(name), Qt::CaseInsensitive)
                   == 0) {
            std::size_t start = nameBytes + 1;
            while (start < line.size() && line[start] == ' ')
                ++start;
            return line.substr(start);
        }
    }
    return {};
}

// Takes one whole request off the front of buffer. 0 when more bytes are needed, -1 when
// the bytes are no request, 1 with *request filled.
int TakeRequest(std::string* buffer, RtspRequest* request)
{
    const std::size_t headEnd = buffer->find("\r\n\r\n");
    if (headEnd == std::string::npos)
        return buffer->size() > kMaxRequestBytes ? -1 : 0;
    const std::string head = buffer->substr(0, headEnd + 2);
    const std::size_t lineEnd = head.find("\r\n");
    const std::string line = head.substr(0, lineEnd);
    // "METHOD URL RTSP/1.0"; the URL is what lies between, so a space in it survives.
    const std::size_t first = line.find(' ');
    const std::size_t last = line.rfind(' ');
    if (first == std::string::npos || last <= first || line.compare(last + 1, 5, "RTSP/") != 0)
        return -1;
    const std::string length = HeaderValue(head, "Content-Length");
    std::size_t bodyBytes = 0;
    if (!length.empty()) {
        char* end = nullptr;
        const unsigned long parsed = std::strtoul(length.c_str(), &end, 10);
        if (*end != '\0' || parsed > kMaxRequestBytes)
            return -1;
        bodyBytes = parsed;
    }
    if (buffer->size() < headEnd + 4 + bodyBytes)
        return buffer->size() > 2 * kMaxRequestBytes ? -1 : 0;
    request->method = line.substr(0, first);
    request->url = line.substr(first + 1, last - first - 1);
    const std::string cseq = HeaderValue(head, "CSeq");
    request->cseq = cseq.empty() ? -1 : std::atoi(cseq.c_str());
    request->transport = HeaderValue(head, "Transport");
    request->body = buffer->substr(headEnd + 4, bodyBytes);
    buffer->erase(0, headEnd + 4 + bodyBytes);
    return 1;
}

// The source an "rtsp://host:port/<path>" URL names; a "/trackID=0" the client appends
// for the track is left out.
bool SourceOfUrl(std::string url, SmsSource* source)
{
    if (url.compare(0, 7, "rtsp://") != 0)
        return false;
    const std::string track = "/trackID=0";
    if (url.size() > track.size()
        && url.compare(url.size() - track.size(), track.size(), track) == 0)
        url.erase(url.size() - track.size());
    const std::size_t pathStart = url.find('/', 7);
    return pathStart != std::string::npos && SmsSource::Parse(url.substr(pathStart), source);
}

// One client connection's sending side, shared with the relay's thread.
struct RtspOutput {
    int fd = -1;
    std::mutex mutex;
    std::uint16_t sequence = 0;
    std::uint32_t ssrc = 0x56544E53;
    std::atomic<bool> broken{false};
    std::atomic<bool> sourceEnded{false};

    bool Send(const std::string& text)
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (broken.load())
            return false;
        if (!SendAll(fd, text.data(), text.size(), kSendTimeoutMs))
            broken = true;
        return !broken.load();
    }

    // TS packets as RTP packets of up to seven, interleaved on channel 0.
    void SendPackets(const std::uint8_t* data, std::size_t sizeBytes)
    {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        const auto timestamp = static_cast<std::uint32_t>(
            std::chrono::duration_cast<std::chrono::microseconds>(now).count() * 9 / 100);
        std::lock_guard<std::mutex> lock(mutex);
        const std::size_t packetBytes = streamformat::kTsPacketSize;
        for (std::size_t offset = 0; offset + packetBytes <= sizeBytes && !broken.load();) {
            const std::size_t count = std::min(kTsPacketsPerRtp,
                                               (sizeBytes - offset) / packetBytes);
            const std::size_t payloadBytes = count * packetBytes;
            const std::size_t rtpBytes = 12 + payloadBytes;
            std::uint8_t head[16] = {'$', 0, static_cast<std::uint8_t>(rtpBytes >> 8),
                                     static_cast<std::uint8_t>(rtpBytes), 0x80,
                                     kRtpPayloadMp2t};
            const std::uint16_t seq = sequence++;
            head[6] = static_cast<std::uint8_t>(seq >> 8);
            head[7] = static_cast<std::uint8_t>(seq);
            for (int i = 0; i < 4; ++i) {
                head[8 + i] = static_cast<std::uint8_t>(timestamp >> (24 - 8 * i));
                head[12 + i] = static_cast<std::uint8_t>(ssrc >> (24 - 8 * i));
            }
            if (!SendAll(fd, head, sizeof head, kSendTimeoutMs)
                || !SendAll(fd, data + offset, payloadBytes, kSendTimeoutMs))
                broken = true;
            offset += payloadBytes;
        }
    }
};

std::string Reply(int status, const char* reason, int cseq, const std::string& headers = {},
                  const std::string& body = {})
{
    std::ostringstream text;
    text << "RTSP/1.0 " << status << ' ' << reason << "\r\nCSeq: " << cseq << "\r\n"
         << "Server: vantic-devsim\r\n" << headers;
    // A refusal names how to authenticate, as RTSP requires of every 401.
    if (status == 401)
        text << "WWW-Authenticate: Basic realm=\"vantic-devsim\"\r\n";
    if (!body.empty())
        text << "Content-Length: " << body.size() << "\r\n";
    text << "\r\n" << body;
    return text.str();
}

const char* ReasonOf(int status)
{
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 455: return "Method Not Valid in This State";
    case 461: return "Unsupported Transport";
    case 501: return "Not Implemented";
    default: return "Service Unavailable";
    }
}

} // namespace

CSmsServer::CSmsServer(const StreamServerSpec& spec, const QString& stateFolder)
    : m_spec(spec)
{
    if (stateFolder.isEmpty())
        return;
    m_stateFile = QDir(stateFolder).filePath(QStringLiteral("sms_%1.json").arg(spec.name));
    QFile file(m_stateFile);
    if (file.open(QIODevice::ReadOnly)) {
        const QJsonObject saved = QJsonDocument::fromJson(file.readAll()).object();
        m_spec.listenPort = static_cast<std::uint16_t>(saved.value("listenPort")
                                                           .toInt(m_spec.listenPort));
        m_spec.poolStart = static_cast<std::uint16_t>(saved.value("poolStart")
                                                          .toInt(m_spec.poolStart));
        m_spec.poolEnd = static_cast<std::uint16_t>(saved.value("poolEnd").toInt(m_spec.poolEnd));
    }
}

CSmsServer::~CSmsServer()
{
    Stop();
}

bool CSmsServer::Start(const std::string& address, std::uint16_t configPort,
                       std::uint16_t rtspPort)
{
    if (!m_server.Start(address, configPort, [this](int fd) { HandleConnection(fd); }))
        return false;
    // Without its RTSP port (taken, or below 1024 for a user) the server still answers
    // its configuration; streams through it fail as with a server that is down.
    if (!m_rtsp.Start(address, rtspPort, [this](int fd) { HandleRtsp(fd); }))
        qWarning("stream-media server '%s': cannot listen for RTSP on %s:%u",
                 qPrintable(m_spec.name), address.c_str(), static_cast<unsigned>(rtspPort));
    return true;
}

void CSmsServer::Stop()
{
    m_server.Stop();
    // Ends every client connection, and with the last user each device connection.
    m_rtsp.Stop();
    std::map<std::string, RelayEntry> relays;
    {
        std::lock_guard<std::mutex> lock(m_relayMutex);
        relays.swap(m_relays);
    }
    for (auto& entry : relays)
        entry.second.relay->Stop();
}

int CSmsServer::RelayCount()
{
    std::lock_guard<std::mutex> lock(m_relayMutex);
    return static_cast<int>(m_relays.size());
}

std::shared_ptr<CSmsRelay> CSmsServer::AcquireRelay(const SmsSource& source, int* status)
{
    if (!m_deviceFilter || !m_deviceFilter(source.address, source.port)) {
        *status = 404;
        return nullptr;
    }
    const std::string key = source.Key();
    std::shared_ptr<CSmsRelay> ended;
    {
        std::lock_guard<std::mutex> lock(m_relayMutex);
        auto it = m_relays.find(key);
        if (it != m_relays.end() && it->second.relay->IsRunning()) {
            ++it->second.users;
            return it->second.relay;
        }
    }
    // A new device connection, made outside the lock: the login may take a while.
    auto relay = std::make_shared<CSmsRelay>(source);
    std::uint32_t error = DLK_ERR_NONE;
    if (!relay->Start(&error)) {
        *status = error == DLK_ERR_PASSWORD ? 401 : 503;
        return nullptr;
    }
    {
        std::lock_guard<std::mutex> lock(m_relayMutex);
        auto it = m_relays.find(key);
        if (it != m_relays.end() && it->second.relay->IsRunning()) {
            // Another client was quicker: share its connection.
            ++it->second.users;
            ended = relay;
            relay = it->second.relay;
        } else {
            if (it != m_relays.end())
                ended = it->second.relay;
            m_relays[key] = RelayEntry{relay, 1};
        }
    }
    if (ended != nullptr)
        ended->Stop();
    return relay;
}

void CSmsServer::ReleaseRelay(const std::shared_ptr<CSmsRelay>& relay)
{
    if (relay == nullptr)
        return;
    bool last = false;
    {
        // A relay whose entry was replaced after it ended was stopped by the replacer.
        std::lock_guard<std::mutex> lock(m_relayMutex);
        auto it = m_relays.find(relay->Source().Key());
        if (it != m_relays.end() && it->second.relay == relay && --it->second.users <= 0) {
            m_relays.erase(it);
            last = true;
        }
    }
    if (last)
        relay->Stop();
}

int CSmsServer::VideoEffect(const SmsSource& source, bool set, const std::string& body,
                            std::string* reply)
{
    if (!m_deviceFilter || !m_deviceFilter(source.address, source.port))
        return 404;
    std::vector<std::uint8_t> record(16, 0);
    if (set) {
        unsigned long values[4] = {};
        if (std::sscanf(body.c_str(), "video_effect: %lu %lu %lu %lu", &values[0], &values[1],
                        &values[2], &values[3])
            != 4)
            return 400;
        for (int i = 0; i < 4; ++i) {
            for (int byte = 0; byte < 4; ++byte)
                record[i * 4 + byte] = static_cast<std::uint8_t>(values[i] >> (8 * byte));
        }
    } else if (body.compare(0, 12, "video_effect") != 0) {
        return 501;
    }
    std::array<std::uint8_t, 16> token{};
    std::uint32_t error = DLK_ERR_NONE;
    const int fd = SmsDeviceLogin(source, &token, &error);
    if (fd < 0)
        return error == DLK_ERR_PASSWORD ? 401 : 503;
    std::vector<std::uint8_t> output;
    const bool done = set ? SmsDeviceCall(fd, static_cast<std::uint32_t>(Op::SetConfig),
                                          source.channel, kCmdVideoEffect, 0, record, nullptr,
                                          &error)
                          : SmsDeviceCall(fd, static_cast<std::uint32_t>(Op::GetConfig),
                                          source.channel, kCmdVideoEffect, 16, {}, &output,
                                          &error);
    CloseSocket(fd);
    if (!done || (!set && output.size() != 16))
        return 503;
    if (!set) {
        std::uint32_t values[4] = {};
        for (int i = 0; i < 4; ++i) {
            for (int byte = 0; byte < 4; ++byte)
                values[i] |= static_cast<std::uint32_t>(output[i * 4 + byte]) << (8 * byte);
        }
        *reply = "video_effect: " + std::to_string(values[0]) + ' ' + std::to_string(values[1])
                 + ' ' + std::to_string(values[2]) + ' ' + std::to_string(values[3]) + "\r\n";
    }
    return 200;
}

void CSmsServer::HandleRtsp(int fd)
{
    auto output = std::make_shared<RtspOutput>();
    output->fd = fd;
    std::shared_ptr<CSmsRelay> relay;
    int subscription = 0;
    bool setUp = false;
    std::string sessionId;
    std::string buffer;
    bool open = true;
    while (open && !output->broken.load() && !output->sourceEnded.load()) {
        pollfd pfd{fd, POLLIN, 0};
        const int ready = ::poll(&pfd, 1, 200);
        if (ready < 0)
            break;
        if (ready == 0)
            continue;
        char chunk[4096];
        const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        if (n <= 0)
            break;
        buffer.append(chunk, static_cast<std::size_t>(n));
        while (open && !buffer.empty()) {
            if (buffer[0] == '$') {
                // The client's RTCP reports: read past them.
                if (buffer.size() < 4)
                    break;
                const std::size_t frameBytes = 4 + (static_cast<std::uint8_t>(buffer[2]) << 8
                                                    | static_cast<std::uint8_t>(buffer[3]));
                if (buffer.size() < frameBytes)
                    break;
                buffer.erase(0, frameBytes);
                continue;
            }
            RtspRequest request;
            const int taken = TakeRequest(&buffer, &request);
            if (taken == 0)
                break;
            if (taken < 0 || request.cseq < 0) {
                output->Send(Reply(400, ReasonOf(400), request.cseq < 0 ? 0 : request.cseq));
                open = false;
                break;
            }
            const int cseq = request.cseq;
            const std::string sessionHeader = sessionId.empty()
                                                  ? std::string()
                                                  : "Session: " + sessionId + ";timeout=60\r\n";
            SmsSource source;
            if (request.method == "OPTIONS") {
                output->Send(Reply(200, "OK", cseq,
                                   "Public: OPTIONS, DESCRIBE, SETUP, PLAY, TEARDOWN, "
                                   "GET_PARAMETER, SET_PARAMETER\r\n"));
            } else if (request.method == "DESCRIBE") {
                if (relay != nullptr || !SourceOfUrl(request.url, &source)) {
                    output->Send(Reply(relay != nullptr ? 455 : 404,
                                       ReasonOf(relay != nullptr ? 455 : 404), cseq));
                    continue;
                }
                int status = 200;
                relay = AcquireRelay(source, &status);
                const std::vector<std::uint8_t> header = relay != nullptr
                                                             ? relay->WaitHeader(kHeaderWaitMs)
                                                             : std::vector<std::uint8_t>();
                if (relay != nullptr && header.size() != streamformat::kHeaderSize)
                    status = 503;
                if (status != 200) {
                    ReleaseRelay(relay);
                    relay.reset();
                    output->Send(Reply(status, ReasonOf(status), cseq));
                    continue;
                }
                const QByteArray encoded = QByteArray(reinterpret_cast<const char*>(
                                                          header.data()),
                                                      static_cast<int>(header.size()))
                                               .toBase64();
                std::ostringstream sdp;
                sdp << "v=0\r\no=- 1 1 IN IP4 " << m_rtsp.Address() << "\r\n"
                    << "s=Vantic live stream\r\n"
                    << "i=vantic-stream-header " << encoded.toStdString() << "\r\n"
                    << "c=IN IP4 0.0.0.0\r\nt=0 0\r\na=control:*\r\n"
                    << "m=video 0 RTP/AVP 33\r\na=control:trackID=0\r\n";
                output->Send(Reply(200, "OK", cseq, "Content-Type: application/sdp\r\n",
                                   sdp.str()));
            } else if (request.method == "SETUP") {
                if (relay == nullptr) {
                    output->Send(Reply(455, ReasonOf(455), cseq));
                    continue;
                }
                // The stream goes only over this connection.
                if (request.transport.find("RTP/AVP/TCP") == std::string::npos) {
                    output->Send(Reply(461, ReasonOf(461), cseq));
                    continue;
                }
                setUp = true;
                if (sessionId.empty())
                    sessionId = QString::number(reinterpret_cast<quintptr>(output.get()), 16)
                                    .toStdString();
                output->Send(Reply(200, "OK", cseq,
                                   "Transport: RTP/AVP/TCP;unicast;interleaved=0-1\r\n"
                                   "Session: " + sessionId + ";timeout=60\r\n"));
            } else if (request.method == "PLAY") {
                if (!setUp) {
                    output->Send(Reply(455, ReasonOf(455), cseq));
                    continue;
                }
                output->Send(Reply(200, "OK", cseq, sessionHeader + "Range: npt=0.000-\r\n"));
                if (subscription == 0) {
                    std::weak_ptr<RtspOutput> weak = output;
                    subscription = relay->Subscribe(
                        [weak](std::uint32_t dataType, const std::uint8_t* data,
                               std::size_t sizeBytes) {
                            std::shared_ptr<RtspOutput> target = weak.lock();
                            if (target == nullptr)
                                return;
                            if (dataType == 0)
                                target->sourceEnded = true;
                            else if (dataType != DLK_SYSHEAD)
                                target->SendPackets(data, sizeBytes);
                        });
                }
            } else if (request.method == "TEARDOWN") {
                output->Send(Reply(200, "OK", cseq, sessionHeader));
                open = false;
            } else if (request.method == "GET_PARAMETER" || request.method == "SET_PARAMETER") {
                // Without a body it is the client's keep-alive.
                if (request.body.empty()) {
                    output->Send(Reply(200, "OK", cseq, sessionHeader));
                    continue;
                }
                if (!SourceOfUrl(request.url, &source)) {
                    output->Send(Reply(404, ReasonOf(404), cseq));
                    continue;
                }
                std::string body;
                const int status = VideoEffect(source, request.method == "SET_PARAMETER",
                                               request.body, &body);
                output->Send(Reply(status, ReasonOf(status), cseq,
                                   body.empty() ? sessionHeader
                                                : sessionHeader
                                                      + "Content-Type: text/parameters\r\n",
                                   body));
            } else {
                output->Send(Reply(501, ReasonOf(501), cseq));
            }
        }
    }
    if (relay != nullptr) {
        if (subscription != 0)
            relay->Unsubscribe(subscription);
        ReleaseRelay(relay);
    }
}

void CSmsServer::Save()
{
    if (m_stateFile.isEmpty())
        return;
    QDir().mkpath(QFileInfo(m_stateFile).absolutePath());
    QJsonObject saved;
    saved["listenPort"] = m_spec.listenPort;
    saved["poolStart"] = m_spec.poolStart;
    saved["poolEnd"] = m_spec.poolEnd;
    QSaveFile file(m_stateFile);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QJsonDocument(saved).toJson());
        file.commit();
    }
}

void CSmsServer::SetConfigFault(std::uint32_t error, int count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_faultError = error;
    m_faultCount = count;
}

void CSmsServer::HandleConnection(int fd)
{
    for (;;) {
        Frame frame;
        if (ReadFrame(fd, kMaxGreetingBytes, kLinkTimeoutMs * 2, &frame) != IoResult::Ok)
            return;
        // A stalled server holds the request; the client gives up on its own time-out.
        for (int waitedMs = 0; m_stalled.load() && waitedMs < kLinkTimeoutMs * 2; waitedMs += 10)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        CWireReader reader(frame.payload);
        CWireWriter reply;
        if (frame.type == static_cast<std::uint16_t>(MsgType::SmsConfig)) {
            const std::uint16_t listenPort = reader.U16();
            const std::uint16_t privatePort = reader.U16();
            const std::uint16_t poolEnd = reader.U16();
            const std::uint16_t poolStart = reader.U16();
            if (!reader.Done())
                return;
            std::uint32_t error = DLK_ERR_NONE;
            if (poolStart >= poolEnd || listenPort == 0 || listenPort == privatePort)
                error = kSmsBadPorts;
            std::lock_guard<std::mutex> lock(m_mutex);
            if (error == DLK_ERR_NONE && m_faultCount > 0) {
                --m_faultCount;
                error = m_faultError;
            }
            if (error == DLK_ERR_NONE) {
                m_spec.listenPort = listenPort;
                m_spec.poolStart = poolStart;
                m_spec.poolEnd = poolEnd;
                Save();
            }
            reply.U32(error);
            for (int i = 0; i < 5; ++i)
                reply.I32(-1);
        } else if (frame.type == static_cast<std::uint16_t>(MsgType::SmsQuery)) {
            if (!reader.Done())
                return;
            std::lock_guard<std::mutex> lock(m_mutex);
            reply.U32(DLK_ERR_NONE);
            reply.I32(0);
            reply.I32(0);
            reply.I32(m_spec.poolStart);
            reply.I32(m_spec.poolEnd);
            reply.I32(m_spec.listenPort);
        } else {
            return;
        }
        if (!SendFrame(fd, MsgType::SmsReply, frame.sequence, reply.Bytes(), kLinkTimeoutMs))
            return;
    }
}

} // namespace devsim
