/*
 * Checks which sound file CAlarmSoundPlayer picks for an alarm type from the system settings, and
 * that playing reports false when there is no file to play.
 */
#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/Public/Utilities/TextUtil.h"
#include "support/TestContexts.h"
#include "support/appdir/TempAppDir.h"
#include "ui/AlarmEvent/AlarmSoundPlayer.h"

#include <gtest/gtest.h>

#include <QDir>


using namespace Vantic;

class AlarmSoundPlayerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_appDir.IsValid());
        // Init comes before the parameters are fetched, and TearDown calls Fini while the contexts
        // still exist.
        m_contexts.Module().Get<CSystemParamMgr>()->Init();
        CSystemParam* pParam = m_contexts.Module().Get<CSystemParamMgr>()->GetSystemParam();
        ASSERT_NE(pParam, nullptr);
        // The four settings cover a relative path, an absolute one, a bare file name and none at
        // all.
        pParam->SetMotionSoundFile("sounds/motion.wav");
        pParam->SetDeviceAbnormalSoundFile("/opt/device.wav");
        pParam->SetVideoAbnormalSoundFile("video.wav");
        pParam->SetAlarmInputSoundFile("");
    }
    void TearDown() override { m_contexts.Module().Get<CSystemParamMgr>()->Fini(); }

    // Declared before the contexts, so the folder is there when they are built and goes only after
    // them.
    VanticTest::CTempAppDir m_appDir;
    VanticTest::CTestContexts m_contexts;
};

TEST_F(AlarmSoundPlayerTest, EachTypeTakesItsSettingRelativeToTheAppFolder)
{
    // The application folder is fixed for the process by its first use.
    const QDir appDir(GetAppDir());
    // Types 1, 12 and 10 share one setting, as do 2 and 9. An absolute path is kept as it is,
    // while an empty setting must stay empty and not turn into the application folder.
    const struct
    {
        int type;
        QString path;
    } cases[] = {
        {3, appDir.filePath("sounds/motion.wav")}, {1, "/opt/device.wav"},
        {12, "/opt/device.wav"},                   {10, "/opt/device.wav"},
        {2, appDir.filePath("video.wav")},          {9, appDir.filePath("video.wav")},
        {0, QString()},                               {11, QString()},
        {13, QString()},                              {901, QString()},
    };
    for (const auto& item : cases)
        EXPECT_EQ(CAlarmSoundPlayer::SoundFileOfType(m_contexts.Ui(), item.type), item.path)
            << item.type;
}

TEST_F(AlarmSoundPlayerTest, MissingFilesAndEmptySettingsPlayNothing)
{
    CAlarmSoundPlayer player(m_contexts.Ui());
    // The setting for type 3 names a file that was never created in the folder.
    EXPECT_FALSE(player.PlayForType(3));  // the file is missing
    EXPECT_FALSE(player.PlayForType(0));  // no file set
    EXPECT_FALSE(player.PlayForType(13)); // a type without a sound
    EXPECT_FALSE(player.PlayFile(m_appDir.Path())); // a folder is no sound file
}
