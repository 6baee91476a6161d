// Deployment settings of device management, read from "Setup.xml" at start-up: the
// devices' factory password, the DDNS hosts and the DDNS suffix. None has a value in
// code; an empty factory password means no password is taken for the factory one.
#pragma once

#include <QString>
#include <QStringList>

class ClientConfigMgr;

class CDeviceDeploymentSettings
{
public:
    static void Load(const ClientConfigMgr& config);
    static void Set(const QString& factoryPassword, const QStringList& ddnsHosts,
                    const QString& ddnsSuffix, int versionType = 1);

    static QString FactoryPassword();
    static QStringList DdnsHosts();
    // The DDNS server preset for the private domain: the first host, or the second
    // one for a "VersionType" of 0 when there is one.
    static QString DdnsHost();
    static QString DdnsSuffix();
};
