#pragma once

#include <QString>

#include <string>

namespace Vantic {

// The account that NAS shares are mapped with.
struct tagNasAccount
{
    std::string User;
    std::string Password;

    bool IsSet() const { return !User.empty(); }
};

// Keeps the NAS account as a client setting: the user name as it is, the password only
// encrypted under the per-user secret key. There is no default account: with none stored,
// NAS recordings are played from their devices.
class CNasAccountStore
{
public:
    // "NasAccount.ini" in the application folder.
    static QString DefaultFilePath();

    explicit CNasAccountStore(const QString& filePath = DefaultFilePath());

    const QString& GetFilePath() const { return m_strFilePath; }
    // False (and nothing stored) when the password cannot be protected. An empty user
    // name removes the account.
    bool Save(const tagNasAccount& account) const;
    // An empty account when none is stored or its password cannot be read (a plain text
    // or another user's key).
    tagNasAccount Load() const;

private:
    QString m_strFilePath;
};

} // namespace Vantic
