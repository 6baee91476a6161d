/*
 * Builds a temporary application folder for a test and points the process at it. The constructor
 * fills the folder, then redirects the databases, the environment variable and the key file there.
 * A failed step shows only in IsValid(), as the redirection runs either way.
 */
#include "support/appdir/TempAppDir.h"

#include "support/TestEnvironment.h"

#include "module/InfoMgr/DataProcess/DataBaseAccess.h"
#include "module/Public/Utilities/AppFolder.h"
#include "module/Security/PasswordHasher.h"
#include "module/Security/SecretKeyStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace VanticTest {

CTempAppDir::CTempAppDir(enumContent content)
{
    m_bValid = m_dir.isValid() && QDir().mkpath(FilePath(QStringLiteral("maintain")));
    if (m_bValid && content == WithDatabases) {
        // The chain stops at the first copy that fails, and the folder then counts as not valid.
        m_bValid = CopyShipped(QStringLiteral("NetSys.db"), QStringLiteral("NetSys.db"))
                   && CopyShipped(QStringLiteral("ResourceSys.db"),
                                  QStringLiteral("ResourceSys.db"))
                   && CopyShipped(QStringLiteral("maintain/NetSys.db.benchmark"),
                                  QStringLiteral("maintain/NetSys.db.benchmark"))
                   && CopyShipped(QStringLiteral("maintain/ResourceSys.db.benchmark"),
                                  QStringLiteral("maintain/ResourceSys.db.benchmark"));
    }
    Vantic::CloseDataBases();
    Vantic::SetDataBaseDir(QFile::encodeName(Path()).toStdString());
    // Set before the folder is looked up again below. The destructor leaves it set; the next
    // object overwrites it.
    qputenv("VANTIC_APP_DIR", QFile::encodeName(m_dir.path()));
    // The client of this test runs in this folder, whatever an earlier test's ran in.
    Vantic::LookUpApplicationFolderAgain();
    Vantic::CSecretKeyStore::Configure(FilePath(QStringLiteral("secret.key")),
                                       Vantic::CSecretKeyStore::NeverUseKeyring);
    Vantic::CPasswordHasher::SetCost(Vantic::CPasswordHasher::CostMinimum);
}

CTempAppDir::~CTempAppDir()
{
    // Runs while m_dir still exists, since members are destroyed after this body.
    Vantic::CloseDataBases();
}

bool CTempAppDir::IsValid() const
{
    return m_bValid;
}

QString CTempAppDir::Path() const
{
    // The slash at the end is needed: FilePath() appends the relative path directly.
    return m_dir.path() + QLatin1Char('/');
}

QString CTempAppDir::FilePath(const QString& relativePath) const
{
    return Path() + relativePath;
}

bool CTempAppDir::CopyShipped(const QString& relativePath, const QString& targetRelativePath) const
{
    const QString target = FilePath(targetRelativePath);
    QDir().mkpath(QFileInfo(target).absolutePath());
    // QFile::copy does not overwrite, so an earlier copy has to go first. A missing target is no
    // error here.
    QFile::remove(target);
    if (!QFile::copy(BuildAppDir() + QLatin1Char('/') + relativePath, target))
        return false;
    // Copies of read-only sources keep their mode; the tests need to write.
    return QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace VanticTest
