/*
 * Drives the picture store through its public interface, on a temporary folder that the fixture
 * sets up and removes. Pictures go in through StoreData, and the tests check the path handed back,
 * the files on disk and the events collected by the callback. Init must succeed before any work is
 * accepted, and a test may call it again to change limits or folders. The event list is global and
 * is emptied before each fixture test, while the last test does without the fixture to see a store
 * that was never initialised.
 */
#include <cachestore/Cachestore.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

struct Event
{
    int32_t code = 0;
    std::string text;
};
std::vector<Event> g_events;

void OnEvent(int32_t code, const char* text, int32_t, void*)
{
    // A null text is stored as an empty string, because building a std::string from a null pointer
    // is undefined.
    g_events.push_back({code, text != nullptr ? text : ""});
}

class CachestoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_events.clear();
        ASSERT_TRUE(NewCachestoreClass(&m_pStore));
        CACHESTORE_CONFIG config;
        config.fnCallback = &OnEvent;
        std::strcpy(config.szPaths[0], m_dir.path().toUtf8().constData());
        config.nPathCount = 1;
        ASSERT_EQ(m_pStore->Init(config), 0);
    }
    void TearDown() override { DelCachestoreClass(m_pStore); }

    QString Today() const { return QDate::currentDate().toString("yyyy-MM-dd"); }

    QTemporaryDir m_dir;
    ICachestore* m_pStore = nullptr;
};

TEST_F(CachestoreTest, NamesCannotLeaveTheStore)
{
    struct Case
    {
        const char* name;
        const char* stored;
    };
    // Separators and control characters each become one underscore and a pair of dots becomes two,
    // so "../../" turns into six. A single dot inside a name stays. An empty name or a lone dot
    // would name no file and gets a fixed word instead.
    const Case cases[] = {
        {"cam1.jpg", "cam1.jpg"},
        {"../../etc/passwd", "______etc_passwd"},
        {"a\\b/c", "a_b_c"},
        {"line\nbreak\t.jpg", "line_break_.jpg"},
        {"..", "__"},
        {"", "unnamed"},
        {".", "unnamed"},
    };
    for (const Case& c : cases) {
        char out[CACHESTORE_MAX_PATH] = {};
        CachestoreSanitizeName(c.name, out, sizeof(out));
        EXPECT_STREQ(out, c.stored) << c.name;
    }
}

TEST_F(CachestoreTest, StoresUnderTheDayFolderAndKeepsEqualNamesApart)
{
    char first[CACHESTORE_MAX_PATH] = {};
    char second[CACHESTORE_MAX_PATH] = {};
    ASSERT_TRUE(m_pStore->StoreData("../alarm.jpg", "abc", 3, first));
    // The same name a second time must not overwrite the first file. The number goes before the
    // extension, and the two sizes, 3 and 4, prove that both contents survived.
    ASSERT_TRUE(m_pStore->StoreData("../alarm.jpg", "defg", 4, second));

    const std::string folder =
        (m_dir.path() + "/AlarmPicture/" + Today() + "/000/").toStdString();
    EXPECT_EQ(std::string(first), folder + "___alarm.jpg");
    EXPECT_EQ(std::string(second), folder + "___alarm_1.jpg");
    EXPECT_EQ(QFileInfo(first).size(), 3);
    EXPECT_EQ(QFileInfo(second).size(), 4);
}

TEST_F(CachestoreTest, FullFolderRollsOver)
{
    CACHESTORE_CONFIG config;
    std::strcpy(config.szPaths[0], m_dir.path().toUtf8().constData());
    config.nPathCount = 1;
    // With room for two files in a folder, the first two calls fill 000 and the third opens 001.
    // Its name needs no number there, because equal names are told apart within one folder.
    config.nMaxFilesPerFolder = 2;
    ASSERT_EQ(m_pStore->Init(config), 0);
    char path[CACHESTORE_MAX_PATH] = {};
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(m_pStore->StoreData("p.jpg", "x", 1, path));
    EXPECT_TRUE(QString::fromUtf8(path).endsWith("/001/p.jpg")) << path;
}

TEST_F(CachestoreTest, WithoutAUsableFolderNothingIsStoredAndTheCallbackHears)
{
    QFile blocker(m_dir.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    CACHESTORE_CONFIG config;
    config.fnCallback = &OnEvent;
    std::strcpy(config.szPaths[0], m_dir.filePath("file").toUtf8().constData());
    config.nPathCount = 1;
    // Init accepts the path although it is a plain file; the failure appears only when something
    // is to be stored.
    ASSERT_EQ(m_pStore->Init(config), 0);

    // The buffer starts out non-empty, so the check below proves that a failed call clears it and
    // leaves no stale path behind.
    char path[CACHESTORE_MAX_PATH] = {'x'};
    EXPECT_FALSE(m_pStore->StoreData("p.jpg", "x", 1, path));
    EXPECT_STREQ(path, "");
    ASSERT_EQ(g_events.size(), 1u);
    EXPECT_EQ(g_events[0].code, CACHESTORE_EVENT_NO_FOLDER);
}

TEST_F(CachestoreTest, DeleteBeforeRemovesPastDaysAndNothingElse)
{
    QDir root(m_dir.path());
    for (const char* day : {"2013-01-01", "2013-01-02", "2013-01-03"}) {
        ASSERT_TRUE(root.mkpath(QString("AlarmPicture/%1/000").arg(day)));
        QFile file(root.filePath(QString("AlarmPicture/%1/000/a.jpg").arg(day)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The operator's own files beside the store are never touched.
    ASSERT_TRUE(root.mkpath("2012-12-31"));
    // Two things that must survive: a dated folder older than the limit but outside AlarmPicture,
    // and a folder inside it whose name is not a date.
    ASSERT_TRUE(root.mkpath("AlarmPicture/notes"));

    CACHESTORE_TIME before;
    // Only the date is set. 1 January lies wholly before it and goes by its folder name, even
    // though its file was written just now.
    before.wYear = 2013;
    before.byMonth = 1;
    before.byDay = 2;
    EXPECT_TRUE(m_pStore->DeleteBefore(before));

    EXPECT_FALSE(root.exists("AlarmPicture/2013-01-01"));
    // Its files were written now, after midnight of 2 January 2013.
    EXPECT_TRUE(root.exists("AlarmPicture/2013-01-02/000/a.jpg"));
    EXPECT_TRUE(root.exists("AlarmPicture/2013-01-03/000/a.jpg"));
    EXPECT_TRUE(root.exists("2012-12-31"));
    EXPECT_TRUE(root.exists("AlarmPicture/notes"));
}

TEST(CachestoreLifecycle, UninitialisedStoreRefusesWork)
{
    ICachestore* pStore = nullptr;
    ASSERT_TRUE(NewCachestoreClass(&pStore));
    char path[CACHESTORE_MAX_PATH] = {};
    EXPECT_FALSE(pStore->StoreData("a", "x", 1, path));
    EXPECT_FALSE(pStore->DeleteBefore(CACHESTORE_TIME()));
    CACHESTORE_CONFIG bad;
    // One more than the allowed number of folders, which Init must refuse before it reads any
    // entry of the path array.
    bad.nPathCount = CACHESTORE_MAX_PATHS + 1;
    EXPECT_EQ(pStore->Init(bad), -1);
    DelCachestoreClass(pStore);
    // A null result pointer must be answered with false and not be written through.
    EXPECT_FALSE(NewCachestoreClass(nullptr));
}

} // namespace
