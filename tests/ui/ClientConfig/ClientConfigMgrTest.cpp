/*
 * Writes small settings files into a temporary folder, loads them and checks what the typed
 * getters answer. An entry is an element below the root whose "Value" holds the setting; it is
 * read by a numeric key, and the getters put a default in place of an absent or unusable value.
 * The fixture gives each test a fresh manager, and tests that load more than one file call Clear()
 * in between. Loading also passes the database tool's name on to CDataBaseTools, whose state is
 * static and outlives the manager, so the test that changes it sets a name again at its end.
 */
#include "ui/ClientConfig/ClientConfigMgr.h"

#include "module/InfoMgr/DataProcess/DataBaseTools.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTextCodec>

namespace {

class ClientConfigMgrTest : public ::testing::Test
{
protected:
    // Loads a "Setup.xml" whose root holds the given entries.
    bool LoadEntries(const QByteArray& entries, const QByteArray& root = "Config")
    {
        // The path is the same for each call, so a later call replaces the earlier file.
        const QString path = m_dir.filePath("Setup.xml");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The declared encoding is GB2312, but the tests pass plain ASCII entries, whose bytes are
        // the same in both.
        file.write("<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<" + root + ">" + entries
                   + "</" + root + ">");
        // Closing flushes the buffered bytes to disk before Load() opens the file by its path.
        file.close();
        return m_config.Load(path);
    }

    QTemporaryDir m_dir;
    ClientConfigMgr m_config;
};

} // namespace

TEST_F(ClientConfigMgrTest, EntriesByKeyFirstOneWins)
{
    // The root is called "AnyRoot" here and "Config" elsewhere: its name does not matter to the
    // loader.
    ASSERT_TRUE(LoadEntries("<!-- shipped -->"
                            "<LogLevel><Value>3</Value></LogLevel>"
                            "<LogLevel><Value>5</Value></LogLevel>"
                            "<VersionType><Value>0</Value></VersionType>"
                            "<DeviceAbilityType><Extra><Value>1</Value></Extra></DeviceAbilityType>"
                            "<Other><Value>x</Value></Other>",
                            "AnyRoot"));
    ASSERT_NE(m_config.GetItem(1), nullptr);
    // Two LogLevel entries are in the file, 3 and then 5; the later one does not overwrite the
    // first.
    EXPECT_EQ(m_config.GetItem(1)->GetValue(), "3");
    EXPECT_EQ(m_config.GetLogLevel(), 3);
    // A "Value" one level deeper is still found.
    EXPECT_EQ(m_config.GetDeviceAbilityType(), 1);
    // A key without an entry, or a negative one, gives null. GetDBToolName() differs: with no
    // entry it answers its default name.
    EXPECT_EQ(m_config.GetItem(0), nullptr);
    EXPECT_EQ(m_config.GetItem(5), nullptr);
    EXPECT_EQ(m_config.GetItem(-1), nullptr);
    EXPECT_EQ(m_config.GetDBToolName(), "Cfgdbtool.exe");

    m_config.Clear();
    EXPECT_EQ(m_config.GetItem(1), nullptr);
}

TEST_F(ClientConfigMgrTest, LanguageCodecFollowsTranslator)
{
    // Qt hands out one shared object per codec, so comparing pointers is enough to tell the codecs
    // apart.
    QTextCodec* gbk = QTextCodec::codecForName("GBK");
    QTextCodec* system = QTextCodec::codecForName("System");
    ASSERT_NE(gbk, nullptr);
    // Nothing is loaded yet, so this is the answer for a missing Translator entry, the same as for
    // the value 0.
    EXPECT_EQ(m_config.GetLanguageCodec(), gbk);
    EXPECT_EQ(m_config.GetLocaleCodec(), system);

    const std::pair<const char*, QTextCodec*> cases[] = {
        {"0", gbk}, {"1", gbk}, {"2", system}, {"6", system}};
    for (const auto& [value, codec] : cases) {
        // Clear() drops the previous round's Translator entry, so that each round sees just its
        // own value.
        m_config.Clear();
        ASSERT_TRUE(LoadEntries(QByteArray("<Translator><Value>") + value
                                + "</Value></Translator>"));
        EXPECT_EQ(m_config.GetLanguageCodec(), codec) << value;
    }
}

TEST_F(ClientConfigMgrTest, InvalidValuesFallBackToDefaults)
{
    // A word, a number that is too large and a negative one each read as 0, not as an error of the
    // load.
    ASSERT_TRUE(LoadEntries("<LogLevel><Value>verbose</Value></LogLevel>"
                            "<DeviceAbilityType><Value>300</Value></DeviceAbilityType>"
                            "<Translator><Value>-2</Value></Translator>"
                            "<DBToolName/>"));
    EXPECT_EQ(m_config.GetLogLevel(), 0);
    EXPECT_EQ(m_config.GetDeviceAbilityType(), 0);
    EXPECT_EQ(m_config.GetTranslator(), 0);
    // VersionType is not in this file, so the caller's own default of 1 comes back.
    EXPECT_EQ(m_config.GetIntValue(ClientConfigMgr::KEY_VERSION_TYPE, 1), 1);
    // The entry exists without a value: an empty tool name.
    ASSERT_NE(m_config.GetItem(3), nullptr);
    // An absent entry would have given "Cfgdbtool.exe"; an entry without a value gives an empty
    // string instead.
    EXPECT_TRUE(m_config.GetDBToolName().isEmpty());
}

// Qt's warnings while it runs.
class CWarnings
{
public:
    // Qt takes a plain function as its handler, so the handler finds the object through a static
    // pointer. The pointer is set before the handler goes in and cleared after it is out, and it
    // has room for one object at a time.
    CWarnings()
    {
        s_pCurrent = this;
        m_previous = qInstallMessageHandler(&CWarnings::Handle);
    }
    ~CWarnings()
    {
        qInstallMessageHandler(m_previous);
        s_pCurrent = nullptr;
    }
    QStringList m_texts;

private:
    static void Handle(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        // Messages of other types are dropped here and not passed to the previous handler.
        if (type == QtWarningMsg && s_pCurrent != nullptr)
            s_pCurrent->m_texts << text;
    }
    static inline CWarnings* s_pCurrent = nullptr;
    QtMessageHandler m_previous = nullptr;
};

TEST_F(ClientConfigMgrTest, BrokenOrMissingFileAddsNothing)
{
    CWarnings warnings;
    // A folder without the file is the normal start: nothing to warn about.
    EXPECT_FALSE(m_config.Load(m_dir.filePath("missing.xml")));
    EXPECT_TRUE(warnings.m_texts.isEmpty()) << warnings.m_texts.join('\n').toStdString();
    // The missing end tag comes after a well-formed LogLevel entry. That entry must not be kept
    // either, so the level reads 0 and not 2.
    EXPECT_FALSE(LoadEntries("<LogLevel><Value>2</Value></LogLevel><Unclosed>"));
    EXPECT_FALSE(warnings.m_texts.isEmpty());
    EXPECT_EQ(m_config.GetItem(1), nullptr);
    EXPECT_EQ(m_config.GetLogLevel(), 0);
}

TEST_F(ClientConfigMgrTest, DatabaseToolNameReachesTheMaintenance)
{
    using Vantic::CDataBaseTools;
    ASSERT_TRUE(LoadEntries("<DBToolName><Value>SetupTool.exe</Value></DBToolName>"));
    EXPECT_EQ(m_config.GetDBToolName(), "SetupTool.exe");
    // The tool's name reaches the maintenance without its ".exe" ending.
    EXPECT_TRUE(CDataBaseTools::GetToolPath(CDataBaseTools::ConfigTool).endsWith("/SetupTool"));
    // A path is not a tool name: the maintenance keeps the one it had.
    m_config.Clear();
    ASSERT_TRUE(LoadEntries("<DBToolName><Value>../bin/evil</Value></DBToolName>"));
    EXPECT_TRUE(CDataBaseTools::GetToolPath(CDataBaseTools::ConfigTool).endsWith("/SetupTool"));
    // The name is static, so without this line "SetupTool" would stay set for later tests in the
    // same process.
    CDataBaseTools::SetConfigToolName("Cfgdbtool");
}
