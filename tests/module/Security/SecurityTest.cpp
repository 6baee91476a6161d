#include "module/Security/PasswordHasher.h"
#include "module/Security/SecretKeyStore.h"
#include "module/Security/SecretProtector.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Vantic;

namespace {

class SecurityTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        CSecretKeyStore::Configure(m_dir.filePath("keys/secret.key"),
                                   CSecretKeyStore::NeverUseKeyring);
        CPasswordHasher::SetCost(CPasswordHasher::CostMinimum);
    }
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(SecurityTest, ProtectedTextRoundTripsAndHidesThePassword)
{
    std::string stored;
    ASSERT_TRUE(CSecretProtector::Protect("pa'ss word", stored));
    EXPECT_EQ(stored.find("pa'ss"), std::string::npos);
    EXPECT_TRUE(CSecretProtector::IsProtected(stored));
    std::string again;
    CSecretProtector::Protect("pa'ss word", again);
    EXPECT_NE(stored, again);

    std::string plain;
    EXPECT_EQ(CSecretProtector::Unprotect(stored, plain), CSecretProtector::ReadProtected);
    EXPECT_EQ(plain, "pa'ss word");
    EXPECT_EQ(CSecretProtector::Unprotect("legacy", plain), CSecretProtector::ReadPlain);
    EXPECT_EQ(plain, "legacy");
    ASSERT_TRUE(CSecretProtector::Protect("", stored));
    EXPECT_TRUE(stored.empty());
}

TEST_F(SecurityTest, KeyFileIsPrivateAndKept)
{
    std::string stored;
    ASSERT_TRUE(CSecretProtector::Protect("secret", stored));
    const QString keyFile = m_dir.filePath("keys/secret.key");
    ASSERT_TRUE(QFile::exists(keyFile));
    EXPECT_EQ(QFile::permissions(keyFile) & (QFileDevice::ReadGroup | QFileDevice::ReadOther
                                             | QFileDevice::WriteGroup | QFileDevice::WriteOther),
              QFileDevice::Permissions());
    // A later process reads the same key from the file.
    CSecretKeyStore::ResetCache();
    std::string plain;
    EXPECT_EQ(CSecretProtector::Unprotect(stored, plain), CSecretProtector::ReadProtected);
    EXPECT_EQ(plain, "secret");
}

TEST_F(SecurityTest, AnotherUsersValueReadsAsEmpty)
{
    std::string stored;
    ASSERT_TRUE(CSecretProtector::Protect("secret", stored));
    CSecretKeyStore::Configure(m_dir.filePath("other.key"), CSecretKeyStore::NeverUseKeyring);
    std::string plain = "x";
    EXPECT_EQ(CSecretProtector::Unprotect(stored, plain), CSecretProtector::ReadUndecryptable);
    EXPECT_TRUE(plain.empty());
    EXPECT_EQ(CSecretProtector::Unprotect("vsb1:not base64!", plain),
              CSecretProtector::ReadUndecryptable);
}

TEST_F(SecurityTest, PasswordHashes)
{
    const std::string hash = CPasswordHasher::Hash("secret");
    ASSERT_TRUE(CPasswordHasher::IsHash(hash));
    EXPECT_NE(hash, CPasswordHasher::Hash("secret"));
    EXPECT_EQ(CPasswordHasher::Verify(hash, "secret"), CPasswordHasher::Match);
    EXPECT_EQ(CPasswordHasher::Verify(hash, "Secret"), CPasswordHasher::Mismatch);
    EXPECT_EQ(CPasswordHasher::Verify("plain", "plain"), CPasswordHasher::Match);
    EXPECT_EQ(CPasswordHasher::Verify("plain", "plain2"), CPasswordHasher::Mismatch);
    EXPECT_EQ(CPasswordHasher::Verify("", ""), CPasswordHasher::Match);
}
