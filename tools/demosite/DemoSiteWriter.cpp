/*
 * Turns a site file into entries of the client's databases and reports one line per entry.
 * WriteDemoSite parses the file, loads the managers, sends each device and server through a
 * per-role writer, then fills in local settings and has maps drawn for the groups it created. What
 * happens to an entry depends on three things: whether the client already lists its address and
 * port, whether CWrittenEntries recorded it on an earlier run, and whether its name is in use
 * elsewhere. The writers share that record, which is saved once after the last entry, and the
 * encoder path also collects the new groups' keys for the maps. The managers must be loaded before
 * any writer runs, and they are unloaded in reverse order.
 */
#include "DemoSiteWriter.h"

#include "DemoMaps.h"

#include "module/InfoMgr/DataProcess/DataBaseAccess.h"
#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/InfoMgr/DecoderMgr/DecoderMgr.h"
#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/EmapMgr/EmapMgr.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/InfoMgr/NVRMgr/NVRMgr.h"
#include "module/InfoMgr/SMSMgr/SMSMgr.h"
#include "module/Public/Error.h"

#include <devlink/Devlink.h>

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSet>
#include <QTextStream>

#include <cmath>
#include <string>
#include <vector>

namespace Vantic {

namespace {

// One entry of the site file's "devices" list. Names and accounts are std::string because the
// managers take them so; role stays a QString because it is only compared and printed here.
struct tagSiteDevice
{
    std::string name;
    QString role;
    unsigned short port = 0;
    // The account comes from the first element of the entry's "users"; both fields are empty when
    // there is none.
    std::string userName;
    std::string password;
};

// A stream-media server of the site, listed by the port its camera streams are taken from.
struct tagSiteServer
{
    std::string name;
    unsigned short listenPort = 0;
};

// Fills both lists in file order. Each failure returns before anything is appended, so the caller
// gets either the whole site or empty lists and an error text.
bool ReadSite(const QString& siteFile, std::vector<tagSiteDevice>& devices,
              std::vector<tagSiteServer>& servers, QString& error)
{
    QFile file(siteFile);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read %1: %2").arg(siteFile, file.errorString());
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    // A document that failed to parse is not an object either, so this one test covers broken JSON
    // and valid JSON without a device array; the message below tells the two apart.
    if (!document.isObject() || !document.object().value("devices").isArray()) {
        error = QStringLiteral("%1 is not a site file: %2")
                    .arg(siteFile, parseError.error != QJsonParseError::NoError
                                       ? parseError.errorString()
                                       : QStringLiteral("no device list"));
        return false;
    }
    for (const QJsonValue& value : document.object().value("devices").toArray()) {
        const QJsonObject entry = value.toObject();
        tagSiteDevice device;
        device.name = entry.value("name").toString().toStdString();
        device.role = entry.value("role").toString();
        // A missing or non-numeric port reads as 0, since toInt() falls back to 0.
        device.port = static_cast<unsigned short>(entry.value("port").toInt());
        // Qt's at(0) on an empty array gives an undefined value, which turns into an empty object,
        // so an entry without users is still listed.
        const QJsonObject user = entry.value("users").toArray().at(0).toObject();
        device.userName = user.value("name").toString().toStdString();
        device.password = user.value("password").toString().toStdString();
        devices.push_back(device);
    }
    // "streamServers" is optional: a missing key gives an empty array and the loop does not run.
    for (const QJsonValue& value : document.object().value("streamServers").toArray()) {
        const QJsonObject entry = value.toObject();
        tagSiteServer server;
        server.name = entry.value("name").toString().toStdString();
        server.listenPort = static_cast<unsigned short>(entry.value("listenPort").toInt());
        servers.push_back(server);
    }
    return true;
}

// The folder whose databases are written, with a closing slash.
QString DataBaseFolder()
{
    QString folder = QString::fromLocal8Bit(GetDataBaseDir().c_str());
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

// Describes the device library's last error, so call it straight after the failed login and before
// any other library call. The number is copied to a local because DLK_GetErrorMsg takes a pointer
// to it.
QString LoginFailure()
{
    std::int32_t number = static_cast<std::int32_t>(DLK_GetLastError());
    return QStringLiteral("login failed: %1").arg(QString::fromUtf8(DLK_GetErrorMsg(&number)));
}

// The site entries this tool has written into the folder (by role, address and port), kept
// beside the databases. An entry written once is the operator's from then on: renamed,
// given another account or removed in the client, it stays as the operator left it.
class CWrittenEntries
{
public:
    // A file that is missing or cannot be opened leaves the set empty, which the writers treat as
    // a folder this tool has not written yet.
    explicit CWrittenEntries(const QString& path) : m_path(path)
    {
        QFile file(m_path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return;
        QTextStream lines(&file);
        while (!lines.atEnd()) {
            const QString line = lines.readLine().trimmed();
            // Skipping '#' lines keeps the heading that Save writes from being read back as keys.
            if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
                m_keys.insert(line);
        }
    }
    // The key is also the line stored in the file, so changing its format would make existing
    // records unrecognisable and removed entries would be added again. The role is part of it, so
    // a decoder and a "dvr" on the same address and port are separate entries.
    static QString Key(const QString& role, const std::string& address, unsigned short port)
    {
        return QStringLiteral("%1 %2:%3").arg(role, QString::fromStdString(address)).arg(port);
    }
    bool Contains(const QString& key) const { return m_keys.contains(key); }
    void Add(const QString& key) { m_keys.insert(key); }
    bool Save() const
    {
        // QSaveFile writes to a temporary file and replaces the old one in commit(), so a failed
        // write leaves the previous record intact.
        QSaveFile file(m_path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
            return false;
        QTextStream out(&file);
        out << "# Demo site entries vantic-demosite wrote into this folder. One removed in the\n"
               "# client is not written again; a new demo folder starts afresh.\n";
        QStringList keys(m_keys.begin(), m_keys.end());
        // QSet has no stable order; sorting gives the same file for the same entries.
        keys.sort();
        for (const QString& key : keys)
            out << key << '\n';
        // The text stream buffers its output, which must reach the file before commit() closes it.
        out.flush();
        return file.commit();
    }

private:
    QString m_path;
    QSet<QString> m_keys;
};

// What one site entry came to.
struct tagEntryOutcome
{
    QString text;
    // False makes WriteDemoSite count a failure. Kept entries and ones the operator removed stay
    // true.
    bool ok = true;
};

// What the client's lists hold for a site entry: one at its address and port, and one
// elsewhere with its name.
struct tagListed
{
    bool atAddress = false;
    std::string currentName;
    // Set only when the name belongs to a different entry from the one at the address.
    bool nameTaken = false;
    std::string namesakeAddress;
    unsigned short namesakePort = 0;
};

// Works for every manager's handle type: infoOf turns a handle into its info record, which must
// have Name, Address, Port and LSH. Texts are copied into the result, so it can be used after the
// handles are gone.
template <class Handle, class InfoOf>
tagListed Listed(const Handle& hAtAddress, const Handle& hNamesake, InfoOf infoOf)
{
    tagListed listed;
    if (!hAtAddress.Empty()) {
        listed.atAddress = true;
        listed.currentName = infoOf(hAtAddress)->Name;
    }
    // Both lookups find the same entry when it still has its site name; comparing LSH keeps it
    // from counting as its own namesake. With nothing at the address, any entry with the name
    // counts.
    if (!hNamesake.Empty()
        && (hAtAddress.Empty() || infoOf(hNamesake)->LSH != infoOf(hAtAddress)->LSH)) {
        listed.nameTaken = true;
        listed.namesakeAddress = infoOf(hNamesake)->Address;
        listed.namesakePort = infoOf(hNamesake)->Port;
    }
    return listed;
}

// Mentions the client's name when it differs, so that a renamed entry can still be matched to its
// line in the site file.
QString KeptText(const std::string& siteName, const tagListed& listed)
{
    if (siteName == listed.currentName)
        return QStringLiteral("kept");
    return QStringLiteral("kept (named \"%1\" in the client)")
        .arg(QString::fromStdString(listed.currentName));
}

// The key was recorded but nothing is at that address and port now. From here a removal and a
// changed address look alike, so the text names both.
QString GoneText()
{
    return QStringLiteral("not added again: removed in the client, or its address or port "
                          "changed there");
}

QString NameTakenText(const tagListed& listed)
{
    return QStringLiteral("not added: the name is taken by the one at %1:%2")
        .arg(QString::fromStdString(listed.namesakeAddress))
        .arg(listed.namesakePort);
}

// Adds the channels the group does not hold yet, after those it holds.
int ImportChannels(const CHandle<CDevice>& hDevice, const CHandle<CGroup>& hGroup)
{
    std::vector<CHandle<CChannel>> channels;
    hDevice->GetChannels(channels);
    int added = 0;
    for (const CHandle<CChannel>& hChannel : channels) {
        // Skipping channels the group already has makes a repeated import harmless and keeps the
        // operator's order.
        if (!hGroup->GetStreamByChannelLsh(hChannel->GetChannelInfo()->LSH).Empty())
            continue;
        // The current stream count is the position, so each new channel goes to the end. With 3 of
        // 5 channels already present, the other two go in at 3 and 4 and the result is 2.
        if (!hGroup->AddStream(hChannel, hGroup->GetStreamCount()).Empty())
            ++added;
    }
    return added;
}

// An encoding device is recognised by its address and port. A new one is added, logged in
// once for its channel list and its channels imported into a group named after it. One the
// operator edited keeps its name, account and groups; one this tool finds in a folder it
// has not written (an older demo folder) only gets a group when none holds its cameras.
tagEntryOutcome WriteEncoder(const tagSiteDevice& device, const std::string& address,
                             CWrittenEntries& written, std::vector<int>& newGroups)
{
    const QString key = CWrittenEntries::Key(device.role, address, device.port);
    CDeviceMgr* pDevices = CSingleton<CDeviceMgr>::GetInstance();
    CGroupMgr* pGroups = CSingleton<CGroupMgr>::GetInstance();
    CHandle<CDevice> hDevice = pDevices->GetDeviceByAddress(address, device.port);
    const tagListed listed = Listed(hDevice, pDevices->GetDeviceByName(device.name),
                                    [](const CHandle<CDevice>& h) { return h->GetDeviceInfo(); });
    // The order of these branches matters. An entry at the address is considered first, then the
    // record of earlier runs, and only then the name, so a removed device is reported as removed
    // even if its name has since been reused.
    if (listed.atAddress) {
        std::vector<const tagGroupData*> holding;
        pGroups->GetGroupsOfDevice(hDevice->GetDeviceInfo()->LSH, holding);
        // A listed device is left alone if it is recorded or some group holds its cameras.
        // Recording it here means that a later removal in the client is respected too. A device
        // that is neither falls through to the login and gets a group.
        if (written.Contains(key) || !holding.empty()) {
            written.Add(key);
            return {KeptText(device.name, listed)};
        }
    } else if (written.Contains(key)) {
        return {GoneText()};
    } else if (listed.nameTaken) {
        return {NameTakenText(listed), false};
    } else {
        hDevice = pDevices->AddByAddress(device.name, address, device.port, device.userName,
                                         device.password, "");
        if (hDevice.Empty()) {
            return {QStringLiteral("not added (error 0x%1)").arg(pDevices->GetErrorCode(), 0, 16),
                    false};
        }
    }
    // Tells a device that was already listed from one added just above; only the latter may be
    // deleted when the login fails.
    const bool existed = listed.atAddress;
    // The channel list comes with the first login, with the account the client holds. A
    // device that cannot log in is not left behind half written.
    if (!hDevice->Login()) {
        // The error text is fetched before DeleteDevice, so nothing that call does can change it.
        const QString failure = LoginFailure();
        if (!existed)
            pDevices->DeleteDevice(hDevice);
        return {failure, false};
    }
    // The login was needed only for the channel list, which is read from the device object
    // afterwards.
    hDevice->Logout();

    // Uses the name the client holds rather than the site file's, because a device that was
    // already listed may have been renamed.
    const std::string groupName = hDevice->GetDeviceInfo()->Name;
    // An existing group with this name is reused and its key is not put in newGroups, so no demo
    // map is made for it.
    CHandle<CGroup> hGroup = pGroups->GetGroupByName(groupName);
    if (hGroup.Empty()) {
        hGroup = pGroups->AddGroup(groupName);
        if (hGroup.Empty())
            return {QStringLiteral("group not added"), false};
        newGroups.push_back(hGroup->GetGroupInfo()->LSH);
    }
    // Recorded only once the device has logged in and its group exists. After an earlier failure
    // the key is missing, so the next run tries again instead of reporting the device as removed.
    written.Add(key);
    const int added = ImportChannels(hDevice, hGroup);
    // Counts the whole group, which can exceed the channels just added when the group existed
    // before.
    const int count = hGroup->GetStreamCount();
    return {QStringLiteral("%1, %2 %3 in its group (%4 new)")
                .arg(existed ? "kept" : "added")
                .arg(count)
                .arg(count == 1 ? "camera" : "cameras")
                .arg(added)};
}

// NVR servers, decoders and stream-media servers: added when new, left as they are once
// written.
template <class Add>
tagEntryOutcome WriteOther(const QString& key, const std::string& siteName,
                           const tagListed& listed, Add add, CWrittenEntries& written)
{
    // An entry at this address and port is recorded even if the operator added it, so removing it
    // later is respected. The add callback runs only after all three checks have let the entry
    // through, and a failed add leaves no key, so the next run tries again.
    if (listed.atAddress) {
        written.Add(key);
        return {KeptText(siteName, listed)};
    }
    if (written.Contains(key))
        return {GoneText()};
    if (listed.nameTaken)
        return {NameTakenText(listed), false};
    if (add().Empty())
        return {QStringLiteral("not added"), false};
    written.Add(key);
    return {QStringLiteral("added")};
}

// Chooses the writer by role. Recorders and cameras ("dvr", "nvr", "ipc") have channels to import
// and take the login path; "nvrserver" and "decoder" are only listed, without being contacted
// here. The outcome of any other role counts as a failure.
tagEntryOutcome WriteDevice(const tagSiteDevice& device, const std::string& address,
                            CWrittenEntries& written, std::vector<int>& newGroups)
{
    if (device.role == "dvr" || device.role == "nvr" || device.role == "ipc")
        return WriteEncoder(device, address, written, newGroups);
    const QString key = CWrittenEntries::Key(device.role, address, device.port);
    if (device.role == "nvrserver") {
        CNVRMgr* pNVRs = CSingleton<CNVRMgr>::GetInstance();
        const tagListed listed =
            Listed(pNVRs->GetNVRByAddress(address, device.port), pNVRs->GetNVRByName(device.name),
                   [](const CHandle<CNVR>& h) { return h->GetNVRInfo(); });
        // The lambda captures by reference, which is fine because WriteOther calls it before
        // returning and does not keep it.
        return WriteOther(key, device.name, listed, [&] {
            return pNVRs->AddNVR(device.name, address, device.port, device.userName,
                                 device.password);
        }, written);
    }
    if (device.role == "decoder") {
        CDecoderMgr* pDecoders = CSingleton<CDecoderMgr>::GetInstance();
        const tagListed listed = Listed(
            pDecoders->GetDecoderByAddress(address, device.port),
            pDecoders->GetDecoderByName(device.name),
            [](const CHandle<CDecoder>& h) { return h->GetDecoderInfo(); });
        return WriteOther(key, device.name, listed, [&] {
            return pDecoders->AddDecoder(device.name, address, device.port, device.userName,
                                         device.password);
        }, written);
    }
    return {QStringLiteral("unknown role \"%1\"").arg(device.role), false};
}

// A stream-media server is listed by the port its camera streams are taken from.
tagEntryOutcome WriteServer(const tagSiteServer& server, const std::string& address,
                            CWrittenEntries& written)
{
    CSMSMgr* pServers = CSingleton<CSMSMgr>::GetInstance();
    std::vector<CHandle<CSMS>> all;
    pServers->GetAllSMS(all);
    CHandle<CSMS> hAtAddress;
    // Address and port are compared by hand over the full list. If several servers match, the last
    // one is used.
    for (const CHandle<CSMS>& hServer : all) {
        const tagSMSData* pData = hServer->GetSMSInfo();
        if (address == pData->Address && pData->Port == server.listenPort)
            hAtAddress = hServer;
    }
    const tagListed listed = Listed(hAtAddress, pServers->GetSMSByName(server.name),
                                    [](const CHandle<CSMS>& h) { return h->GetSMSInfo(); });
    // The fixed role "sms" keeps a server's key apart from that of a device on the same address
    // and port.
    return WriteOther(CWrittenEntries::Key(QStringLiteral("sms"), address, server.listenPort),
                      server.name, listed,
                      [&] { return pServers->AddSMS(server.name, address, server.listenPort); },
                      written);
}

// A short two-tone beep, 16-bit mono PCM at 16 kHz.
QByteArray BeepWave()
{
    constexpr int kRate = 16000;
    // 0.6 seconds: 16000 * 6 / 10 = 9600 samples, or 19200 bytes of PCM. Multiplying before
    // dividing keeps the integer arithmetic exact.
    constexpr int kSamples = kRate * 6 / 10;
    QByteArray pcm;
    QDataStream samples(&pcm, QIODevice::WriteOnly);
    // WAV data is little-endian, while QDataStream writes big-endian by default; both streams need
    // this.
    samples.setByteOrder(QDataStream::LittleEndian);
    for (int i = 0; i < kSamples; ++i) {
        // The first 4800 samples are at 880 Hz, the rest at 660 Hz.
        const double tone = i < kSamples / 2 ? 880.0 : 660.0;
        // Fades out linearly over the last 800 samples (50 ms) so the sound does not end in a
        // click. At i = 9200, 400 samples remain and the factor is 0.5; before sample 8800 it is
        // held at 1.
        const double fade = std::min(1.0, (kSamples - i) / 800.0);
        samples << static_cast<qint16>(9000.0 * fade * std::sin(2.0 * M_PI * tone * i / kRate));
    }
    QByteArray wave;
    QDataStream out(&wave, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // writeRawData is used for the tags and the samples because the stream operators would put a
    // length in front of them.
    out.writeRawData("RIFF", 4);
    // The RIFF size leaves out its own 8-byte header: 36 bytes of remaining headers plus the
    // samples, here 19236.
    out << static_cast<quint32>(36 + pcm.size());
    out.writeRawData("WAVEfmt ", 8);
    // The format chunk: 16 bytes long, PCM, one channel, sample rate, bytes per second (rate * 2),
    // bytes per sample frame, bits per sample. A change to the sample width or channel count must
    // be carried through all of these.
    out << quint32(16) << quint16(1) << quint16(1) << quint32(kRate) << quint32(kRate * 2)
        << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << static_cast<quint32>(pcm.size());
    out.writeRawData(pcm.constData(), pcm.size());
    return wave;
}

// What an operator sets in the local settings before alarms and playback can keep
// anything: the picture, recording and exported configuration folders ("Pictures/",
// "Videos/" and "RemoteConfig/" in the application folder) and, for every alarm kind, a
// sound (the beep "sounds/alarm.wav").
// Values already set are kept.
QString WriteLocalSettings()
{
    const QString appFolder = DataBaseFolder();
    const QString pictures = appFolder + QStringLiteral("Pictures/");
    const QString videos = appFolder + QStringLiteral("Videos/");
    const QString configs = appFolder + QStringLiteral("RemoteConfig/");
    const QString sound = appFolder + QStringLiteral("sounds/alarm.wav");
    QFile file(sound);
    // Folders come first, since opening the sound file needs "sounds" to exist. mkpath also
    // succeeds for a folder that is already there. The sound file itself is rewritten on every
    // run, whatever the settings say.
    if (!QDir().mkpath(pictures) || !QDir().mkpath(videos) || !QDir().mkpath(configs)
        || !QDir().mkpath(appFolder + QStringLiteral("sounds"))
        || !file.open(QIODevice::WriteOnly) || file.write(BeepWave()) < 0 || !file.flush())
        return QStringLiteral("local settings: cannot write in %1").arg(appFolder);
    file.close();
    CSystemParamMgr* pParams = CSingleton<CSystemParamMgr>::GetInstance();
    // Loaded here only when nobody in this process has loaded them.
    const bool loaded = pParams->GetSystemParam() == nullptr;
    if (loaded) {
        try {
            pParams->Init();
        } catch (const CError& error) {
            return QStringLiteral("local settings: no system parameters (%1)").arg(error.what());
        }
    }
    // Fetched after Init(), because the pointer is null until the parameters are loaded.
    CSystemParam* pParam = pParams->GetSystemParam();
    const SYSTEM_PARAM_DATA* pData = pParam->GetParamInfo();
    int set = 0;
    // Calls the setter only for an empty value and counts the ones that report success. Paths go
    // in as local 8-bit text, the same encoding DataBaseFolder reads the folder name in.
    auto give = [&](const char* current, bool (CSystemParam::*setter)(const std::string&),
                    const QString& value) {
        if (current[0] == '\0' && (pParam->*setter)(value.toLocal8Bit().toStdString()))
            ++set;
    };
    give(pData->CaptureFile, &CSystemParam::SetCaptureFile, pictures);
    give(pData->VideoFile, &CSystemParam::SetVideoFile, videos);
    give(pData->DeviceConfigFile, &CSystemParam::SetDeviceConfigFile, configs);
    give(pData->MotionSoundFile, &CSystemParam::SetMotionSoundFile, sound);
    give(pData->AlarmInputSoundFile, &CSystemParam::SetAlarmInputSoundFile, sound);
    give(pData->VideoAbnormalSoundFile, &CSystemParam::SetVideoAbnormalSoundFile, sound);
    give(pData->DeviceAbnormalSoundFile, &CSystemParam::SetDeviceAbnormalSoundFile, sound);
    // Must come before Fini(), while the parameters are still loaded.
    const bool saved = pParam->Save();
    if (loaded)
        pParams->Fini();
    if (!saved)
        return QStringLiteral("local settings: the system parameters were not saved");
    // The 7 matches the number of give() calls above; change both together. On a second run over
    // saved values it reports 0.
    return QStringLiteral("local settings: %1 of 7 set (folders and alarm sounds in %2)")
        .arg(set)
        .arg(appFolder);
}

} // namespace

// A site file that cannot be read ends the run before any manager is loaded, with one line and one
// failure. Otherwise a failed entry does not stop the ones after it.
tagDemoSiteResult WriteDemoSite(const QString& siteFile, const QString& address)
{
    tagDemoSiteResult result;
    std::vector<tagSiteDevice> devices;
    std::vector<tagSiteServer> servers;
    QString error;
    if (!ReadSite(siteFile, devices, servers, error)) {
        result.lines << error;
        result.failures = 1;
        return result;
    }
    const QString folder = DataBaseFolder();
    // Read before any entry is handled, since the writers need to know what earlier runs wrote.
    CWrittenEntries written(folder + QStringLiteral("DemoSite.txt"));
    // Groups refer to the devices' channels and the servers, so these load first and
    // unload last.
    CSMSMgr* pServers = CSingleton<CSMSMgr>::GetInstance();
    pServers->Load();
    CSingleton<CNVRMgr>::GetInstance()->Load();
    CSingleton<CDeviceMgr>::GetInstance()->Load();
    CSingleton<CGroupMgr>::GetInstance()->Load();
    CSingleton<CDecoderMgr>::GetInstance()->LoadDecoders();
    const std::string addressText = address.toStdString();
    std::vector<int> newGroups;
    // Both texts go into a single arg() call, so a "%1" inside a device name is not taken for a
    // placeholder.
    auto report = [&result](const std::string& name, const tagEntryOutcome& outcome) {
        result.lines << QStringLiteral("%1: %2").arg(QString::fromStdString(name), outcome.text);
        if (!outcome.ok)
            ++result.failures;
    };
    for (const tagSiteDevice& device : devices)
        report(device.name, WriteDevice(device, addressText, written, newGroups));
    for (const tagSiteServer& server : servers)
        report(server.name, WriteServer(server, addressText, written));
    // Saved before the settings and maps, so the record of the entries does not depend on those
    // steps.
    if (!written.Save()) {
        result.lines << QStringLiteral("cannot write %1DemoSite.txt").arg(folder);
        ++result.failures;
    }
    // The settings and map lines are reported but do not raise the failure count, which covers the
    // site entries and their record.
    result.lines << WriteLocalSettings();
    CSingleton<CEmapMgr>::GetInstance()->Load();
    // Only groups created in this run are passed, so on a run that adds none the list is empty.
    // The group manager must still be loaded here.
    result.lines << WriteDemoMaps(QCoreApplication::applicationDirPath() + QStringLiteral("/maps"),
                                  newGroups);
    CSingleton<CEmapMgr>::GetInstance()->Unload();
    CSingleton<CDecoderMgr>::GetInstance()->ReleaseDecoders();
    CSingleton<CGroupMgr>::GetInstance()->Unload();
    CSingleton<CDeviceMgr>::GetInstance()->Unload();
    CSingleton<CNVRMgr>::GetInstance()->Unload();
    pServers->Unload();
    return result;
}

} // namespace Vantic
