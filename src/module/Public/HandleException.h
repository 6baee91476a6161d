#pragma once

#include <exception>
#include <string>

namespace Vantic {

// Thrown when an empty CHandle is dereferenced; catch it where an object can
// vanish under its holder.
class CHandleException : public std::exception
{
public:
    explicit CHandleException(const std::string& message)
        : m_strMessage(message)
    {
    }
    const char* what() const noexcept override { return m_strMessage.c_str(); }

private:
    std::string m_strMessage;
};

} // namespace Vantic
