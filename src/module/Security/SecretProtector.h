#pragma once

#include <string>

namespace Vantic {

// Remembered passwords (devices, servers, mail) at rest: encrypted under the
// per-user key. A stored text without the prefix is a plain legacy value.
class CSecretProtector
{
public:
    enum enumReadResult { ReadPlain, ReadProtected, ReadUndecryptable };

    // The protected text of plain; an empty plain stays empty. Returns false
    // (and leaves protectedText empty) when no key is available.
    static bool Protect(const std::string& plain, std::string& protectedText);
    // The plain password of a stored text. An undecryptable value (another
    // user's key, an imported database) reads as empty.
    static enumReadResult Unprotect(const std::string& stored, std::string& plain);
    static bool IsProtected(const std::string& stored);
};

} // namespace Vantic
