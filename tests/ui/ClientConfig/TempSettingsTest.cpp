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
    QSettings("Temporary", QString()).setValue("Device/Password", "planted");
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
