/*
 * Walks the rows of a prepared statement and converts columns to C++ values, including stored
 * local times to time_t seconds. Attach takes over the statement and makes the first step,
 * MoveNext goes on from there, and Close or the destructor finalizes it. Column access checks the
 * index first, and the overloads that take a name resolve it to an index and call the indexed
 * ones.
 */
#include "module/InfoMgr/DataProcess/SQLite3Recordset.h"

#include <sqlite3.h>

#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace Vantic {

namespace {

// A negative tm_isdst lets mktime work out whether daylight saving time applies; a fixed value
// could shift the result by an hour.
std::int64_t ToLocalTime(std::tm& broken)
{
    broken.tm_isdst = -1;
    const std::time_t value = std::mktime(&broken);
    // The stored times are of this era; before 1970 counts as unrepresentable.
    return value < 0 ? -1 : static_cast<std::int64_t>(value);
}

} // namespace

namespace {

// "YYYY-MM-DD HH:MM:SS" read digit by digit; false for anything else.
bool ReadPlainDateTime(const std::string& text, int (&fields)[6])
{
    // Offsets and widths of year, month, day, hour, minute and second in the 19-character text.
    static const int kStarts[6] = {0, 5, 8, 11, 14, 17};
    static const int kWidths[6] = {4, 2, 2, 2, 2, 2};
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' '
        || text[13] != ':' || text[16] != ':')
        return false;
    for (int field = 0; field < 6; ++field) {
        int value = 0;
        for (int i = 0; i < kWidths[field]; ++i) {
            const char c = text[size_t(kStarts[field] + i)];
            if (c < '0' || c > '9')
                return false;
            value = value * 10 + (c - '0');
        }
        fields[field] = value;
    }
    // The day is only checked against 31, so "2024-02-31" passes and mktime later normalizes it to
    // 2 March 2024.
    return fields[1] >= 1 && fields[1] <= 12 && fields[2] >= 1 && fields[2] <= 31
           && fields[3] <= 23 && fields[4] <= 59 && fields[5] <= 59;
}

// The local start of an hour, kept for the next row of the same hour: a log page's rows
// share a few hours, and each conversion through the time zone costs more than its row.
std::int64_t LocalHourStart(int year, int month, int day, int hour)
{
    // Each thread has its own cached hour, so no lock is needed. The initial -1 keys never match a
    // parsed date, and a failed conversion is cached as well.
    thread_local int s_key[4] = {-1, -1, -1, -1};
    thread_local std::int64_t s_start = -1;
    if (s_key[0] != year || s_key[1] != month || s_key[2] != day || s_key[3] != hour) {
        std::tm broken {};
        broken.tm_year = year - 1900;
        broken.tm_mon = month - 1;
        broken.tm_mday = day;
        broken.tm_hour = hour;
        s_start = ToLocalTime(broken);
        s_key[0] = year;
        s_key[1] = month;
        s_key[2] = day;
        s_key[3] = hour;
    }
    return s_start;
}

} // namespace

std::int64_t ParseDateTime(const std::string& text)
{
    int plain[6] = {};
    if (ReadPlainDateTime(text, plain) && plain[0] >= 1970) {
        const std::int64_t hourStart = LocalHourStart(plain[0], plain[1], plain[2], plain[3]);
        // Only the hour needs the time zone; the rest is added. "2024-05-01 08:30:15" gives the
        // start of 08:00 plus 30 * 60 + 15 = 1815 seconds.
        return hourStart < 0 ? -1 : hourStart + plain[4] * 60 + plain[5];
    }
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // Takes text the strict reader rejects, such as "2024-5-1 8:05:00" without padding. Fields
    // that are absent stay 0, so a bare date means midnight.
    const int fields = std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &year, &month, &day,
                                   &hour, &minute, &second);
    if (fields < 1)
        return -1;
    std::tm broken {};
    broken.tm_year = year - 1900;
    broken.tm_mon = month - 1;
    broken.tm_mday = day;
    broken.tm_hour = hour;
    broken.tm_min = minute;
    broken.tm_sec = second;
    if (year < 1970)
        return -1;
    return ToLocalTime(broken);
}

std::int64_t ParseTimeOfDay(const std::string& text)
{
    int hour = 0, minute = 0, second = 0;
    const int fields = std::sscanf(text.c_str(), "%02d:%02d:%02d", &hour, &minute, &second);
    if (fields < 1)
        return -1;
    std::tm broken {};
    // Day 4 keeps the result positive in every time zone. Midnight at UTC+14 is 259200 - 50400 =
    // 208800, while on 1 January it would be negative and ToLocalTime would turn it into -1.
    broken.tm_year = 70;
    broken.tm_mon = 0;
    broken.tm_mday = 4;
    broken.tm_hour = hour;
    broken.tm_min = minute;
    broken.tm_sec = second;
    return ToLocalTime(broken);
}

CSQLite3Recordset::~CSQLite3Recordset()
{
    Close();
}

// On success the recordset owns the statement and stands on the first row, or at the end if there
// is none. A null argument returns false, leaving the current rows in place and the statement with
// the caller.
bool CSQLite3Recordset::Attach(sqlite3* pDatabase, sqlite3_stmt* pStatement)
{
    if (pDatabase == nullptr || pStatement == nullptr)
        return false;
    Close();
    m_pDatabase = pDatabase;
    m_pStatement = pStatement;
    m_iColumnCount = sqlite3_column_count(pStatement);
    Step();
    return true;
}

void CSQLite3Recordset::Close()
{
    if (!IsValid())
        return;
    sqlite3_finalize(m_pStatement);
    m_pStatement = nullptr;
    m_pDatabase = nullptr;
    // With the end flag set and no columns, loops stop at once and any column access throws.
    m_iAtEnd = 1;
    m_iColumnCount = 0;
}

void CSQLite3Recordset::Step()
{
    // Done, busy and errors all end the rows.
    m_iAtEnd = sqlite3_step(m_pStatement) == SQLITE_ROW ? 0 : 1;
}

bool CSQLite3Recordset::MoveNext()
{
    if (!IsValid())
        return false;
    // Call this only before the end is reached: stepping a finished statement again makes SQLite
    // run it from the start.
    Step();
    return !IsEOF();
}

bool CSQLite3Recordset::Requery()
{
    if (!IsValid())
        return false;
    // A reset keeps the bound values, so the same query runs again. The following step lands on
    // the first row, and false also means there are no rows.
    sqlite3_reset(m_pStatement);
    return MoveNext();
}

bool CSQLite3Recordset::GetFieldNames(std::vector<std::string>& names) const
{
    if (!IsValid())
        return false;
    names.resize(static_cast<size_t>(m_iColumnCount));
    for (int i = 0; i < m_iColumnCount; ++i) {
        const char* name = sqlite3_column_name(m_pStatement, i);
        names[static_cast<size_t>(i)] = name ? name : "";
    }
    return true;
}

void CSQLite3Recordset::CheckIndex(int index) const
{
    // SQLite leaves the result undefined for a column out of range, so the index is checked before
    // each access.
    if (!IsIndexValid(index))
        throw std::out_of_range("CSQLite3Recordset, iIndex out of range");
}

int CSQLite3Recordset::IndexOf(const std::string& name) const
{
    const int index = GetFieldIndex(name);
    if (index == -1)
        throw std::invalid_argument("Invalid filed name");
    return index;
}

std::string CSQLite3Recordset::GetFieldName(int index) const
{
    CheckIndex(index);
    const char* name = sqlite3_column_name(m_pStatement, index);
    return name ? name : "";
}

int CSQLite3Recordset::GetFieldIndex(const std::string& name) const
{
    if (!IsValid() || name.empty())
        return -1;
    // The comparison is case-sensitive, and of two columns with the same name the first is found.
    for (int i = 0; i < m_iColumnCount; ++i) {
        const char* column = sqlite3_column_name(m_pStatement, i);
        if (column != nullptr && name == column)
            return i;
    }
    return -1;
}

int CSQLite3Recordset::GetFieldType(int index) const
{
    CheckIndex(index);
    return sqlite3_column_type(m_pStatement, index);
}

std::string CSQLite3Recordset::GetString(int index) const
{
    CheckIndex(index);
    const unsigned char* text = sqlite3_column_text(m_pStatement, index);
    if (text == nullptr)
        return std::string();
    // The byte count must be asked for after the text, since sqlite3_column_text may convert the
    // value. Using it keeps embedded zero bytes.
    const int sizeBytes = sqlite3_column_bytes(m_pStatement, index);
    return std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(sizeBytes));
}

int CSQLite3Recordset::GetInt(int index) const
{
    CheckIndex(index);
    // SQLite converts other types itself, and NULL becomes 0, so a missing value looks like a
    // stored zero.
    return sqlite3_column_int(m_pStatement, index);
}

std::int64_t CSQLite3Recordset::GetInt64(int index) const
{
    CheckIndex(index);
    return sqlite3_column_int64(m_pStatement, index);
}

double CSQLite3Recordset::GetDouble(int index) const
{
    CheckIndex(index);
    return sqlite3_column_double(m_pStatement, index);
}

std::int64_t CSQLite3Recordset::GetDateTime(int index) const
{
    const std::string text = GetString(index);
    // Text of another length, including NULL, gives 0, while 19 characters that do not form a
    // usable time give -1.
    return text.size() == 19 ? ParseDateTime(text) : 0;
}

std::int64_t CSQLite3Recordset::GetTime(int index) const
{
    const std::string text = GetString(index);
    return text.size() == 8 ? ParseTimeOfDay(text) : 0;
}

std::string CSQLite3Recordset::GetString(const std::string& name) const
{
    // The name is searched among the columns on each call, and an unknown one throws
    // std::invalid_argument.
    return GetString(IndexOf(name));
}

int CSQLite3Recordset::GetInt(const std::string& name) const
{
    return GetInt(IndexOf(name));
}

std::int64_t CSQLite3Recordset::GetInt64(const std::string& name) const
{
    return GetInt64(IndexOf(name));
}

double CSQLite3Recordset::GetDouble(const std::string& name) const
{
    return GetDouble(IndexOf(name));
}

std::int64_t CSQLite3Recordset::GetDateTime(const std::string& name) const
{
    return GetDateTime(IndexOf(name));
}

std::int64_t CSQLite3Recordset::GetTime(const std::string& name) const
{
    return GetTime(IndexOf(name));
}

} // namespace Vantic
