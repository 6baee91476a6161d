#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct sqlite3_stmt;

namespace Vantic {

// One value bound to a statement parameter; values never become SQL text.
class CSqlValue
{
public:
    enum enumKind { Null, Integer, Real, Text };
    // Borrow only when the value outlives every step of the statement.
    enum enumTextBinding { CopyText, BorrowText };

    CSqlValue() = default;
    CSqlValue(int value) : m_eKind(Integer), m_iValue(value) {}
    CSqlValue(unsigned short value) : m_eKind(Integer), m_iValue(value) {}
    CSqlValue(bool value) : m_eKind(Integer), m_iValue(value ? 1 : 0) {}
    CSqlValue(long long value) : m_eKind(Integer), m_iValue(value) {}
    CSqlValue(long value) : m_eKind(Integer), m_iValue(value) {}
    CSqlValue(double value) : m_eKind(Real), m_dValue(value) {}
    CSqlValue(const std::string& value) : m_eKind(Text), m_strValue(value) {}
    CSqlValue(const char* value) : m_eKind(Text), m_strValue(value ? value : "") {}

    enumKind GetKind() const { return m_eKind; }
    // Binds the value to 1-based parameter index; returns SQLite's result code.
    int Bind(sqlite3_stmt* pStatement, int index, enumTextBinding binding = CopyText) const;

private:
    enumKind m_eKind = Null;
    std::int64_t m_iValue = 0;
    double m_dValue = 0.0;
    std::string m_strValue;
};

using SqlParams = std::vector<CSqlValue>;

} // namespace Vantic
