#include "CSiteConfig.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace devsim {

namespace {

struct RoleDefaults {
    const char* name;
    DeviceRole role;
    std::uint16_t typeCode;
    std::uint8_t shortType;
};

const RoleDefaults g_roles[] = {
    {"dvr", DeviceRole::Dvr, 186, 1},
    {"nvr", DeviceRole::Nvr, 2201, 2},
    {"ipc", DeviceRole::Ipc, 31, 3},
    {"nvrserver", DeviceRole::NvrServer, 202, 202},
    {"decoder", DeviceRole::Decoder, 28, 28},
};

std::vector<ChannelSpec> ReadChannels(const QJsonValue& value, const QString& prefix)
{
    std::vector<ChannelSpec> channels;
    if (value.isDouble()) {
        for (int i = 0; i < value.toInt(); ++i)
            channels.push_back({QStringLiteral("%1 %2").arg(prefix).arg(i + 1), true});
        return channels;
    }
    for (const QJsonValue& entry : value.toArray()) {
        ChannelSpec channel;
        if (entry.isString()) {
            channel.name = entry.toString();
        } else {
            const QJsonObject object = entry.toObject();
            channel.name = object.value("name").toString();
            channel.online = object.value("online").toBool(true);
            channel.audio = object.value("audio").toBool(false);
            const QJsonArray mainSize = object.value("mainSize").toArray();
            if (mainSize.size() == 2)
                channel.mainSize = {mainSize[0].toInt(), mainSize[1].toInt()};
            const QJsonArray subSize = object.value("subSize").toArray();
            if (subSize.size() == 2)
                channel.subSize = {subSize[0].toInt(), subSize[1].toInt()};
        }
        if (channel.name.isEmpty())
            channel.name = QStringLiteral("%1 %2").arg(prefix).arg(channels.size() + 1);
        channels.push_back(channel);
    }
    return channels;
}

bool ReadPatch(const QJsonObject& object, RecordPatch* patch, QString* error)
{
    patch->command = static_cast<std::uint32_t>(object.value("command").toDouble(-1));
    patch->channel = object.value("channel").toInt(-1);
    patch->offset = static_cast<std::uint32_t>(object.value("offset").toInt(0));
    if (object.contains("text")) {
        patch->bytes = object.value("text").toString().toUtf8();
    } else if (object.contains("hex")) {
        patch->bytes = QByteArray::fromHex(object.value("hex").toString().toLatin1());
    } else if (object.contains("u32") || object.contains("u16") || object.contains("u8")) {
        const char* key = object.contains("u32") ? "u32" : object.contains("u16") ? "u16" : "u8";
        const int sizeBytes = object.contains("u32") ? 4 : object.contains("u16") ? 2 : 1;
        const qint64 value = static_cast<qint64>(object.value(key).toDouble());
        for (int i = 0; i < sizeBytes; ++i)
            patch->bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    } else {
        *error = QStringLiteral("config entry for command %1 has no value").arg(patch->command);
        return false;
    }
    return true;
}

bool ReadDevice(const QJsonObject& object, const QString& baseFolder, DeviceSpec* device,
                QString* error)
{
    device->name = object.value("name").toString();
    const QString roleName = object.value("role").toString("dvr").toLower();
    const RoleDefaults* defaults = nullptr;
    for (const RoleDefaults& entry : g_roles) {
        if (roleName == QLatin1String(entry.name))
            defaults = &entry;
    }
    if (device->name.isEmpty() || defaults == nullptr) {
        *error = QStringLiteral("device '%1': missing name or unknown role '%2'")
                     .arg(device->name, roleName);
        return false;
    }
    device->role = defaults->role;
    device->typeCode = static_cast<std::uint16_t>(object.value("typeCode")
                                                      .toInt(defaults->typeCode));
    const int shortDefault = device->role == DeviceRole::Decoder ? (device->typeCode & 0xFF)
                                                                 : defaults->shortType;
    device->shortType = static_cast<std::uint8_t>(object.value("shortType").toInt(shortDefault));
    device->serial = object.value("serial").toString().toStdString();
    if (device->serial.empty() || device->serial.size() > 48) {
        *error = QStringLiteral("device '%1': serial must have 1 to 48 characters")
                     .arg(device->name);
        return false;
    }
    device->port = static_cast<std::uint16_t>(object.value("port").toInt(8000));
    device->rtspPort = static_cast<std::uint16_t>(object.value("rtspPort").toInt(554));
    for (const QJsonValue& entry : object.value("users").toArray()) {
        const QJsonObject user = entry.toObject();
        UserSpec spec{user.value("name").toString().toStdString(),
                      user.value("password").toString().toStdString()};
        if (!spec.name.empty())
            device->users.push_back(spec);
    }
    if (device->users.empty()) {
        *error = QStringLiteral("device '%1' has no user").arg(device->name);
        return false;
    }
    device->analog = ReadChannels(object.value("analogChannels"), "Camera");
    device->startChannel = static_cast<std::uint8_t>(object.value("startChannel").toInt(1));
    device->ip = ReadChannels(object.value("ipChannels"), "IPCamera");
    device->ipStartChannel = static_cast<std::uint8_t>(object.value("ipStartChannel").toInt(33));
    device->zeroChannels = object.value("zeroChannels").toInt(0);
    device->alarmIn = object.value("alarmIn").toInt(0);
    device->alarmOut = object.value("alarmOut").toInt(0);
    device->ipAlarmIn = object.value("ipAlarmIn").toInt(0);
    device->ipAlarmOut = object.value("ipAlarmOut").toInt(0);
    for (const QJsonValue& disk : object.value("disks").toArray())
        device->disksMB.push_back(static_cast<std::uint32_t>(disk.toObject()
                                                                 .value("capacityMB")
                                                                 .toDouble(1000000)));
    if (object.contains("softwareVersion"))
        device->softwareVersion = static_cast<std::uint32_t>(
            object.value("softwareVersion").toString().toUInt(nullptr, 0));
    device->firmwareOffered = object.value("firmwareOffered").toBool(false);
    const QJsonArray mainSize = object.value("mainSize").toArray();
    if (mainSize.size() == 2)
        device->mainSize = {mainSize[0].toInt(), mainSize[1].toInt()};
    const QJsonArray subSize = object.value("subSize").toArray();
    if (subSize.size() == 2)
        device->subSize = {subSize[0].toInt(), subSize[1].toInt()};
    if (object.contains("captureSizes")) {
        device->captureSizes.clear();
        for (const QJsonValue& size : object.value("captureSizes").toArray())
            device->captureSizes.push_back(size.toInt());
    }
    const QJsonObject abilities = object.value("abilities").toObject();
    for (auto it = abilities.begin(); it != abilities.end(); ++it) {
        bool ok = false;
        const std::uint32_t type = it.key().toUInt(&ok);
        if (!ok) {
            *error = QStringLiteral("device '%1': ability type '%2' is not a number")
                         .arg(device->name, it.key());
            return false;
        }
        QByteArray document;
        if (it.value().isObject()) {
            document = it.value().toObject().value("text").toString().toUtf8();
        } else {
            QFile file(QDir(baseFolder).filePath(it.value().toString()));
            if (!file.open(QIODevice::ReadOnly)) {
                *error = QStringLiteral("device '%1': cannot read ability file '%2'")
                             .arg(device->name, file.fileName());
                return false;
            }
            document = file.readAll();
        }
        device->abilities[type] = document;
    }
    for (const QJsonValue& entry : object.value("config").toArray()) {
        RecordPatch patch;
        if (!ReadPatch(entry.toObject(), &patch, error))
            return false;
        device->patches.push_back(patch);
    }
    const QJsonObject decoder = object.value("decoder").toObject();
    if (!decoder.isEmpty()) {
        DecoderSpec& spec = device->decoder;
        spec.decodeChannels = static_cast<std::uint8_t>(decoder.value("decodeChannels").toInt(4));
        spec.startDecodeChannel = static_cast<std::uint8_t>(decoder.value("startDecodeChannel")
                                                                .toInt(1));
        spec.vga = static_cast<std::uint8_t>(decoder.value("vga").toInt(0));
        spec.bnc = static_cast<std::uint8_t>(decoder.value("bnc").toInt(0));
        spec.hdmi = static_cast<std::uint8_t>(decoder.value("hdmi").toInt(0));
        spec.dvi = static_cast<std::uint8_t>(decoder.value("dvi").toInt(0));
        for (const QJsonValue& entry : decoder.value("subsystems").toArray()) {
            const QJsonObject sub = entry.toObject();
            spec.subsystems.push_back(
                {static_cast<std::uint8_t>(sub.value("kind").toInt(2)),
                 static_cast<std::uint8_t>(sub.value("decodeChannels").toInt(4)),
                 static_cast<std::uint8_t>(sub.value("outputs").toInt(1))});
        }
    } else if (device->role == DeviceRole::Decoder) {
        device->decoder.decodeChannels = 4;
        device->decoder.bnc = 4;
    }
    return true;
}

} // namespace

bool CSiteConfig::Load(const QString& path, SiteSpec* site, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read site file '%1'").arg(path);
        return false;
    }
    return Parse(file.readAll(), QFileInfo(path).absolutePath(), site, error);
}

bool CSiteConfig::Parse(const QByteArray& json, const QString& baseFolder, SiteSpec* site,
                        QString* error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (!document.isObject()) {
        *error = QStringLiteral("site file is not a JSON object: %1").arg(parseError.errorString());
        return false;
    }
    const QJsonObject root = document.object();
    *site = SiteSpec();
    site->resolverPort = static_cast<std::uint16_t>(root.value("resolverPort").toInt(7071));
    site->relayPort = static_cast<std::uint16_t>(root.value("relayPort").toInt(7660));
    site->controlPort = static_cast<std::uint16_t>(root.value("controlPort").toInt(7069));
    site->frameRate = qBound(1, root.value("frameRate").toInt(25), 60);
    site->loopSeconds = qBound(1, root.value("loopSeconds").toInt(4), 60);
    for (const QJsonValue& entry : root.value("devices").toArray()) {
        DeviceSpec device;
        if (!ReadDevice(entry.toObject(), baseFolder, &device, error))
            return false;
        for (const DeviceSpec& other : site->devices) {
            if (other.serial == device.serial || other.name == device.name) {
                *error = QStringLiteral("device '%1': name or serial used twice")
                             .arg(device.name);
                return false;
            }
        }
        site->devices.push_back(device);
    }
    for (const QJsonValue& entry : root.value("streamServers").toArray()) {
        const QJsonObject object = entry.toObject();
        StreamServerSpec server;
        server.name = object.value("name").toString("SMS");
        server.address = object.value("address").toString("127.0.0.1").toStdString();
        server.configPort = static_cast<std::uint16_t>(object.value("configPort").toInt(11119));
        server.listenPort = static_cast<std::uint16_t>(object.value("listenPort").toInt(554));
        server.poolStart = static_cast<std::uint16_t>(object.value("poolStart").toInt(10000));
        server.poolEnd = static_cast<std::uint16_t>(object.value("poolEnd").toInt(10400));
        site->streamServers.push_back(server);
    }
    return true;
}

const char* CSiteConfig::RoleName(DeviceRole role)
{
    for (const RoleDefaults& entry : g_roles) {
        if (entry.role == role)
            return entry.name;
    }
    return "?";
}

} // namespace devsim
