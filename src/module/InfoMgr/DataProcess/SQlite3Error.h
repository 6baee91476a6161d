#pragma once

#include <exception>
#include <string>

namespace Vantic {

// An SQLite failure: the (extended) result code and SQLite's message.
class CSQlite3Error : public std::exception
{
public:
    CSQlite3Error(int code, const std::string& message);
    CSQlite3Error(const CSQlite3Error& other) = default;
    ~CSQlite3Error() override = default;

    const char* what() const noexcept override;
    int GetCode() const { return m_iCode; }
    const std::string& GetMessage() const { return m_strMessage; }
    // The primary result code, without the extended bits.
    int GetPrimaryCode() const { return m_iCode & 0xff; }

private:
    int m_iCode = 0;
    std::string m_strMessage;
};

} // namespace Vantic
