/*
 * Drives the system parameter manager and its mail settings against a database in a temporary
 * application folder, through Init, changes, Save and Fini. Results are checked both on the
 * objects and by counting stored rows with SQL. The manager is one shared instance, so a test
 * whose Init succeeds calls Fini before its folder object goes away.
 */
#include "support/appdir/TempAppDir.h"

#include "module/InfoMgr/DataProcess/DataBaseAccess.h"
#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/Public/Error.h"

#include <gtest/gtest.h>

using namespace Vantic;

namespace {

// Rows with ConfigType 1 hold the user's own values; there is none while nothing differs from the
// defaults.
int UserRows()
{
    CSQLite3Recordset recordset;
    QueryNetSysSQL("SELECT COUNT(*) FROM TCfg_SystemParam WHERE ConfigType = 1", recordset);
    return recordset.GetInt(0);
}

} // namespace

TEST(SystemParam, LoadSaveAndRestore)
{
    VanticTest::CTempAppDir appDir;
    CSystemParamMgr* pMgr = CSystemParamMgr::GetInstance();
    pMgr->Init();
    CSystemParam* pParam = pMgr->GetSystemParam();
    ASSERT_NE(pParam, nullptr);
    EXPECT_TRUE(pParam->IsDefault());
    EXPECT_EQ(pParam->GetParamInfo()->LogRetentionTime, 30);

    // 30 is the value already held, so the object stays clean and Save succeeds without writing a
    // user row.
    pParam->SetLogRetentionTime(30);
    EXPECT_FALSE(pParam->IsDirty());
    EXPECT_TRUE(pParam->Save());
    EXPECT_EQ(UserRows(), 0);

    EXPECT_FALSE(pParam->SetVideoFile(""));
    EXPECT_TRUE(pParam->SetVideoFile("/video/"));
    EXPECT_TRUE(pParam->IsDirty());
    EXPECT_TRUE(pParam->IsVideoFileChanged());
    EXPECT_TRUE(pParam->Save());
    EXPECT_FALSE(pParam->IsVideoFileChanged());
    EXPECT_EQ(UserRows(), 1);

    // One digit per field is enough, as in 7:5:9, but all three fields must be there and in range.
    const std::pair<const char*, bool> syncTimes[] = {
        {"24:00:00", false}, {"23:60:00", false}, {"12:30", false}, {"7:5:9", true},
        {"123:00:00", false}, {"", false},
    };
    for (const auto& [text, accepted] : syncTimes)
        EXPECT_EQ(pParam->SetSyncTime(text), accepted) << text;

    EXPECT_TRUE(pParam->RestoreDefaults());
    EXPECT_EQ(UserRows(), 0);
    // After the restore there is nothing to write, so this Save must not bring the user row back.
    EXPECT_TRUE(pParam->Save());
    EXPECT_EQ(UserRows(), 0);
    pMgr->Fini();
}

TEST(SystemParam, FailedSaveKeepsTheChanges)
{
    VanticTest::CTempAppDir appDir;
    CSystemParamMgr* pMgr = CSystemParamMgr::GetInstance();
    pMgr->Init();
    CSystemParam* pParam = pMgr->GetSystemParam();
    pParam->SetTVWallCycleTime(99);
    // Without the table the write fails; the object must stay dirty so that the change is not
    // taken as stored.
    ExecNetSysSQL("DROP TABLE TCfg_SystemParam");
    EXPECT_FALSE(pParam->Save());
    EXPECT_TRUE(pParam->IsDirty());
    pMgr->Fini();
}

TEST(SystemParam, MissingRowsStopTheStart)
{
    VanticTest::CTempAppDir appDir;
    ExecNetSysSQL("DELETE FROM TCfg_SystemParam");
    try {
        CSystemParamMgr::GetInstance()->Init();
        FAIL();
    } catch (const CError& error) {
        EXPECT_EQ(error.GetLevel1(), 4);
    }
}

TEST(SystemParam, MailSettings)
{
    VanticTest::CTempAppDir appDir;
    CSystemParamMgr* pMgr = CSystemParamMgr::GetInstance();
    pMgr->Init();
    CEmailParam* pMail = pMgr->GetEmailParam();
    EXPECT_EQ(pMail->GetEmailInfo()->SMTPPort, 25);
    pMail->SetSMTPPwd("secret");
    EXPECT_TRUE(pMail->Save());
    pMgr->Fini();
    // Read after Fini, straight from the table: the password must not stand there in clear text,
    // yet the next Init must recover it.
    CSQLite3Recordset recordset;
    QueryNetSysSQL("SELECT COUNT(*) FROM TCfg_Email WHERE SMTPPwd LIKE '%secret%'", recordset);
    EXPECT_EQ(recordset.GetInt(0), 0);
    pMgr->Init();
    EXPECT_STREQ(pMgr->GetEmailParam()->GetEmailInfo()->SMTPPwd, "secret");
    pMgr->Fini();
}
