#include "FTPSettingsLogic.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "module/Public/Utilities/TextUtil.h"

#include <algorithm>

namespace Vantic {

using namespace ConfigRecord;

namespace {

std::uint16_t FtpPortValue(const QString& text)
{
    bool ok = false;
    const uint value = text.trimmed().toUInt(&ok, 10);
    return ok && value <= 0xFFFF ? static_cast<std::uint16_t>(value) : 0;
}

} // namespace

bool CFTPSettingsLogic::Enabled(const Block& block)
{
    return U32(block.data(), FtpRecord::kEnable) != 0;
}

QString CFTPSettingsLogic::Server(const Block& block)
{
    return QString::fromLocal8Bit(
        Text(block.data(), FtpRecord::kServer, FtpRecord::kServerBytes).c_str());
}

int CFTPSettingsLogic::Port(const Block& block)
{
    return static_cast<int>(std::min<std::uint32_t>(U32(block.data(), FtpRecord::kPort), 0xFFFF));
}

QString CFTPSettingsLogic::UserName(const Block& block)
{
    return ToQString(Text(block.data(), FtpRecord::kUserName, FtpRecord::kUserNameBytes).c_str(),
                     TEXT_ENCODING_LANGUAGE);
}

QString CFTPSettingsLogic::Password(const Block& block)
{
    return QString::fromLocal8Bit(
        Text(block.data(), FtpRecord::kPassword, FtpRecord::kPasswordBytes).c_str());
}

int CFTPSettingsLogic::DirMode(const Block& block)
{
    return static_cast<int>(U32(block.data(), FtpRecord::kDirMode));
}

int CFTPSettingsLogic::TopIndex(const Block& block)
{
    return std::max(0, static_cast<int>(U16(block.data(), FtpRecord::kTopNaming)) - 1);
}

int CFTPSettingsLogic::SubIndex(const Block& block)
{
    return std::max(0, static_cast<int>(U16(block.data(), FtpRecord::kSubNaming)) - 1);
}

CFTPSettingsLogic::tagRefusal CFTPSettingsLogic::Check(const tagPage& page)
{
    if (!page.enabled)
        return {};
    const QString server = page.server.trimmed();
    const QString user = page.userName.trimmed();
    if (server.isEmpty())
        return {FIELD_SERVER, QT_TRANSLATE_NOOP("CFTPSettings", "FTP Server cannot be empty.")};
    if (!IsValidUnicastIPv4(server))
        return {FIELD_SERVER, QT_TRANSLATE_NOOP("CFTPSettings", "IP address is not correct."), false};
    if (user.isEmpty())
        return {FIELD_USER, QT_TRANSLATE_NOOP("CFTPSettings", "User Name cannot be empty.")};
    if (user.contains(QLatin1Char('\'')))
        return {FIELD_USER,
                QT_TRANSLATE_NOOP("CFTPSettings", "User Name contain the following symbol (')!")};
    if (page.password.isEmpty())
        return {FIELD_PASSWORD, QT_TRANSLATE_NOOP("CFTPSettings", "Password cannot be empty.")};
    if (page.password.contains(QLatin1Char('\'')))
        return {FIELD_PASSWORD,
                QT_TRANSLATE_NOOP("CFTPSettings", "Password contain the following symbol (').")};
    if (FtpPortValue(page.port) < 1)
        return {FIELD_PORT, QT_TRANSLATE_NOOP("CFTPSettings", "FTP Port ranges from 0 to 65535.")};
    return {};
}

CFTPSettingsLogic::Block CFTPSettingsLogic::Store(const Block& block, const tagPage& page)
{
    Block stored = block;
    std::uint8_t* data = stored.data();
    SetU32(data, FtpRecord::kEnable, page.enabled ? 1 : 0);
    // The fields of a server switched off are greyed out: they keep what the device holds.
    if (!page.enabled)
        return stored;
    SetText(data, FtpRecord::kServer, FtpRecord::kServerBytes,
            page.server.trimmed().toLocal8Bit().toStdString());
    SetU32(data, FtpRecord::kPort, FtpPortValue(page.port));
    SetText(data, FtpRecord::kUserName, FtpRecord::kUserNameBytes,
            ToByteArray(page.userName.trimmed(), TEXT_ENCODING_LANGUAGE).toStdString());
    SetText(data, FtpRecord::kPassword, FtpRecord::kPasswordBytes,
            page.password.toLocal8Bit().toStdString());
    if (page.dirMode >= 0 && page.dirMode <= 2)
        SetU32(data, FtpRecord::kDirMode, static_cast<std::uint32_t>(page.dirMode));
    if (page.topNaming >= 0 && page.topNaming <= 2)
        SetU16(data, FtpRecord::kTopNaming, static_cast<std::uint16_t>(page.topNaming + 1));
    if (page.subNaming >= 0 && page.subNaming <= 1)
        SetU16(data, FtpRecord::kSubNaming, static_cast<std::uint16_t>(page.subNaming + 1));
    return stored;
}

} // namespace Vantic
