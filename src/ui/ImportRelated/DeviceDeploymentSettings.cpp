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
        config.GetTextValue(ClientConfigMgr::KEY_DDNS_SUFFIX).trimmed());
}

void CDeviceDeploymentSettings::Set(const QString& factoryPassword, const QStringList& ddnsHosts,
                                    const QString& ddnsSuffix)
{
    QMutexLocker lock(&g_lock);
    g_settings = Settings{factoryPassword, ddnsHosts, ddnsSuffix};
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
