#include "devsim/CSimulator.h"

#include "CDiscoveryResponder.h"
#include "CSimDevice.h"
#include "CSiteConfig.h"
#include "CSmsServer.h"
#include "CTcpServer.h"
#include "CVideoLibrary.h"
#include "devlink/Devlink.h"
#include "devlink/DevlinkWire.h"
#include "devlink/WireReader.h"
#include "devlink/WireWriter.h"

#include <pthread.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace devsim {

using namespace devlink;

CSimulator::CSimulator() = default;

CSimulator::~CSimulator()
{
    Stop();
}

bool CSimulator::Start(const SimulatorOptions& options, QString* error)
{
    Stop();
    m_pSite = std::make_unique<SiteSpec>();
    const bool parsed = options.siteFile.isEmpty()
                            ? CSiteConfig::Parse(options.siteJson, QDir::currentPath(),
                                                 m_pSite.get(), error)
                            : CSiteConfig::Load(options.siteFile, m_pSite.get(), error);
    if (!parsed || !LoadAlarmScript(options, error))
        return false;
    m_address = options.address;
    const bool ephemeral = options.portMode == PortMode::Ephemeral;
    QString videoFolder = options.videoCacheFolder;
    if (videoFolder.isEmpty() && !options.stateFolder.isEmpty())
        videoFolder = QDir(options.stateFolder).filePath("video");
    m_pVideo = std::make_unique<CVideoLibrary>(videoFolder, m_pSite->frameRate,
                                               m_pSite->loopSeconds);
    for (const DeviceSpec& spec : m_pSite->devices) {
        auto device = std::make_unique<CSimDevice>(spec, options.stateFolder, m_pVideo.get());
        const std::string& address = spec.address.empty() ? m_address : spec.address;
        if (!device->Start(address, ephemeral ? 0 : spec.port)) {
            *error = QStringLiteral("device '%1': cannot listen on %2:%3")
                         .arg(spec.name, QString::fromStdString(address)).arg(spec.port);
            Stop();
            return false;
        }
        m_devices.push_back(std::move(device));
    }
    for (const StreamServerSpec& spec : m_pSite->streamServers) {
        auto server = std::make_unique<CSmsServer>(spec, options.stateFolder);
        server->SetDeviceFilter([this](const std::string& address, std::uint16_t port) {
            for (const auto& device : m_devices) {
                if (device->Port() == port && device->Address() == address)
                    return true;
            }
            return false;
        });
        // A server names its own address (several may share a port on 127.0.0.x).
        const std::string address = ephemeral ? m_address : spec.address;
        // The listen port may have been configured since (kept in the state folder).
        const std::uint16_t rtspPort = server->Spec().listenPort;
        if (!server->Start(address, ephemeral ? 0 : spec.configPort, ephemeral ? 0 : rtspPort)) {
            *error = QStringLiteral("stream-media server '%1': cannot listen on %2:%3")
                         .arg(spec.name, QString::fromStdString(address)).arg(spec.configPort);
            Stop();
            return false;
        }
        m_smsServers.push_back(std::move(server));
    }
    struct Listener {
        std::unique_ptr<CTcpServer>* server;
        std::uint16_t port;
        void (CSimulator::*handler)(int);
        const char* what;
    };
    const Listener listeners[] = {
        {&m_pResolver, m_pSite->resolverPort, &CSimulator::HandleResolve, "IP server"},
        {&m_pRelay, m_pSite->relayPort, &CSimulator::HandleRelay, "relay"},
        {&m_pControl, m_pSite->controlPort, &CSimulator::HandleControl, "control"},
    };
    for (const Listener& listener : listeners) {
        *listener.server = std::make_unique<CTcpServer>();
        auto handler = listener.handler;
        if (!(*listener.server)->Start(m_address, ephemeral ? 0 : listener.port,
                                       [this, handler](int fd) { (this->*handler)(fd); })) {
            *error = QStringLiteral("%1: cannot listen on port %2").arg(listener.what)
                         .arg(listener.port);
            Stop();
            return false;
        }
    }
    if (!StartDiscovery(ephemeral, error)) {
        Stop();
        return false;
    }
    if (options.prepareVideo) {
        m_prepareStop = false;
        m_prepareThread = std::thread([this]() {
            pthread_setname_np(pthread_self(), "sim-prepare");
            // Sub streams first: they are what split screens ask for.
            for (int pass = 0; pass < 2 && !m_prepareStop; ++pass) {
                for (const DeviceSpec& spec : m_pSite->devices) {
                    std::vector<std::pair<int, const ChannelSpec*>> channels;
                    for (std::size_t i = 0; i < spec.analog.size(); ++i)
                        channels.emplace_back(spec.startChannel + static_cast<int>(i),
                                              &spec.analog[i]);
                    for (std::size_t i = 0; i < spec.ip.size(); ++i)
                        channels.emplace_back(spec.ipStartChannel + static_cast<int>(i),
                                              &spec.ip[i]);
                    for (const auto& [number, channel] : channels) {
                        if (m_prepareStop)
                            return;
                        VideoSize size = pass == 0 ? spec.subSize : spec.mainSize;
                        const VideoSize own = pass == 0 ? channel->subSize : channel->mainSize;
                        if (own.width > 0 && own.height > 0)
                            size = own;
                        m_pVideo->Get(size.width, size.height,
                                      pass == 0 ? spec.subKbps : spec.mainKbps,
                                      ChannelLabel(spec.name, number, channel->name), {},
                                      spec.groupFrames);
                    }
                }
            }
        });
    }
    return true;
}

void CSimulator::Stop()
{
    StopAlarmScript();
    m_pDiscovery.reset();
    m_prepareStop = true;
    if (m_prepareThread.joinable())
        m_prepareThread.join();
    // The control port first, and every listener stopped before any goes: a control
    // command still running reads the others' ports.
    const std::initializer_list<std::unique_ptr<CTcpServer>*> servers = {&m_pControl, &m_pResolver,
                                                                        &m_pRelay};
    for (std::unique_ptr<CTcpServer>* server : servers) {
        if (*server != nullptr)
            (*server)->Stop();
    }
    for (std::unique_ptr<CTcpServer>* server : servers)
        server->reset();
    for (auto& server : m_smsServers)
        server->Stop();
    m_smsServers.clear();
    for (auto& device : m_devices)
        device->Stop();
    m_devices.clear();
    m_pVideo.reset();
}

const std::string& CSimulator::Address() const
{
    return m_address;
}

CSimDevice* CSimulator::Find(const QString& device) const
{
    for (const auto& candidate : m_devices) {
        if (candidate->Spec().name == device
            || QString::fromStdString(candidate->Spec().serial) == device)
            return candidate.get();
    }
    return nullptr;
}

std::uint16_t CSimulator::DevicePort(const QString& device) const
{
    CSimDevice* found = Find(device);
    return found != nullptr ? found->Port() : 0;
}

std::uint16_t CSimulator::ResolverPort() const
{
    return m_pResolver != nullptr ? m_pResolver->Port() : 0;
}

std::uint16_t CSimulator::RelayPort() const
{
    return m_pRelay != nullptr ? m_pRelay->Port() : 0;
}

std::uint16_t CSimulator::ControlPort() const
{
    return m_pControl != nullptr ? m_pControl->Port() : 0;
}

std::uint16_t CSimulator::StreamServerPort(const QString& name) const
{
    for (const auto& server : m_smsServers) {
        if (server->Spec().name == name)
            return server->Port();
    }
    return 0;
}

std::uint16_t CSimulator::StreamServerRtspPort(const QString& name) const
{
    for (const auto& server : m_smsServers) {
        if (server->Spec().name == name)
            return server->RtspPort();
    }
    return 0;
}

bool CSimulator::SetStreamServerStalled(const QString& name, bool stalled)
{
    for (const auto& server : m_smsServers) {
        if (server->Spec().name == name) {
            server->SetStalled(stalled);
            return true;
        }
    }
    return false;
}

bool CSimulator::SetStreamServerConfigFault(const QString& name, std::uint32_t error, int count)
{
    for (const auto& server : m_smsServers) {
        if (server->Spec().name == name) {
            server->SetConfigFault(error, count);
            return true;
        }
    }
    return false;
}

int CSimulator::StreamServerRelayCount(const QString& name) const
{
    for (const auto& server : m_smsServers) {
        if (server->Spec().name == name)
            return server->RelayCount();
    }
    return 0;
}

QString CSimulator::StreamServerAddress(const QString& name) const
{
    for (const auto& server : m_smsServers) {
        if (server->Spec().name == name)
            return QString::fromStdString(server->Spec().address);
    }
    return {};
}

bool CSimulator::TriggerAlarm(const QString& device, std::int32_t command, std::uint32_t type,
                              std::uint32_t input, const std::vector<int>& channelIndexes,
                              int* reached)
{
    std::vector<std::uint8_t> record;
    if (command == DLK_COMM_ALARM) {
        DLK_ALARM_RECORD alarm{};
        alarm.alarmType = type;
        alarm.alarmInputNumber = input;
        for (int index : channelIndexes) {
            if (index >= 0 && index < 16) {
                alarm.channels[index] = 1;
                alarm.linkedChannels[index] = 1;
                alarm.disks[index] = 1;
            }
        }
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&alarm);
        record.assign(bytes, bytes + sizeof alarm);
    } else {
        DLK_ALARM_RECORD_V30 alarm{};
        alarm.alarmType = type;
        alarm.alarmInputNumber = input;
        for (int index : channelIndexes) {
            if (index >= 0 && index < 64) {
                alarm.channels[index] = 1;
                alarm.linkedChannels[index] = 1;
            }
            if (index >= 0 && index < 33)
                alarm.disks[index] = 1;
        }
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&alarm);
        record.assign(bytes, bytes + sizeof alarm);
        command = DLK_COMM_ALARM_V30;
    }
    return TriggerRawAlarm(device, command, record, {}, reached);
}

bool CSimulator::TriggerRawAlarm(const QString& device, std::int32_t command,
                                 const std::vector<std::uint8_t>& record,
                                 const std::vector<std::uint8_t>& picture, int* reached)
{
    CSimDevice* found = Find(device);
    if (found == nullptr)
        return false;
    const int count = found->TriggerAlarm(command, record, picture);
    if (reached != nullptr)
        *reached = count;
    return true;
}

bool CSimulator::DropLinks(const QString& device)
{
    CSimDevice* found = Find(device);
    if (found != nullptr)
        found->DropLinks();
    return found != nullptr;
}

bool CSimulator::DropVoice(const QString& device)
{
    CSimDevice* found = Find(device);
    if (found != nullptr)
        found->DropVoice();
    return found != nullptr;
}

bool CSimulator::SetStalled(const QString& device, bool stalled)
{
    CSimDevice* found = Find(device);
    if (found != nullptr)
        found->SetStalled(stalled);
    return found != nullptr;
}

bool CSimulator::SetCommandStalled(const QString& device, const std::string& key, bool stalled)
{
    CSimDevice* found = Find(device);
    if (found != nullptr)
        found->SetCommandStalled(key, stalled);
    return found != nullptr;
}

bool CSimulator::PrepareVideo(const QString& device, int channelNo)
{
    if (m_pSite == nullptr || m_pVideo == nullptr)
        return false;
    for (const DeviceSpec& spec : m_pSite->devices) {
        if (spec.name != device)
            continue;
        std::vector<std::pair<int, const ChannelSpec*>> channels;
        for (std::size_t i = 0; i < spec.analog.size(); ++i)
            channels.emplace_back(spec.startChannel + static_cast<int>(i), &spec.analog[i]);
        for (std::size_t i = 0; i < spec.ip.size(); ++i)
            channels.emplace_back(spec.ipStartChannel + static_cast<int>(i), &spec.ip[i]);
        for (const auto& [number, channel] : channels) {
            if (channelNo >= 0 && number != channelNo)
                continue;
            // The loops as the streams and the recordings ask for them: each channel's
            // own, labelled with its number and name (recordings use the main stream's).
            for (const bool main : {true, false}) {
                VideoSize size = main ? spec.mainSize : spec.subSize;
                const VideoSize own = main ? channel->mainSize : channel->subSize;
                if (own.width > 0 && own.height > 0)
                    size = own;
                m_pVideo->Get(size.width, size.height, main ? spec.mainKbps : spec.subKbps,
                              ChannelLabel(spec.name, number, channel->name), {},
                              spec.groupFrames);
            }
        }
        return true;
    }
    return false;
}

bool CSimulator::SetStreamSlowFactor(const QString& device, double factor)
{
    CSimDevice* found = Find(device);
    if (found != nullptr)
        found->SetStreamSlowFactor(factor);
    return found != nullptr;
}

bool CSimulator::Restart(const QString& device, int downMs)
{
    CSimDevice* found = Find(device);
    if (found != nullptr) {
        if (m_pDiscovery != nullptr)
            m_pDiscovery->SayGoodbye(found);
        found->Restart(downMs);
    }
    return found != nullptr;
}

bool CSimulator::SetFault(const QString& device, const std::string& key, std::uint32_t error,
                          int count)
{
    CSimDevice* found = Find(device);
    if (found != nullptr)
        found->SetFault(key, error, count);
    return found != nullptr;
}

bool CSimulator::ClearFaults(const QString& device)
{
    CSimDevice* found = Find(device);
    if (found != nullptr)
        found->ClearFaults();
    return found != nullptr;
}

bool CSimulator::FailRaidDisk(const QString& device, int disk)
{
    CSimDevice* found = Find(device);
    return found != nullptr && found->FailRaidDisk(disk);
}

bool CSimulator::SetIpChannelOnline(const QString& device, std::int32_t channel, bool online)
{
    CSimDevice* found = Find(device);
    return found != nullptr && found->SetIpChannelOnline(channel, online);
}

bool CSimulator::SetVideoStandardNtsc(const QString& device, bool ntsc)
{
    CSimDevice* found = Find(device);
    if (found == nullptr)
        return false;
    found->SetVideoStandardNtsc(ntsc);
    return true;
}

bool CSimulator::SetAbility(const QString& device, std::uint32_t type,
                            const QByteArray& document)
{
    CSimDevice* found = Find(device);
    if (found == nullptr)
        return false;
    found->SetAbility(type, document);
    return true;
}

std::uint64_t CSimulator::BroadcastBytes(const QString& device) const
{
    CSimDevice* found = Find(device);
    return found != nullptr ? found->BroadcastBytes() : 0;
}

int CSimulator::OpenMaintenanceJobs(const QString& device) const
{
    CSimDevice* found = Find(device);
    return found != nullptr ? found->OpenMaintenanceJobs() : -1;
}

int CSimulator::Calls(const QString& device, const QString& key) const
{
    CSimDevice* found = Find(device);
    return found != nullptr ? found->Status().value("calls").toObject().value(key).toInt() : -1;
}

int CSimulator::CallsWhere(const QString& device,
                           const std::function<bool(const QString& key)>& counted) const
{
    CSimDevice* found = Find(device);
    if (found == nullptr)
        return -1;
    int calls = 0;
    const QJsonObject counts = found->Status().value("calls").toObject();
    for (auto it = counts.begin(); it != counts.end(); ++it) {
        if (counted(it.key()))
            calls += it.value().toInt();
    }
    return calls;
}

int CSimulator::Writes(const QString& device, Reboots reboots) const
{
    return CallsWhere(device, [reboots](const QString& key) {
        return (key.startsWith(QLatin1String("set:")) && key.count(':') == 1)
               || (reboots == Reboots::Counted && key == QLatin1String("reboot"));
    });
}

std::vector<PtzCommand> CSimulator::PtzCommands(const QString& device) const
{
    CSimDevice* found = Find(device);
    return found != nullptr ? found->PtzCommands() : std::vector<PtzCommand>();
}

std::vector<std::uint32_t> CSimulator::PtzPresets(const QString& device,
                                                  std::int32_t channel) const
{
    CSimDevice* found = Find(device);
    return found != nullptr ? found->Presets(channel) : std::vector<std::uint32_t>();
}

QJsonObject CSimulator::Status() const
{
    QJsonObject status;
    QJsonArray devices;
    for (const auto& device : m_devices)
        devices.append(device->Status());
    status["devices"] = devices;
    QJsonArray servers;
    for (const auto& server : m_smsServers) {
        QJsonObject entry;
        entry["name"] = server->Spec().name;
        entry["address"] = QString::fromStdString(server->Spec().address);
        entry["configPort"] = server->Port();
        entry["listenPort"] = server->RtspPort();
        entry["relays"] = server->RelayCount();
        servers.append(entry);
    }
    status["streamServers"] = servers;
    status["address"] = QString::fromStdString(m_address);
    status["resolverPort"] = ResolverPort();
    status["relayPort"] = RelayPort();
    status["controlPort"] = ControlPort();
    return status;
}

QJsonObject CSimulator::Control(const QJsonObject& request)
{
    const QString command = request.value("command").toString();
    const QString device = request.value("device").toString();
    QJsonObject reply;
    bool ok = true;
    if (command == "status") {
        reply = Status();
    } else if (command == "alarm") {
        const QString kind = request.value("kind").toString("v30");
        if (kind != "v1" && kind != "v30" && kind != "rule" && kind != "aux") {
            reply["error"] = QStringLiteral("unknown alarm kind '%1'").arg(kind);
            return reply;
        }
        // "repeat" sends the same alarm that many times in a row (load for the client).
        const int repeat = qBound(1, request.value("repeat").toInt(1), 1000000);
        int reached = 0;
        for (int i = 0; i < repeat && ok; ++i) {
            int reachedOnce = 0;
            ok = TriggerAlarmRequest(request, &reachedOnce);
            reached += reachedOnce;
        }
        reply["reached"] = reached;
    } else if (command == "script") {
        reply["reached"] = RunAlarmScript();
    } else if (command == "drop") {
        ok = DropLinks(device);
    } else if (command == "dropvoice") {
        ok = DropVoice(device);
    } else if (command == "stall") {
        // With a key only the calls of that kind go unanswered.
        const std::string key = request.value("key").toString().toStdString();
        ok = key.empty() ? SetStalled(device, request.value("on").toBool(true))
                         : SetCommandStalled(device, key, request.value("on").toBool(true));
    } else if (command == "slow") {
        ok = SetStreamSlowFactor(device, request.value("factor").toDouble(1.0));
    } else if (command == "restart") {
        ok = Restart(device, request.value("downMs").toInt(3000));
    } else if (command == "fail") {
        ok = SetFault(device, request.value("key").toString().toStdString(),
                      static_cast<std::uint32_t>(request.value("error").toInt(DLK_ERR_NOT_SUPPORTED)),
                      request.value("count").toInt(-1));
    } else if (command == "ipchannel") {
        ok = SetIpChannelOnline(device, request.value("channel").toInt(),
                                request.value("on").toBool(true));
    } else if (command == "raiddiskfail") {
        ok = FailRaidDisk(device, request.value("disk").toInt(-1));
    } else if (command == "decodewall") {
        if (Find(device) == nullptr) {
            reply["error"] = QStringLiteral("unknown device '%1'").arg(device);
            return reply;
        }
        return DecodeWallReply(device, request.value("output").toInt(-1));
    } else if (command == "clear") {
        ok = ClearFaults(device);
        if (ok) {
            SetStalled(device, false);
            SetStreamSlowFactor(device, 1.0);
        }
    } else {
        reply["error"] = QStringLiteral("unknown command '%1'").arg(command);
        return reply;
    }
    if (!ok)
        reply["error"] = QStringLiteral("unknown device '%1'").arg(device);
    reply["ok"] = ok;
    return reply;
}

void CSimulator::HandleResolve(int fd)
{
    Frame frame;
    if (ReadFrame(fd, kMaxGreetingBytes, kLinkTimeoutMs, &frame) != IoResult::Ok
        || frame.type != static_cast<std::uint16_t>(MsgType::Resolve))
        return;
    CWireReader reader(frame.payload);
    const QString name = QString::fromStdString(reader.Text(kMaxNameBytes));
    const std::string serial = reader.Text(kMaxNameBytes);
    if (!reader.Done())
        return;
    CSimDevice* found = nullptr;
    for (const auto& device : m_devices) {
        const bool byName = !name.isEmpty() && device->Spec().name == name;
        const bool bySerial = !serial.empty() && device->Spec().serial == serial;
        if (byName || bySerial)
            found = device.get();
    }
    CWireWriter reply;
    if (found == nullptr) {
        reply.U32(DLK_ERR_RESOLVE);
        reply.Text({});
        reply.U16(0);
    } else if (!found->IsOnline()) {
        reply.U32(DLK_ERR_DEVICE_OFFLINE);
        reply.Text({});
        reply.U16(0);
    } else {
        reply.U32(DLK_ERR_NONE);
        reply.Text(found->Address());
        reply.U16(found->Port());
    }
    SendFrame(fd, MsgType::ResolveResult, frame.sequence, reply.Bytes(), kLinkTimeoutMs);
}

void CSimulator::HandleRelay(int fd)
{
    Frame frame;
    if (ReadFrame(fd, kMaxGreetingBytes, kLinkTimeoutMs, &frame) != IoResult::Ok
        || frame.type != static_cast<std::uint16_t>(MsgType::RelayOpen))
        return;
    CWireReader reader(frame.payload);
    const QString target = QString::fromStdString(reader.Text(kMaxNameBytes));
    const std::uint16_t port = reader.U16();
    const bool probeOnly = reader.U8() != 0;
    if (!reader.Done())
        return;
    // Only the site's own devices are reached: the relay is no open proxy.
    CSimDevice* found = nullptr;
    std::uint16_t upstreamPort = 0;
    for (const auto& device : m_devices) {
        const DeviceSpec& spec = device->Spec();
        const bool named = spec.name == target || QString::fromStdString(spec.serial) == target;
        if (named && (port == spec.port || port == device->Port())) {
            found = device.get();
            upstreamPort = device->Port();
        } else if (named && port == spec.rtspPort) {
            found = device.get();
            upstreamPort = spec.rtspPort;
        }
    }
    std::uint32_t error = found == nullptr ? DLK_ERR_RESOLVE : DLK_ERR_NONE;
    int upstream = -1;
    if (found != nullptr && !probeOnly)
        upstream = ConnectTcp(found->Address(), upstreamPort, kLinkTimeoutMs, &error);
    CWireWriter reply;
    reply.U32(error);
    reply.U8(found != nullptr && found->Spec().relayLimited ? 1 : 0);
    const bool sent = SendFrame(fd, MsgType::RelayResult, frame.sequence, reply.Bytes(),
                                kLinkTimeoutMs);
    if (!sent || upstream < 0) {
        CloseSocket(upstream);
        return;
    }
    // Pipe both ways until either side closes.
    std::uint8_t buffer[16384];
    bool open = true;
    while (open) {
        pollfd fds[2] = {{fd, POLLIN, 0}, {upstream, POLLIN, 0}};
        if (::poll(fds, 2, 500) < 0)
            break;
        for (int i = 0; i < 2 && open; ++i) {
            if (fds[i].revents == 0)
                continue;
            const int from = i == 0 ? fd : upstream;
            const int to = i == 0 ? upstream : fd;
            const ssize_t n = ::recv(from, buffer, sizeof buffer, MSG_DONTWAIT);
            if (n <= 0 || !SendAll(to, buffer, static_cast<std::size_t>(n), kLinkTimeoutMs))
                open = false;
        }
    }
    CloseSocket(upstream);
}

void CSimulator::HandleControl(int fd)
{
    Frame frame;
    if (ReadFrame(fd, 64 * 1024, kLinkTimeoutMs, &frame) != IoResult::Ok
        || frame.type != static_cast<std::uint16_t>(MsgType::Control))
        return;
    CWireReader reader(frame.payload);
    const std::string text = reader.Text(64 * 1024);
    if (!reader.Done())
        return;
    const QJsonObject request = QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
    const QByteArray answer = QJsonDocument(Control(request)).toJson(QJsonDocument::Compact);
    CWireWriter reply;
    reply.Text(answer.toStdString());
    SendFrame(fd, MsgType::ControlReply, frame.sequence, reply.Bytes(), kLinkTimeoutMs);
}

} // namespace devsim
