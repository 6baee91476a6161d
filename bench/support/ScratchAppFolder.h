// A benchmark's own application folder: copies of the shipped databases (from the build's
// application folder, VANTIC_APP_DIR_DEFAULT), the database layer pointed at them, a key
// store of its own and the cheapest password hashing, so set-up costs little.
#pragma once

#include "module/InfoMgr/DataProcess/DataBaseAccess.h"
#include "module/Security/PasswordHasher.h"
#include "module/Security/SecretKeyStore.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace VanticBench {

// A folder that has its databases already keeps them.
inline void UseScratchAppFolder(const QString& path)
{
    for (const char* name : {"NetSys.db", "ResourceSys.db"}) {
        const QString target = path + QLatin1Char('/') + QLatin1String(name);
        if (QFile::exists(target))
            continue;
        QFile::copy(QStringLiteral(VANTIC_APP_DIR_DEFAULT "/") + name, target);
        QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    Vantic::SetDataBaseDir(QFile::encodeName(path + "/").toStdString());
    Vantic::CSecretKeyStore::Configure(path + QStringLiteral("/secret.key"),
                                       Vantic::CSecretKeyStore::NeverUseKeyring);
    Vantic::CPasswordHasher::SetCost(Vantic::CPasswordHasher::CostMinimum);
}

inline void UseScratchAppFolder(const QTemporaryDir& folder)
{
    UseScratchAppFolder(folder.path());
}

} // namespace VanticBench
