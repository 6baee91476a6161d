// A device's upkeep through the device library: disk format with progress, firmware
// upgrade, configuration file, the device's own log, and a command that stalls.
#include "DevlinkFixture.h"

#include "devlink/DevlinkMaintenance.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <set>
#include <thread>
#include <vector>

namespace {

template <typename Predicate>
bool WaitFor(Predicate done, int timeoutMs = 15000)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

DLK_TIME DeviceTimeOf(const QDateTime& local)
{
    return DLK_TIME{local.date().year(), local.date().month(), local.date().day(),
                    local.time().hour(), local.time().minute(), local.time().second()};
}

class MaintenanceTest : public DevlinkTest
{
protected:
    std::vector<DLK_DEVICE_LOG> ReadLog(std::int32_t handle)
    {
        std::vector<DLK_DEVICE_LOG> entries;
        auto pEntry = std::make_unique<DLK_DEVICE_LOG>();
        for (;;) {
            const int status = DLK_FindNextLog_V30(handle, pEntry.get());
            if (status == DLK_FILE_SUCCESS)
                entries.push_back(*pEntry);
            else if (status == DLK_ISFINDING)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            else
                break;
        }
        DLK_FindLogClose_V30(handle);
        return entries;
    }
};

TEST_F(MaintenanceTest, FormatReportsGrowingProgressAndEndsDone)
{
    const std::int32_t user = Login("DVR-1");
    ASSERT_GE(user, 0);
    EXPECT_LT(DLK_FormatDisk(user, 7), 0); // no such disk
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_PARAMETER);
    const std::int32_t handle = DLK_FormatDisk(user, 0);
    ASSERT_GE(handle, 0);
    std::int32_t disk = -1;
    std::int32_t percent = -1;
    std::int32_t status = -1;
    std::int32_t last = -1;
    ASSERT_TRUE(WaitFor([&] {
        if (!DLK_GetFormatProgress(handle, &disk, &percent, &status))
            return false;
        EXPECT_GE(percent, last);
        last = percent;
        return status != DLK_FORMAT_RUNNING;
    }));
    EXPECT_EQ(status, DLK_FORMAT_DONE);
    EXPECT_EQ(percent, 100);
    EXPECT_EQ(disk, 0);
    EXPECT_TRUE(DLK_CloseFormatHandle(handle));
    EXPECT_FALSE(DLK_GetFormatProgress(handle, &disk, &percent, &status));

    ASSERT_TRUE(m_pSite->Simulator().SetFault("DVR-1", "formatfail", 1, 1));
    const std::int32_t failing = DLK_FormatDisk(user, 0);
    ASSERT_GE(failing, 0);
    ASSERT_TRUE(WaitFor([&] {
        return DLK_GetFormatProgress(failing, &disk, &percent, &status)
               && status != DLK_FORMAT_RUNNING;
    }));
    EXPECT_EQ(status, DLK_FORMAT_ABNORMAL);
    DLK_CloseFormatHandle(failing);
}

TEST_F(MaintenanceTest, UpgradeEndsByTheFileItWasGiven)
{
    const std::int32_t user = Login("DVR-1");
    ASSERT_GE(user, 0);
    QTemporaryDir folder;
    const auto write = [&folder](const char* name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return folder.filePath(name).toStdString();
    };
    QByteArray own(DLK_FIRMWARE_MAGIC, sizeof DLK_FIRMWARE_MAGIC);
    const std::string foreign = write("foreign.dav", QByteArray(1000, 'z'));
    const std::string english = write("own.dav", own + char(1) + QByteArray(1000, 'y'));
    const std::string other = write("other.dav", own + char(7) + QByteArray(1000, 'y'));

    EXPECT_LT(DLK_Upgrade(user, folder.filePath("missing.dav").toStdString().c_str()), 0);
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_FILE);
    struct Case {
        const std::string* file;
        int end;
    };
    for (const Case& c : {Case{&foreign, DLK_UPGRADE_FAILED}, Case{&other, DLK_UPGRADE_LANGUAGE},
                          Case{&english, DLK_UPGRADE_SUCCESS}}) {
        const std::int32_t handle = DLK_Upgrade(user, c.file->c_str());
        ASSERT_GE(handle, 0) << *c.file;
        int state = -1;
        ASSERT_TRUE(WaitFor([&] {
            state = DLK_GetUpgradeState(handle);
            return state != DLK_UPGRADE_RUNNING;
        }));
        EXPECT_EQ(state, c.end) << *c.file;
        if (c.end == DLK_UPGRADE_SUCCESS)
            EXPECT_EQ(DLK_GetUpgradeProgress(handle), 100);
        EXPECT_TRUE(DLK_CloseUpgradeHandle(handle));
        EXPECT_EQ(DLK_GetUpgradeState(handle), -1);
    }
}

TEST_F(MaintenanceTest, ConfigurationFileCarriesWhatWasSetToAnotherDeviceOfTheType)
{
    const std::int32_t user = Login("DVR-1");
    ASSERT_GE(user, 0);
    std::vector<std::uint8_t> params(180, 0);
    std::uint32_t returned = 0;
    ASSERT_NE(DLK_GetDVRConfig(user, 1100, 0, params.data(), 180, &returned), 0);
    params[4] = 'Q';
    ASSERT_NE(DLK_SetDVRConfig(user, 1101, 0, params.data(), 180), 0);
    QTemporaryDir folder;
    const std::string path = folder.filePath("dvr.bin").toStdString();
    ASSERT_NE(DLK_GetConfigFile(user, path.c_str()), 0);
    EXPECT_FALSE(QFile::exists(folder.filePath("dvr.bin.part")));
    params[4] = 'R';
    ASSERT_NE(DLK_SetDVRConfig(user, 1101, 0, params.data(), 180), 0);
    ASSERT_NE(DLK_SetConfigFile(user, path.c_str()), 0);
    ASSERT_NE(DLK_GetDVRConfig(user, 1100, 0, params.data(), 180, &returned), 0);
    EXPECT_EQ(params[4], 'Q');
    // A camera of another type refuses the recorder's file whole.
    const std::int32_t camera = Login("IPC-1");
    ASSERT_GE(camera, 0);
    EXPECT_EQ(DLK_SetConfigFile(camera, path.c_str()), 0);
}

// The exported file holds the device's settings with its password hashes: it is the owner's
// alone, as the client's own exports are, and it reaches its name through a file of the
// library's own, so a file the operator keeps beside the chosen name is never opened.
TEST_F(MaintenanceTest, TheConfigurationFileIsTheOwnersAloneAndSparesFilesBesideIt)
{
    const std::int32_t user = Login("DVR-1");
    ASSERT_GE(user, 0);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString beside = folder.filePath("dvr.bin.part");
    {
        QFile file(beside);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write("the operator's notes"), 20);
    }
    const std::string path = folder.filePath("dvr.bin").toStdString();
    ::umask(022);
    ASSERT_NE(DLK_GetConfigFile(user, path.c_str()), 0);
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_GT(info.st_size, 0);
    QFile kept(beside);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("the operator's notes"));
    // Nothing of the library's is left beside it.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"dvr.bin", "dvr.bin.part"}));
    // An export into a folder it cannot write leaves nothing and says so.
    const std::string nowhere = folder.filePath("missing/dvr.bin").toStdString();
    EXPECT_EQ(DLK_GetConfigFile(user, nowhere.c_str()), 0);
    EXPECT_EQ(DLK_GetLastError(), static_cast<std::uint32_t>(DLK_ERR_FILE));

    // Names as long as the folder takes (255 bytes, two-byte letters where the library's own
    // name is cut) export too.
    for (const QString& name : {QString(251, 'n') + ".bin",
                                "a" + QString(125, QChar(0x00E9)) + ".bin"}) {
        QTemporaryDir longFolder;
        const QByteArray path = QFile::encodeName(longFolder.filePath(name));
        ASSERT_EQ(QFile::encodeName(name).size(), 255);
        EXPECT_NE(DLK_GetConfigFile(user, path.constData()), 0) << DLK_GetLastError();
        EXPECT_EQ(QDir(longFolder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
        EXPECT_GT(QFileInfo(longFolder.filePath(name)).size(), 0);
    }
}

TEST_F(MaintenanceTest, DeviceLogHoldsADayAndKeepsTheSmartEntriesApart)
{
    const std::int32_t user = Login("DVR-1");
    ASSERT_GE(user, 0);
    const QDateTime now = QDateTime::currentDateTime();
    const DLK_TIME start = DeviceTimeOf(now.addDays(-1));
    const DLK_TIME stop = DeviceTimeOf(now);
    const std::vector<DLK_DEVICE_LOG> all =
        ReadLog(DLK_FindDVRLog_V30(user, 2, 0, 0, &start, &stop, 0));
    EXPECT_GE(all.size(), 140u);
    std::set<std::uint32_t> majors;
    for (const DLK_DEVICE_LOG& entry : all) {
        majors.insert(entry.majorType);
        EXPECT_NE(entry.minorType, 162u);
    }
    EXPECT_EQ(majors, (std::set<std::uint32_t>{1, 2, 3, 4}));
    const std::vector<DLK_DEVICE_LOG> smart =
        ReadLog(DLK_FindDVRLog_V30(user, 3, 4, 162, &start, &stop, 1));
    ASSERT_FALSE(smart.empty());
    for (const DLK_DEVICE_LOG& entry : smart)
        EXPECT_EQ(entry.minorType, 162u);
    const std::vector<DLK_DEVICE_LOG> operations =
        ReadLog(DLK_FindDVRLog_V30(user, 1, 3, 112, &start, &stop, 0));
    ASSERT_FALSE(operations.empty());
    for (const DLK_DEVICE_LOG& entry : operations)
        EXPECT_EQ(entry.minorType, 112u);
}

TEST_F(MaintenanceTest, AStalledCommandHoldsOnlyItsOwnCalls)
{
    const std::int32_t user = Login("DVR-1");
    ASSERT_GE(user, 0);
    ASSERT_TRUE(m_pSite->Simulator().SetCommandStalled("DVR-1", "get:1100", true));
    std::atomic<bool> answered{false};
    std::thread held([&] {
        std::vector<std::uint8_t> params(180, 0);
        std::uint32_t returned = 0;
        DLK_GetDVRConfig(user, 1100, 0, params.data(), 180, &returned);
        answered = true;
    });
    // Other commands go on meanwhile.
    std::vector<std::uint8_t> network(1956, 0);
    std::uint32_t returned = 0;
    EXPECT_NE(DLK_GetDVRConfig(user, 1000, 0, network.data(), 1956, &returned), 0);
    EXPECT_FALSE(answered.load());
    ASSERT_TRUE(m_pSite->Simulator().SetCommandStalled("DVR-1", "get:1100", false));
    EXPECT_TRUE(WaitFor([&] { return answered.load(); }));
    held.join();
}

} // namespace
