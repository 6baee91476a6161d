/*
 * Turns the JSON of a site file into a SiteSpec: devices, stream servers, ports, frame rate and
 * loop length. Load reads the file and hands its bytes to Parse, which runs ReadDevice on each
 * entry of "devices"; ReadDevice fills one DeviceSpec through helpers for channels, record
 * patches, decoder outputs and discovery values. Missing keys mostly fall back to defaults, some
 * numbers are clamped and others refused, and the first refused value ends the load with false and
 * a text in *error. The role is settled early in ReadDevice because type codes, discovery type,
 * backup disks and decoder outputs derive from it.
 */
#include "CSiteConfig.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace devsim {

namespace {

// What a device gets from its role alone: typeCode and shortType apply when the site file leaves
// those keys out.
struct RoleDefaults {
    const char* name;
    DeviceRole role;
    std::uint16_t typeCode;
    std::uint8_t shortType;
};

// Searched by name in ReadDevice and by role in RoleName, so a new DeviceRole needs a row here.
// Names must be lower case, because ReadDevice lowers the site's text before comparing.
const RoleDefaults g_roles[] = {
    {"dvr", DeviceRole::Dvr, 186, 1},
    {"nvr", DeviceRole::Nvr, 2201, 2},
    {"ipc", DeviceRole::Ipc, 31, 3},
    {"nvrserver", DeviceRole::NvrServer, 202, 202},
    {"decoder", DeviceRole::Decoder, 28, 28},
};

// Accepts two forms: a number, which asks for that many channels with default settings, or a list
// with one string or object per channel. A missing value is neither, reads as an empty list and
// gives no channels.
std::vector<ChannelSpec> ReadChannels(const QJsonValue& value, const QString& prefix)
{
    std::vector<ChannelSpec> channels;
    if (value.isDouble()) {
        // With prefix "Camera", the number 3 gives "Camera 1" to "Camera 3". toInt yields 0 for a
        // fraction such as 2.5, so that gives no channels.
        for (int i = 0; i < value.toInt(); ++i) {
            ChannelSpec channel;
            channel.name = QStringLiteral("%1 %2").arg(prefix).arg(i + 1);
            channels.push_back(channel);
        }
        return channels;
    }
    for (const QJsonValue& entry : value.toArray()) {
        ChannelSpec channel;
        if (entry.isString()) {
            channel.name = entry.toString();
        } else {
            // An entry that is neither string nor object becomes an empty object here, and so a
            // channel that is online, without audio and with a generated name.
            const QJsonObject object = entry.toObject();
            channel.name = object.value("name").toString();
            channel.online = object.value("online").toBool(true);
            channel.audio = object.value("audio").toBool(false);
            const QJsonArray mainSize = object.value("mainSize").toArray();
            // A size counts only as a pair. Otherwise it stays 0 x 0, which stands for the
            // device's own size.
            if (mainSize.size() == 2)
                channel.mainSize = {mainSize[0].toInt(), mainSize[1].toInt()};
            const QJsonArray subSize = object.value("subSize").toArray();
            if (subSize.size() == 2)
                channel.subSize = {subSize[0].toInt(), subSize[1].toInt()};
        }
        // The number is the position in the list, not a count of unnamed channels: if only the
        // third entry lacks a name, it becomes "IPCamera 3". This runs before push_back, hence the
        // + 1.
        if (channel.name.isEmpty())
            channel.name = QStringLiteral("%1 %2").arg(prefix).arg(channels.size() + 1);
        channels.push_back(channel);
    }
    return channels;
}

// Builds one patch from a "config" entry. The value may be given as text, hex or a number; if
// several keys are present the first in the order text, hex, u32, u16, u8 wins. An entry with none
// of them is refused.
bool ReadPatch(const QJsonObject& object, RecordPatch* patch, QString* error)
{
    patch->command = static_cast<std::uint32_t>(object.value("command").toDouble(-1));
    patch->channel = object.value("channel").toInt(-1);
    patch->offset = static_cast<std::uint32_t>(object.value("offset").toInt(0));
    if (object.contains("text")) {
        // The UTF-8 bytes are taken as they are, without a terminating zero, so the patch covers
        // exactly the length of the text.
        patch->bytes = object.value("text").toString().toUtf8();
    } else if (object.contains("hex")) {
        patch->bytes = QByteArray::fromHex(object.value("hex").toString().toLatin1());
    } else if (object.contains("u32") || object.contains("u16") || object.contains("u8")) {
        // Key and size are picked by the same order of tests and must stay in step, or a value
        // would be written with the width of another key.
        const char* key = object.contains("u32") ? "u32" : object.contains("u16") ? "u16" : "u8";
        const int sizeBytes = object.contains("u32") ? 4 : object.contains("u16") ? 2 : 1;
        const qint64 value = static_cast<qint64>(object.value(key).toDouble());
        // Lowest byte first, whatever the host's byte order: "u16": 258 is 0x0102 and gives the
        // bytes 02 01.
        for (int i = 0; i < sizeBytes; ++i)
            patch->bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    } else {
        *error = QStringLiteral("config entry for command %1 has no value").arg(patch->command);
        return false;
    }
    return true;
}

// A list of window counts that fits widthBytes of the ability record.
bool ReadDivisions(const QJsonValue& value, int widthBytes, const QString& what,
                   Divisions* divisions, QString* error)
{
    const QJsonArray array = value.toArray();
    // Each count takes one byte, so widthBytes is also the largest number of entries. A value that
    // is no list reads as an empty array.
    if (!value.isArray() || array.isEmpty() || array.size() > widthBytes) {
        *error = QStringLiteral("%1: a list of 1 to %2 window counts").arg(what).arg(widthBytes);
        return false;
    }
    // The target may hold defaults such as 1, 4, 9, 16; the site's list replaces them instead of
    // adding to them.
    divisions->clear();
    for (const QJsonValue& entry : array) {
        // Strings and fractions turn into 0 and so fail the range check below.
        const int windows = entry.toInt(0);
        if (windows < 1 || windows > 255) {
            *error = QStringLiteral("%1: window counts are 1 to 255").arg(what);
            return false;
        }
        divisions->push_back(static_cast<std::uint8_t>(windows));
    }
    return true;
}

// One list of window counts per output, for at most `outputs` outputs.
bool ReadOutputDivisions(const QJsonObject& object, const char* key, int widthBytes,
                         int outputs, const QString& prefix, std::vector<Divisions>* lists,
                         QString* error)
{
    // Leaving the key out is no error: the lists stay empty and the outputs fall back to the
    // general divisions.
    if (!object.contains(key))
        return true;
    const QString what = prefix + QLatin1String(key);
    const QJsonArray array = object.value(key).toArray();
    // Fewer lists than outputs are accepted. With 0 outputs only an empty list passes.
    if (!object.value(key).isArray() || array.size() > outputs) {
        *error = QStringLiteral("%1: one list per output, at most %2").arg(what).arg(outputs);
        return false;
    }
    for (int i = 0; i < array.size(); ++i) {
        Divisions divisions;
        // The index goes into the name, so an error points at the list at fault, such as
        // vgaDivisions[1] for the second output.
        if (!ReadDivisions(array[i], widthBytes, QStringLiteral("%1[%2]").arg(what).arg(i),
                           &divisions, error))
            return false;
        lists->push_back(divisions);
    }
    return true;
}

// Numbers between lowest and highest; with powersOfTwo only single bits.
bool ReadNumbers(const QJsonValue& value, int lowest, int highest, bool powersOfTwo,
                 const QString& what, std::vector<int>* numbers, QString* error)
{
    if (!value.isArray()) {
        *error = QStringLiteral("%1: a list of numbers").arg(what);
        return false;
    }
    // Drops the defaults the target came with. Unlike ReadDivisions, an empty list is accepted
    // here and leaves no numbers at all.
    numbers->clear();
    for (const QJsonValue& entry : value.toArray()) {
        // -1 lies below the lowest bound the callers pass (0 or 1), so entries that are not whole
        // numbers are refused too.
        const int number = entry.toInt(-1);
        // Subtracting 1 flips the lowest set bit and those under it, so the AND is 0 only for a
        // single bit: 4 & 3 is 0, while 6 & 5 is 4.
        const bool singleBit = number > 0 && (number & (number - 1)) == 0;
        if (number < lowest || number > highest || (powersOfTwo && !singleBit)) {
            *error = QStringLiteral("%1: %2 is not one of %3 to %4%5")
                         .arg(what)
                         .arg(entry.toVariant().toString())
                         .arg(lowest)
                         .arg(highest)
                         .arg(powersOfTwo ? QStringLiteral(" (single bits)") : QString());
            return false;
        }
        numbers->push_back(number);
    }
    return true;
}

// Fills spec from a non-empty "decoder" object. Lists the object doesn't name keep the values spec
// already has, while the output counts are written in any case and become 0 when missing.
bool ReadDecoder(const QJsonObject& decoder, const QString& device, DecoderSpec* spec,
                 QString* error)
{
    spec->decodeChannels = static_cast<std::uint8_t>(decoder.value("decodeChannels").toInt(4));
    spec->startDecodeChannel = static_cast<std::uint8_t>(decoder.value("startDecodeChannel")
                                                             .toInt(1));
    spec->vga = static_cast<std::uint8_t>(decoder.value("vga").toInt(0));
    spec->bnc = static_cast<std::uint8_t>(decoder.value("bnc").toInt(0));
    spec->hdmi = static_cast<std::uint8_t>(decoder.value("hdmi").toInt(0));
    spec->dvi = static_cast<std::uint8_t>(decoder.value("dvi").toInt(0));
    const QString prefix = QStringLiteral("device '%1': ").arg(device);
    // The room the 512 record has: 8 VGA outputs of 12 bytes, 4 BNC bytes, 4 HDMI and
    // 4 DVI outputs of 8 bytes.
    if (decoder.contains("divisions")
        && !ReadDivisions(decoder.value("divisions"), 12, prefix + "divisions",
                          &spec->divisions, error))
        return false;
    // The output counts read above limit these lists, so they have to be set first. With 2 VGA
    // outputs at most 2 lists pass; with 10 the limit is 8, the room in the record.
    if (!ReadOutputDivisions(decoder, "vgaDivisions", 12, std::min<int>(spec->vga, 8), prefix,
                             &spec->vgaDivisions, error)
        || !ReadOutputDivisions(decoder, "hdmiDivisions", 8, std::min<int>(spec->hdmi, 4),
                                prefix, &spec->hdmiDivisions, error)
        || !ReadOutputDivisions(decoder, "dviDivisions", 8, std::min<int>(spec->dvi, 4), prefix,
                                &spec->dviDivisions, error))
        return false;
    if (decoder.contains("bncDivisions")
        && !ReadDivisions(decoder.value("bncDivisions"), 4, prefix + "bncDivisions",
                          &spec->bncDivisions, error))
        return false;
    if (decoder.contains("resolutions")
        && !ReadNumbers(decoder.value("resolutions"), 0, 63, false, prefix + "resolutions",
                        &spec->resolutions, error))
        return false;
    // Without this key the array is empty and the decoder has no subsystems.
    const QJsonArray subsystems = decoder.value("subsystems").toArray();
    for (int s = 0; s < subsystems.size(); ++s) {
        const QJsonObject object = subsystems[s].toObject();
        DecoderSubsystem sub;
        // These fallbacks override the zeros in DecoderSubsystem: an empty object gives kind 2
        // with 4 decode channels and 1 output.
        sub.kind = static_cast<std::uint8_t>(object.value("kind").toInt(2));
        sub.decodeChannels = static_cast<std::uint8_t>(object.value("decodeChannels").toInt(4));
        sub.outputs = static_cast<std::uint8_t>(object.value("outputs").toInt(1));
        const QString what = QStringLiteral("%1subsystems[%2].").arg(prefix).arg(s);
        if (object.contains("resolutions")
            && !ReadNumbers(object.value("resolutions"), 1, 80, false, what + "resolutions",
                            &sub.resolutions, error))
            return false;
        // Interfaces are masks, so the accepted values are 1, 2, 4 and so on up to 128; a combined
        // mask like 5 must be listed as 1 and 4.
        if (object.contains("interfaces")
            && !ReadNumbers(object.value("interfaces"), 1, 128, true, what + "interfaces",
                            &sub.interfaces, error))
            return false;
        // The limit comes from this subsystem's own outputs, at most 8, and each list holds up to
        // 8 counts.
        if (!ReadOutputDivisions(object, "divisions", 8, std::min<int>(sub.outputs, 8), what,
                                 &sub.divisions, error))
            return false;
        spec->subsystems.push_back(sub);
    }
    return true;
}

// Needs role and typeCode set already, since the default discovery type is built from them.
void ReadDiscovery(const QJsonObject& object, DeviceSpec* device)
{
    // Decoders and NVR servers are found with the type ranges clients filter on.
    std::uint32_t type = device->typeCode;
    // Keeps the low byte of the type code within the decoder range: the default code 28 (0x1C)
    // gives 0x491C.
    if (device->role == DeviceRole::Decoder)
        type = 0x4900 | (device->typeCode & 0xFF);
    else if (device->role == DeviceRole::NvrServer)
        type = 0x9F00;
    // Read as a double because a 32-bit unsigned code can exceed what toInt can return.
    device->discoveryType = static_cast<std::uint32_t>(
        object.value("discoveryType").toDouble(static_cast<double>(type)));
    device->model = object.value("model").toString().toStdString();
    device->address = object.value("address").toString().toStdString();
    const QJsonObject restore = object.value("restore").toObject();
    device->restoreCode = restore.value("code").toString().toStdString();
    device->factoryPassword = restore.value("password").toString().toStdString();
}

// Fills a freshly constructed device from one entry of "devices". Later steps use earlier results:
// the role selects defaults, the discovery type needs the type code, and the NAS patch needs the
// recording settings. On false the device may be partly filled and must be dropped, as Parse does.
bool ReadDevice(const QJsonObject& object, const QString& baseFolder, DeviceSpec* device,
                QString* error)
{
    device->name = object.value("name").toString();
    // A device without a role is a DVR. Case doesn't matter, so "NVR" and "nvr" are the same.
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
    // A decoder's short type follows its type code, even one set by the site: 300 is 0x12C and
    // gives 0x2C, or 44. The other roles keep the table's value when only typeCode changes.
    const int shortDefault = device->role == DeviceRole::Decoder ? (device->typeCode & 0xFF)
                                                                 : defaults->shortType;
    device->shortType = static_cast<std::uint8_t>(object.value("shortType").toInt(shortDefault));
    device->serial = object.value("serial").toString().toStdString();
    // The size is counted in bytes of the UTF-8 text, so characters outside ASCII use up more than
    // one of the 48.
    if (device->serial.empty() || device->serial.size() > 48) {
        *error = QStringLiteral("device '%1': serial must have 1 to 48 characters")
                     .arg(device->name);
        return false;
    }
    device->port = static_cast<std::uint16_t>(object.value("port").toInt(8000));
    device->rtspPort = static_cast<std::uint16_t>(object.value("rtspPort").toInt(554));
    device->relayLimited = object.value("relayLimited").toBool(false);
    for (const QJsonValue& entry : object.value("users").toArray()) {
        const QJsonObject user = entry.toObject();
        UserSpec spec{user.value("name").toString().toStdString(),
                      user.value("password").toString().toStdString()};
        // Users without a name are skipped silently; an empty password is kept. If no user is
        // left, the check below refuses the device.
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
    for (const QJsonValue& disk : object.value("disks").toArray()) {
        const QJsonObject entry = disk.toObject();
        // disksMB and disksFreeMB grow together, so an index means the same disk in both. A disk
        // without "freeMB" is half free: 500000 MB gives 250000 MB.
        const double capacityMB = entry.value("capacityMB").toDouble(1000000);
        device->disksMB.push_back(static_cast<std::uint32_t>(capacityMB));
        device->disksFreeMB.push_back(
            static_cast<std::uint32_t>(entry.value("freeMB").toDouble(capacityMB / 2)));
    }
    device->raid = object.value("raid").toObject();
    device->networkPorts = std::clamp(object.value("networkPorts").toInt(1), 1, 2);
    device->bondedPorts = object.value("bondedPorts").toBool(false);
    // The version is a string, parsed with base 0, so "0x03020000" is read as hexadecimal. Without
    // the key the default of DeviceSpec stays.
    if (object.contains("softwareVersion"))
        device->softwareVersion = static_cast<std::uint32_t>(
            object.value("softwareVersion").toString().toUInt(nullptr, 0));
    device->firmwareOffered = object.value("firmwareOffered").toBool(false);
    const QJsonObject upkeep = object.value("maintenance").toObject();
    // These times are clamped, not refused: 900 seconds becomes 600 and a negative value becomes
    // 0.
    device->maintenance.formatSeconds = qBound(0, upkeep.value("formatSeconds").toInt(3), 600);
    device->maintenance.upgradeSeconds = qBound(0, upkeep.value("upgradeSeconds").toInt(4), 600);
    device->maintenance.firmwareLanguage =
        static_cast<std::uint8_t>(qBound(1, upkeep.value("firmwareLanguage").toInt(1), 255));
    device->maintenance.emailTestSeconds =
        qBound(0, upkeep.value("emailTestSeconds").toInt(2), 600);
    device->maintenance.uploadSeconds = qBound(0, upkeep.value("uploadSeconds").toInt(1), 600);
    device->maintenance.backupSeconds = qBound(0, upkeep.value("backupSeconds").toInt(4), 600);
    device->maintenance.accessCameraMs =
        qBound(0, upkeep.value("accessCameraMs").toInt(400), 600000);
    // The presence of the key decides, not its content: an empty list means no backup disk, while
    // a missing key gives recorders the stick below.
    if (object.contains("backupDisks")) {
        for (const QJsonValue& value : object.value("backupDisks").toArray()) {
            const QJsonObject disk = value.toObject();
            BackupDiskSpec spec;
            spec.name = disk.value("name").toString().left(31).toStdString();
            spec.freeMB = static_cast<std::uint32_t>(disk.value("freeMB").toDouble(0));
            device->backupDisks.push_back(spec);
        }
    } else if (device->role == DeviceRole::Dvr || device->role == DeviceRole::Nvr) {
        device->backupDisks.push_back({"USB1-1", 15360});
    }
    ReadDiscovery(object, device);
    const QJsonArray mainSize = object.value("mainSize").toArray();
    if (mainSize.size() == 2)
        device->mainSize = {mainSize[0].toInt(), mainSize[1].toInt()};
    const QJsonArray subSize = object.value("subSize").toArray();
    if (subSize.size() == 2)
        device->subSize = {subSize[0].toInt(), subSize[1].toInt()};
    device->mainKbps = qBound(0, object.value("mainKbps").toInt(0), 50000);
    device->subKbps = qBound(0, object.value("subKbps").toInt(0), 50000);
    device->groupFrames = qBound(0, object.value("groupFrames").toInt(0), 600);
    if (object.contains("captureSizes")) {
        // The default codes go first, so the device accepts just the sizes listed; an empty list
        // leaves none.
        device->captureSizes.clear();
        for (const QJsonValue& size : object.value("captureSizes").toArray())
            device->captureSizes.push_back(size.toInt());
    }
    if (object.contains("recording")
        && !ReadRecording(object.value("recording").toObject(), device->name,
                          &device->recording, error))
        return false;
    // Has to follow ReadRecording, which fills the NAS settings used here. The patch makes the
    // device's configuration name the same network disk as its recordings.
    if (device->recording.nas.enabled) {
        // The network disk in the device's NFS record: type 0 (NAS), address, directory.
        const NasSpec& nas = device->recording.nas;
        constexpr int kEntryBytes = 344;
        // Zeros fill the whole entry, so bytes 0 to 3 hold type 0 and the rest of both text fields
        // is padded.
        QByteArray entry(kEntryBytes, '\0');
        // Length removed equals length inserted, so the text overwrites zeros in place and the
        // entry stays 344 bytes long.
        entry.replace(4, static_cast<int>(nas.host.size()), nas.host.c_str());
        entry.replace(148, static_cast<int>(nas.directory.size()), nas.directory.c_str());
        RecordPatch patch;
        patch.command = 1038;
        // Entries follow a 4-byte start, two units per disk from disk 8 on. Disk 8 unit 0 is entry
        // 0 at offset 4; disk 9 unit 1 is entry 2 * 9 + 1 - 16 = 3 at 4 + 3 * 344 = 1036. A disk
        // below 8 would give a negative index.
        patch.offset = static_cast<std::uint32_t>(4 + (2 * nas.disk + nas.unit - 16) * kEntryBytes);
        patch.bytes = entry;
        device->patches.push_back(patch);
    }
    // Each key is an ability type as a decimal number, each value either an object with the
    // document in "text" or the name of a file that holds it.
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
            // Relative names are resolved against baseFolder, not the working directory; an
            // absolute path is used as it stands.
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
    // Site patches keep the order of the file and come after the NAS patch in the list.
    for (const QJsonValue& entry : object.value("config").toArray()) {
        RecordPatch patch;
        if (!ReadPatch(entry.toObject(), &patch, error))
            return false;
        device->patches.push_back(patch);
    }
    const QJsonObject decoder = object.value("decoder").toObject();
    // An empty "decoder" object counts as missing. A decoder then gets 4 channels and 4 BNC
    // outputs, whereas a non-empty object without "bnc" has no BNC outputs. The object is read for
    // any role.
    if (!decoder.isEmpty()) {
        if (!ReadDecoder(decoder, device->name, &device->decoder, error))
            return false;
    } else if (device->role == DeviceRole::Decoder) {
        device->decoder.decodeChannels = 4;
        device->decoder.bnc = 4;
    }
    return true;
}

} // namespace

// The folder of the site file becomes the base for ability files, so a site can be moved together
// with them.
bool CSiteConfig::Load(const QString& path, SiteSpec* site, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read site file '%1'").arg(path);
        return false;
    }
    return Parse(file.readAll(), QFileInfo(path).absolutePath(), site, error);
}

// On success *site holds this site alone, as it is reset before filling. Text that is not a JSON
// object is refused before the reset; a device refused later leaves *site with the devices read up
// to then, so callers should use it only after true.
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
    site->discoveryPort = static_cast<std::uint16_t>(root.value("discoveryPort").toInt(7089));
    // Out-of-range values are pulled to the nearest limit: a frame rate of 0 becomes 1 and 100
    // becomes 60.
    site->frameRate = qBound(1, root.value("frameRate").toInt(25), 60);
    site->loopSeconds = qBound(1, root.value("loopSeconds").toInt(4), 60);
    for (const QJsonValue& entry : root.value("devices").toArray()) {
        DeviceSpec device;
        if (!ReadDevice(entry.toObject(), baseFolder, &device, error))
            return false;
        // The new device is compared with those already accepted, so the error names the later of
        // the two. One match, name or serial, is enough to refuse it.
        for (const DeviceSpec& other : site->devices) {
            if (other.serial == device.serial || other.name == device.name) {
                *error = QStringLiteral("device '%1': name or serial used twice")
                             .arg(device.name);
                return false;
            }
        }
        site->devices.push_back(device);
    }
    // Stream servers are optional and not checked against each other; an empty object gives a
    // server with all the defaults.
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

// The reverse of the role lookup in ReadDevice. The result points to a string literal, so callers
// needn't free it and may keep it; a role without a row in g_roles gives "?", not null.
const char* CSiteConfig::RoleName(DeviceRole role)
{
    for (const RoleDefaults& entry : g_roles) {
        if (entry.role == role)
            return entry.name;
    }
    return "?";
}

} // namespace devsim
