#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Operation-log codes of a mail sent from the client.
constexpr int OPLOG_EMAIL_SENT = 1600;
constexpr int OPLOG_EMAIL_FAILED = 1601;
// The user right to send mail.
constexpr int RIGHT_SEND_EMAIL = 200;

// Sends one mail with the stored mail settings to the configured receiver, and
// reports the outcome to the operator and the operation log. Blocks the GUI
// thread until the server has answered.
void SendEmail(const QString& subject, const QString& body, const QStringList& attachments,
               QWidget* parent);
