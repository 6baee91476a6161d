/*
 * Converts schema versions between a packed integer, dotted text and four parts, and reads the
 * stored version from a database file. The public readers choose the query; ReadVersion runs it
 * read-only and, if the disk side fails, once more with the file held exclusively. SQLite errors
 * end up as an enumDBFileState instead of reaching the caller. Failures give the all-zero version,
 * so only the state tells them apart.
 */
#include "module/InfoMgr/DataProcess/DBVersion.h"

#include "module/InfoMgr/DataProcess/SQLite3Database.h"
#include "module/InfoMgr/DataProcess/SQLite3Recordset.h"
#include "module/InfoMgr/DataProcess/SQlite3Error.h"

#include <sqlite3.h>

#include <sys/stat.h>

#include <cctype>
#include <cstdlib>
#include <tuple>
#include <vector>

namespace Vantic {

namespace {

// These are the ranges the packed integer has digits for: the last six split 2 + 4 when Minor is
// 0, otherwise 3 + 3. So 3.0.12.3456 passes, while 3.1.12.3456 does not.
bool WithinLimits(const DBVersion& version)
{
    if (version.Major > 20 || version.Minor > 99)
        return false;
    if (version.Minor == 0)
        return version.Third <= 99 && version.Fourth <= 9999;
    return version.Third <= 999 && version.Fourth <= 999;
}

// A piece that is no decimal number, or does not fit 16 bits, reads as a value
// beyond every limit, so the version becomes invalid.
std::uint32_t PieceValue(const std::string& piece)
{
    if (piece.empty() || !std::isdigit(static_cast<unsigned char>(piece[0])))
        return 0x10000;
    std::uint32_t value = 0;
    for (char character : piece) {
        // Digits count up to the first other character, so "5b" reads as 5.
        if (!std::isdigit(static_cast<unsigned char>(character)))
            break;
        value = value * 10 + static_cast<std::uint32_t>(character - '0');
        // Checked after each digit, so value cannot wrap round 32 bits however long the piece is.
        if (value > 0xffff)
            return 0x10000;
    }
    return value;
}

bool FileExists(const std::string& path)
{
    struct stat info {};
    // A folder or device of that name does not count as a file.
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

enumDBFileState StateOf(int code)
{
    // The low byte of an extended SQLite code is its primary code: SQLITE_IOERR_READ, 266, gives
    // 10, which is SQLITE_IOERR.
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return DBFileBusy;
    case SQLITE_CORRUPT:
        return DBFileCorrupt;
    case SQLITE_CANTOPEN:
        return DBFileMissing;
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_NOMEM:
        return DBFileUnreadable;
    default:
        return DBFileNotDatabase;
    }
}

DBVersion QueryVersion(const std::string& path, const char* sql, bool emptyIsDefault,
                       bool exclusive)
{
    // Without the shared-memory file, which a full disk has no room for: a connection that
    // keeps the file to itself needs none (and SQLite allows that mode to writers only; the
    // version is only read).
    CSQLite3Database database;
    database.Open(path, exclusive ? CSQLite3Database::OpenReadWrite
                                  : CSQLite3Database::OpenReadOnly);
    // Has to come before the first read, because SQLite settles the use of shared memory when it
    // first accesses a WAL database.
    if (exclusive)
        database.Exec("PRAGMA locking_mode = EXCLUSIVE;");
    CSQLite3Recordset recordset;
    database.Query(sql, recordset);
    // The default, 100000000, unpacks to 1.0.0.0.
    if (recordset.IsEOF())
        return emptyIsDefault ? DBVersion::FromInt(100000000) : DBVersion();
    return DBVersion::FromInt(recordset.GetInt(0));
}

DBVersion ReadVersion(const std::string& path, const char* sql, bool emptyIsDefault,
                      enumDBFileState& state)
{
    if (!FileExists(path)) {
        state = DBFileMissing;
        return DBVersion();
    }
    // Only DBFileUnreadable leads to the second, exclusive try; a busy or damaged file ends the
    // loop at once. The state is reset each time, so a second try that works clears the first
    // one's error.
    for (const bool exclusive : {false, true}) {
        state = DBFileReadable;
        try {
            return QueryVersion(path, sql, emptyIsDefault, exclusive);
        } catch (const CSQlite3Error& error) {
            state = StateOf(error.GetCode());
            // A missing version table means the file is of another kind.
            if (state == DBFileMissing)
                state = DBFileNotDatabase;
        }
        if (state != DBFileUnreadable)
            break;
    }
    return DBVersion();
}

} // namespace

DBVersion DBVersion::FromInt(std::int32_t value)
{
    DBVersion version;
    if (value <= 0)
        return version;
    const std::uint32_t major = static_cast<std::uint32_t>(value) / 100000000u;
    // The largest 32-bit value, 2147483647, has major 21 and is turned away here.
    if (major > 20)
        return version;
    version.Major = static_cast<std::uint16_t>(major);
    version.Minor = static_cast<std::uint16_t>((value % 100000000) / 1000000);
    if (version.Minor == 0) {
        version.Third = static_cast<std::uint16_t>((value % 1000000) / 10000);
        version.Fourth = static_cast<std::uint16_t>(value % 10000);
    } else {
        version.Third = static_cast<std::uint16_t>((value % 1000000) / 1000);
        version.Fourth = static_cast<std::uint16_t>(value % 1000);
    }
    return version;
}

DBVersion DBVersion::FromText(const std::string& text)
{
    std::vector<std::string> pieces;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('.', start);
        if (end == std::string::npos)
            end = text.size();
        std::string piece = text.substr(start, end - start);
        size_t first = 0;
        // Only the first word of a piece is kept, so " 3 beta" gives "3". Empty pieces are
        // dropped: "3..1.2.4" still has four.
        while (first < piece.size() && std::isspace(static_cast<unsigned char>(piece[first])))
            ++first;
        size_t last = first;
        while (last < piece.size() && !std::isspace(static_cast<unsigned char>(piece[last])))
            ++last;
        piece = piece.substr(first, last - first);
        if (!piece.empty())
            pieces.push_back(piece);
        start = end + 1;
    }
    // Pieces after the fourth are ignored.
    if (pieces.size() < 4)
        return DBVersion();
    std::uint32_t parts[4] = {};
    for (int i = 0; i < 4; ++i) {
        parts[i] = PieceValue(pieces[static_cast<size_t>(i)]);
        // Tested before the cast to 16 bits, which would turn 0x10000 into a valid-looking 0.
        if (parts[i] > 0xffff)
            return DBVersion();
    }
    DBVersion version;
    version.Major = static_cast<std::uint16_t>(parts[0]);
    version.Minor = static_cast<std::uint16_t>(parts[1]);
    version.Third = static_cast<std::uint16_t>(parts[2]);
    version.Fourth = static_cast<std::uint16_t>(parts[3]);
    return WithinLimits(version) ? version : DBVersion();
}

std::string DBVersion::ToText() const
{
    return std::to_string(Major) + "." + std::to_string(Minor) + "." + std::to_string(Third)
           + "." + std::to_string(Fourth);
}

bool DBVersion::operator==(const DBVersion& other) const
{
    return std::tie(Major, Minor, Third, Fourth)
           == std::tie(other.Major, other.Minor, other.Third, other.Fourth);
}

bool DBVersion::operator<(const DBVersion& other) const
{
    return std::tie(Major, Minor, Third, Fourth)
           < std::tie(other.Major, other.Minor, other.Third, other.Fourth);
}

DBVersion ReadNetSysVersion(const std::string& path, enumDBFileState& state)
{
    // With false, a missing row gives the invalid version while the state stays DBFileReadable.
    return ReadVersion(path, "SELECT DatabaseVersion FROM TCfg_SystemParam WHERE ConfigType = 0",
                       false, state);
}

DBVersion ReadResourceSysVersion(const std::string& path, enumDBFileState& state)
{
    // With true, an empty version table counts as 1.0.0.0.
    return ReadVersion(path, "SELECT DatabaseVersion FROM TInfo_Version", true, state);
}

DBVersion ReadNetSysVersion(const std::string& path)
{
    enumDBFileState state = DBFileReadable;
    return ReadNetSysVersion(path, state);
}

DBVersion ReadResourceSysVersion(const std::string& path)
{
    enumDBFileState state = DBFileReadable;
    return ReadResourceSysVersion(path, state);
}

} // namespace Vantic
