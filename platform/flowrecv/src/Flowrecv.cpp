/*
 * Keeps a library-wide table of numbered TCP clients and runs request and reply exchanges over
 * them for a C interface. A call looks its client up under the table's mutex, releases that, and
 * then holds the client's own mutex for the whole exchange, so a slow server holds up only callers
 * of the same client. Shared pointers keep a client object alive for a call that found it before
 * its removal. InitStreamClientLib() must come first, since lookups and new connections are
 * refused until then; it also opens the player table.
 */
#include "flowrecv/Flowrecv.h"

#include "CPlayerTable.h"

#include "devlink/DevlinkWire.h"
#include "devlink/WireReader.h"
#include "devlink/WireWriter.h"

#include <map>
#include <memory>
#include <mutex>

using namespace devlink;

namespace {

// Given separately to connecting, sending and reading, so a whole exchange may take longer than
// 3000 ms.
constexpr int kTimeoutMs = 3000;

struct Client {
    int fd = -1;
    std::mutex mutex;
    std::uint32_t sequence = 0;
};

struct State {
    std::mutex mutex;
    bool init = false;
    std::uint32_t nextClient = 1;
    std::map<std::uint32_t, std::shared_ptr<Client>> clients;
};

State& Instance()
{
    static State state;
    return state;
}

std::shared_ptr<Client> Find(std::uint32_t client, std::int32_t* error)
{
    State& state = Instance();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (!state.init) {
        *error = MF_ERR_NOT_INIT;
        return nullptr;
    }
    auto it = state.clients.find(client);
    if (it == state.clients.end()) {
        *error = MF_ERR_NO_CLIENT;
        return nullptr;
    }
    return it->second;
}

// One request and its reply; the reply's five values after the error.
bool Exchange(Client& client, MsgType type, const std::vector<std::uint8_t>& payload,
              std::int32_t values[5], std::int32_t* error)
{
    std::lock_guard<std::mutex> lock(client.mutex);
    // The client's mutex allows one exchange at a time, and a reply is accepted only when it
    // carries this number back.
    const std::uint32_t sequence = ++client.sequence;
    Frame frame;
    if (!SendFrame(client.fd, type, sequence, payload, kTimeoutMs)
        || ReadFrame(client.fd, kMaxGreetingBytes, kTimeoutMs, &frame) != IoResult::Ok) {
        *error = MF_ERR_NETWORK;
        return false;
    }
    CWireReader reader(frame.payload);
    // A non-zero result from the server becomes the caller's error number unchanged.
    const std::uint32_t result = reader.U32();
    for (int i = 0; i < 5; ++i)
        values[i] = reader.I32();
    if (frame.type != static_cast<std::uint16_t>(MsgType::SmsReply)
        || frame.sequence != sequence || !reader.Done()) {
        *error = MF_ERR_BAD_REPLY;
        return false;
    }
    *error = static_cast<std::int32_t>(result);
    return result == 0;
}

} // namespace

extern "C" {

int InitStreamClientLib()
{
    State& state = Instance();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.init = true;
    flowrecv::CPlayerTable::Instance().Open();
    return 0;
}

int FiniStreamClientLib()
{
    flowrecv::CPlayerTable::Instance().Close();
    State& state = Instance();
    std::map<std::uint32_t, std::shared_ptr<Client>> clients;
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        // nextClient is not reset here, so after a new init the numbers go on from where they were
        // instead of soon naming other clients.
        state.init = false;
        clients.swap(state.clients);
    }
    for (auto& entry : clients)
        CloseSocket(entry.second->fd);
    return 0;
}

std::uint32_t MF_ClientInit(const char* serverAddress, std::uint16_t port)
{
    if (serverAddress == nullptr || port == 0)
        return 0;
    {
        State& state = Instance();
        std::lock_guard<std::mutex> lock(state.mutex);
        if (!state.init)
            return 0;
    }
    std::uint32_t error = 0;
    const int fd = ConnectTcp(serverAddress, port, kTimeoutMs, &error);
    if (fd < 0)
        return 0;
    auto client = std::make_shared<Client>();
    client->fd = fd;
    State& state = Instance();
    std::lock_guard<std::mutex> lock(state.mutex);
    const std::uint32_t number = state.nextClient++;
    // 0 is the failure value of MF_ClientInit(), so after 4294967295 the count goes on at 1.
    if (state.nextClient == 0)
        state.nextClient = 1;
    state.clients[number] = client;
    return number;
}

int MF_ClientRemoteConfig(std::uint32_t client, std::uint16_t listenPort,
                          std::uint16_t privatePort, std::uint16_t poolEnd,
                          std::uint16_t poolStart, std::int32_t* error)
{
    std::int32_t local = 0;
    // Gives the code below a place to write the error when the caller passed null.
    std::int32_t* out = error != nullptr ? error : &local;
    std::shared_ptr<Client> found = Find(client, out);
    if (found == nullptr)
        return -1;
    CWireWriter request;
    request.U16(listenPort);
    request.U16(privatePort);
    // The request carries the end of the pool before its start, while the reply in MF_StateQuery()
    // has the start first.
    request.U16(poolEnd);
    request.U16(poolStart);
    std::int32_t values[5] = {};
    return Exchange(*found, MsgType::SmsConfig, request.Bytes(), values, out) ? 0 : -1;
}

int MF_StateQuery(std::uint32_t client, std::int32_t* unused1, std::int32_t* unused2,
                  std::int32_t* poolStart, std::int32_t* poolEnd, std::int32_t* listenPort,
                  std::int32_t* error)
{
    std::int32_t local = 0;
    std::int32_t* out = error != nullptr ? error : &local;
    std::shared_ptr<Client> found = Find(client, out);
    if (found == nullptr)
        return -1;
    std::int32_t values[5] = {};
    if (!Exchange(*found, MsgType::SmsQuery, {}, values, out))
        return -1;
    // Listed in the order of the reply's values. They are written only after a good exchange, and
    // a null pointer skips its value.
    std::int32_t* outputs[5] = {unused1, unused2, poolStart, poolEnd, listenPort};
    for (int i = 0; i < 5; ++i) {
        if (outputs[i] != nullptr)
            *outputs[i] = values[i];
    }
    return 0;
}

void MF_ClientDestroy(std::uint32_t client)
{
    State& state = Instance();
    std::shared_ptr<Client> found;
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        auto it = state.clients.find(client);
        if (it == state.clients.end())
            return;
        found = it->second;
        state.clients.erase(it);
    }
    // Waits for a running exchange to finish before the socket closes. The lock is declared after
    // found, so it is released before the last reference can go and take the mutex with it.
    std::lock_guard<std::mutex> lock(found->mutex);
    CloseSocket(found->fd);
    // A call that found this client before its removal may still be waiting for the mutex; -1
    // keeps it off a descriptor number the system may have given out again.
    found->fd = -1;
}

} // extern "C"
