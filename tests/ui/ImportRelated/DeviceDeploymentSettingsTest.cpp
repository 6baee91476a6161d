/*
 * Writes a small Setup.xml to a temporary folder, loads it through ClientConfigMgr and checks what
 * CDeviceDeploymentSettings takes from it.
 */
#include "ui/ClientConfig/DeviceDeploymentSettings.h"

#include "ui/ClientConfig/ClientConfigMgr.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(DeviceDeploymentSettings, ComeFromSetupXmlAndAreEmptyWithoutIt)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("Setup.xml");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The host list mixes blanks, a semicolon and a comma: the empty piece between the two
    // separators is dropped and the rest trimmed, leaving two hosts.
    file.write("<Setup><DeviceFactoryPassword><Value>246810</Value></DeviceFactoryPassword>"
               "<DdnsHosts><Value> ddns.example.net ; , dyn.example.org</Value></DdnsHosts>"
               "<DdnsSuffix><Value> .ddns.example.net </Value></DdnsSuffix>"
               "<DefaultCameraPassword><Value>cam 1357</Value></DefaultCameraPassword></Setup>");
    file.close();
    ClientConfigMgr config;
    ASSERT_TRUE(config.Load(path));
    CDeviceDeploymentSettings settings;
    settings.Load(config);
    EXPECT_EQ(settings.FactoryPassword(), "246810");
    EXPECT_EQ(settings.DdnsHosts(), (QStringList{"ddns.example.net", "dyn.example.org"}));
    EXPECT_EQ(settings.DdnsSuffix(), ".ddns.example.net");
    EXPECT_EQ(settings.CameraPassword(), "cam 1357"); // as written

    // A config that loaded no file goes into the same settings object, so values kept from the
    // first load would show here.
    ClientConfigMgr empty;
    settings.Load(empty);
    EXPECT_TRUE(settings.FactoryPassword().isEmpty());
    EXPECT_TRUE(settings.DdnsHosts().isEmpty());
    EXPECT_TRUE(settings.CameraPassword().isEmpty());
}
