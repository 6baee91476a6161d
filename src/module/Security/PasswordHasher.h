#pragma once

#include <string>

namespace Vantic {

// Client users' passwords at rest: Argon2id hash strings.
class CPasswordHasher
{
public:
    enum enumCost { CostInteractive, CostModerate, CostMinimum };
    enum enumVerify { Match, Mismatch };

    // The cost of new hashes; tests use CostMinimum.
    static void SetCost(enumCost cost);
    // The hash text of password; empty when hashing failed (out of memory).
    static std::string Hash(const std::string& password);
    // Checks password against a stored value; a stored value that is not a
    // hash (an older installation) is compared as plain text.
    static enumVerify Verify(const std::string& stored, const std::string& password);
    static bool IsHash(const std::string& stored);
};

} // namespace Vantic
