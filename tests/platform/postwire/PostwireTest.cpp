// The mail library against a local SMTP server: messages a strict reader takes whatever
// the locale, sends that end within their limits, and no password in the clear.
#include "support/LoopbackSmtpServer.h"
#include "support/MailParser.h"
#include "support/TestEnvironment.h"

#include <postwire/Postwire.h>

#include <gtest/gtest.h>

#include <QDateTime>
#include <QJsonArray>
#include <QProcess>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

using VanticTest::CLoopbackSmtpServer;

namespace {

// Copies at most PW_FIELD_BYTES - 1 characters and leaves the last byte as it was. The field must
// therefore be zeroed beforehand, as the `{}` of the address blocks in Build does, or a text that
// fills it would have no terminator.
void PutText(char (&field)[PW_FIELD_BYTES], const char* text)
{
    std::strncpy(field, text, PW_FIELD_BYTES - 1);
}

// Each test gets its own folders, which hold the attachments, the certificate with its key and the
// locales, and go with the fixture. The trusted certificate, LOCPATH and the locale belong to the
// whole process instead, so they outlast a test unless something puts them back.
class PostwireTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        PW_SetTimeouts(10, 300);
    }
    // Runs even when a fatal assertion ends a test early, so a certificate trusted in one test
    // cannot make the untrusted case pass or fail in another.
    void TearDown() override { PW_SetTrustedCertificates(nullptr); }

    // A mail from client@site.test to guard@site.test with these attachments.
    void Build(PW_MAIL& mail, const std::string& subject, const QStringList& attachments = {})
    {
        PW_ADDRESS_BLOCK sender{};
        PutText(sender.name, "mailer");
        PutText(sender.address, "client@site.test");
        PutText(sender.display, "client@site.test");
        PW_ADDRESS_BLOCK receiver{};
        PutText(receiver.address, "guard@site.test");
        PutText(receiver.display, "guard@site.test");
        ASSERT_EQ(construct_mail(&mail, &sender, &receiver, 1, subject.c_str(), "3",
                                 "Motion on camera 1", "UTF-8", 1),
                  0)
            << PW_GetLastError();
        // The byte arrays own the encoded paths and the pointer list below only refers to them, so
        // both have to live until add_local_file has returned.
        std::vector<QByteArray> paths;
        for (const QString& name : attachments) {
            QFile file(m_folder.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // The length is 2 marker bytes, 7 letters and 2 marker bytes, 11 in all, the size the
            // parsed attachments are compared with. Every attachment has this same content,
            // whatever its name.
            file.write(QByteArray("\xff\xd8picture\xff\xd9", 11));
            paths.push_back(QFile::encodeName(file.fileName()));
        }
        std::vector<const char*> texts;
        for (const QByteArray& path : paths)
            texts.push_back(path.constData());
        // Also called for a mail without attachments: the count is then 0 and the call must still
        // succeed.
        ASSERT_EQ(add_local_file(&mail, texts.data(), int(texts.size())), 0) << PW_GetLastError();
    }
    // Makes the certificate and its key on the first call and returns the same file afterwards.
    // The servers of one test and PW_SetTrustedCertificates thus agree on one certificate; making
    // a new one per call would break that match.
    QString Certificate()
    {
        const QString certificate = m_folder.filePath("cert.pem");
        if (!QFile::exists(certificate)) {
            EXPECT_TRUE(
                VanticTest::MakeLoopbackCertificate(certificate, m_folder.filePath("key.pem")));
        }
        return certificate;
    }
    CLoopbackSmtpServer::tagOptions Tls(CLoopbackSmtpServer::enumTls tls)
    {
        CLoopbackSmtpServer::tagOptions options;
        options.certificatePath = Certificate();
        options.keyPath = m_folder.filePath("key.pem");
        options.tls = tls;
        return options;
    }
    // A locale of the system's sources made in a folder of the test's, so the test needs no
    // generated locales on the machine.
    bool MakeLocale(const QString& source, const QString& name)
    {
        if (!m_locales.isValid())
            return false;
        QProcess localedef;
        // Both locales are written into the one folder that LOCPATH names, so the second call does
        // not hide the first locale.
        localedef.start("localedef", {"-i", source, "-f", "UTF-8", m_locales.filePath(name)});
        // localedef exits with 1 when it gave warnings but still wrote the locale, so only higher
        // codes count as failure. waitForFinished is also false when the program could not be
        // started.
        if (!localedef.waitForFinished(120000) || localedef.exitCode() > 1)
            return false;
        // Has to be set before setlocale is called with the new name, because the C library looks
        // there when it loads a locale.
        qputenv("LOCPATH", QFile::encodeName(m_locales.path()));
        return true;
    }

    QTemporaryDir m_folder;
    QTemporaryDir m_locales;
};

} // namespace

TEST_F(PostwireTest, MessagesAreReadStrictlyWhateverTheLocale)
{
    // A subject that is one 176-character encoded word when not folded.
    const QString subject = QStringLiteral("报警：走廊摄像机检测到移动，请立即查看录像并确认现场情况，"
                                           "谢谢配合");
    // Long enough, at three UTF-8 bytes per Chinese character and three output characters per
    // percent-encoded byte, that the file name must be split into several header sections.
    const QString longName = QStringLiteral("快照_一号楼走廊_东侧_摄像机_二〇二六年十二月十九日.jpg");
    const QStringList attachments{"snap 1.jpg", longName, "report.bin"};
    ASSERT_TRUE(MakeLocale("de_DE", "de_DE.UTF-8"));
    ASSERT_TRUE(MakeLocale("zh_CN", "zh_CN.UTF-8"));
    // Names only the English days and months, so a date formatted with the locale's own names
    // fails in the German and Chinese passes.
    const QRegularExpression englishDate(
        "^Date: (Mon|Tue|Wed|Thu|Fri|Sat|Sun), \\d{2} "
        "(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) \\d{4} \\d{2}:\\d{2}:\\d{2} [+-]\\d{4}$");
    QStringList messageIds;
    for (const char* locale : {"C", "de_DE.UTF-8", "zh_CN.UTF-8"}) {
        SCOPED_TRACE(locale);
        // Switches the whole process, and returns null when the locale cannot be loaded. Without
        // this check the pass would quietly run under the previous locale and prove nothing.
        ASSERT_NE(std::setlocale(LC_ALL, locale), nullptr);
        if (std::strcmp(locale, "de_DE.UTF-8") == 0) {
            // The locale is in force: its own names are German.
            std::tm saturday{};
            // strftime takes %a from tm_wday alone, counted from Sunday as 0, so 6 is Saturday:
            // "Sa" in German, "Sat" in the C locale.
            saturday.tm_wday = 6;
            char name[16] = {};
            std::strftime(name, sizeof name, "%a", &saturday);
            EXPECT_STREQ(name, "Sa");
        }
        CLoopbackSmtpServer server;
        PW_MAIL mail;
        Build(mail, subject.toStdString(), attachments);
        // Without a password no login is asked, so a plain connection may carry it.
        const int sent = send_mail("127.0.0.1", server.Port(), "client@site.test", "", &mail);
        // Put back before the result is checked, so a failed assertion cannot leave a foreign
        // locale to the parsing below or to later tests.
        std::setlocale(LC_ALL, "C");
        ASSERT_EQ(sent, 0) << PW_GetLastError();

        const QJsonObject parsed = VanticTest::ParseMailStrictly(server.Message());
        ASSERT_FALSE(parsed.contains("error")) << parsed["error"].toString().toStdString();
        EXPECT_TRUE(englishDate.match(parsed["dateLine"].toString()).hasMatch())
            << parsed["dateLine"].toString().toStdString();
        const QDateTime date = QDateTime::fromString(parsed["date"].toString(), Qt::ISODate);
        // secsTo compares moments in time, so the sender's UTC offset does not matter; ten minutes
        // leave room for a slow machine.
        EXPECT_LT(std::abs(date.secsTo(QDateTime::currentDateTime())), 600);
        EXPECT_TRUE(QRegularExpression("^<[^<>@\\s]+@site\\.test>$")
                        .match(parsed["messageId"].toString())
                        .hasMatch())
            << parsed["messageId"].toString().toStdString();
        messageIds << parsed["messageId"].toString();
        EXPECT_EQ(parsed["subject"].toString(), subject);
        // RFC 2047 allows 75 characters for one encoded word and 76 for a line that holds one, so
        // the 176-character subject has to be folded. The check for more than 0 makes sure that
        // the subject was encoded at all.
        EXPECT_LE(parsed["longestEncodedWord"].toInt(), 75);
        EXPECT_GT(parsed["longestEncodedWord"].toInt(), 0);
        EXPECT_LE(parsed["longestHeaderLine"].toInt(), 76);
        EXPECT_EQ(parsed["body"].toString(), "Motion on camera 1");
        const QJsonArray parts = parsed["attachments"].toArray();
        ASSERT_EQ(parts.size(), 3);
        // The order is that of the attachments given to Build. As all three files hold the same
        // bytes, the differing types can only come from the names.
        const struct
        {
            QString filename;
            QString type;
        } expected[] = {{"snap 1.jpg", "image/jpeg"},
                        {longName, "image/jpeg"},
                        {"report.bin", "application/octet-stream"}};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(parts[i]["filename"].toString(), expected[i].filename);
            EXPECT_EQ(parts[i]["type"].toString(), expected[i].type);
            EXPECT_EQ(parts[i]["bytes"].toInt(), 11);
        }
        // The long name goes out as RFC 2231 continuations, not raw bytes.
        EXPECT_TRUE(server.Message().contains("filename*0*=UTF-8''%E5%BF%AB"));
        // Each section holds whole characters: readers that decode them one by one show
        // the name right.
        const QRegularExpression section("filename\\*(\\d+)\\*=(?:UTF-8'')?([^;\r\n]+)");
        int sections = 0;
        for (auto it = section.globalMatch(server.Message()); it.hasNext(); ++sections) {
            const QByteArray bytes = QByteArray::fromPercentEncoding(it.next().captured(2).toLatin1());
            // A new decoder for each section carries nothing over from the one before. The first
            // character is %E5%BF%AB: cut after %E5, the next section would begin with the
            // continuation byte %BF, which a fresh decoder reports as an error.
            QStringDecoder decoder(QStringDecoder::Utf8);
            const QString text = decoder(bytes);
            EXPECT_FALSE(decoder.hasError()) << text.toStdString();
        }
        EXPECT_GT(sections, 1);
        release_attachment(&mail);
    }
    // All three identifiers must differ, or fewer than three remain after this.
    messageIds.removeDuplicates();
    EXPECT_EQ(messageIds.size(), 3);
}

// A server that takes the mail and never confirms it: the send ends at its read limit and
// says so, or at once on a cancel; either way the connection is closed.
TEST_F(PostwireTest, AServerThatNeverConfirmsEndsTheSendAndCancelClosesIt)
{
    CLoopbackSmtpServer::tagOptions options;
    options.mode = CLoopbackSmtpServer::NeverConfirms;
    {
        CLoopbackSmtpServer server(options);
        PW_MAIL mail;
        Build(mail, "read limit");
        // The limit of this one mail, far below the 300 given in SetUp, so the test does not have
        // to wait for the general one.
        mail.readTimeoutSeconds = 2;
        EXPECT_EQ(send_mail("127.0.0.1", server.Port(), "client@site.test", "", &mail), -1);
        EXPECT_EQ(PW_GetLastFailure(), PW_FAILURE_TIMEOUT) << PW_GetLastError();
        // Shows that the time ran out while waiting for the final confirmation, not at an earlier
        // step of the dialogue.
        EXPECT_TRUE(server.MailTaken());
        EXPECT_TRUE(VanticTest::WaitUntil([&] { return server.SessionEnded(); }, 20000));
    }
    {
        CLoopbackSmtpServer server(options);
        PW_MAIL mail;
        Build(mail, "cancel");
        // Set high so that the read limit cannot end the send first; only the cancel can.
        mail.readTimeoutSeconds = 100;
        // Becomes true once the server holds the whole mail, which places the cancel in the wait
        // for the confirmation. The callback refers to the server, so the server has to outlive
        // the send.
        mail.cancelled = [&server] { return server.MailTaken(); };
        EXPECT_EQ(send_mail("127.0.0.1", server.Port(), "client@site.test", "", &mail), -1);
        EXPECT_EQ(PW_GetLastFailure(), PW_FAILURE_CANCELLED) << PW_GetLastError();
        // Closed by the client, long before the server's own 120 s.
        EXPECT_TRUE(VanticTest::WaitUntil([&] { return server.SessionEnded(); }, 20000));
    }
}

TEST_F(PostwireTest, APasswordGoesOnlyOverAnEncryptedConnection)
{
    {
        // No STARTTLS on offer: nothing of the login is sent.
        CLoopbackSmtpServer server;
        PW_MAIL mail;
        Build(mail, "plain");
        EXPECT_EQ(send_mail("127.0.0.1", server.Port(), "client@site.test", "s3cret", &mail), -1);
        EXPECT_EQ(PW_GetLastFailure(), PW_FAILURE_NO_ENCRYPTION) << PW_GetLastError();
        // The send must stop before both the login and the envelope: going on without a login
        // would deliver the mail unauthenticated instead of reporting the missing encryption.
        EXPECT_FALSE(server.Transcript().contains("AUTH")) << server.Transcript().toStdString();
        EXPECT_FALSE(server.Transcript().contains("MAIL FROM"));
    }
    const CLoopbackSmtpServer::tagOptions startTls = Tls(CLoopbackSmtpServer::TlsStart);
    {
        // STARTTLS with a certificate nobody trusts: refused before the login.
        CLoopbackSmtpServer server(startTls);
        PW_MAIL mail;
        Build(mail, "untrusted");
        EXPECT_EQ(send_mail("127.0.0.1", server.Port(), "client@site.test", "s3cret", &mail), -1);
        EXPECT_EQ(PW_GetLastFailure(), PW_FAILURE_CERTIFICATE) << PW_GetLastError();
        // The refusal is the client's own verdict on the certificate, so the error text must not
        // blame an answer of the server.
        EXPECT_FALSE(QString(PW_GetLastError()).contains("server reply")) << PW_GetLastError();
        EXPECT_FALSE(server.Transcript().contains("AUTH"));
    }
    // Trust starts here and holds for the rest of the test, so the untrusted case has to stay
    // above this line.
    PW_SetTrustedCertificates(QFile::encodeName(Certificate()).constData());
    for (const bool implicitTls : {false, true}) {
        SCOPED_TRACE(implicitTls ? "SMTPS" : "STARTTLS");
        // The implicit variant asks for the options again but gets the certificate file already
        // trusted above.
        CLoopbackSmtpServer server(implicitTls ? Tls(CLoopbackSmtpServer::TlsImplicit) : startTls);
        PW_MAIL mail;
        Build(mail, "trusted");
        const int sent = implicitTls
                             ? send_mail_SSL("127.0.0.1", server.Port(), "client@site.test",
                                             "s3cret", &mail)
                             : send_mail("127.0.0.1", server.Port(), "client@site.test", "s3cret",
                                         &mail);
        EXPECT_EQ(sent, 0) << PW_GetLastError();
        EXPECT_TRUE(server.Transcript().contains("AUTH PLAIN"));
        EXPECT_TRUE(server.Message().contains("Subject: trusted"));
    }
    {
        // A refused login names the server's reply.
        CLoopbackSmtpServer::tagOptions wrong = startTls;
        // The server now expects another password than the client sends, over a connection that is
        // otherwise accepted, so only the login can fail.
        wrong.password = "other";
        CLoopbackSmtpServer server(wrong);
        PW_MAIL mail;
        Build(mail, "refused");
        EXPECT_EQ(send_mail("127.0.0.1", server.Port(), "client@site.test", "s3cret", &mail), -1);
        EXPECT_EQ(PW_GetLastFailure(), PW_FAILURE_LOGIN) << PW_GetLastError();
        EXPECT_TRUE(QString(PW_GetLastError()).contains("535")) << PW_GetLastError();
        EXPECT_FALSE(QString(PW_GetLastError()).contains("s3cret"));
    }
}
