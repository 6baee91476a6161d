/*
 * Turns a Message into one text datagram and back: a first line with the magic and the kind, then
 * one key=value line per entry. Encode and Decode assign their output only on success, so a failed
 * call leaves the caller's object as it was. Value and Number read entries without reporting
 * errors.
 */
#include "dscv/DscvWire.h"

#include <cstdlib>

namespace dscv {

namespace {
const std::string kMagic = "VDSCV/1 ";
}

std::string Message::Value(const std::string& key) const
{
    const auto it = values.find(key);
    return it == values.end() ? std::string() : it->second;
}

std::uint32_t Message::Number(const std::string& key) const
{
    // A missing key, malformed text and a real 0 all give 0; "4294967296" passes the length check
    // but exceeds 32 bits, so it gives 0 too.
    const std::string text = Value(key);
    if (text.empty() || text.size() > 10)
        return 0;
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text.c_str(), &end, 10);
    if (*end != '\0' || value > 0xFFFFFFFFull)
        return 0;
    return static_cast<std::uint32_t>(value);
}

bool Encode(const Message& message, std::string* datagram)
{
    std::string out = kMagic + message.kind + "\n";
    for (const auto& [key, value] : message.values) {
        // A value may contain '=', because Decode splits each line at the first one.
        if (key.find_first_of("=\n\r") != std::string::npos
            || value.find_first_of("\n\r") != std::string::npos)
            return false;
        out += key + "=" + value + "\n";
    }
    if (out.size() > kMaxDatagramBytes)
        return false;
    *datagram = std::move(out);
    return true;
}

bool Decode(const char* data, std::size_t size, Message* message)
{
    const std::string text(data, size);
    if (text.compare(0, kMagic.size(), kMagic) != 0)
        return false;
    std::size_t lineEnd = text.find('\n');
    if (lineEnd == std::string::npos)
        return false;
    Message result;
    // The matched magic has no newline, so lineEnd is at least 8 and the subtraction cannot wrap.
    result.kind = text.substr(kMagic.size(), lineEnd - kMagic.size());
    if (result.kind.empty())
        return false;
    std::size_t start = lineEnd + 1;
    while (start < text.size()) {
        lineEnd = text.find('\n', start);
        if (lineEnd == std::string::npos)
            lineEnd = text.size();
        const std::string line = text.substr(start, lineEnd - start);
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos || equals == 0)
            return false;
        // "a=b=c" gives key "a" and value "b=c"; a repeated key keeps its last value.
        result.values[line.substr(0, equals)] = line.substr(equals + 1);
        start = lineEnd + 1;
    }
    *message = std::move(result);
    return true;
}

} // namespace dscv
