/*
 * Creates and deletes the store object, and turns a text into a single file name part without
 * separators.
 */
#include "cachestore/Cachestore.h"

#include "CFileCachestore.h"

#include <cstring>
#include <new>
#include <string>

bool NewCachestoreClass(ICachestore** ppStore)
{
    if (ppStore == nullptr)
        return false;
    *ppStore = new (std::nothrow) CFileCachestore();
    return *ppStore != nullptr;
}

void DelCachestoreClass(ICachestore* pStore)
{
    delete pStore;
}

void CachestoreSanitizeName(const char* name, char* out, int outSizeBytes)
{
    if (out == nullptr || outSizeBytes <= 0)
        return;
    std::string result = name != nullptr ? name : "";
    for (char& c : result) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || std::strchr("/\\:*?\"<>|", c) != nullptr)
            c = '_';
    }
    // Searched from the start again after each replacement; three dots become two underscores and
    // a dot, so no pair is left.
    for (size_t pos = result.find(".."); pos != std::string::npos; pos = result.find(".."))
        result.replace(pos, 2, "__");
    if (result.empty() || result == ".")
        result = "unnamed";
    // Cut last, with room for the terminator: an outSizeBytes of 1 gives an empty text.
    const size_t length = std::min(result.size(), static_cast<size_t>(outSizeBytes - 1));
    std::memcpy(out, result.data(), length);
    out[length] = '\0';
}
