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

inline void UseScratchAppFolder(const QTemporaryDir& folder)
{
    for (const char* name : {"NetSys.db", "ResourceSys.db"}) {
        const QString target = folder.filePath(name);
        QFile::copy(QStringLiteral(VANTIC_APP_DIR_DEFAULT "/") + name, target);
        QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    Vantic::SetDataBaseDir(QFile::encodeName(folder.path() + "/").toStdString());
    Vantic::CSecretKeyStore::Configure(folder.filePath("secret.key"),
                                       Vantic::CSecretKeyStore::NeverUseKeyring);
    Vantic::CPasswordHasher::SetCost(Vantic::CPasswordHasher::CostMinimum);
}

} // namespace VanticBench
