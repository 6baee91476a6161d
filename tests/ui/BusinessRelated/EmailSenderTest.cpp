#include "BusinessFixture.h"

#include "ui/BusinessRelated/EmailSender.h"

#include "module/InfoMgr/DataProcess/OperationLogDataProcess.h"
#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogCmd.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"

#include <postwire/Postwire.h>

#include <QProcess>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>

#include "support/EventLoopGapProbe.h"

#include <atomic>
#include <future>
#include <optional>
#include <limits>
#include <mutex>
#include <thread>

using namespace Vantic;
using VanticTest::CBusinessTest;

namespace {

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
    CLoopbackSmtpServer(const QString& certificatePath, const QString& keyPath,
                        const QByteArray& password = "s3cret")
        : m_password(password)
    {
        std::promise<quint16> ready;
        std::future<quint16> port = ready.get_future();
        m_thread = std::thread([this, certificatePath, keyPath, &ready] {
            CDescriptorServer server;
            server.listen(QHostAddress::LocalHost, 0);
            ready.set_value(server.serverPort());
            server.waitForNewConnection(20000);
            if (server.m_descriptor < 0)
                return;
            QSslSocket socket;
            socket.setSocketDescriptor(server.m_descriptor);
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
    explicit CLoopbackSmtpServer(const QByteArray& password = "s3cret")
        : CLoopbackSmtpServer(QString(), QString(), password)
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

class EmailSenderTest : public CBusinessTest
{
protected:
    void SetUp() override
    {
        CBusinessTest::SetUp();
        CLocalLogMgr::GetInstance()->Start();
        ASSERT_TRUE(m_folder.isValid());
        m_pEmail = CSystemParamMgr::GetInstance()->GetEmailParam();
        ASSERT_NE(m_pEmail, nullptr);
        m_pEmail->SetSMTPAddr("127.0.0.1");
        m_pEmail->SetSMTPUserName("mailer");
        m_pEmail->SetSMTPPwd("s3cret");
        m_pEmail->SetEmailFrom("client@site.test");
        m_pEmail->SetEmailTo("guard@site.test");
        m_pEmail->SetIsSSL(false);
        PW_SetTimeouts(20, 60);
    }
    void TearDown() override
    {
        PW_SetTrustedCertificates(nullptr);
        CLocalLogMgr::GetInstance()->Stop();
        CBusinessTest::TearDown();
    }
    static std::vector<tagOperationLogData> LogRows()
    {
        return VanticTest::WrittenOperationLogRows();
    }
    QString WriteAttachment()
    {
        const QString path = m_folder.filePath(QStringLiteral("snap 1.jpg"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray("\xff\xd8picture\xff\xd9", 11));
        return path;
    }

    // Sends and waits for the outcome (the library runs on the device-call pool).
    static bool Send(const QString& subject, const QString& body,
                     const QStringList& attachments = {})
    {
        std::optional<bool> sent;
        SendEmail(subject, body, attachments, nullptr, [&](bool ok) { sent = ok; });
        EXPECT_TRUE(VanticTest::WaitUntil([&] { return sent.has_value(); }, 60000));
        return sent.value_or(false);
    }

    QTemporaryDir m_folder;
    CEmailParam* m_pEmail = nullptr;
};

} // namespace

TEST_F(EmailSenderTest, PlainSendCarriesTextAndAttachmentAndLogsSuccess)
{
    ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
    CLoopbackSmtpServer server;
    m_pEmail->SetSMTPPort(server.Port());

    EXPECT_TRUE(Send(QStringLiteral("Alarm – Tür"), QStringLiteral("Motion on camera 1"),
                     {WriteAttachment()}));

    EXPECT_EQ(NoticeText().toStdString(), "Email send successful.");
    const QString mail = server.Transcript();
    EXPECT_TRUE(mail.contains("MAIL FROM:<client@site.test>")) << mail.toStdString();
    EXPECT_TRUE(mail.contains("RCPT TO:<guard@site.test>"));
    EXPECT_TRUE(mail.contains("Subject: =?UTF-8?B?"
                              + QString::fromLatin1(QStringLiteral("Alarm – Tür").toUtf8().toBase64())
                              + "?="));
    EXPECT_TRUE(mail.contains("text/plain; charset=UTF-8"));
    EXPECT_TRUE(mail.contains(QString::fromLatin1(QByteArray("Motion on camera 1").toBase64())));
    EXPECT_TRUE(mail.contains("filename=\"snap 1.jpg\""));
    EXPECT_TRUE(mail.contains(
        QString::fromLatin1(QByteArray("\xff\xd8picture\xff\xd9", 11).toBase64())));
    const auto rows = LogRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].LogType, OPLOG_EMAIL_SENT);
    EXPECT_STREQ(rows[0].Content, "Email send success");
}

TEST_F(EmailSenderTest, TlsSendTrustsOnlyTheGivenCertificate)
{
    ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
    const QString certificate = m_folder.filePath("cert.pem");
    const QString key = m_folder.filePath("key.pem");
    QProcess openssl;
    openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1",
                              "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1",
                              "-keyout", key, "-out", certificate});
    ASSERT_TRUE(openssl.waitForFinished(60000));
    ASSERT_EQ(openssl.exitCode(), 0) << openssl.readAllStandardError().toStdString();
    m_pEmail->SetIsSSL(true);

    {
        // Not trusted yet: the handshake fails and nothing is sent.
        CLoopbackSmtpServer server(certificate, key);
        m_pEmail->SetSMTPPort(server.Port());
        EXPECT_FALSE(Send("untrusted", "body"));
        EXPECT_FALSE(server.Transcript().contains("MAIL FROM"));
    }
    EXPECT_TRUE(NoticeText().contains("Send email failed.")) << NoticeText().toStdString();

    PW_SetTrustedCertificates(certificate.toUtf8().constData());
    CLoopbackSmtpServer server(certificate, key);
    m_pEmail->SetSMTPPort(server.Port());
    EXPECT_TRUE(Send("trusted", "body", {WriteAttachment()}));
    EXPECT_EQ(NoticeText().toStdString(), "Email send successful.");
    EXPECT_TRUE(server.Transcript().contains("Subject: trusted"));
    EXPECT_TRUE(server.Transcript().contains("filename=\"snap 1.jpg\""));
    const auto rows = LogRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].LogType + rows[1].LogType, OPLOG_EMAIL_FAILED + OPLOG_EMAIL_SENT);
}

TEST_F(EmailSenderTest, RefusedLoginIsReportedWithTheServersReply)
{
    ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
    CLoopbackSmtpServer server("other");
    m_pEmail->SetSMTPPort(server.Port());

    EXPECT_FALSE(Send("subject", "body"));

    const QString notice = NoticeText();
    EXPECT_TRUE(notice.contains("Send email failed.")) << notice.toStdString();
    EXPECT_TRUE(notice.contains("535")) << notice.toStdString();
    EXPECT_FALSE(notice.contains("s3cret"));
    EXPECT_FALSE(server.Transcript().contains("MAIL FROM"));
    const auto rows = LogRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].LogType, OPLOG_EMAIL_FAILED);
    EXPECT_STREQ(rows[0].Content, "Email send failed");
}

TEST_F(EmailSenderTest, RefusalsBeforeAnythingIsSent)
{
    // No right: the message only, no log entry.
    ASSERT_TRUE(UserMgr()->Login("operator", "operatorpw"));
    SendEmail("subject", "body", {}, nullptr);
    EXPECT_TRUE(EventTexts(1).contains("No email privilege."));
    EXPECT_TRUE(LogRows().empty());

    ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
    // An unreadable attachment.
    EXPECT_FALSE(Send("subject", "body", {m_folder.filePath("missing.jpg")}));
    EXPECT_TRUE(NoticeText().contains("Add accessories failed.")) << NoticeText().toStdString();
    // A sender address that would have to be cut.
    m_pEmail->SetEmailFrom(std::string(64, 'a') + "@site.test");
    EXPECT_FALSE(Send("subject", "body"));
    EXPECT_TRUE(NoticeText().contains("longer than 63 bytes"));
    // A line break in the subject would add headers.
    m_pEmail->SetEmailFrom("client@site.test");
    EXPECT_FALSE(Send("subject\r\nBcc: someone@else.test", "body"));
    EXPECT_TRUE(NoticeText().contains("Construct mail failed.")) << NoticeText().toStdString();
    // Nobody listening.
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost, 0);
    m_pEmail->SetSMTPPort(closed.serverPort());
    closed.close();
    EXPECT_FALSE(Send("subject", "body"));
    EXPECT_TRUE(NoticeText().contains("Send email failed."));

    const auto rows = LogRows();
    ASSERT_EQ(rows.size(), 4u);
    for (const auto& row : rows)
        EXPECT_EQ(row.LogType, OPLOG_EMAIL_FAILED);
}

// A server that takes the connection and never speaks holds only the pool: the window
// keeps painting, and at the library's time-out the failure is shown and logged.
TEST_F(EmailSenderTest, SilentServerLeavesTheWindowPaintingUntilTheTimeOut)
{
    ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    m_pEmail->SetSMTPPort(silent.serverPort());
    PW_SetTimeouts(1, 2);
    QWidget window;
    window.show();
    std::optional<bool> sent;
    VanticTest::CEventLoopGapProbe probe;
    ASSERT_TRUE(probe.Run(
        [&] { SendEmail("subject", "body", {}, &window, [&](bool ok) { sent = ok; }); },
        [&] { return sent.has_value(); }, 30000));
    EXPECT_LT(probe.LongestGapMs(), 100);
    EXPECT_FALSE(*sent);
    EXPECT_TRUE(NoticeText().contains("Send email failed.")) << NoticeText().toStdString();
    const auto rows = LogRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].LogType, OPLOG_EMAIL_FAILED);
}
