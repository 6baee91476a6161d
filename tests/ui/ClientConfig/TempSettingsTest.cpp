#include "ui/ClientConfig/TempSettings.h"

#include "module/Security/SecretKeyStore.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

using Vantic::CSecretKeyStore;

namespace {

class TempSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.filePath("config"));
        CSecretKeyStore::Configure(m_dir.filePath("keys/secret.key"),
                                   CSecretKeyStore::NeverUseKeyring);
        CSecretKeyStore::ResetCache();
    }
    void TearDown() override { CSecretKeyStore::ResetCache(); }

    // Everything the native settings file holds, as written on disk.
    QByteArray StoredBytes() const
    {
        QFile file(QSettings("Temporary", QString()).fileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(TempSettingsTest, PasswordsRoundTripWithoutAPlainCopy)
{
    CTempSettings settings;
    EXPECT_EQ(settings.GetValue("Decode/UserName", "none").toString(), "none");
    settings.SetValue("NVR/UserName", "operator");
    settings.SetValue("NVR/Password", "s3cret-Pass");
    EXPECT_EQ(settings.GetValue("NVR/UserName").toString(), "operator");
    EXPECT_EQ(settings.GetValue("NVR/Password").toString(), "s3cret-Pass");

    const QByteArray stored = StoredBytes();
    EXPECT_TRUE(stored.contains("operator"));
    EXPECT_FALSE(stored.contains("s3cret-Pass"));
}

TEST_F(TempSettingsTest, NoKeyMeansTheSecretIsNotKept)
{
    // A key file that cannot be created and no keyring.
    CSecretKeyStore::Configure("/proc/vantic-no-such/secret.key", CSecretKeyStore::NeverUseKeyring);
    CSecretKeyStore::ResetCache();
    CTempSettings settings;
    settings.SetValue("Device/Password", "plain-text-pw");
    EXPECT_EQ(settings.GetValue("Device/Password", "").toString(), "");
    EXPECT_FALSE(StoredBytes().contains("plain-text-pw"));

    // A plain value planted in the store is not handed out as a password.
    settings.SetValue("Device/UserName", "admin");
    QSettings raw("Temporary", QString());
    ASSERT_EQ(raw.childGroups().size(), 1);
    raw.setValue(raw.childGroups().first() + "/Device/Password", "planted");
    raw.sync();
    EXPECT_EQ(settings.GetValue("Device/Password", "").toString(), "");
}

TEST_F(TempSettingsTest, EndOfRunClearsEverything)
{
    {
        CTempSettings settings;
        settings.SetValue("Device/UserName", "admin");
        settings.SetValue("Device/Password", "12345");
    }
    CTempSettings next;
    EXPECT_EQ(next.GetValue("Device/UserName", "default").toString(), "default");
    EXPECT_EQ(next.GetValue("Device/Password", "default").toString(), "default");
    EXPECT_TRUE(QSettings("Temporary", QString()).allKeys().isEmpty());
}

TEST_F(TempSettingsTest, EachApplicationFolderRemembersItsOwnAccount)
{
    CTempSettings first(m_dir.filePath("first"));
    CTempSettings second(m_dir.filePath("second"));
    first.SetValue("Device/UserName", "first-admin");
    first.SetValue("Device/Password", "first-pw");
    EXPECT_EQ(second.GetValue("Device/UserName", "none").toString(), "none");
    EXPECT_EQ(second.GetValue("Device/Password", "none").toString(), "none");
    second.SetValue("Device/UserName", "second-admin");

    // The end of one folder's run leaves the other's values.
    second.Clear();
    EXPECT_EQ(first.GetValue("Device/Password").toString(), "first-pw");
    // The same folder however it is written (a store clears its folder when it goes).
    const CTempSettings again(m_dir.filePath("first/"));
    EXPECT_EQ(again.GetValue("Device/UserName").toString(), "first-admin");
}
