#include "ui/BusinessRelated/EmailSender.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/BusinessRelated/OperationLog.h"
#include "ui/BusinessRelated/RightCheck.h"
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
#include <QWidget>

#include <cstring>
#include <vector>

using namespace Vantic;

namespace {

constexpr int kErrorConstruct = 1;
constexpr int kErrorAttachments = 2;
constexpr int kErrorSend = 3;

QString Tr(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

// Fits when the text and its ending zero fit the block's field.
bool FitsField(const char* text)
{
    return std::strlen(text) < static_cast<size_t>(PW_FIELD_BYTES);
}

void ShowEmailError(CUiContext& context, int errorNumber, const QString& detail, QWidget* parent)
{
    if (CBusinessInterfaceMgr* pBusiness = context.Business()) {
        pBusiness->ShowErrorCode(ERROR_MODULE_EMAIL << 16 | ERROR_LIBRARY_MODULE, errorNumber,
                                 QString(), detail, parent);
    }
}

// Any thread: the log manager queues the entry.
void WriteEmailLog(CLocalLogMgr& log, bool sent, int userLSH)
{
    const QString content = sent ? Tr("Email send success") : Tr("Email send failed");
    log.InsertOperationLog(
        -1, -1, -1, QDateTime::currentSecsSinceEpoch(),
        sent ? OPLOG_EMAIL_SENT : OPLOG_EMAIL_FAILED, ToStdString(content), userLSH, false, -1,
        false, -1);
}

struct tagMailOutcome
{
    int errorNumber = 0; // 0: sent
    QString reason;      // the library's words
};

// The mail library's calls, on a worker: build, attach, send, log, release.
tagMailOutcome Transmit(const tagEmailData& settings, const QByteArray& subject,
                        const QByteArray& body, const std::vector<QByteArray>& pathBytes,
                        CLocalLogMgr& log, int userLSH)
{
    PW_ADDRESS_BLOCK sender{};
    CopyTextToBuffer(sender.name, settings.SMTPUserName);
    CopyTextToBuffer(sender.address, settings.EmailFrom);
    CopyTextToBuffer(sender.display, settings.EmailFrom);
    PW_ADDRESS_BLOCK receiver{};
    CopyTextToBuffer(receiver.address, settings.EmailTo);
    CopyTextToBuffer(receiver.display, settings.EmailTo);
    std::vector<const char*> paths;
    for (const QByteArray& bytes : pathBytes)
        paths.push_back(bytes.constData());

    PW_MAIL mail;
    tagMailOutcome outcome;
    if (construct_mail(&mail, &sender, &receiver, 1, subject.constData(), "3", body.constData(),
                       "UTF-8", 1)
        < 0) {
        outcome = {kErrorConstruct, QString::fromUtf8(PW_GetLastError())};
    } else if (add_local_file(&mail, paths.data(), static_cast<int>(paths.size())) < 0) {
        outcome = {kErrorAttachments, QString::fromUtf8(PW_GetLastError())};
    } else {
        const int result = settings.IsSSL
                               ? send_mail_SSL(settings.SMTPAddr, settings.SMTPPort,
                                               sender.address, settings.SMTPPwd, &mail)
                               : send_mail(settings.SMTPAddr, settings.SMTPPort, sender.address,
                                           settings.SMTPPwd, &mail);
        if (result == -1) {
            // The reason names the server's reply, never the password.
            VANTIC_LOG(LOG_LEVEL_ERR, "[kd][SendEmail]Sending to %s:%d failed: %s",
                       settings.SMTPAddr, int(settings.SMTPPort), PW_GetLastError());
            outcome = {kErrorSend, QString::fromUtf8(PW_GetLastError())};
        }
    }
    WriteEmailLog(log, outcome.errorNumber == 0, userLSH);
    release_attachment(&mail);
    return outcome;
}

} // namespace

void SendEmail(CUiContext& context, const QString& subject, const QString& body, const QStringList& attachments,
               QWidget* parent, std::function<void(bool sent)> then)
{
    CBusinessInterfaceMgr* pBusiness = context.Business();
    if (!HasUserRight(context, RIGHT_SEND_EMAIL)) {
        if (pBusiness != nullptr)
            pBusiness->ShowEventInformation(Tr("No email privilege."), parent, false);
        return;
    }
    tagEmailData settings;
    if (CEmailParam* pEmail = context.Module<CSystemParamMgr>()->GetEmailParam())
        settings = *pEmail->GetEmailInfo();

    // An address cut to the field would send to someone else: refuse instead.
    if (!FitsField(settings.SMTPUserName) || !FitsField(settings.EmailFrom)
        || !FitsField(settings.EmailTo)) {
        if (pBusiness != nullptr) {
            pBusiness->ShowInformation(
                Tr("The e-mail address or account is longer than 63 bytes."), parent, false);
        }
        WriteEmailLog(*context.Module<CLocalLogMgr>(), false, GetCurrentUserLSH(context));
        if (then)
            then(false);
        return;
    }
    // The operator's name for the log is taken now, while the sender is still logged in.
    const int userLSH = GetCurrentUserLSH(context);
    CLocalLogMgr* pLog = context.Module<CLocalLogMgr>();
    // The text goes out in UTF-8 and the mail says so.
    const QByteArray subjectBytes = subject.toUtf8();
    const QByteArray bodyBytes = body.toUtf8();
    std::vector<QByteArray> pathBytes;
    for (const QString& path : attachments)
        pathBytes.push_back(QFile::encodeName(path));

    QObject* pReceiver = parent != nullptr ? static_cast<QObject*>(parent)
                                           : static_cast<QObject*>(QCoreApplication::instance());
    const QPointer<QWidget> messageParent(parent);
    RunDeviceCall(pReceiver,
                  [settings, subjectBytes, bodyBytes, pathBytes, pLog, userLSH] {
                      return Transmit(settings, subjectBytes, bodyBytes, pathBytes, *pLog,
                                      userLSH);
                  })
        .OnResult([pContext = &context, messageParent,
                   then = std::move(then)](const tagMailOutcome& outcome) {
            CBusinessInterfaceMgr* pMgr = pContext->Business();
            if (outcome.errorNumber != 0)
                ShowEmailError(*pContext, outcome.errorNumber, outcome.reason, messageParent);
            else if (pMgr != nullptr)
                pMgr->ShowInformation(Tr("Email send successful."), messageParent, false);
            if (then)
                then(outcome.errorNumber == 0);
        })
        .Start();
}
