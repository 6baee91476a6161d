#include "ui/RemoteConfigDialogs/IPCCameraEdit.h"

#include "module/Public/Utilities/TextUtil.h"

#include <QCoreApplication>

using namespace Vantic;
using namespace Vantic::ConfigRecord;

namespace {

QString NetText(const char* text)
{
    return QCoreApplication::translate("CIPCConfig", text);
}

QString PasswordText(const char* text)
{
    return QCoreApplication::translate("CIPCPawwsord", text);
}

} // namespace

CIPCCameraEdit::Refusal CIPCCameraEdit::CheckNet(const QString& address, const QString& port,
                                                 const QString& oldAddress, const QString& oldPort,
                                                 bool* changed, NetRecord* record)
{
    *changed = false;
    const QString ip = address.trimmed();
    const QString portText = port.trimmed();
    if (ip == oldAddress && portText == oldPort)
        return {};
    if (ip.isEmpty())
        return {Field::Address, NetText(QT_TRANSLATE_NOOP("CIPCConfig", "IP cannot be empty."))};
    if (!IsValidUnicastIPv4(ip))
        return {Field::Address, NetText(QT_TRANSLATE_NOOP("CIPCConfig", "IP address is not correct.")), false};
    if (portText.isEmpty())
        return {Field::Port, NetText(QT_TRANSLATE_NOOP("CIPCConfig", "Port cannot be empty."))};
    bool ok = false;
    const uint value = portText.toUInt(&ok, 10);
    if (!ok || value < 2000 || value > 65535)
        return {Field::Port, NetText(QT_TRANSLATE_NOOP("CIPCConfig", "Port numbers range from 2000 to 65535."))};
    *changed = true;
    SetText(record->data(), IPCNetRecord::kAddress, kIPv4Bytes, ip.toStdString());
    SetU16(record->data(), IPCNetRecord::kPort, std::uint16_t(value));
    return {};
}

CIPCCameraEdit::Refusal CIPCCameraEdit::CheckPassword(const QString& oldText,
                                                      const QString& newText,
                                                      const QString& confirm,
                                                      const QString& current)
{
    const QChar quote('\'');
    const QString symbol = PasswordText(QT_TRANSLATE_NOOP("CIPCPawwsord", "Password cannot contain the following symbol (')."));
    const QString empty = PasswordText(QT_TRANSLATE_NOOP("CIPCPawwsord", "Password cannot be empty."));
    if (oldText.contains(quote))
        return {Field::Old, symbol};
    if (oldText != current)
        return {Field::Old, PasswordText(QT_TRANSLATE_NOOP("CIPCPawwsord", "The old password you typed do not match."))};
    if (newText.contains(quote))
        return {Field::New, symbol};
    if (newText.isEmpty())
        return {Field::New, empty};
    if (confirm.contains(quote))
        return {Field::Confirm, symbol};
    if (confirm.isEmpty())
        return {Field::Confirm, empty};
    if (newText != confirm)
        return {Field::Confirm, PasswordText(QT_TRANSLATE_NOOP("CIPCPawwsord", "The password you typed do not match."))};
    return {};
}
