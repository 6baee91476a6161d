// The demo site written into a fresh application folder through the module layer, against
// the simulator playing the demo site.
#include "DemoMaps.h"
#include "DemoSiteWriter.h"

#include "module/InfoMgr/DataProcess/DeviceDataProcess.h"
#include "module/InfoMgr/DataProcess/SQLite3Database.h"
#include "module/InfoMgr/DataProcess/SQLite3Recordset.h"
#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/EmapMgr/EmapMgr.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "support/TestEnvironment.h"
#include "support/appdir/TempAppDir.h"
#include "support/site/CTestSite.h"

#include <devlink/Devlink.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <string>

using namespace Vantic;

namespace {

// One simulator serves the whole suite, while the application folder and the site folder are
// members and so new for each test. What a test writes to its database does not reach the next
// one.
class DemoSiteWriterTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_pSite = new VanticTest::CTestSite(DemoSiteFile());
        QString error;
        ASSERT_TRUE(s_pSite->Start(&error)) << error.toStdString();
        ASSERT_TRUE(DLK_Init());
        DLK_SetConnectTime(3000, 0);
    }
    static void TearDownTestSuite()
    {
        // The reverse of the setup: the device library is closed down while the simulated devices
        // still exist.
        DLK_Cleanup();
        delete s_pSite;
        s_pSite = nullptr;
    }
    static QString DemoSiteFile()
    {
        return QDir(VanticTest::SourceDir()).filePath("tools/devsim/sites/demo.json");
    }

    // The demo site with the ports the simulator took, and edit applied to each device.
    QString SiteWithActualPorts(const std::function<void(QJsonObject&)>& edit = {})
    {
        QFile source(DemoSiteFile());
        EXPECT_TRUE(source.open(QIODevice::ReadOnly));
        QJsonObject site = QJsonDocument::fromJson(source.readAll()).object();
        QJsonArray devices = site.value("devices").toArray();
        for (int i = 0; i < devices.size(); ++i) {
            QJsonObject device = devices[i].toObject();
            // The simulator listens on ephemeral ports, so the numbers in the shipped file would
            // lead nowhere. The port is looked up before the edit runs, which lets an edit change
            // any field, the port included.
            device["port"] = int(s_pSite->Port(device.value("name").toString()));
            if (edit)
                edit(device);
            // toObject() and toArray() give copies, so each changed device goes back into the
            // array and the array back into the site.
            devices[i] = device;
        }
        site["devices"] = devices;
        // Each call in a test writes to this same path, so a later call replaces the site file an
        // earlier one returned.
        const QString path = m_siteDir.filePath("site.json");
        QFile target(path);
        EXPECT_TRUE(target.open(QIODevice::WriteOnly | QIODevice::Truncate));
        target.write(QJsonDocument(site).toJson());
        return path;
    }

    // Group name to the number of its cameras, read back through the managers.
    static std::map<std::string, int> Groups()
    {
        // Devices are loaded before the groups and unloaded after them. Loading afresh on each
        // call makes the result show what the database holds now, not what a manager still had
        // from an earlier call.
        CSingleton<CDeviceMgr>::GetInstance()->Load();
        CSingleton<CGroupMgr>::GetInstance()->Load();
        std::vector<CHandle<CGroup>> groups;
        CSingleton<CGroupMgr>::GetInstance()->GetAllGroups(groups);
        std::map<std::string, int> result;
        // The names become std::string keys, so the result does not depend on the managers
        // unloaded below.
        for (const CHandle<CGroup>& hGroup : groups)
            result[hGroup->GetGroupInfo()->Name] = hGroup->GetStreamCount();
        CSingleton<CGroupMgr>::GetInstance()->Unload();
        CSingleton<CDeviceMgr>::GetInstance()->Unload();
        return result;
    }

    // An edit the operator made in the client, as it lands in the demo folder's database.
    void Edit(const char* statement)
    {
        // The connection lasts for this one statement, so it is closed before the writer or the
        // managers run again.
        CSQLite3Database database;
        database.Open(m_appDir.FilePath("NetSys.db").toStdString());
        EXPECT_TRUE(database.Exec(statement)) << statement;
        database.Close();
    }

    // Name and user name of each device, address and port of each stream-media server.
    std::multimap<std::string, std::string> Rows(const char* query)
    {
        CSQLite3Database database;
        database.Open(m_appDir.FilePath("NetSys.db").toStdString(),
                      CSQLite3Database::OpenReadOnly);
        CSQLite3Recordset rows;
        database.Query(query, rows);
        // A multimap keeps rows that share a name, so a device added twice makes a comparison
        // fail. It is also sorted by key, so the order in which the query returns different names
        // does not matter.
        std::multimap<std::string, std::string> result;
        for (; !rows.IsEOF(); rows.MoveNext())
            result.emplace(rows.GetString(0), rows.GetString(1));
        database.Close();
        return result;
    }

    static inline VanticTest::CTestSite* s_pSite = nullptr;
    VanticTest::CTempAppDir m_appDir;
    QTemporaryDir m_siteDir;
};

// Six devices with 23 cameras in all. The tests compare the whole map, so the recording server
// "NVR-Server" and the stream-media server "SMS-Main" must not get groups of their own.
const std::map<std::string, int> kDemoGroups = {
    {"DVR-Lobby", 5}, {"DVR-Warehouse", 8}, {"NVR-Campus", 5}, {"IPC-Entrance", 1},
    {"DVR-Raid", 2}, {"DVR-Access", 2}};

} // namespace

TEST_F(DemoSiteWriterTest, DevicesAndTheirCamerasLandInGroupsNamedAfterThemOnce)
{
    const QString site = SiteWithActualPorts();
    const tagDemoSiteResult first = WriteDemoSite(site, "127.0.0.1");
    EXPECT_EQ(first.failures, 0) << first.lines.join('\n').toStdString();
    EXPECT_EQ(Groups(), kDemoGroups);

    // Passwords are kept protected, as the device manager stores them.
    CSQLite3Database database;
    database.Open(m_appDir.FilePath("NetSys.db").toStdString(), CSQLite3Database::OpenReadOnly);
    CSQLite3Recordset rows;
    database.Query("SELECT Name, UserPwd FROM TInfo_Device", rows);
    // Counting the rows matters as much as looking at them: with an empty table the loop would
    // check nothing and pass.
    int devices = 0;
    for (; !rows.IsEOF(); rows.MoveNext(), ++devices)
        EXPECT_EQ(rows.GetString(1).find("demo12345"), std::string::npos) << rows.GetString(0);
    EXPECT_EQ(devices, 6);
    // The stream-media server is listed by the port its streams come from.
    CSQLite3Recordset servers;
    database.Query("SELECT Name, Address, Port FROM TInfo_SMS", servers);
    // Stops here when the table is empty, as the reads below need a current row.
    ASSERT_FALSE(servers.IsEOF());
    EXPECT_EQ(servers.GetString(0), "SMS-Main");
    EXPECT_EQ(servers.GetString(1), "127.0.0.1");
    // SiteWithActualPorts changes the ports of the devices only, so this one can be a fixed number
    // although the devices' ports differ from run to run.
    EXPECT_EQ(servers.GetInt(2), 8554);
    // Closed before the second run, which writes to the same database.
    database.Close();
    EXPECT_TRUE(first.lines.contains("SMS-Main: added")) << first.lines.join('\n').toStdString();

    // A second run keeps everything as it is.
    const tagDemoSiteResult second = WriteDemoSite(site, "127.0.0.1");
    EXPECT_EQ(second.failures, 0) << second.lines.join('\n').toStdString();
    EXPECT_EQ(Groups(), kDemoGroups);
    EXPECT_TRUE(second.lines.contains("SMS-Main: kept")) << second.lines.join('\n').toStdString();
}

// The operator renames servers and devices, changes an account and removes a device in the
// client; the next run recognises the rest by address and port and leaves all of it alone.
TEST_F(DemoSiteWriterTest, AnEditedSiteKeepsTheOperatorsEditsAndGetsNothingTwice)
{
    const QString site = SiteWithActualPorts();
    const tagDemoSiteResult first = WriteDemoSite(site, "127.0.0.1");
    ASSERT_EQ(first.failures, 0) << first.lines.join('\n').toStdString();
    // There is no WHERE clause because the demo site brings a single stream-media server.
    Edit("UPDATE TInfo_SMS SET Name = 'Media hall'");
    Edit("UPDATE TInfo_Device SET Name = 'Front desk', UserName = 'operator' "
         "WHERE Name = 'DVR-Lobby'");
    Edit("UPDATE TInfo_NVR SET Name = 'Archive' WHERE Name = 'NVR-Server'");
    Edit("DELETE FROM TInfo_Device WHERE Name = 'IPC-Entrance'");
    // Taken after the edits and before the second run, so the comparisons below cover the new
    // names and account as well as the deleted row.
    const auto devices = Rows("SELECT Name, UserName FROM TInfo_Device");
    const auto servers = Rows("SELECT Name, Address || ':' || Port FROM TInfo_SMS");

    const tagDemoSiteResult second = WriteDemoSite(site, "127.0.0.1");
    const QString lines = second.lines.join('\n');
    EXPECT_EQ(second.failures, 0) << lines.toStdString();
    // On the list, contains() matches a whole line; on the joined text further down it matches any
    // part.
    EXPECT_TRUE(second.lines.contains("SMS-Main: kept (named \"Media hall\" in the client)"))
        << lines.toStdString();
    EXPECT_TRUE(second.lines.contains("DVR-Lobby: kept (named \"Front desk\" in the client)"))
        << lines.toStdString();
    EXPECT_TRUE(second.lines.contains("NVR-Server: kept (named \"Archive\" in the client)"))
        << lines.toStdString();
    EXPECT_TRUE(lines.contains("IPC-Entrance: not added again")) << lines.toStdString();
    // Equality of all rows shows three things at once: "DVR-Lobby" did not come back beside "Front
    // desk", the user name is still "operator", and "IPC-Entrance" stayed deleted.
    EXPECT_EQ(Rows("SELECT Name, UserName FROM TInfo_Device"), devices);
    EXPECT_EQ(Rows("SELECT Name, Address || ':' || Port FROM TInfo_SMS"), servers);
    EXPECT_EQ(Rows("SELECT Name, Address FROM TInfo_NVR").count("Archive"), 1u);
    // Together with the count above this means the renamed server is the only row, with no second
    // "NVR-Server".
    EXPECT_EQ(Rows("SELECT Name, Address FROM TInfo_NVR").size(), 1u);
    // The groups stay as they were; the removed device's group lost its camera with it.
    std::map<std::string, int> groups = kDemoGroups;
    // Deleting the device leaves its group in place with no cameras. The group "DVR-Lobby" also
    // keeps its name, since only the device was renamed.
    groups["IPC-Entrance"] = 0;
    EXPECT_EQ(Groups(), groups);
}

TEST_F(DemoSiteWriterTest, LocalSettingsGetFoldersAndAnAlarmSoundInTheFolderAndKeepWhatIsSet)
{
    {
        // VideoFile is the one setting filled in beforehand; the run has to keep it and fill in
        // the others. The block closes the connection before the writer starts.
        CSQLite3Database database;
        database.Open(m_appDir.FilePath("NetSys.db").toStdString());
        database.Exec("UPDATE TCfg_SystemParam SET VideoFile = '/srv/videos/'");
        database.Close();
    }
    const tagDemoSiteResult result = WriteDemoSite(SiteWithActualPorts(), "127.0.0.1");
    EXPECT_EQ(result.failures, 0) << result.lines.join('\n').toStdString();

    CSQLite3Database database;
    database.Open(m_appDir.FilePath("NetSys.db").toStdString(), CSQLite3Database::OpenReadOnly);
    CSQLite3Recordset rows;
    database.Query("SELECT CaptureFile, VideoFile, MotionSoundFile, AlarmInputSoundFile, "
                   "VideoAbnormalSoundFile, DeviceAbnormalSoundFile, DeviceConfigFile "
                   "FROM TCfg_SystemParam "
                   "WHERE ConfigType = 1",
                   rows);
    ASSERT_FALSE(rows.IsEOF());
    // absolutePath() drops the "." and gives no trailing slash, so "/tmp/x/." becomes "/tmp/x/"
    // once the slash is added.
    const QString folder = QDir(m_appDir.FilePath(".")).absolutePath() + "/";
    EXPECT_EQ(QString::fromStdString(rows.GetString(0)), folder + "Pictures/");
    EXPECT_EQ(rows.GetString(1), "/srv/videos/");
    const QString sound = folder + "sounds/alarm.wav";
    // Columns 2 to 5 are the four sound settings, which all name the same file.
    for (int column = 2; column < 6; ++column)
        EXPECT_EQ(QString::fromStdString(rows.GetString(column)), sound) << column;
    // The export dialogs open there, not in the folder the client was started from.
    EXPECT_EQ(QString::fromStdString(rows.GetString(6)), folder + "RemoteConfig/");
    database.Close();
    QFile wave(sound);
    ASSERT_TRUE(wave.open(QIODevice::ReadOnly));
    // A WAV file opens with a 12-byte RIFF header, so this tells a real sound file from an empty
    // or placeholder one.
    EXPECT_TRUE(wave.read(12).startsWith("RIFF"));
    EXPECT_TRUE(QDir(folder + "Pictures").exists());
    EXPECT_TRUE(QDir(folder + "RemoteConfig").exists());
}

TEST_F(DemoSiteWriterTest, ARefusedLoginIsReportedInWordsAndTheOtherDevicesAreWritten)
{
    // Only the written copy gets the wrong password. The simulator was started from the unedited
    // demo file and still expects the right one, so it refuses the login.
    const QString site = SiteWithActualPorts([](QJsonObject& device) {
        if (device.value("name").toString() == "DVR-Warehouse")
            device["users"] = QJsonArray{QJsonObject{{"name", "admin"}, {"password", "wrong"}}};
    });
    const tagDemoSiteResult result = WriteDemoSite(site, "127.0.0.1");
    EXPECT_EQ(result.failures, 1);
    const QString lines = result.lines.join('\n');
    // The letter after the second colon asks for a message in words; a bare error number would not
    // match.
    EXPECT_TRUE(lines.contains(QRegularExpression("DVR-Warehouse: login failed: [A-Za-z]")))
        << lines.toStdString();
    std::map<std::string, int> expected = kDemoGroups;
    expected.erase("DVR-Warehouse");
    EXPECT_EQ(Groups(), expected);
    std::vector<tagDeviceData> rows;
    // Read from the device table itself, because a missing group alone would not show that the
    // device row is absent too: 6 devices less the refused one leaves 5 rows.
    CDeviceDataProcess::Select(rows);
    EXPECT_EQ(rows.size(), kDemoGroups.size() - 1)
        << "the refused device is not left in the database";

    // The operator gave its name to another device meanwhile: it cannot come in, and says so.
    Edit("UPDATE TInfo_Device SET Name = 'DVR-Warehouse' WHERE Name = 'DVR-Lobby'");
    // The password is right this time, so the name is the only obstacle. The message gives the
    // port of the device that was "DVR-Lobby", as it is the one holding the name now.
    const tagDemoSiteResult clash = WriteDemoSite(SiteWithActualPorts(), "127.0.0.1");
    EXPECT_EQ(clash.failures, 1);
    EXPECT_TRUE(clash.lines.contains(
        QString("DVR-Warehouse: not added: the name is taken by the one at 127.0.0.1:%1")
            .arg(s_pSite->Port("DVR-Lobby"))))
        << clash.lines.join('\n').toStdString();
    // Nothing was added, and the rename of the device did not rename its group, so the expected
    // map still holds.
    EXPECT_EQ(Groups(), expected);
    // Gives the name free again; otherwise the run below would be turned down like the last one.
    Edit("UPDATE TInfo_Device SET Name = 'DVR-Lobby' WHERE Name = 'DVR-Warehouse'");

    // Run again with the right password: the missing device and its group come in.
    const tagDemoSiteResult again = WriteDemoSite(SiteWithActualPorts(), "127.0.0.1");
    EXPECT_EQ(again.failures, 0) << again.lines.join('\n').toStdString();
    EXPECT_EQ(Groups(), kDemoGroups);
}

TEST_F(DemoSiteWriterTest, AFileThatIsNoSiteIsRefused)
{
    const QString path = m_siteDir.filePath("broken.json");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The closing brace is missing, so the text does not parse as JSON.
    file.write("{\"devices\": 3");
    file.close();
    const tagDemoSiteResult result = WriteDemoSite(path, "127.0.0.1");
    EXPECT_EQ(result.failures, 1);
    // value(0) gives an empty string when there are no lines, so the check fails without reading
    // past the list.
    EXPECT_TRUE(result.lines.value(0).contains("is not a site file")) << result.lines.join('\n').toStdString();
    // A new application folder starts without groups, so an empty map means the refused file added
    // none.
    EXPECT_TRUE(Groups().empty());
}

TEST_F(DemoSiteWriterTest, EveryGroupGetsAMapWithItsCamerasPlacedOnce)
{
    const tagDemoSiteResult result = WriteDemoSite(SiteWithActualPorts(), "127.0.0.1");
    ASSERT_EQ(result.failures, 0) << result.lines.join('\n').toStdString();
    // The map pictures come from the build's application folder, not from the test's temporary
    // one.
    const QString maps = VanticTest::BuildAppDir() + "/maps";
    ASSERT_TRUE(QFileInfo::exists(maps + "/DemoPlan1.png")) << maps.toStdString();
    // Devices, then groups, then maps; they are unloaded at the end in the reverse order. The maps
    // are written while all three are loaded, unlike the site above, which was written before.
    CSingleton<CDeviceMgr>::GetInstance()->Load();
    CSingleton<CGroupMgr>::GetInstance()->Load();
    CSingleton<CEmapMgr>::GetInstance()->Load();
    std::vector<CHandle<CGroup>> groups;
    CSingleton<CGroupMgr>::GetInstance()->GetAllGroups(groups);
    // Each map has to lead to the map of a different group, which takes at least two groups.
    ASSERT_GE(groups.size(), 2u);
    std::vector<int> keys;
    for (const CHandle<CGroup>& hGroup : groups)
        keys.push_back(hGroup->GetGroupInfo()->LSH);
    // One map for each key, so the six demo groups give "e-maps: 6 added". The same call again
    // must find them and add none.
    EXPECT_EQ(WriteDemoMaps(maps, keys), QString("e-maps: %1 added").arg(groups.size()));
    EXPECT_EQ(WriteDemoMaps(maps, keys), "e-maps: 0 added");
    for (const CHandle<CGroup>& hGroup : groups) {
        const CHandle<CEmap> hEmap = CSingleton<CEmapMgr>::GetInstance()->GetEmapByGroup(hGroup);
        ASSERT_FALSE(hEmap.Empty()) << hGroup->GetGroupInfo()->Name;
        EXPECT_TRUE(hEmap->GetEmapInfo()->IsLockScale);
        // QImage is null, with width 0, when the file is missing or not a picture, so this proves
        // that the stored path can be loaded.
        EXPECT_TRUE(QImage(QString::fromUtf8(hEmap->GetEmapInfo()->MapFilePath)).width() > 0);
        std::vector<CHandle<CHotSpot>> hotSpots;
        hEmap->GetHotSpots(hotSpots);
        // One hot spot for each camera: 8 on the map of "DVR-Warehouse", 1 on that of
        // "IPC-Entrance". A second placement by the repeated call would double the number.
        EXPECT_EQ(int(hotSpots.size()), hGroup->GetStreamCount());
        // Each map leads to another group's map.
        std::vector<CHandle<CHotZone>> zones;
        hEmap->GetHotZones(zones);
        // Exactly one zone is required before zones[0] is read.
        ASSERT_EQ(zones.size(), 1u);
        EXPECT_NE(zones[0]->GetHotZoneInfo()->AssociatedEMapLSH, hEmap->GetEmapInfo()->LSH);
    }
    CSingleton<CEmapMgr>::GetInstance()->Unload();
    CSingleton<CGroupMgr>::GetInstance()->Unload();
    CSingleton<CDeviceMgr>::GetInstance()->Unload();
}
