// One SMTP session on loopback for the mail tests, plain, with STARTTLS or TLS from the
// first byte, on its own thread: it takes AUTH PLAIN for the account "mailer" and keeps
// what the client sent. Header-only; the suites that use it link Qt Network.
#pragma once

#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>

#include <atomic>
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

// One SMTP session on loopback, plain, with STARTTLS or with TLS from the first byte, on
// its own thread: it takes AUTH PLAIN for one account and keeps what the client sent.
class CLoopbackSmtpServer
{
public:
    enum enumMode
    {
        Answer,        // plays the server
        Silent,        // takes the connection and never says a word (a stalled server)
        NeverConfirms, // takes the whole mail and never answers its end
    };
    enum enumTls
    {
        TlsNone,     // plain, no STARTTLS offered
        TlsStart,    // plain, STARTTLS offered (certificate and key needed)
        TlsImplicit, // TLS from the first byte (certificate and key needed)
    };
    struct tagOptions
    {
        QString certificatePath;
        QString keyPath;
        enumTls tls = TlsNone;
        QByteArray password = "s3cret";
        enumMode mode = Answer;
    };

    explicit CLoopbackSmtpServer(const tagOptions& options)
        : m_password(options.password)
        , m_options(options)
    {
        Begin();
    }
    CLoopbackSmtpServer(const QString& certificatePath, const QString& keyPath,
                        const QByteArray& password = "s3cret", enumMode mode = Answer)
        : m_password(password)
    {
        m_options.certificatePath = certificatePath;
        m_options.keyPath = keyPath;
        m_options.tls = certificatePath.isEmpty() ? TlsNone : TlsImplicit;
        m_options.password = password;
        m_options.mode = mode;
        Begin();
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
    // The message of the DATA command as it came, dot-stuffing undone.
    QByteArray Message()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_message;
    }
    // Whether the client has closed the session (or it ended otherwise).
    bool SessionEnded() const { return m_bEnded.load(); }
    // Whether the whole mail (up to its ending dot) came.
    bool MailTaken() const { return m_bMailTaken.load(); }

private:
    void Begin()
    {
        const tagOptions options = m_options;
        std::promise<quint16> ready;
        std::future<quint16> port = ready.get_future();
        m_thread = std::thread([this, options, &ready] {
            CDescriptorServer server;
            server.listen(QHostAddress::LocalHost, 0);
            ready.set_value(server.serverPort());
            server.waitForNewConnection(20000);
            if (server.m_descriptor < 0) {
                m_bEnded = true;
                return;
            }
            QSslSocket socket;
            socket.setSocketDescriptor(server.m_descriptor);
            if (options.mode == Silent) {
                socket.waitForDisconnected(30000);
                m_bEnded = true;
                return;
            }
            if (options.tls == TlsImplicit && !Encrypt(socket)) {
                m_bEnded = true;
                return;
            }
            Serve(socket);
            m_bEnded = true;
        });
        m_nPort = port.get();
    }
    bool Encrypt(QSslSocket& socket)
    {
        QFile certificate(m_options.certificatePath);
        QFile key(m_options.keyPath);
        certificate.open(QIODevice::ReadOnly);
        key.open(QIODevice::ReadOnly);
        socket.setLocalCertificate(QSslCertificate(&certificate, QSsl::Pem));
        socket.setPrivateKey(QSslKey(&key, QSsl::Rsa, QSsl::Pem));
        socket.startServerEncryption();
        return socket.waitForEncrypted(20000);
    }

    const QByteArray m_account = "mailer";
    const QByteArray m_password;

    // A line as it came (with its line end); null when the session ended.
    QByteArray ReadRawLine(QSslSocket& socket)
    {
        while (!socket.canReadLine()) {
            if (!socket.waitForReadyRead(20000))
                return QByteArray();
        }
        const QByteArray line = socket.readLine();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_transcript += QString::fromUtf8(line);
        return line;
    }
    QByteArray ReadLine(QSslSocket& socket) { return ReadRawLine(socket).trimmed(); }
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
                const bool bOfferTls = m_options.tls == TlsStart && !socket.isEncrypted();
                Reply(socket, bOfferTls ? "250-loopback\r\n250-STARTTLS\r\n250 AUTH PLAIN"
                                        : "250-loopback\r\n250 AUTH PLAIN");
            } else if (verb == "STAR" && m_options.tls == TlsStart && !socket.isEncrypted()) {
                Reply(socket, "220 go ahead");
                if (!Encrypt(socket))
                    return;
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
                for (;;) {
                    const QByteArray body = ReadRawLine(socket);
                    if (body.isNull())
                        return;
                    if (body == ".\r\n") {
                        m_bMailTaken = true;
                        break;
                    }
                    std::lock_guard<std::mutex> lock(m_mutex);
                    m_message += body.startsWith("..") ? body.mid(1) : body;
                }
                if (m_options.mode == NeverConfirms) {
                    // The mail is in; the answer never comes. The session lasts until the
                    // client gives up.
                    for (int second = 0;
                         second < 120 && socket.state() == QAbstractSocket::ConnectedState;
                         ++second) {
                        if (socket.waitForReadyRead(1000))
                            socket.readAll();
                    }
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

    tagOptions m_options;
    std::thread m_thread;
    quint16 m_nPort = 0;
    std::mutex m_mutex;
    QString m_transcript;
    QByteArray m_message;
    std::atomic<bool> m_bEnded{false};
    std::atomic<bool> m_bMailTaken{false};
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
