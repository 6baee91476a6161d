#include "ui/ClientConfig/DeviceDeploymentSettings.h"

#include "ui/ClientConfig/ClientConfigMgr.h"

#include <QMutexLocker>
#include <QRegularExpression>

void CDeviceDeploymentSettings::Load(const ClientConfigMgr& config)
{
    // Hosts are separated by commas or semicolons.
    const QStringList hosts = config.GetTextValue(ClientConfigMgr::KEY_DDNS_HOSTS)
                                  .split(QRegularExpression("[,;]"), Qt::SkipEmptyParts);
    QStringList trimmed;
    for (const QString& host : hosts) {
        if (!host.trimmed().isEmpty())
            trimmed << host.trimmed();
    }
    Set(config.GetTextValue(ClientConfigMgr::KEY_DEVICE_FACTORY_PASSWORD), trimmed,
        config.GetTextValue(ClientConfigMgr::KEY_DDNS_SUFFIX).trimmed(),
        config.GetIntValue(ClientConfigMgr::KEY_VERSION_TYPE, 1));
    SetCameraPassword(config.GetTextValue(ClientConfigMgr::KEY_DEFAULT_CAMERA_PASSWORD));
}

void CDeviceDeploymentSettings::Set(const QString& factoryPassword, const QStringList& ddnsHosts,
                                    const QString& ddnsSuffix, int versionType)
{
    QMutexLocker lock(&m_lock);
    m_factoryPassword = factoryPassword;
    m_ddnsHosts = ddnsHosts;
    m_ddnsSuffix = ddnsSuffix;
    m_versionType = versionType;
}

QString CDeviceDeploymentSettings::FactoryPassword() const
{
    QMutexLocker lock(&m_lock);
    return m_factoryPassword;
}

QStringList CDeviceDeploymentSettings::DdnsHosts() const
{
    QMutexLocker lock(&m_lock);
    return m_ddnsHosts;
}

QString CDeviceDeploymentSettings::DdnsSuffix() const
{
    QMutexLocker lock(&m_lock);
    return m_ddnsSuffix;
}

QString CDeviceDeploymentSettings::DdnsHost() const
{
    QMutexLocker lock(&m_lock);
    if (m_versionType == 0 && m_ddnsHosts.size() > 1)
        return m_ddnsHosts.at(1);
    return m_ddnsHosts.value(0);
}

QString CDeviceDeploymentSettings::CameraPassword() const
{
    QMutexLocker lock(&m_lock);
    return m_cameraPassword;
}

void CDeviceDeploymentSettings::SetCameraPassword(const QString& password)
{
    QMutexLocker lock(&m_lock);
    m_cameraPassword = password;
}
