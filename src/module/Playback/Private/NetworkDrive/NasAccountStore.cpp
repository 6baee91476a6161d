/*
 * Keeps one NAS account in an INI file, the user name as plain text and the password in protected
 * form. Saving and loading each open the file anew and share nothing but its path and the two
 * keys. Loading gives either a usable account or an empty one, never a user name whose password
 * was refused.
 */
#include "module/Playback/Private/NetworkDrive/NasAccountStore.h"

#include "module/Log/Log.h"
#include "module/Public/Utilities/AppFolder.h"
#include "module/Security/SecretProtector.h"

#include <QSettings>

namespace Vantic {

namespace {

const QString g_userKey = QStringLiteral("NAS/User");
const QString g_passwordKey = QStringLiteral("NAS/Password");

} // namespace

QString CNasAccountStore::DefaultFilePath()
{
    return GetApplicationFolder() + QStringLiteral("NasAccount.ini");
}

CNasAccountStore::CNasAccountStore(const QString& filePath) : m_strFilePath(filePath) {}

bool CNasAccountStore::Save(const tagNasAccount& account) const
{
    QSettings settings(m_strFilePath, QSettings::IniFormat);
    // Saving an unset account erases the stored one; removing the group takes both keys with it.
    if (!account.IsSet()) {
        settings.remove(QStringLiteral("NAS"));
        settings.sync();
        return settings.status() == QSettings::NoError;
    }
    std::string protectedText;
    // Done before anything is written, so a failure leaves the account stored earlier untouched.
    if (!CSecretProtector::Protect(account.Password, protectedText)) {
        VANTIC_LOG(LOG_LEVEL_ERR, "[CNasAccountStore::Save]no secret key, the NAS account is "
                                  "not stored");
        return false;
    }
    settings.setValue(g_userKey, QString::fromStdString(account.User));
    settings.setValue(g_passwordKey, QString::fromStdString(protectedText));
    // Writes at once, so that the status below covers the write too.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

tagNasAccount CNasAccountStore::Load() const
{
    QSettings settings(m_strFilePath, QSettings::IniFormat);
    tagNasAccount account;
    account.User = settings.value(g_userKey).toString().toStdString();
    const std::string stored = settings.value(g_passwordKey).toString().toStdString();
    if (account.User.empty())
        return {};
    // A password this store did not write is refused rather than used in the clear.
    if (!stored.empty() && !CSecretProtector::IsProtected(stored)) {
        VANTIC_LOG(LOG_LEVEL_ERR, "[CNasAccountStore::Load]the NAS password is not protected, "
                                  "the account is ignored");
        return {};
    }
    // The user name is already filled in at this point, so a failure returns a fresh empty
    // account.
    if (CSecretProtector::Unprotect(stored, account.Password)
        == CSecretProtector::ReadUndecryptable) {
        VANTIC_LOG(LOG_LEVEL_ERR, "[CNasAccountStore::Load]the NAS password cannot be read, "
                                  "the account is ignored");
        return {};
    }
    return account;
}

} // namespace Vantic
