#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// One test mail with the values on the settings page, saved or not.
struct tagTestMailRequest
{
    QString server;
    int port = 0;
    QString userName;
    QString password;
    QString from;
    QString to;
    bool ssl = false;
    QString subject;
    QString body;
    int connectTimeoutSeconds = 10;
    int readTimeoutSeconds = 20;
};

// How the send ended: 0 sent, 1 the mail could not be built, 3 attaching or sending
// failed (the e-mail module's own error numbers); failureText says what failed and
// serverAnswer what the server replied, when it refused the mail.
struct tagTestMailResult
{
    int errorNumber = 0;
    QString failureText;
    QString serverAnswer;
};

// Builds and sends the mail (UTF-8 text, labelled so) on the calling thread; blocks until
// the server answers, a time-out passes or cancelled() says so. For a worker thread.
tagTestMailResult SendTestMail(const tagTestMailRequest& request,
                               const std::function<bool()>& cancelled);
