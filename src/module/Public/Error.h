#pragma once

#include <exception>
#include <string>

namespace Vantic {

// First-level codes of CError.
enum ErrorLevel1
{
    ERROR_LEVEL1_OBSERVER = 1,    // an observer failed while being notified
    ERROR_LEVEL1_VALUE = 2,       // a stored or requested value outside its known set
    ERROR_LEVEL1_DATABASE = 3,    // a database statement failed; level2 is the SQLite code
    ERROR_LEVEL1_DATA = 4,        // abnormal database contents
    ERROR_LEVEL1_MEMORY = 6,      // memory exhausted in a worker thread; level2 1
    ERROR_LEVEL1_UNEXPECTED = 7,  // any other exception that left a worker thread
};

// Second-level code of a damaged database file (SQLITE_CORRUPT).
constexpr int ERROR_LEVEL2_DATABASE_CORRUPT = 11;

// The module layer's exception for conditions a sound installation never shows.
class CError : public std::exception
{
public:
    CError(int level1, const std::string& message, int level2);

    int GetLevel1() const { return m_nLevel1; }
    int GetLevel2() const { return m_nLevel2; }
    const char* GetErrorMessage() const { return m_strMessage.c_str(); }
    const char* what() const noexcept override { return m_strMessage.c_str(); }

private:
    int m_nLevel1 = 0;
    int m_nLevel2 = 0;
    std::string m_strMessage;
};

} // namespace Vantic
