/*
 * Sends a mail with the stored SMTP account on a worker and tells the operator how it went.
 * SendEmail checks the user's right and the address lengths on the caller's thread, copies the
 * settings and texts, and hands the copies to RunDeviceCall. The worker runs TransmitMail, which
 * builds the mail, attaches the files and sends through the postwire library, and then writes the
 * operation log itself. The result callback shows the notice, with the failure text put together
 * by MailFailureText. A property on the parent window marks the mail as under way until the call
 * ends.
 */
#include "ui/BusinessRelated/EmailSender.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/BusinessRelated/OperationLog.h"
#include "ui/BusinessRelated/RightCheck.h"
#include "ui/ClientConfig/ErrorTextMgr.h"
#include "ui/Public/Async/DeviceCall.h"

#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogCmd.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/Log/Log.h"
#include "module/Public/ErrorCode.h"
#include "module/Public/Utilities/TextUtil.h"

#include <postwire/Postwire.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <cstring>
#include <vector>

using namespace Vantic;

namespace {

// The context "QObject" must match the one given to QT_TRANSLATE_NOOP where the texts are marked,
// or the lookup finds nothing and returns the English text.
QString Tr(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

// Fits when the text and its ending zero fit the block's field.
bool FitsField(const char* text)
{
    return std::strlen(text) < static_cast<size_t>(PW_FIELD_BYTES);
}

// Copies text into a 64-byte field of an address block; false when it does not fit, as
// an address cut short would send to somebody else.
bool PutField(char (&field)[PW_FIELD_BYTES], const QByteArray& text)
{
    // With a 64-byte field, 63 bytes fit and 64 do not, as the ending zero needs the last one. A
    // zero inside the text is refused too: a C reader would stop there and see a shorter address.
    if (text.size() >= PW_FIELD_BYTES || text.contains('\0'))
        return false;
    // Clearing the whole field supplies the ending zero, since the copy below brings only the
    // text's own bytes.
    std::memset(field, 0, sizeof(field));
    std::memcpy(field, text.constData(), size_t(text.size()));
    return true;
}

// Any thread: the log manager queues the entry.
void WriteEmailLog(CLocalLogMgr& log, bool sent, int userLSH)
{
    const QString content = sent ? Tr(QT_TRANSLATE_NOOP("QObject", "Email send success"))
                                 : Tr(QT_TRANSLATE_NOOP("QObject", "Email send failed"));
    log.InsertOperationLog(
        -1, -1, -1, QDateTime::currentSecsSinceEpoch(),
        sent ? OPLOG_EMAIL_SENT : OPLOG_EMAIL_FAILED, ToStdString(content), userLSH, false, -1,
        false, -1);
}

tagMailAccount StoredAccount(const tagEmailData& settings)
{
    tagMailAccount account;
    // The settings fields are plain char arrays. strnlen stops at the field's size, so a field
    // filled to its last byte without an ending zero is read no further than its end. QByteArray
    // makes its own copy, which leaves the account independent of settings.
    account.server = QByteArray(settings.SMTPAddr, int(strnlen(settings.SMTPAddr, sizeof(settings.SMTPAddr))));
    account.port = settings.SMTPPort;
    account.userName = QByteArray(settings.SMTPUserName,
                                  int(strnlen(settings.SMTPUserName, sizeof(settings.SMTPUserName))));
    account.password
        = QByteArray(settings.SMTPPwd, int(strnlen(settings.SMTPPwd, sizeof(settings.SMTPPwd))));
    account.from
        = QByteArray(settings.EmailFrom, int(strnlen(settings.EmailFrom, sizeof(settings.EmailFrom))));
    account.to = QByteArray(settings.EmailTo, int(strnlen(settings.EmailTo, sizeof(settings.EmailTo))));
    account.ssl = settings.IsSSL;
    return account;
}

} // namespace

// Blocks until the mail is sent, has failed or is cancelled, so it belongs on a worker. Only
// failures write outcome.step; success relies on a fresh tagMailOutcome standing at Sent.
tagMailOutcome TransmitMail(const tagMailAccount& account, const QByteArray& subject,
                            const QByteArray& body, const std::vector<QByteArray>& paths,
                            const std::function<bool()>& cancelled)
{
    tagMailOutcome outcome;
    PW_ADDRESS_BLOCK sender{};
    PW_ADDRESS_BLOCK receiver{};
    if (!PutField(sender.name, account.userName) || !PutField(sender.address, account.from)
        || !PutField(sender.display, account.from) || !PutField(receiver.address, account.to)
        || !PutField(receiver.display, account.to)) {
        // This failure is found here and not by the library, so the step, the failure and the
        // detail are filled by hand instead of being read from PW_GetLastFailure and
        // PW_GetLastError.
        outcome.step = tagMailOutcome::Construct;
        outcome.failure = PW_FAILURE_MESSAGE;
        outcome.detail = QStringLiteral("an address or the account is longer than 63 bytes");
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][SendEmail]The mail was not built: %s",
                   outcome.detail.toUtf8().constData());
        return outcome;
    }
    // Holds pointers into the byte arrays of paths, so paths must stay alive and unchanged until
    // the mail has been sent and released.
    std::vector<const char*> pathTexts;
    for (const QByteArray& path : paths)
        pathTexts.push_back(path.constData());

    PW_MAIL mail;
    if (construct_mail(&mail, &sender, &receiver, 1, subject.constData(), "3", body.constData(),
                       "UTF-8", 1)
        < 0) {
        outcome.step = tagMailOutcome::Construct;
    } else if (add_local_file(&mail, pathTexts.data(), static_cast<int>(pathTexts.size())) < 0) {
        outcome.step = tagMailOutcome::Attachments;
    } else {
        // The time limits and the cancel test travel in the mail block, because the two send calls
        // take no arguments for them.
        mail.connectTimeoutSeconds = account.connectTimeoutSeconds;
        mail.readTimeoutSeconds = account.readTimeoutSeconds;
        mail.cancelled = cancelled;
        const int result = account.ssl
                               ? send_mail_SSL(account.server.constData(), account.port,
                                               sender.address, account.password.constData(),
                                               &mail)
                               : send_mail(account.server.constData(), account.port,
                                           sender.address, account.password.constData(), &mail);
        if (result == -1) {
            // The reason names the server's reply, never the password.
            VANTIC_LOG(LOG_LEVEL_ERR, "[kd][SendEmail]Sending to %s:%d failed: %s",
                       account.server.constData(), account.port, PW_GetLastError());
            outcome.step = tagMailOutcome::Send;
        }
    }
    if (outcome.step == tagMailOutcome::Construct || outcome.step == tagMailOutcome::Attachments)
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][SendEmail]The mail was not built: %s", PW_GetLastError());
    // The library's last error is copied into the outcome before release_attachment runs, as a
    // further library call may replace it.
    if (outcome.step != tagMailOutcome::Sent) {
        outcome.failure = PW_GetLastFailure();
        outcome.detail = QString::fromUtf8(PW_GetLastError());
        outcome.serverReply = QString::fromUtf8(PW_GetLastReply());
    }
    // Failed steps come through here as well, so files attached before a failed send are released
    // too.
    release_attachment(&mail);
    return outcome;
}

QString MailFailureSentence(const tagMailOutcome& outcome)
{
    // The table is static and built once, so it holds the English texts, only marked for
    // translation. The lookup happens in Tr at the end of each call; translating in the table
    // would fix the language of the first call.
    static const struct
    {
        int failure;
        const char* text;
    } kSentences[] = {
        {PW_FAILURE_MESSAGE, QT_TRANSLATE_NOOP("QObject", "The mail could not be built.")},
        {PW_FAILURE_CONNECTION,
         QT_TRANSLATE_NOOP("QObject", "The mail server could not be reached or broke the connection.")},
        {PW_FAILURE_SECURE_LINK,
         QT_TRANSLATE_NOOP("QObject", "No encrypted connection to the mail server could be set up.")},
        {PW_FAILURE_CERTIFICATE,
         QT_TRANSLATE_NOOP("QObject", "The mail server's certificate was not accepted.")},
        {PW_FAILURE_NO_ENCRYPTION,
         QT_TRANSLATE_NOOP("QObject",
                           "The mail server offers no encryption, so the password was not sent.")},
        {PW_FAILURE_LOGIN, QT_TRANSLATE_NOOP("QObject", "The mail server refused the login.")},
        {PW_FAILURE_REFUSED, QT_TRANSLATE_NOOP("QObject", "The mail server refused the mail.")},
        {PW_FAILURE_TIMEOUT, QT_TRANSLATE_NOOP("QObject", "The mail server did not answer in time.")},
        {PW_FAILURE_CANCELLED, QT_TRANSLATE_NOOP("QObject", "The sending was cancelled.")},
    };
    // Stands for a failure code that has no row in the table, so the result is never empty.
    const char* sentence = QT_TRANSLATE_NOOP("QObject", "The mail could not be sent.");
    for (const auto& row : kSentences) {
        if (row.failure == outcome.failure)
            sentence = row.text;
    }
    return Tr(sentence);
}

QString MailServerAnswer(const tagMailOutcome& outcome)
{
    // The server's words cannot be translated, but they are its own and say why.
    if (outcome.serverReply.isEmpty())
        return QString();
    // The reply is filled in after the lookup, because the translation is found by the fixed text
    // with %1 still in it.
    return Tr(QT_TRANSLATE_NOOP("QObject", "The mail server answered: %1")).arg(outcome.serverReply);
}

QString MailFailureText(const tagMailOutcome& outcome, const QString& errorText)
{
    // What went wrong comes first, then the error text, then the server's words. A null QString
    // equals an empty one, so removeAll drops each empty part: with no server reply, "The mail
    // server refused the login." and "Error 5" are joined by one blank with none trailing.
    QStringList parts{MailFailureSentence(outcome), errorText, MailServerAnswer(outcome)};
    parts.removeAll(QString());
    return parts.join(QLatin1Char(' '));
}

namespace {

// Marks a window whose mail is on its way.
const char kMailSendingProperty[] = "vanticMailSending";

} // namespace

bool IsSendingEmail(const QWidget* window)
{
    // A window that never sent a mail has no such property, and the invalid value reads as false.
    // Null gives false too, so mails sent without a parent do not block each other.
    return window != nullptr && window->property(kMailSendingProperty).toBool();
}

// Reports through then, which may be empty. When the mail is refused before the start, then(false)
// runs inside this call, so a caller must be ready for it before SendEmail returns; otherwise it
// runs when the device call ends. The parent's property is read and set here, so call it on the
// GUI thread.
void SendEmail(CUiContext& context, const QString& subject, const QString& body, const QStringList& attachments,
               QWidget* parent, std::function<void(bool sent)> then, MailRepeat repeat)
{
    // A refused repeat is silent, with no notice and no log entry, and leaves the mark of the mail
    // under way untouched.
    if (repeat == MailRepeat::RefusedWhileSending && IsSendingEmail(parent)) {
        if (then)
            then(false);
        return;
    }
    CBusinessInterfaceMgr* pBusiness = context.Business();
    if (!HasUserRight(context, RIGHT_SEND_EMAIL)) {
        if (pBusiness != nullptr)
            pBusiness->ShowEventInformation(Tr(QT_TRANSLATE_NOOP("QObject", "No email privilege.")),
                                            parent, false);
        if (then)
            then(false);
        return;
    }
    // A copy of the stored settings, so a change made while the mail is on its way does not reach
    // it. Without an e-mail parameter it stays as constructed.
    tagEmailData settings;
    if (CEmailParam* pEmail = context.Module<CSystemParamMgr>()->GetEmailParam())
        settings = *pEmail->GetEmailInfo();

    // An address cut to the field would send to someone else: refuse instead.
    if (!FitsField(settings.SMTPUserName) || !FitsField(settings.EmailFrom)
        || !FitsField(settings.EmailTo)) {
        // TransmitMail tests the lengths again, but only on the worker; testing here tells the
        // operator the reason without starting a call.
        if (pBusiness != nullptr) {
            pBusiness->ShowInformation(
                Tr(QT_TRANSLATE_NOOP("QObject",
                                     "The e-mail address or account is longer than 63 bytes.")),
                parent, false);
        }
        // Unlike a missing right or a refused repeat, this refusal is logged as a failed mail.
        WriteEmailLog(*context.Module<CLocalLogMgr>(), false, GetCurrentUserLSH(context));
        if (then)
            then(false);
        return;
    }
    // The operator's name for the log is taken now, while the sender is still logged in.
    const int userLSH = GetCurrentUserLSH(context);
    CLocalLogMgr* pLog = context.Module<CLocalLogMgr>();
    const tagMailAccount account = StoredAccount(settings);
    // The text goes out in UTF-8 and the mail says so.
    const QByteArray subjectBytes = subject.toUtf8();
    const QByteArray bodyBytes = body.toUtf8();
    // encodeName gives the bytes the system's file calls expect for a path, which need not be
    // UTF-8 as the subject and body are.
    std::vector<QByteArray> pathBytes;
    for (const QString& path : attachments)
        pathBytes.push_back(QFile::encodeName(path));

    // The call needs a receiver even when there is no window, so the application object stands in
    // for it.
    QObject* pReceiver = parent != nullptr ? static_cast<QObject*>(parent)
                                           : static_cast<QObject*>(QCoreApplication::instance());
    const QPointer<QWidget> messageParent(parent);
    if (parent != nullptr)
        parent->setProperty(kMailSendingProperty, true);
    // Runs once the call ends, however it ends.
    auto pThen = std::make_shared<std::function<void(bool)>>(
        [messageParent, then = std::move(then)](bool sent) {
            // The window may have been closed during the sending; the guarded pointer is null
            // then, and only the caller's callback is left to run.
            if (messageParent != nullptr)
                messageParent->setProperty(kMailSendingProperty, false);
            if (then)
                then(sent);
        });
    // The worker gets copies of the account, the texts and the paths and touches no widget. Only
    // pLog is a bare pointer, so the log manager must outlive the call.
    auto starter = RunDeviceCall(
        pReceiver, [account, subjectBytes, bodyBytes, pathBytes, pLog,
                    userLSH](const CDeviceCallToken& token) {
            // The cancel test borrows token by reference, which holds because TransmitMail returns
            // before the token goes; it must not be kept for later.
            const tagMailOutcome outcome = TransmitMail(
                account, subjectBytes, bodyBytes, pathBytes, [&token] { return token.IsCancelled(); });
            // Written on the worker from the real outcome, so the entry does not depend on a
            // callback being run.
            WriteEmailLog(*pLog, outcome.step == tagMailOutcome::Sent, userLSH);
            return outcome;
        });
    // Both callbacks need the caller's then, which was moved into one shared function; each holds
    // pThen, so either can clear the window's mark and report.
    starter
        .OnResult([pContext = &context, messageParent, pThen](const tagMailOutcome& outcome) {
            CBusinessInterfaceMgr* pMgr = pContext->Business();
            const bool bSent = outcome.step == tagMailOutcome::Sent;
            // A failure adds an event-list row. Its error kind puts the module above bit 16, as
            // the shift binds before the OR: module 2 and library 5 would give 0x00020005. The
            // step that failed serves as the error number.
            if (pMgr != nullptr && !bSent) {
                // What failed comes first; the step's error number follows it.
                pMgr->ShowEventInformation(
                    MailFailureText(outcome, CBusinessInterfaceMgr::BuildErrorText(
                                                 *pContext->ErrorTexts(),
                                                 ERROR_MODULE_EMAIL << 16 | ERROR_LIBRARY_MODULE,
                                                 outcome.step, QString(), QString())),
                    messageParent, false);
            } else if (pMgr != nullptr) {
                // Success gets the notice and the status text but no event-list row.
                pMgr->ShowInformation(Tr(QT_TRANSLATE_NOOP("QObject", "Email send successful.")),
                                      messageParent, false);
            }
            (*pThen)(bSent);
        })
        // Cancelled by the operator: the worker closes the connection and logs the failure.
        .OnEnd([pThen](DeviceCallEnd) { (*pThen)(false); });
    if (parent != nullptr)
        starter.Busy(Tr(QT_TRANSLATE_NOOP("QObject", "Sending...")), parent, true);
    // Comes last, so that the callbacks, the busy view and the window's mark are in place before
    // the call can end.
    starter.Start();
}
