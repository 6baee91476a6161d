#pragma once

#include <cstdint>
#include <string>

namespace Vantic {

// The schema version of a database: major.minor.third.fourth; all parts 0 is
// the invalid version.
struct DBVersion
{
    std::uint16_t Major = 0;
    std::uint16_t Minor = 0;
    std::uint16_t Third = 0;
    std::uint16_t Fourth = 0;

    static DBVersion FromInt(std::int32_t value);
    static DBVersion FromText(const std::string& text);
    bool IsValid() const { return Major != 0 || Minor != 0 || Third != 0 || Fourth != 0; }
    std::string ToText() const;

    bool operator==(const DBVersion& other) const;
    bool operator!=(const DBVersion& other) const { return !(*this == other); }
    bool operator<(const DBVersion& other) const;
    bool operator>(const DBVersion& other) const { return other < *this; }
    bool operator>=(const DBVersion& other) const { return !(*this < other); }
};

// What reading a database file's version found.
enum enumDBFileState {
    DBFileReadable,     // opened and read; the version may still be invalid (no row)
    DBFileMissing,      // no such file
    DBFileBusy,         // locked by another process
    DBFileNotDatabase,  // not an SQLite database, or without the version table
    DBFileCorrupt,      // an SQLite database with damaged pages
    DBFileUnreadable,   // the read failed on the disk's side (no room, an I/O error)
};

DBVersion ReadNetSysVersion(const std::string& path);
DBVersion ReadResourceSysVersion(const std::string& path);
// The same readers, telling why a file gave the invalid version.
DBVersion ReadNetSysVersion(const std::string& path, enumDBFileState& state);
DBVersion ReadResourceSysVersion(const std::string& path, enumDBFileState& state);

} // namespace Vantic
