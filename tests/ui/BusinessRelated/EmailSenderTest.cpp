#include "BusinessFixture.h"

#include "support/LoopbackSmtpServer.h"

#include "ui/BusinessRelated/EmailSender.h"

#include "module/InfoMgr/DataProcess/OperationLogDataProcess.h"
#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogCmd.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"

#include <postwire/Postwire.h>

#include <QProcess>
#include <QRegularExpression>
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
using VanticTest::CLoopbackSmtpServer;

namespace {

class EmailSenderTest : public CBusinessTest
{
protected:
    void SetUp() override
    {
        CBusinessTest::SetUp();
        CLocalLogMgr::GetInstance()->Start();
        ASSERT_TRUE(m_folder.isValid());
        // The parameters belong to the parameter manager and are read through it when mail is
        // sent, so a test changes one setting here and leaves the rest valid.
        m_pEmail = CSystemParamMgr::GetInstance()->GetEmailParam();
        ASSERT_NE(m_pEmail, nullptr);
        m_pEmail->SetSMTPAddr("127.0.0.1");
        m_pEmail->SetSMTPUserName("mailer");
        m_pEmail->SetSMTPPwd("s3cret");
        m_pEmail->SetEmailFrom("client@site.test");
        m_pEmail->SetEmailTo("guard@site.test");
        m_pEmail->SetIsSSL(false);
        // Set anew for every test, so the short time-outs of the silent-server test do not carry
        // over into the next one.
        PW_SetTimeouts(20, 60);
    }
    void TearDown() override
    {
        // Withdraws the certificate a test may have installed; otherwise a later test could start
        // with trust it did not ask for.
        PW_SetTrustedCertificates(nullptr);
        CLocalLogMgr::GetInstance()->Stop();
        CBusinessTest::TearDown();
    }
    // Static, so that a lambda without captures can poll it, as the cancel test does.
    static std::vector<tagOperationLogData> LogRows()
    {
        return VanticTest::WrittenOperationLogRows();
    }
    // A server offering STARTTLS with a certificate the client trusts.
    VanticTest::CLoopbackSmtpServer::tagOptions StartTls(const QByteArray& password = "s3cret")
    {
        VanticTest::CLoopbackSmtpServer::tagOptions options;
        options.certificatePath = m_folder.filePath("cert.pem");
        options.keyPath = m_folder.filePath("key.pem");
        // The certificate and key are made once per test folder, and a further call in the same
        // test reuses them.
        if (!QFile::exists(options.certificatePath)) {
            EXPECT_TRUE(VanticTest::MakeLoopbackCertificate(options.certificatePath,
                                                            options.keyPath));
        }
        // Trust has to be in place before the mail is sent: with an unknown certificate the
        // handshake fails and no mail goes out.
        PW_SetTrustedCertificates(QFile::encodeName(options.certificatePath).constData());
        options.tls = VanticTest::CLoopbackSmtpServer::TlsStart;
        // The password the server accepts. SetUp gives the client "s3cret", so passing another
        // value here produces a refused login.
        options.password = password;
        return options;
    }
    QString WriteAttachment()
    {
        // The blank in the name makes the test cover a file name that needs quotes in the mail
        // header.
        const QString path = m_folder.filePath(QStringLiteral("snap 1.jpg"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        // The length is given explicitly: two bytes, the seven letters of "picture" and two more
        // bytes make 11. The file is closed when the QFile goes out of scope, so the content is
        // complete before the caller uses the path.
        file.write(QByteArray("\xff\xd8picture\xff\xd9", 11));
        return path;
    }

    // Sends and waits for the outcome (the library runs on the device-call pool).
    bool Send(const QString& subject, const QString& body,
                     const QStringList& attachments = {})
    {
        // Empty until the callback comes, which keeps "no answer yet" apart from "answered with
        // failure".
        std::optional<bool> sent;
        SendEmail(Ui(), subject, body, attachments, nullptr, [&](bool ok) { sent = ok; });
        EXPECT_TRUE(VanticTest::WaitUntil([&] { return sent.has_value(); }, 60000));
        // Without an answer in 60 seconds the expectation above has already failed the test, and
        // the result reads as not sent.
        return sent.value_or(false);
    }

    // Removed with the fixture, together with the certificates, keys and attachments written into
    // it.
    QTemporaryDir m_folder;
    CEmailParam* m_pEmail = nullptr;
};

} // namespace

TEST_F(EmailSenderTest, StartTlsSendCarriesTextAndAttachmentAndLogsSuccess)
{
    ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
    CLoopbackSmtpServer server(StartTls());
    // The port is known only once the server exists, so it is copied after construction, and again
    // whenever a test creates another server.
    m_pEmail->SetSMTPPort(server.Port());

    EXPECT_TRUE(Send(QStringLiteral("Alarm – Tür"), QStringLiteral("Motion on camera 1"),
                     {WriteAttachment()}));

    EXPECT_EQ(NoticeText().toStdString(), "Email send successful.");
    const QString mail = server.Transcript();
    EXPECT_TRUE(mail.contains("MAIL FROM:<client@site.test>")) << mail.toStdString();
    EXPECT_TRUE(mail.contains("RCPT TO:<guard@site.test>"));
    // The dash and the umlaut are not ASCII, so the subject travels as an encoded word: the Base64
    // of its UTF-8 bytes between "=?UTF-8?B?" and "?=". A plain subject such as "trusted" in the
    // next test goes out unchanged.
    EXPECT_TRUE(mail.contains("Subject: =?UTF-8?B?"
                              + QString::fromLatin1(QStringLiteral("Alarm – Tür").toUtf8().toBase64())
                              + "?="));
    EXPECT_TRUE(mail.contains("text/plain; charset=UTF-8"));
    // The text part is Base64 too. These 18 bytes become 24 characters and the 11 bytes of the
    // attachment 16, short enough to stand on one line, so a plain search finds them.
    EXPECT_TRUE(mail.contains(QString::fromLatin1(QByteArray("Motion on camera 1").toBase64())));
    EXPECT_TRUE(mail.contains("filename=\"snap 1.jpg\""));
    EXPECT_TRUE(mail.contains("Content-Type: image/jpeg"));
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
    // Also returns false if the program could not be started, so the test stops here when there is
    // no openssl to run.
    ASSERT_TRUE(openssl.waitForFinished(60000));
    ASSERT_EQ(openssl.exitCode(), 0) << openssl.readAllStandardError().toStdString();
    // The other tests keep this false and, where they encrypt, upgrade a plain connection with
    // STARTTLS.
    m_pEmail->SetIsSSL(true);

    {
        // Not trusted yet: the handshake fails and nothing is sent.
        CLoopbackSmtpServer server(certificate, key);
        m_pEmail->SetSMTPPort(server.Port());
        EXPECT_FALSE(Send("untrusted", "body"));
        EXPECT_FALSE(server.Transcript().contains("MAIL FROM"));
    }
    EXPECT_TRUE(NoticeText().startsWith("The mail server's certificate was not accepted. Error "
                                        "code is 3. Send email failed."))
        << NoticeText().toStdString();

    // Only the trust changes: certificate and key are the ones just refused, so the success below
    // is due to this call.
    PW_SetTrustedCertificates(certificate.toUtf8().constData());
    CLoopbackSmtpServer server(certificate, key);
    m_pEmail->SetSMTPPort(server.Port());
    EXPECT_TRUE(Send("trusted", "body", {WriteAttachment()}));
    EXPECT_EQ(NoticeText().toStdString(), "Email send successful.");
    EXPECT_TRUE(server.Transcript().contains("Subject: trusted"));
    EXPECT_TRUE(server.Transcript().contains("filename=\"snap 1.jpg\""));
    const auto rows = LogRows();
    ASSERT_EQ(rows.size(), 2u);
    // Expects one failure and one success; comparing the sums leaves the order of the two rows
    // open.
    EXPECT_EQ(rows[0].LogType + rows[1].LogType, OPLOG_EMAIL_FAILED + OPLOG_EMAIL_SENT);
}

TEST_F(EmailSenderTest, RefusedLoginIsReportedWithTheServersReply)
{
    ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
    // The server trusts "other" while the client sends "s3cret", so encryption succeeds and the
    // login is what fails.
    CLoopbackSmtpServer server(StartTls("other"));
    m_pEmail->SetSMTPPort(server.Port());

    EXPECT_FALSE(Send("subject", "body"));

    // What failed, then the message of the error, then the server's own reply.
    const QString notice = NoticeText();
    // Fixes the order of the three parts and the reply code 535, with which SMTP servers report
    // failed authentication, but leaves the wording after the code to the server.
    EXPECT_TRUE(QRegularExpression("^The mail server refused the login\\. Error code is 3\\. Send "
                                   "email failed\\. The mail server answered: 535 .*$")
                    .match(notice)
                    .hasMatch())
        << notice.toStdString();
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
    // No callback is passed: the refusal is read from the event list instead.
    SendEmail(Ui(), "subject", "body", {}, nullptr);
    EXPECT_TRUE(EventTexts(1).contains("No email privilege."));
    // Reading the rows in mid-test does not end the logging: the four failures that follow are
    // found by the second reading.
    EXPECT_TRUE(LogRows().empty());

    // From here on the user may send, and each case breaks one thing only; what the previous case
    // broke is put right before the next mail.
    ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
    // An unreadable attachment.
    EXPECT_FALSE(Send("subject", "body", {m_folder.filePath("missing.jpg")}));
    EXPECT_TRUE(NoticeText().startsWith("The mail could not be built. Error code is 2. Add "
                                        "accessories failed."))
        << NoticeText().toStdString();
    // A sender address that would have to be cut.
    m_pEmail->SetEmailFrom(std::string(64, 'a') + "@site.test");
    // 64 letters and the 10 characters of "@site.test" make 74 bytes, over the limit of 63, so the
    // address is refused rather than shortened.
    EXPECT_FALSE(Send("subject", "body"));
    EXPECT_TRUE(NoticeText().contains("longer than 63 bytes"));
    // A line break in the subject would add headers.
    m_pEmail->SetEmailFrom("client@site.test");
    EXPECT_FALSE(Send("subject\r\nBcc: someone@else.test", "body"));
    EXPECT_TRUE(NoticeText().startsWith("The mail could not be built. Error code is 1. Construct "
                                        "mail failed."))
        << NoticeText().toStdString();
    // Nobody listening.
    QTcpServer closed;
    // Port 0 lets the system choose a free port. Closing the listener afterwards leaves a port
    // number on which nobody answers.
    closed.listen(QHostAddress::LocalHost, 0);
    m_pEmail->SetSMTPPort(closed.serverPort());
    closed.close();
    EXPECT_FALSE(Send("subject", "body"));
    EXPECT_TRUE(NoticeText().startsWith("The mail server could not be reached or broke the "
                                        "connection. Error code is 3. Send email failed."))
        << NoticeText().toStdString();

    const auto rows = LogRows();
    // One row each for the attachment, the sender, the subject and the closed port; the operator's
    // refused mail left none.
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
    // Replaces the longer time-outs from SetUp, so that the library gives up well within the 30
    // seconds the probe waits.
    PW_SetTimeouts(1, 2);
    QWidget window;
    window.show();
    std::optional<bool> sent;
    VanticTest::CEventLoopGapProbe probe;
    // Runs the send, then turns the event loop until the outcome arrives, recording how long the
    // loop was held up. The result is false if the time runs out first.
    ASSERT_TRUE(probe.Run(
        [&] { SendEmail(Ui(), "subject", "body", {}, &window, [&](bool ok) { sent = ok; }); },
        [&] { return sent.has_value(); }, 30000));
    EXPECT_LOOP_KEPT_TURNING(probe);
    EXPECT_FALSE(*sent);
    EXPECT_TRUE(NoticeText().startsWith("The mail server did not answer in time. Error code is 3. "
                                        "Send email failed."))
        << NoticeText().toStdString();
    const auto rows = LogRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].LogType, OPLOG_EMAIL_FAILED);
}

// A server that offers no encryption never sees the password: the operator is told why.
TEST_F(EmailSenderTest, NoLoginOverAConnectionWithoutEncryption)
{
    ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
    // Built without a certificate, so it has no encryption to offer.
    CLoopbackSmtpServer server;
    m_pEmail->SetSMTPPort(server.Port());
    EXPECT_FALSE(Send("subject", "body"));
    EXPECT_TRUE(NoticeText().startsWith("The mail server offers no encryption, so the password "
                                        "was not sent."))
        << NoticeText().toStdString();
    // AUTH is the SMTP command that begins a login, so its absence shows that the client stopped
    // before sending any credentials.
    EXPECT_FALSE(server.Transcript().contains("AUTH"));
}

// A window's mail shows that it is being sent, a second one of that window is refused
// while the first is on its way, and Cancel ends it and closes the connection of a server
// that took the mail and never confirms it.
TEST_F(EmailSenderTest, AWindowsMailShowsItIsSendingGoesOnceAndCancelClosesIt)
{
    ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
    VanticTest::CLoopbackSmtpServer::tagOptions options = StartTls();
    options.mode = CLoopbackSmtpServer::NeverConfirms;
    CLoopbackSmtpServer server(options);
    m_pEmail->SetSMTPPort(server.Port());
    QWidget window;
    window.show();
    std::optional<bool> first;
    std::optional<bool> second;
    SendEmail(Ui(), "snapshot", "body", {WriteAttachment()}, &window,
              [&](bool ok) { first = ok; }, MailRepeat::RefusedWhileSending);
    ChaseDialog* pBusy = nullptr;
    // Waits for both conditions: the busy view is on screen and the server has the whole mail. The
    // cancel then falls into the wait for a confirmation that does not come.
    ASSERT_TRUE(VanticTest::WaitUntil([&] {
        pBusy = VanticTest::VisibleBusyView();
        return pBusy != nullptr && server.MailTaken();
    }, 30000));
    EXPECT_TRUE(IsSendingEmail(&window));
    SendEmail(Ui(), "snapshot", "body", {WriteAttachment()}, &window,
              [&](bool ok) { second = ok; }, MailRepeat::RefusedWhileSending);
    // Checked without waiting, since the refusal of the second mail is reported before SendEmail
    // returns.
    ASSERT_TRUE(second.has_value());
    EXPECT_FALSE(*second);

    // Rejecting the dialog is what Cancel does; the first mail then ends through its callback with
    // false.
    pBusy->reject();
    ASSERT_TRUE(VanticTest::WaitUntil([&] { return first.has_value(); }, 30000));
    EXPECT_FALSE(*first);
    // The window is free for another mail once the outcome has been reported.
    EXPECT_FALSE(IsSendingEmail(&window));
    EXPECT_TRUE(VanticTest::WaitUntil([&] { return server.SessionEnded(); }, 20000));
    // The row may be written a little later, so the log is polled. The single row belongs to the
    // cancelled mail; the refused second one is not logged.
    EXPECT_TRUE(VanticTest::WaitUntil([] { return LogRows().size() == 1; }, 20000));
    EXPECT_EQ(LogRows()[0].LogType, OPLOG_EMAIL_FAILED);
}
