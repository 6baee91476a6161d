#include "module/Security/SecretWipe.h"

#include <sodium.h>

namespace Vantic {

void WipeSecret(std::string& text)
{
    // The whole buffer: a shorter text may have left older bytes behind it.
    text.resize(text.capacity());
    if (!text.empty())
        sodium_memzero(text.data(), text.size());
    text.clear();
}

void WipeSecret(QByteArray& bytes)
{
    // A buffer shared with another copy is that copy's to wipe.
    if (!bytes.isEmpty() && bytes.isDetached())
        sodium_memzero(bytes.data(), static_cast<size_t>(bytes.size()));
    bytes.clear();
}

} // namespace Vantic
