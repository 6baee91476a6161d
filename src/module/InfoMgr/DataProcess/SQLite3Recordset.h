#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Vantic {

// Parses "%d-%d-%d %d:%d:%d" as local time; -1 when nothing parses or the
// time lies before 1970.
std::int64_t ParseDateTime(const std::string& text);
// Parses "hh:mm:ss" as that time of day on 4 January 1970, local time.
std::int64_t ParseTimeOfDay(const std::string& text);

// The rows of one query; belongs to the thread that made it.
class CSQLite3Recordset
{
public:
    CSQLite3Recordset() = default;
    ~CSQLite3Recordset();
    CSQLite3Recordset(const CSQLite3Recordset&) = delete;
    CSQLite3Recordset& operator=(const CSQLite3Recordset&) = delete;

    bool Attach(sqlite3* pDatabase, sqlite3_stmt* pStatement);
    void Close();
    bool MoveNext();
    bool Requery();
    bool IsEOF() const { return m_iAtEnd != 0; }
    bool IsValid() const { return m_pDatabase != nullptr && m_pStatement != nullptr; }
    bool IsIndexValid(int index) const { return index >= 0 && index < m_iColumnCount; }

    bool GetFieldNames(std::vector<std::string>& names) const;
    std::string GetFieldName(int index) const;
    int GetFieldIndex(const std::string& name) const;
    int GetFieldType(int index) const;
    int GetColumnCount() const { return m_iColumnCount; }

    std::string GetString(int index) const;
    std::string GetString(const std::string& name) const;
    int GetInt(int index) const;
    int GetInt(const std::string& name) const;
    std::int64_t GetInt64(int index) const;
    std::int64_t GetInt64(const std::string& name) const;
    double GetDouble(int index) const;
    double GetDouble(const std::string& name) const;
    std::int64_t GetDateTime(int index) const;
    std::int64_t GetDateTime(const std::string& name) const;
    std::int64_t GetTime(int index) const;
    std::int64_t GetTime(const std::string& name) const;

private:
    void CheckIndex(int index) const;
    int IndexOf(const std::string& name) const;
    void Step();

    sqlite3* m_pDatabase = nullptr;
    sqlite3_stmt* m_pStatement = nullptr;
    int m_iColumnCount = 0;
    int m_iAtEnd = 1;
};

} // namespace Vantic
