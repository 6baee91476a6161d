#include "CSmsServer.h"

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

namespace devsim {

using namespace devlink;

namespace {

// Errors the server's configuration side answers with.
constexpr std::uint32_t kSmsBadPorts = 2;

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

bool CSmsServer::Start(const std::string& address, std::uint16_t port)
{
    return m_server.Start(address, port, [this](int fd) { HandleConnection(fd); });
}

void CSmsServer::Stop()
{
    m_server.Stop();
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

void CSmsServer::HandleConnection(int fd)
{
    for (;;) {
        Frame frame;
        if (ReadFrame(fd, kMaxGreetingBytes, kLinkTimeoutMs * 2, &frame) != IoResult::Ok)
            return;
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
            if (error == DLK_ERR_NONE) {
                std::lock_guard<std::mutex> lock(m_mutex);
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
