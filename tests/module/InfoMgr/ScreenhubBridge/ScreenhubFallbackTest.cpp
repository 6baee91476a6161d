// Without the plug-in in the application folder every call does nothing and
// answers its fixed value.
#include "module/InfoMgr/ScreenhubBridge/ScreenhubPlugin.h"
#include "module/Public/Utilities/AppFolder.h"
#include "support/appdir/TempAppDir.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cstring>
#include <memory>

using namespace Vantic;

class ScreenhubFallbackTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The application folder is fixed at its first use: make it this empty one.
        s_pAppDir = new VanticTest::CTempAppDir(VanticTest::CTempAppDir::Empty);
        ASSERT_EQ(GetApplicationFolder(), s_pAppDir->Path());
        ASSERT_FALSE(QFile::exists(QString::fromStdString(CScreenhubPlugin::GetLibraryPath())));
    }
    static void TearDownTestSuite()
    {
        delete s_pAppDir;
        s_pAppDir = nullptr;
    }

    static inline VanticTest::CTempAppDir* s_pAppDir = nullptr;
    CScreenhubPlugin* m_pPlugin = CSingleton<CScreenhubPlugin>::GetInstance();
};

TEST_F(ScreenhubFallbackTest, EveryCallAnswersItsFixedValue)
{
    m_pPlugin->Init();
    m_pPlugin->SetLanguage(2);

    EXPECT_EQ(m_pPlugin->CreateScreenhub(), nullptr);
    EXPECT_EQ(m_pPlugin->CreateDevManage(), nullptr);
    EXPECT_EQ(m_pPlugin->CreateScreenManage(), nullptr);
    m_pPlugin->SetTVWallRight(true);
    m_pPlugin->SetDecoderManageright(true);
    m_pPlugin->SetScreenManageRight(true);
    m_pPlugin->SupportScreenCtrl(false);

    EXPECT_TRUE(m_pPlugin->UpdateGroup(1, 3, 7));
    EXPECT_TRUE(m_pPlugin->UpdateGroup(3, 4, 8));
    EXPECT_EQ(m_pPlugin->MonitorAlarmShow(8), 0);
    EXPECT_EQ(m_pPlugin->SetGuardDecoder("wall", true), 0);
    EXPECT_EQ(m_pPlugin->SetPatrolFlag(false), 0);
    m_pPlugin->StartDecoderPatrol();
    EXPECT_TRUE(m_pPlugin->IsPatrolEnabled());

    // Lists and records the caller passed stay as they were.
    std::vector<tagDecoderData> decoders(1);
    std::strcpy(decoders[0].Name, "kept");
    m_pPlugin->GetAllDecoders(decoders);
    ASSERT_EQ(decoders.size(), 1u);
    EXPECT_STREQ(decoders[0].Name, "kept");

    std::map<int, std::string> types{{9, "kept"}};
    m_pPlugin->GetFactoryType(types);
    EXPECT_EQ(types, (std::map<int, std::string>{{9, "kept"}}));

    tagDecoderData decoder;
    decoder.LSH = 42;
    EXPECT_FALSE(m_pPlugin->FindDecoderBySN("VD-1", decoder));
    EXPECT_FALSE(m_pPlugin->FindDecoderByLsh(1, decoder));
    EXPECT_EQ(decoder.LSH, 42);

    m_pPlugin->Fini();
}
