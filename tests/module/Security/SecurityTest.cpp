#include "module/Security/CoreDumps.h"
#include "module/Security/PasswordHasher.h"
#include "module/Security/SecretKeyStore.h"
#include "module/Security/SecretProtector.h"
#include "module/Security/SecretWipe.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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

namespace {

// What a child process that asked for no cores ends up with: bit 0 dumpable, bit 1 a core
// size above 0. The child starts with cores allowed.
int CoreStateAfterRestricting(const char* developerSetting)
{
    const pid_t child = ::fork();
    if (child == 0) {
        rlimit limit{};
        ::getrlimit(RLIMIT_CORE, &limit);
        limit.rlim_cur = limit.rlim_max == RLIM_INFINITY ? 1 << 20
                                                         : std::min<rlim_t>(limit.rlim_max, 1 << 20);
        ::setrlimit(RLIMIT_CORE, &limit);
        ::prctl(PR_SET_DUMPABLE, 1, 0, 0, 0);
        if (developerSetting != nullptr)
            ::setenv("VANTIC_CORE_DUMPS", developerSetting, 1);
        else
            ::unsetenv("VANTIC_CORE_DUMPS");
        Vantic::RestrictCoreDumps();
        ::getrlimit(RLIMIT_CORE, &limit);
        const int dumpable = ::prctl(PR_GET_DUMPABLE, 0, 0, 0, 0) == 1 ? 1 : 0;
        ::_exit(dumpable | (limit.rlim_cur > 0 ? 2 : 0));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

// A core would hold the device passwords and the typed password.
TEST(CoreDumpsTest, TheClientMakesNoCoreUnlessADeveloperAsks)
{
    EXPECT_EQ(CoreStateAfterRestricting(nullptr), 0);
    EXPECT_EQ(CoreStateAfterRestricting("0"), 0);
    EXPECT_EQ(CoreStateAfterRestricting("1"), 3);
}

TEST(SecretWipeTest, TheWholeBufferIsOverwrittenBeforeItGoes)
{
    std::string text(64, 'p');
    text.resize(8); // the rest of the buffer still holds password bytes
    const char* pBuffer = text.data();
    const size_t capacity = text.capacity();
    Vantic::WipeSecret(text);
    EXPECT_TRUE(text.empty());
    ASSERT_EQ(text.data(), pBuffer); // still the same buffer: it was not given back
    EXPECT_EQ(std::string(pBuffer, capacity), std::string(capacity, '\0'));

    QByteArray bytes("secret12");
    const QByteArray shared = bytes;
    Vantic::WipeSecret(bytes);
    EXPECT_TRUE(bytes.isEmpty());
    EXPECT_EQ(shared, "secret12"); // another copy's buffer is not touched
}
