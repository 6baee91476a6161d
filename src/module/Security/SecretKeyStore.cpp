#include "module/Security/SecretKeyStore.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>

#include <sodium.h>

#include <sys/stat.h>

#ifdef VANTIC_HAVE_KEYCHAIN
#include <qt6keychain/keychain.h>
#endif

namespace Vantic {

namespace {

const char* const g_keyringService = "Vantic";
const char* const g_keyringEntry = "password-key";
constexpr int g_keyringTimeoutMs = 3000;

struct KeyState
{
    std::mutex lock;
    QByteArray key;
    QString keyFilePath;
    CSecretKeyStore::enumKeyring keyring = CSecretKeyStore::UseKeyringWhenPresent;
};

KeyState& State()
{
    static KeyState s_state;
    return s_state;
}

bool KeyringReachable()
{
    // Without a session bus no keyring can answer; asking would only wait.
    return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS");
}

} // namespace

void CSecretKeyStore::Configure(const QString& keyFilePath, enumKeyring keyring)
{
    KeyState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    state.keyFilePath = keyFilePath;
    state.keyring = keyring;
    state.key.clear();
}

QString CSecretKeyStore::GetKeyFilePath()
{
    KeyState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    if (!state.keyFilePath.isEmpty())
        return state.keyFilePath;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return folder + QStringLiteral("/Vantic/secret.key");
}

void CSecretKeyStore::ResetCache()
{
    KeyState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    state.key.clear();
}

QByteArray CSecretKeyStore::GetKey()
{
    const QString keyFilePath = GetKeyFilePath();
    KeyState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    if (!state.key.isEmpty())
        return state.key;
    if (sodium_init() < 0)
        return QByteArray();

    const bool useKeyring = state.keyring == UseKeyringWhenPresent && KeyringReachable();
    QByteArray key;
    if (useKeyring)
        key = ReadKeyring();
    if (key.size() != crypto_secretbox_KEYBYTES)
        key = ReadKeyFile(keyFilePath);
    if (key.size() != crypto_secretbox_KEYBYTES) {
        key.resize(crypto_secretbox_KEYBYTES);
        crypto_secretbox_keygen(reinterpret_cast<unsigned char*>(key.data()));
        if (!(useKeyring && WriteKeyring(key)) && !WriteKeyFile(keyFilePath, key))
            return QByteArray();
    }
    state.key = key;
    return key;
}

QByteArray CSecretKeyStore::ReadKeyFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    // A key file others can read is no secret any more; still use it, it is the
    // only copy, but close the permissions.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return file.read(crypto_secretbox_KEYBYTES + 1);
}

bool CSecretKeyStore::WriteKeyFile(const QString& path, const QByteArray& key)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    const mode_t previous = umask(077);
    QFile file(path);
    const bool opened = file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    umask(previous);
    if (!opened)
        return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const bool written = file.write(key) == key.size();
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

QByteArray CSecretKeyStore::ReadKeyring()
{
#ifdef VANTIC_HAVE_KEYCHAIN
    QKeychain::ReadPasswordJob job(QString::fromLatin1(g_keyringService));
    job.setAutoDelete(false);
    job.setKey(QString::fromLatin1(g_keyringEntry));
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(g_keyringTimeoutMs, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
    if (job.error() != QKeychain::NoError)
        return QByteArray();
    return job.binaryData();
#else
    return QByteArray();
#endif
}

bool CSecretKeyStore::WriteKeyring(const QByteArray& key)
{
#ifdef VANTIC_HAVE_KEYCHAIN
    QKeychain::WritePasswordJob job(QString::fromLatin1(g_keyringService));
    job.setAutoDelete(false);
    job.setKey(QString::fromLatin1(g_keyringEntry));
    job.setBinaryData(key);
    bool finished = false;
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&loop, &finished]() {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(g_keyringTimeoutMs, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
    return finished && job.error() == QKeychain::NoError;
#else
    Q_UNUSED(key);
    return false;
#endif
}

} // namespace Vantic
