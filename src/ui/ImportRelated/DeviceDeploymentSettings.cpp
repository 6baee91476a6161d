#include "DeviceDeploymentSettings.h"

#include "ui/ClientConfig/ClientConfigMgr.h"

#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>

namespace {

struct Settings
{
    QString factoryPassword;
    QStringList ddnsHosts;
    QString ddnsSuffix;
    int versionType = 1;
};

QMutex g_lock;
Settings g_settings;

} // namespace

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
}

void CDeviceDeploymentSettings::Set(const QString& factoryPassword, const QStringList& ddnsHosts,
                                    const QString& ddnsSuffix, int versionType)
{
    QMutexLocker lock(&g_lock);
    g_settings = Settings{factoryPassword, ddnsHosts, ddnsSuffix, versionType};
}

QString CDeviceDeploymentSettings::FactoryPassword()
{
    QMutexLocker lock(&g_lock);
    return g_settings.factoryPassword;
}

QStringList CDeviceDeploymentSettings::DdnsHosts()
{
    QMutexLocker lock(&g_lock);
    return g_settings.ddnsHosts;
}

QString CDeviceDeploymentSettings::DdnsSuffix()
{
    QMutexLocker lock(&g_lock);
    return g_settings.ddnsSuffix;
}

QString CDeviceDeploymentSettings::DdnsHost()
{
    QMutexLocker lock(&g_lock);
    const QStringList& hosts = g_settings.ddnsHosts;
    if (g_settings.versionType == 0 && hosts.size() > 1)
        return hosts.at(1);
    return hosts.value(0);
}
