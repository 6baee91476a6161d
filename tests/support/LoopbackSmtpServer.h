// One SMTP session on loopback for the mail tests, plain or TLS from the first byte, on
// its own thread: it takes AUTH PLAIN for the account "mailer" and keeps what the client
// sent. Header-only; the suites that use it link Qt Network.
#pragma once

#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>

#include <future>
#include <mutex>
#include <thread>

namespace VanticTest {

// Hands the accepted descriptor over untouched, for a QSslSocket to take.
class CDescriptorServer : public QTcpServer
{
public:
    qintptr m_descriptor = -1;

protected:
    void incomingConnection(qintptr descriptor) override { m_descriptor = descriptor; }
};

// One SMTP session on loopback, plain or with TLS from the first byte, on its own
// thread: it takes AUTH PLAIN for one account and keeps what the client sent.
class CLoopbackSmtpServer
{
public:
    enum enumMode
    {
        Answer, // plays the server
        Silent, // takes the connection and never says a word (a stalled server)
    };

    CLoopbackSmtpServer(const QString& certificatePath, const QString& keyPath,
                        const QByteArray& password = "s3cret", enumMode mode = Answer)
        : m_password(password)
    {
        std::promise<quint16> ready;
        std::future<quint16> port = ready.get_future();
        m_thread = std::thread([this, certificatePath, keyPath, mode, &ready] {
            CDescriptorServer server;
            server.listen(QHostAddress::LocalHost, 0);
            ready.set_value(server.serverPort());
            server.waitForNewConnection(20000);
            if (server.m_descriptor < 0)
                return;
            QSslSocket socket;
            socket.setSocketDescriptor(server.m_descriptor);
            if (mode == Silent) {
                socket.waitForDisconnected(30000);
                return;
            }
            if (!certificatePath.isEmpty()) {
                QFile certificate(certificatePath);
                QFile key(keyPath);
                certificate.open(QIODevice::ReadOnly);
                key.open(QIODevice::ReadOnly);
                socket.setLocalCertificate(QSslCertificate(&certificate, QSsl::Pem));
                socket.setPrivateKey(QSslKey(&key, QSsl::Rsa, QSsl::Pem));
                socket.startServerEncryption();
                if (!socket.waitForEncrypted(20000))
                    return;
            }
            Serve(socket);
        });
        m_nPort = port.get();
    }
    explicit CLoopbackSmtpServer(const QByteArray& password = "s3cret", enumMode mode = Answer)
        : CLoopbackSmtpServer(QString(), QString(), password, mode)
    {
    }
    ~CLoopbackSmtpServer() { m_thread.join(); }

    quint16 Port() const { return m_nPort; }
    QString Transcript()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_transcript;
    }

private:
    const QByteArray m_account = "mailer";
    const QByteArray m_password;

    QByteArray ReadLine(QSslSocket& socket)
    {
        while (!socket.canReadLine()) {
            if (!socket.waitForReadyRead(20000))
                return QByteArray();
        }
        const QByteArray line = socket.readLine();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_transcript += QString::fromUtf8(line);
        return line.trimmed();
    }
    static void Reply(QSslSocket& socket, const QByteArray& text)
    {
        socket.write(text + "\r\n");
        socket.flush();
        socket.waitForBytesWritten(20000);
    }
    void Serve(QSslSocket& socket)
    {
        Reply(socket, "220 loopback ESMTP");
        for (;;) {
            const QByteArray line = ReadLine(socket);
            const QByteArray verb = line.left(4).toUpper();
            if (line.isEmpty() && socket.state() != QAbstractSocket::ConnectedState)
                return;
            if (verb == "EHLO") {
                Reply(socket, "250-loopback\r\n250 AUTH PLAIN");
            } else if (verb == "AUTH") {
                QByteArray credentials = line.mid(11);
                if (credentials.isEmpty()) {
                    Reply(socket, "334 ");
                    credentials = ReadLine(socket);
                }
                const QList<QByteArray> parts = QByteArray::fromBase64(credentials).split('\0');
                if (parts.size() == 3 && parts[1] == m_account && parts[2] == m_password) {
                    Reply(socket, "235 accepted");
                } else {
                    Reply(socket, "535 5.7.8 Authentication credentials invalid");
                }
            } else if (verb == "DATA") {
                Reply(socket, "354 go ahead");
                while (ReadLine(socket) != ".") {
                    if (socket.state() != QAbstractSocket::ConnectedState)
                        return;
                }
                Reply(socket, "250 queued");
            } else if (verb == "QUIT") {
                Reply(socket, "221 bye");
                socket.waitForDisconnected(5000);
                return;
            } else {
                Reply(socket, "250 ok");
            }
        }
    }

    std::thread m_thread;
    quint16 m_nPort = 0;
    std::mutex m_mutex;
    QString m_transcript;
};

// A self-signed certificate for 127.0.0.1 and its key, made with openssl.
inline bool MakeLoopbackCertificate(const QString& certificatePath, const QString& keyPath)
{
    QProcess openssl;
    openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1",
                              "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1",
                              "-keyout", keyPath, "-out", certificatePath});
    return openssl.waitForFinished(60000) && openssl.exitCode() == 0;
}

} // namespace VanticTest
