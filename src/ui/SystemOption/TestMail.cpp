#include "ui/SystemOption/TestMail.h"

#include "module/Public/Utilities/TextUtil.h"

#include <postwire/Postwire.h>

#include <cstring>

namespace {

constexpr int kErrorConstruct = 1;
constexpr int kErrorSend = 3;

// Copies text into a 64-byte field of an address block; false when it does not fit, as
// an address cut short would send to somebody else.
bool PutField(char (&field)[PW_FIELD_BYTES], const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    if (bytes.size() >= PW_FIELD_BYTES)
        return false;
    std::memset(field, 0, sizeof(field));
    std::memcpy(field, bytes.constData(), size_t(bytes.size()));
    return true;
}

} // namespace

tagTestMailResult SendTestMail(const tagTestMailRequest& request,
                               const std::function<bool()>& cancelled)
{
    tagTestMailResult result;
    PW_MAIL mail;
    PW_ADDRESS_BLOCK sender{};
    PW_ADDRESS_BLOCK receiver{};
    const QByteArray subject = request.subject.toUtf8();
    const QByteArray body = request.body.toUtf8();
    if (!PutField(sender.name, request.userName) || !PutField(sender.address, request.from)
        || !PutField(sender.display, request.from) || !PutField(receiver.address, request.to)
        || !PutField(receiver.display, request.to)) {
        result.errorNumber = kErrorConstruct;
        result.detail = QStringLiteral("an address or the account is longer than 63 bytes");
        return result;
    }
    if (construct_mail(&mail, &sender, &receiver, 1, subject.constData(), "3", body.constData(),
                       "UTF-8", 1)
        < 0) {
        result.errorNumber = kErrorConstruct;
        result.detail = QString::fromUtf8(PW_GetLastError());
        release_attachment(&mail);
        return result;
    }
    mail.connectTimeoutSeconds = request.connectTimeoutSeconds;
    mail.readTimeoutSeconds = request.readTimeoutSeconds;
    mail.cancelled = cancelled;
    const QByteArray server = request.server.toUtf8();
    const QByteArray password = request.password.toUtf8();
    int sent = -1;
    if (add_local_file(&mail, nullptr, 0) >= 0) {
        sent = request.ssl ? send_mail_SSL(server.constData(), request.port, sender.address,
                                           password.constData(), &mail)
                           : send_mail(server.constData(), request.port, sender.address,
                                       password.constData(), &mail);
    }
    if (sent == -1) {
        result.errorNumber = kErrorSend;
        result.detail = QString::fromUtf8(PW_GetLastError());
    }
    release_attachment(&mail);
    return result;
}
