#include "module/Security/SecretProtector.h"

#include "module/Security/SecretKeyStore.h"
#include "module/Security/SecretWipe.h"

#include <QByteArray>

#include <sodium.h>

namespace Vantic {

namespace {

const std::string g_prefix = "vsb1:";

} // namespace

bool CSecretProtector::IsProtected(const std::string& stored)
{
    return stored.compare(0, g_prefix.size(), g_prefix) == 0;
}

bool CSecretProtector::Protect(const std::string& plain, std::string& protectedText)
{
    protectedText.clear();
    if (plain.empty())
        return true;
    const QByteArray key = CSecretKeyStore::GetKey();
    if (key.size() != crypto_secretbox_KEYBYTES)
        return false;
    QByteArray box(static_cast<int>(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES
                                     + plain.size()),
                   '\0');
    auto* pNonce = reinterpret_cast<unsigned char*>(box.data());
    randombytes_buf(pNonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(pNonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(plain.data()), plain.size(),
                          pNonce, reinterpret_cast<const unsigned char*>(key.constData()));
    protectedText = g_prefix + box.toBase64().toStdString();
    return true;
}

CSecretProtector::enumReadResult CSecretProtector::Unprotect(const std::string& stored,
                                                             std::string& plain)
{
    plain.clear();
    if (!IsProtected(stored)) {
        plain = stored;
        return ReadPlain;
    }
    const QByteArray box = QByteArray::fromBase64(
        QByteArray::fromStdString(stored.substr(g_prefix.size())),
        QByteArray::AbortOnBase64DecodingErrors);
    const QByteArray key = CSecretKeyStore::GetKey();
    const int headerBytes = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    if (key.size() != crypto_secretbox_KEYBYTES || box.size() < headerBytes)
        return ReadUndecryptable;
    std::string result(static_cast<size_t>(box.size() - headerBytes), '\0');
    const auto* pNonce = reinterpret_cast<const unsigned char*>(box.constData());
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(result.data()),
                                   pNonce + crypto_secretbox_NONCEBYTES,
                                   static_cast<unsigned long long>(box.size())
                                       - crypto_secretbox_NONCEBYTES,
                                   pNonce, reinterpret_cast<const unsigned char*>(key.constData()))
        != 0) {
        WipeSecret(result);
        return ReadUndecryptable;
    }
    plain = result;
    WipeSecret(result);
    return ReadProtected;
}

} // namespace Vantic
