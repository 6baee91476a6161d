#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class CUiContext;
class QWidget;

// Operation-log codes of a mail sent from the client.
constexpr int OPLOG_EMAIL_SENT = 1600;
constexpr int OPLOG_EMAIL_FAILED = 1601;
// The user right to send mail.
constexpr int RIGHT_SEND_EMAIL = 200;

// One mail account and the limits of a send through it.
struct tagMailAccount
{
    QByteArray server;
    int port = 25;
    QByteArray userName;
    QByteArray password;
    QByteArray from;
    QByteArray to;
    bool ssl = false;
    int connectTimeoutSeconds = 10;
    int readTimeoutSeconds = 20; // without a byte either way, the server's answers among them
};

// How a send ended.
struct tagMailOutcome
{
    enum Step
    {
        Sent = 0,
        Construct = 1,   // the mail could not be built
        Attachments = 2, // an attachment could not be added
        Send = 3,        // the sending failed
    };
    Step step = Sent;
    int failure = 0;     // the mail library's PW_FAILURE
    QString detail;      // the library's words, for the log; never the password
    QString serverReply; // the server's own reply that refused the mail, when it gave one
};

// Builds and sends one mail through the mail library on the calling thread (a worker: the
// server may take its limits); cancelled() is asked while it waits.
tagMailOutcome TransmitMail(const tagMailAccount& account, const QByteArray& subject,
                            const QByteArray& body, const std::vector<QByteArray>& paths,
                            const std::function<bool()>& cancelled);

// What failed (connection, certificate, login, time-out...) as a sentence in the
// operator's language. The library's words go to the log only.
QString MailFailureSentence(const tagMailOutcome& outcome);
// The server's own reply where it refused the mail, in a sentence; empty without one.
QString MailServerAnswer(const tagMailOutcome& outcome);
// A failed mail in words: what failed first, then errorText (the failed step's error
// text), then the server's reply.
QString MailFailureText(const tagMailOutcome& outcome, const QString& errorText);

// Whether a window may start a mail while an earlier one of it is still on its way.
enum class MailRepeat
{
    Allowed,
    RefusedWhileSending, // a second click does not send the same mail twice
};

// Sends one mail with the stored mail settings to the configured receiver, and
// reports the outcome to the operator and the operation log. The right and the
// settings are checked at once; the mail library's calls run on the device-call pool
// and the outcome is shown when they return, then then(sent) runs (false also when the
// operator cancelled or the send was refused). With a parent, a busy view with Cancel
// shows the sending over it. The operation-log entry is written also when parent went
// meanwhile.
void SendEmail(CUiContext& context, const QString& subject, const QString& body, const QStringList& attachments,
               QWidget* parent, std::function<void(bool sent)> then = {},
               MailRepeat repeat = MailRepeat::Allowed);
// Whether a mail that window started is still on its way.
bool IsSendingEmail(const QWidget* window);
