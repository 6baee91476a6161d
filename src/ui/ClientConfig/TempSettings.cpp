/*
 * Writes and reads the remembered values through one settings group per application folder, with
 * SetValue and GetValue sharing IsPasswordKey to decide which values pass through encryption. The
 * destructor clears the whole group, so a second store on the same folder loses its values too
 * when the first one goes.
 */
#include "ui/ClientConfig/TempSettings.h"

#include "module/Security/SecretProtector.h"

#include "module/Public/Utilities/AppFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QSettings>

using Vantic::CSecretProtector;

namespace {

// A stable group name for a folder that says nothing of its path.
QString FolderGroup(const QString& folder)
{
    // The path is made absolute and cleaned first, so "App" and "App/../App" in one place give the
    // same group. Sixteen hex digits keep 64 bits of the hash.
    const QString path = QDir::cleanPath(QDir(folder).absolutePath());
    return "Folder-"
           + QString::fromLatin1(
               QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
}

} // namespace

CTempSettings::CTempSettings()
    : CTempSettings(Vantic::GetApplicationFolder())
{
}

CTempSettings::CTempSettings(const QString& applicationFolder)
    : m_strFolderGroup(FolderGroup(applicationFolder))
{
}

CTempSettings::~CTempSettings()
{
    Clear();
}

bool CTempSettings::IsPasswordKey(const QString& key)
{
    // A new password key must be added here, or SetValue stores it as plain text.
    return key == QLatin1String("Device/Password") || key == QLatin1String("NVR/Password")
           || key == QLatin1String("Decode/Password");
}

void CTempSettings::SetValue(const QString& key, const QVariant& value)
{
    QSettings settings(m_strOrganisation, m_strApplication);
    settings.beginGroup(m_strFolderGroup);
    if (!IsPasswordKey(key)) {
        settings.setValue(key, value);
        return;
    }
    std::string protectedText;
    if (!CSecretProtector::Protect(value.toString().toStdString(), protectedText)) {
        // Without a key the password is forgotten rather than kept in the clear.
        settings.remove(key);
        return;
    }
    settings.setValue(key, QString::fromStdString(protectedText));
}

QVariant CTempSettings::GetValue(const QString& key, const QVariant& defaultValue) const
{
    QSettings settings(m_strOrganisation, m_strApplication);
    settings.beginGroup(m_strFolderGroup);
    if (!settings.contains(key))
        return defaultValue;
    const QVariant stored = settings.value(key);
    if (!IsPasswordKey(key))
        return stored;
    const std::string text = stored.toString().toStdString();
    // A plain value was never written by this store: refuse it as well.
    if (!CSecretProtector::IsProtected(text) && !text.empty())
        return defaultValue;
    std::string plain;
    // An undecryptable password counts as not stored, so the caller sees its own default.
    if (CSecretProtector::Unprotect(text, plain) == CSecretProtector::ReadUndecryptable)
        return defaultValue;
    return QString::fromStdString(plain);
}

void CTempSettings::Clear()
{
    QSettings settings(m_strOrganisation, m_strApplication);
    // Removing the group removes its keys; other folders' groups stay.
    settings.remove(m_strFolderGroup);
    settings.sync();
}
