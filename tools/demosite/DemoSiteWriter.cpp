#include "DemoSiteWriter.h"

#include "module/InfoMgr/DecoderMgr/DecoderMgr.h"
#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/InfoMgr/NVRMgr/NVRMgr.h"

#include <devlink/Devlink.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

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

bool ReadSite(const QString& siteFile, std::vector<tagSiteDevice>& devices, QString& error)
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

} // namespace

tagDemoSiteResult WriteDemoSite(const QString& siteFile, const QString& address)
{
    tagDemoSiteResult result;
    std::vector<tagSiteDevice> devices;
    QString error;
    if (!ReadSite(siteFile, devices, error)) {
        result.lines << error;
        result.failures = 1;
        return result;
    }
    // Groups refer to the devices' channels, so devices load first and unload last.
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
    CSingleton<CDecoderMgr>::GetInstance()->ReleaseDecoders();
    CSingleton<CGroupMgr>::GetInstance()->Unload();
    CSingleton<CDeviceMgr>::GetInstance()->Unload();
    CSingleton<CNVRMgr>::GetInstance()->Unload();
    return result;
}

} // namespace Vantic
