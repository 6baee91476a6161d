#include "module/Public/DebugConfig/DebugConfig.h"
#include "module/Public/DebugConfig/ModuleTextTable.h"
#include "module/Public/Utilities/ModuleUtil.h"
#include "module/Public/Utilities/TextUtil.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace Vantic;

TEST(ModuleUtilTest, TimeOfDayTexts)
{
    for (const char* good : {"23:59:59", "0:0:0", "07:05:09"})
        EXPECT_TRUE(IsValidTimeText(good)) << good;
    for (const char* bad : {"24:00:00", "12:60:00", "12:00:60", "12:00", "12:00:00:00", "1:2:345",
                            "12:0A:00", "::", "", "123:00:00"})
        EXPECT_FALSE(IsValidTimeText(bad)) << bad;
}

TEST(ModuleUtilTest, FolderTrees)
{
    QTemporaryDir dir;
    const std::string root = dir.path().toStdString();
    CreateDirectories(root + "/a/b/c");
    EXPECT_TRUE(QFileInfo(dir.path() + "/a/b").isDir());
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/a/b/c"));

    QFile file(dir.path() + "/a/b/file.txt");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QFile single(dir.path() + "/single.txt");
    ASSERT_TRUE(single.open(QIODevice::WriteOnly));
    single.close();

    EXPECT_TRUE(DeleteDirectory(root + "/single.txt"));
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/single.txt"));
    EXPECT_TRUE(DeleteDirectory(root + "/a"));
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/a"));
    EXPECT_FALSE(DeleteDirectory(root + "/missing"));
    EXPECT_FALSE(DeleteDirectory("/" + std::string(300, 'x')));
}

TEST(ModuleUtilTest, HostAddressesLabelsAndTypeNames)
{
    EXPECT_TRUE(GetHostAddresses("").empty());
    const std::vector<std::string> v4 = GetHostAddresses("127.0.0.1");
    ASSERT_FALSE(v4.empty());
    EXPECT_EQ(v4[0], "127.0.0.1");
    const std::vector<std::string> v6 = GetHostAddresses("::1");
    ASSERT_FALSE(v6.empty());
    EXPECT_EQ(v6[0], "0000:0000:0000:0000:0000:0000:0000:0001");

    const uint8_t ids[4] = {5, 9, 9, 0};
    EXPECT_EQ(FormatIPChanLabelIn(ids, 4, IPChanRef{9, 3}), "D2<-3");
    EXPECT_EQ(FormatIPChanLabelOut(ids, 4, IPChanRef{5, 1}), "D1->1");
    EXPECT_EQ(FormatIPChanLabelIn(ids, 4, IPChanRef{7, 1}), "");
    EXPECT_EQ(FormatIPChanLabelIn(ids, 4, IPChanRef{0, 1}), "");
    EXPECT_EQ(FormatIPChanLabelOutById(IPChanRef{12, 4}), "D12->4");
    EXPECT_EQ(FormatIPChanLabelInById(IPChanRef{70, 4}), "");
    EXPECT_EQ(FormatIPChanLabelInById(IPChanRef{0, 4}), "");

    EXPECT_EQ(GetDeviceTypeName(99999), "Unknown");
    EXPECT_NE(GetDeviceTypeName(1), "Unknown");
}

TEST(ModuleUtilTest, ProcessMemoryIsItsPrivateMemory)
{
    QTemporaryDir dir;
    const QString status = dir.filePath("status");
    QFile file(status);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Name:\tvantic\nVmRSS:\t  90000 kB\nRssAnon:\t  61440 kB\n"
               "RssFile:\t  28000 kB\nRssShmem:\t    560 kB\nVmSwap:\t     16 kB\n");
    file.close();
    EXPECT_EQ(GetProcessMemoryUsage(status.toStdString()), (61440u + 16u) * 1024u);
    EXPECT_EQ(GetProcessMemoryUsage(dir.filePath("missing").toStdString()), 0u);
    // The own process holds some private memory of its own.
    EXPECT_GT(GetProcessMemoryUsage(), 1024u * 1024u);
}

namespace {

std::string WriteModuleXml(const QTemporaryDir& dir, const char* content)
{
    const QString path = dir.path() + "/Module.xml";
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    return path.toStdString();
}

} // namespace

TEST(DebugConfigTest, SwitchesFromModuleXml)
{
    QTemporaryDir dir;
    const CDebugConfig missing(dir.path().toStdString() + "/Module.xml");
    for (int i = 0; i < CDebugConfig::SWITCH_COUNT; ++i)
        EXPECT_TRUE(missing.IsOn(static_cast<CDebugConfig::Switch>(i)));

    // Alarm before Preview: Preview is found, the Alarm before it is not.
    const CDebugConfig config(WriteModuleXml(dir, R"(<Module><Debug>
        <Alarm><OnAlarm>0</OnAlarm></Alarm>
        <Preview><OnStream>no</OnStream><OnDecode>2</OnDecode><OnDraw>0</OnDraw></Preview>
        <Template><OnTemp2>0</OnTemp2><OnTemp1>0</OnTemp1></Template>
        </Debug></Module>)"));
    EXPECT_FALSE(config.IsOn(CDebugConfig::SWITCH_ON_STREAM));
    EXPECT_TRUE(config.IsOn(CDebugConfig::SWITCH_ON_DECODE));
    EXPECT_FALSE(config.IsOn(CDebugConfig::SWITCH_ON_DRAW));
    EXPECT_TRUE(config.IsOn(CDebugConfig::SWITCH_ON_ALARM));
    // Within a group the switches are looked for in order too.
    EXPECT_FALSE(config.IsOn(CDebugConfig::SWITCH_ON_TEMP1));
    EXPECT_TRUE(config.IsOn(CDebugConfig::SWITCH_ON_TEMP2));

    const CDebugConfig noDebug(WriteModuleXml(dir, "<Module><Other/></Module>"));
    EXPECT_TRUE(noDebug.IsOn(CDebugConfig::SWITCH_ON_ALARM));
}

TEST(ModuleTextTableTest, DefaultsAndTranslationsCutToTheSlot)
{
    ModuleTextTable table;
    EXPECT_STREQ(table.szAnalogChannelPrefix, "Camera");
    EXPECT_STREQ(table.szOutputKinds[ModuleTextTable::OUTPUT_HDMI], "HDMI");
    EXPECT_STREQ(table.szAlarmNames[ModuleTextTable::ALARM_VCA_PEOPLE_GATHERING],
                 "People gathering alarm");

    // 100 three-byte characters: 300 bytes, cut to 85 whole characters (255 bytes).
    const QString longName(100, QChar(0x76D1));
    CopyTextToBuffer(table.szAlarmNames[0], ToStdString(longName));
    EXPECT_EQ(std::strlen(table.szAlarmNames[0]), 255u);
    EXPECT_EQ(QString::fromUtf8(table.szAlarmNames[0]), QString(85, QChar(0x76D1)));
}
