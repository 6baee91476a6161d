#pragma once

#include <QByteArray>
#include <QString>

#include <mutex>

namespace Vantic {

// The per-user key that protects remembered passwords: kept in the desktop
// keyring when one answers, otherwise in a key file only the user can read.
class CSecretKeyStore
{
public:
    enum enumKeyring { UseKeyringWhenPresent, NeverUseKeyring };

    // The key, created on first use; empty when neither store can keep one.
    static QByteArray GetKey();
    // Where the key file lives (default: the user's config folder). Tests
    // point it into a temporary folder and leave the keyring alone.
    static void Configure(const QString& keyFilePath, enumKeyring keyring);
    static QString GetKeyFilePath();
    // Forgets the cached key, so the next GetKey reads the stores again.
    static void ResetCache();

private:
    static QByteArray ReadKeyFile(const QString& path);
    static bool WriteKeyFile(const QString& path, const QByteArray& key);
    static QByteArray ReadKeyring();
    static bool WriteKeyring(const QByteArray& key);
};

} // namespace Vantic
