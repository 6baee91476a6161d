#include "module/Security/PasswordHasher.h"

#include <sodium.h>

#include <atomic>

namespace Vantic {

namespace {

std::atomic<int> g_cost {CPasswordHasher::CostInteractive};

} // namespace

void CPasswordHasher::SetCost(enumCost cost)
{
    g_cost = cost;
}

bool CPasswordHasher::IsHash(const std::string& stored)
{
    return stored.compare(0, 10, "$argon2id$") == 0;
}

std::string CPasswordHasher::Hash(const std::string& password)
{
    if (sodium_init() < 0)
        return std::string();
    unsigned long long opsLimit = crypto_pwhash_OPSLIMIT_INTERACTIVE;
    size_t memLimitBytes = crypto_pwhash_MEMLIMIT_INTERACTIVE;
    if (g_cost == CostModerate) {
        opsLimit = crypto_pwhash_OPSLIMIT_MODERATE;
        memLimitBytes = crypto_pwhash_MEMLIMIT_MODERATE;
    } else if (g_cost == CostMinimum) {
        opsLimit = crypto_pwhash_OPSLIMIT_MIN;
        memLimitBytes = crypto_pwhash_MEMLIMIT_MIN;
    }
    char hash[crypto_pwhash_STRBYTES] = {};
    if (crypto_pwhash_str_alg(hash, password.data(), password.size(), opsLimit, memLimitBytes,
                              crypto_pwhash_ALG_ARGON2ID13)
        != 0) {
        return std::string();
    }
    return std::string(hash);
}

CPasswordHasher::enumVerify CPasswordHasher::Verify(const std::string& stored,
                                                    const std::string& password)
{
    if (!IsHash(stored)) {
        // A legacy plain value: constant-time comparison of equal lengths.
        if (stored.size() != password.size())
            return Mismatch;
        return sodium_memcmp(stored.data(), password.data(), stored.size()) == 0 ? Match
                                                                                  : Mismatch;
    }
    if (sodium_init() < 0)
        return Mismatch;
    return crypto_pwhash_str_verify(stored.c_str(), password.data(), password.size()) == 0
               ? Match
               : Mismatch;
}

} // namespace Vantic
