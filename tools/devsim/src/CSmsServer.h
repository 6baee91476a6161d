// The configuration side of a stream-media server: its listen port and port pool, set
// and read by the stream-media client; kept in the state folder.
#pragma once

#include "CSiteConfig.h"
#include "CTcpServer.h"

#include <mutex>

namespace devsim {

class CSmsServer
{
public:
    CSmsServer(const StreamServerSpec& spec, const QString& stateFolder);

    bool Start(const std::string& address, std::uint16_t port);
    void Stop();
    std::uint16_t Port() const { return m_server.Port(); }
    const StreamServerSpec& Spec() const { return m_spec; }

private:
    void HandleConnection(int fd);
    void Save();

    StreamServerSpec m_spec;
    QString m_stateFile;
    CTcpServer m_server;
    std::mutex m_mutex;
};

} // namespace devsim
