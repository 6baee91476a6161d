#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class CUiContext;
class QWidget;

// Operation-log codes of a mail sent from the client.
constexpr int OPLOG_EMAIL_SENT = 1600;
constexpr int OPLOG_EMAIL_FAILED = 1601;
// The user right to send mail.
constexpr int RIGHT_SEND_EMAIL = 200;

// Sends one mail with the stored mail settings to the configured receiver, and
// reports the outcome to the operator and the operation log. The right and the
// settings are checked at once; the mail library's calls (the server may take minutes)
// run on the device-call pool and the outcome is shown when they return, then
// then(sent) runs. The operation-log entry is written also when parent went meanwhile.
void SendEmail(CUiContext& context, const QString& subject, const QString& body, const QStringList& attachments,
               QWidget* parent, std::function<void(bool sent)> then = {});
