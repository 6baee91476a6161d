// Deployment settings of device management, read from "Setup.xml" at start-up: the
// devices' factory password, the DDNS hosts, the DDNS suffix and the password an IP
// channel added on a recorder starts with. None has a value in code; an empty factory
// password means no password is taken for the factory one.
// The UI context holds one (`context.Get<CDeviceDeploymentSettings>()`); any thread may
// read it.
#pragma once

#include <QMutex>
#include <QString>
#include <QStringList>

class ClientConfigMgr;

class CDeviceDeploymentSettings
{
public:
    void Load(const ClientConfigMgr& config);
    void Set(const QString& factoryPassword, const QStringList& ddnsHosts,
             const QString& ddnsSuffix, int versionType = 1);

    QString FactoryPassword() const;
    QStringList DdnsHosts() const;
    // The DDNS server preset for the private domain: the first host, or the second
    // one for a "VersionType" of 0 when there is one.
    QString DdnsHost() const;
    QString DdnsSuffix() const;
    // The password field of a new IP channel starts with it (empty: none).
    QString CameraPassword() const;
    void SetCameraPassword(const QString& password);

private:
    mutable QMutex m_lock; // guards the values below
    QString m_factoryPassword;
    QStringList m_ddnsHosts;
    QString m_ddnsSuffix;
    QString m_cameraPassword;
    int m_versionType = 1;
};
