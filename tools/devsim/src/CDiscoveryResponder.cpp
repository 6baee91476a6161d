/*
 * Answers discovery datagrams on behalf of the simulated devices, all through one UDP socket and
 * one thread. Run receives and decodes each datagram, and Handle either announces the online
 * devices to an inquirer or applies a change to the one device named by its MAC address. Inquirers
 * are remembered, so that later address changes and goodbyes can be sent to them unasked. That
 * list is guarded by a mutex, which is released before anything is sent. Start opens the socket
 * before the thread runs, and Stop ends the thread before closing it.
 */
#include "CDiscoveryResponder.h"

#include "CSimDevice.h"
#include "dscv/DscvWire.h"

#include <arpa/inet.h>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDateTime>

#include <algorithm>
#include <cstring>

namespace devsim {

namespace {

// When a ninth inquirer arrives, the one that has been silent longest is forgotten.
constexpr std::size_t kMaxInquirers = 8;

// The top byte is the major number, the next one the minor, and the low 16 bits the last part:
// 0x0403000A becomes "V4.3.10".
std::string VersionText(std::uint32_t version)
{
    return "V" + std::to_string((version >> 24) & 0xFF) + "."
           + std::to_string((version >> 16) & 0xFF) + "." + std::to_string(version & 0xFFFF);
}

// inet_pton accepts only the full dotted form, so "10.0.0" and an empty text are refused.
bool IsIpv4(const std::string& text)
{
    in_addr address{};
    return inet_pton(AF_INET, text.c_str(), &address) == 1;
}

std::string Lower(std::string text)
{
    // tolower is undefined for negative values, which a plain char can hold, hence the unsigned
    // parameter.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

// The device pointers are kept but never deleted here, so the devices must outlive this object.
// The boot time is fixed once and announced for all of them.
CDiscoveryResponder::CDiscoveryResponder(std::vector<CSimDevice*> devices)
    : m_devices(std::move(devices))
    , m_bootTime(QDateTime::currentDateTime().toString("yyyy-MM-dd hh:mm:ss").toStdString())
{
}

CDiscoveryResponder::~CDiscoveryResponder()
{
    // Destroying a std::thread that is still joinable ends the program, so the thread is joined
    // here at the latest.
    Stop();
}

// Returns false when the address is not valid IPv4 or the socket cannot be opened or bound; in
// those cases no thread is started and no descriptor is left open.
bool CDiscoveryResponder::Start(const std::string& address, std::uint16_t port)
{
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(port);
    if (inet_pton(AF_INET, address.c_str(), &local.sin_addr) != 1)
        return false;
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    if (bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) {
        close(fd);
        return false;
    }
    // With port 0 the system picks a free port, so the real number is read back from the socket.
    socklen_t length = sizeof local;
    getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length);
    m_fd = fd;
    m_port = ntohs(local.sin_port);
    // Must be cleared before the thread starts, or a responder started again after Stop would
    // leave its loop at once.
    m_stop = false;
    m_thread = std::thread([this]() { Run(); });
    return true;
}

// Joining comes before closing, so the thread never polls a closed descriptor or one reused for
// something else. A second call finds nothing to join or close.
void CDiscoveryResponder::Stop()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_fd >= 0)
        close(m_fd);
    m_fd = -1;
}

void CDiscoveryResponder::Run()
{
    // Linux limits thread names to 15 characters.
    pthread_setname_np(pthread_self(), "devsim-dscv");
    std::vector<char> buffer(dscv::kMaxDatagramBytes);
    while (!m_stop) {
        pollfd wait{m_fd, POLLIN, 0};
        // The timeout of 100 ms is what lets the loop notice m_stop when no datagrams arrive.
        if (poll(&wait, 1, 100) <= 0)
            continue;
        // Zeroed for every datagram, because Handle compares addresses byte by byte and leftover
        // padding could make the same sender look different.
        sockaddr_storage from{};
        socklen_t length = sizeof from;
        const ssize_t size = recvfrom(m_fd, buffer.data(), buffer.size(), 0,
                                      reinterpret_cast<sockaddr*>(&from), &length);
        dscv::Message message;
        // The size is tested before the cast, since a failed receive gives -1. Datagrams that
        // cannot be decoded get no answer.
        if (size > 0 && dscv::Decode(buffer.data(), static_cast<std::size_t>(size), &message))
            Handle(message, from, length);
    }
}

void CDiscoveryResponder::Handle(const dscv::Message& message, const sockaddr_storage& from,
                                 socklen_t length)
{
    if (message.kind == "INQUIRY") {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            auto same = [&](const Inquirer& inquirer) {
                return inquirer.length == length
                       && std::memcmp(&inquirer.address, &from, length) == 0;
            };
            // Removing a known sender before adding it again keeps it in the list once and moves
            // it to the end, so the front is the one to drop.
            m_inquirers.erase(std::remove_if(m_inquirers.begin(), m_inquirers.end(), same),
                              m_inquirers.end());
            m_inquirers.push_back(Inquirer{from, length});
            if (m_inquirers.size() > kMaxInquirers)
                m_inquirers.erase(m_inquirers.begin());
        }
        for (CSimDevice* device : m_devices) {
            if (device->IsOnline())
                Announce(device, from, length);
        }
        return;
    }
    if (message.kind != "UPDATEIP" && message.kind != "RESETPWD")
        return;
    // Requests name the device by MAC address; the others stay silent.
    CSimDevice* device = FindByMac(message.Value("mac"));
    // An unknown or offline device sends no refusal, so the requester sees silence just as with a
    // device that is not there.
    if (device == nullptr || !device->IsOnline())
        return;
    bool accepted = false;
    if (message.kind == "UPDATEIP") {
        // Kept in 32 bits until the range has been checked; cast to 16 bits first, 65537 would
        // pass as port 1. UpdateNetwork is reached only when address, mask and port are all valid.
        const std::uint32_t port = message.Number("port");
        const std::string mask = message.Value("mask");
        accepted = IsIpv4(message.Value("ip")) && IsIpv4(mask) && port >= 1 && port <= 65535
                   && device->UpdateNetwork({message.Value("ip"), mask,
                                             static_cast<std::uint16_t>(port)},
                                            message.Value("password"));
    } else {
        accepted = device->RestorePassword(message.Value("code"));
    }
    // The sequence value is sent back unchanged, so the requester can match the answer to its
    // request.
    Send(dscv::Message{"ACK", {{"seq", message.Value("seq")}, {"result", accepted ? "1" : "0"}}},
         from, length);
    // Announce asks the device for its network data afresh, so this HELLO carries the new address
    // to all remembered inquirers.
    if (accepted && message.kind == "UPDATEIP")
        AnnounceToInquirers(device);
}

// A message that cannot be encoded is dropped, and the result of sendto is not examined: delivery
// over UDP is not guaranteed anyway.
void CDiscoveryResponder::Send(const dscv::Message& message, const sockaddr_storage& to,
                               socklen_t length)
{
    std::string datagram;
    if (dscv::Encode(message, &datagram))
        sendto(m_fd, datagram.data(), datagram.size(), MSG_NOSIGNAL,
               reinterpret_cast<const sockaddr*>(&to), length);
}

void CDiscoveryResponder::Announce(CSimDevice* device, const sockaddr_storage& to,
                                   socklen_t length)
{
    const DeviceSpec& spec = device->Spec();
    const CSimDevice::NetworkIdentity network = device->Network();
    std::string model = spec.model;
    if (model.empty())
        model = CSiteConfig::RoleName(spec.role);
    // A decoder reports its decode channels under "encoders"; other roles report analog plus IP
    // channels, so 4 analog and 2 IP give 6.
    const std::size_t encoders = spec.role == DeviceRole::Decoder
                                     ? spec.decoder.decodeChannels
                                     : spec.analog.size() + spec.ip.size();
    Send(dscv::Message{"HELLO",
                       {{"serial", spec.serial},
                        {"mac", device->MacAddress()},
                        {"ip", network.address},
                        {"mask", network.mask},
                        {"port", std::to_string(network.port)},
                        {"type", std::to_string(spec.discoveryType)},
                        {"encoders", std::to_string(encoders)},
                        {"disks", std::to_string(spec.disksMB.size())},
                        {"software", VersionText(spec.softwareVersion)},
                        {"dsp", "V5.0"},
                        {"boot", m_bootTime},
                        {"desc", model}}},
         to, length);
}

void CDiscoveryResponder::AnnounceToInquirers(CSimDevice* device)
{
    // Sending from a copy keeps the lock short, so the receiving thread does not wait for network
    // calls.
    std::vector<Inquirer> inquirers;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        inquirers = m_inquirers;
    }
    for (const Inquirer& inquirer : inquirers)
        Announce(device, inquirer.address, inquirer.length);
}

// Unlike the answer to an inquiry, this does not ask whether the device is online, so it also
// works for one that has already gone down.
void CDiscoveryResponder::SayGoodbye(CSimDevice* device)
{
    std::vector<Inquirer> inquirers;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        inquirers = m_inquirers;
    }
    const dscv::Message bye{"BYE", {{"serial", device->Spec().serial},
                                    {"mac", device->MacAddress()}}};
    for (const Inquirer& inquirer : inquirers)
        Send(bye, inquirer.address, inquirer.length);
}

CSimDevice* CDiscoveryResponder::FindByMac(const std::string& mac) const
{
    // Only the requested address is lowered, so the match relies on MacAddress returning lower
    // case.
    const std::string wanted = Lower(mac);
    for (CSimDevice* device : m_devices) {
        if (device->MacAddress() == wanted)
            return device;
    }
    return nullptr;
}

} // namespace devsim
