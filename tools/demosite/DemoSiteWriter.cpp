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

#include <cmath>
#include <string>
#include <vector>

namespace Vantic {

namespace {

struct tagSiteDevice
{
    std::string name;
    QString role;
    unsigned short port = 0;
    std::string userName;
    std::string password;
};

// A stream-media server of the site, listed by the port its camera streams are taken from.
struct tagSiteServer
{
    std::string name;
    unsigned short listenPort = 0;
};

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
        device.port = static_cast<unsigned short>(entry.value("port").toInt());
        const QJsonObject user = entry.value("users").toArray().at(0).toObject();
        device.userName = user.value("name").toString().toStdString();
        device.password = user.value("password").toString().toStdString();
        devices.push_back(device);
    }
    for (const QJsonValue& value : document.object().value("streamServers").toArray()) {
        const QJsonObject entry = value.toObject();
        tagSiteServer server;
        server.name = entry.value("name").toString().toStdString();
        server.listenPort = static_cast<unsigned short>(entry.value("listenPort").toInt());
        servers.push_back(server);
    }
    return true;
}

QString LoginFailure()
{
    std::int32_t number = static_cast<std::int32_t>(DLK_GetLastError());
    return QStringLiteral("login failed: %1").arg(QString::fromUtf8(DLK_GetErrorMsg(&number)));
}

// Adds the channels the group does not hold yet, after those it holds.
int ImportChannels(const CHandle<CDevice>& hDevice, const CHandle<CGroup>& hGroup)
{
    std::vector<CHandle<CChannel>> channels;
    hDevice->GetChannels(channels);
    int added = 0;
    for (const CHandle<CChannel>& hChannel : channels) {
        if (!hGroup->GetStreamByChannelLsh(hChannel->GetChannelInfo()->LSH).Empty())
            continue;
        if (!hGroup->AddStream(hChannel, hGroup->GetStreamCount()).Empty())
            ++added;
    }
    return added;
}

QString WriteEncoder(const tagSiteDevice& device, const std::string& address, bool& ok)
{
    CDeviceMgr* pDevices = CSingleton<CDeviceMgr>::GetInstance();
    CHandle<CDevice> hDevice = pDevices->GetDeviceByName(device.name);
    const bool existed = !hDevice.Empty();
    if (!existed) {
        hDevice = pDevices->AddByAddress(device.name, address, device.port, device.userName,
                                         device.password, "");
        if (hDevice.Empty()) {
            ok = false;
            return QStringLiteral("not added (error 0x%1)")
                .arg(pDevices->GetErrorCode(), 0, 16);
        }
    }
    // The channel list comes with the first login. A device that cannot log in is not
    // left behind half written; a kept one takes the site's password.
    if (existed && hDevice->GetDeviceInfo()->UserPwd != device.password)
        hDevice->SetPassword(device.password);
    if (!hDevice->Login()) {
        ok = false;
        const QString failure = LoginFailure();
        if (!existed)
            pDevices->DeleteDevice(hDevice);
        return failure;
    }
    hDevice->Logout();

    CGroupMgr* pGroups = CSingleton<CGroupMgr>::GetInstance();
    CHandle<CGroup> hGroup = pGroups->GetGroupByName(device.name);
    if (hGroup.Empty())
        hGroup = pGroups->AddGroup(device.name);
    if (hGroup.Empty()) {
        ok = false;
        return QStringLiteral("group not added");
    }
    const int added = ImportChannels(hDevice, hGroup);
    const int count = hGroup->GetStreamCount();
    return QStringLiteral("%1, %2 %3 in its group (%4 new)")
        .arg(existed ? "kept" : "added")
        .arg(count)
        .arg(count == 1 ? "camera" : "cameras")
        .arg(added);
}

template <class Handle, class Add>
QString WriteOther(const Handle& existing, Add add, bool& ok)
{
    if (!existing.Empty())
        return QStringLiteral("kept");
    if (add().Empty()) {
        ok = false;
        return QStringLiteral("not added");
    }
    return QStringLiteral("added");
}

QString WriteDevice(const tagSiteDevice& device, const std::string& address, bool& ok)
{
    if (device.role == "dvr" || device.role == "nvr" || device.role == "ipc")
        return WriteEncoder(device, address, ok);
    if (device.role == "nvrserver") {
        CNVRMgr* pNVRs = CSingleton<CNVRMgr>::GetInstance();
        return WriteOther(pNVRs->GetNVRByName(device.name), [&] {
            return pNVRs->AddNVR(device.name, address, device.port, device.userName,
                                 device.password);
        }, ok);
    }
    if (device.role == "decoder") {
        CDecoderMgr* pDecoders = CSingleton<CDecoderMgr>::GetInstance();
        return WriteOther(pDecoders->GetDecoderByName(device.name), [&] {
            return pDecoders->AddDecoder(device.name, address, device.port, device.userName,
                                         device.password);
        }, ok);
    }
    ok = false;
    return QStringLiteral("unknown role \"%1\"").arg(device.role);
}

// A short two-tone beep, 16-bit mono PCM at 16 kHz.
QByteArray BeepWave()
{
    constexpr int kRate = 16000;
    constexpr int kSamples = kRate * 6 / 10;
    QByteArray pcm;
    QDataStream samples(&pcm, QIODevice::WriteOnly);
    samples.setByteOrder(QDataStream::LittleEndian);
    for (int i = 0; i < kSamples; ++i) {
        const double tone = i < kSamples / 2 ? 880.0 : 660.0;
        const double fade = std::min(1.0, (kSamples - i) / 800.0);
        samples << static_cast<qint16>(9000.0 * fade * std::sin(2.0 * M_PI * tone * i / kRate));
    }
    QByteArray wave;
    QDataStream out(&wave, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << static_cast<quint32>(36 + pcm.size());
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(kRate) << quint32(kRate * 2)
        << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << static_cast<quint32>(pcm.size());
    out.writeRawData(pcm.constData(), pcm.size());
    return wave;
}

// What an operator sets in the local settings before alarms and playback can keep
// anything: the picture and recording folders ("Pictures/" and "Videos/" in the
// application folder) and, for every alarm kind, a sound (the beep "sounds/alarm.wav").
// Values already set are kept.
QString WriteLocalSettings()
{
    // The folder whose databases are written.
    QString appFolder = QString::fromLocal8Bit(GetDataBaseDir().c_str());
    if (!appFolder.endsWith(QLatin1Char('/')))
        appFolder += QLatin1Char('/');
    const QString pictures = appFolder + QStringLiteral("Pictures/");
    const QString videos = appFolder + QStringLiteral("Videos/");
    const QString sound = appFolder + QStringLiteral("sounds/alarm.wav");
    QFile file(sound);
    if (!QDir().mkpath(pictures) || !QDir().mkpath(videos)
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
    CSystemParam* pParam = pParams->GetSystemParam();
    const SYSTEM_PARAM_DATA* pData = pParam->GetParamInfo();
    int set = 0;
    auto give = [&](const char* current, bool (CSystemParam::*setter)(const std::string&),
                    const QString& value) {
        if (current[0] == '\0' && (pParam->*setter)(value.toLocal8Bit().toStdString()))
            ++set;
    };
    give(pData->CaptureFile, &CSystemParam::SetCaptureFile, pictures);
    give(pData->VideoFile, &CSystemParam::SetVideoFile, videos);
    give(pData->MotionSoundFile, &CSystemParam::SetMotionSoundFile, sound);
    give(pData->AlarmInputSoundFile, &CSystemParam::SetAlarmInputSoundFile, sound);
    give(pData->VideoAbnormalSoundFile, &CSystemParam::SetVideoAbnormalSoundFile, sound);
    give(pData->DeviceAbnormalSoundFile, &CSystemParam::SetDeviceAbnormalSoundFile, sound);
    const bool saved = pParam->Save();
    if (loaded)
        pParams->Fini();
    if (!saved)
        return QStringLiteral("local settings: the system parameters were not saved");
    return QStringLiteral("local settings: %1 of 6 set (folders and alarm sounds in %2)")
        .arg(set)
        .arg(appFolder);
}

} // namespace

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
    // Groups refer to the devices' channels and the servers, so these load first and
    // unload last.
    CSMSMgr* pServers = CSingleton<CSMSMgr>::GetInstance();
    pServers->Load();
    CSingleton<CNVRMgr>::GetInstance()->Load();
    CSingleton<CDeviceMgr>::GetInstance()->Load();
    CSingleton<CGroupMgr>::GetInstance()->Load();
    CSingleton<CDecoderMgr>::GetInstance()->LoadDecoders();
    const std::string addressText = address.toStdString();
    for (const tagSiteDevice& device : devices) {
        bool ok = true;
        const QString what = WriteDevice(device, addressText, ok);
        result.lines << QStringLiteral("%1: %2").arg(QString::fromStdString(device.name), what);
        if (!ok)
            ++result.failures;
    }
    for (const tagSiteServer& server : servers) {
        bool ok = true;
        const QString what = WriteOther(pServers->GetSMSByName(server.name), [&] {
            return pServers->AddSMS(server.name, addressText, server.listenPort);
        }, ok);
        result.lines << QStringLiteral("%1: %2").arg(QString::fromStdString(server.name), what);
        if (!ok)
            ++result.failures;
    }
    result.lines << WriteLocalSettings();
    CSingleton<CEmapMgr>::GetInstance()->Load();
    result.lines << WriteDemoMaps(QCoreApplication::applicationDirPath() + QStringLiteral("/maps"));
    CSingleton<CEmapMgr>::GetInstance()->Unload();
    CSingleton<CDecoderMgr>::GetInstance()->ReleaseDecoders();
    CSingleton<CGroupMgr>::GetInstance()->Unload();
    CSingleton<CDeviceMgr>::GetInstance()->Unload();
    CSingleton<CNVRMgr>::GetInstance()->Unload();
    pServers->Unload();
    return result;
}

} // namespace Vantic
