/*
 * Turns the settings page's request into a mail account with UTF-8 fields, sends the mail in one
 * blocking call and reduces the outcome to an error number with optional texts.
 */
#include "ui/SystemOption/TestMail.h"

#include "ui/BusinessRelated/EmailSender.h"

#include <vector>

tagTestMailResult SendTestMail(const tagTestMailRequest& request,
                               const std::function<bool()>& cancelled)
{
    tagMailAccount account;
    account.server = request.server.toUtf8();
    account.port = request.port;
    account.userName = request.userName.toUtf8();
    account.password = request.password.toUtf8();
    account.from = request.from.toUtf8();
    account.to = request.to.toUtf8();
    account.ssl = request.ssl;
    account.connectTimeoutSeconds = request.connectTimeoutSeconds;
    account.readTimeoutSeconds = request.readTimeoutSeconds;
    // The empty braces mean no attachments; the cancel callback is handed on to the transfer.
    const tagMailOutcome outcome = TransmitMail(account, request.subject.toUtf8(),
                                                request.body.toUtf8(), {}, cancelled);
    tagTestMailResult result;
    // The test mail counts a failed attaching as a failed send.
    result.errorNumber = outcome.step == tagMailOutcome::Sent        ? 0
                         : outcome.step == tagMailOutcome::Construct ? 1
                                                                     : 3;
    // After a successful send both texts stay empty.
    if (result.errorNumber != 0) {
        result.failureText = MailFailureSentence(outcome);
        result.serverAnswer = MailServerAnswer(outcome);
    }
    return result;
}
