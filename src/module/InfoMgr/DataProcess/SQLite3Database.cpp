/*
 * Owns one SQLite connection and runs statements on it. Statements with values are compiled and
 * bound by Prepare; Exec then steps and finalizes them itself, while Query hands them to a
 * recordset that finalizes them later. Failures in opening, Exec and Query are thrown as
 * CSQlite3Error, but BeginImmediate, Commit and Close report through their result. Recordsets must
 * be closed before the connection, because SQLite refuses to close it while statements remain.
 */
#include "module/InfoMgr/DataProcess/SQLite3Database.h"

#include "module/InfoMgr/DataProcess/SQLite3Recordset.h"
#include "module/InfoMgr/DataProcess/SQlite3Error.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>


namespace Vantic {

namespace {

constexpr int g_busyTimeoutMs = 5000;

// Returns a statement the caller must finalize. Only the first statement in sql is compiled, since
// no tail pointer is requested.
sqlite3_stmt* Prepare(sqlite3* pHandle, const std::string& sql, const SqlParams& params)
{
    sqlite3_stmt* pStatement = nullptr;
    if (sqlite3_prepare_v2(pHandle, sql.c_str(), static_cast<int>(sql.size()), &pStatement,
                           nullptr) != SQLITE_OK) {
        throw CSQlite3Error(sqlite3_extended_errcode(pHandle), sqlite3_errmsg(pHandle));
    }
    // SQLite reports success with a null statement when the text is blank or holds only a comment.
    if (pStatement == nullptr)
        throw CSQlite3Error(SQLITE_MISUSE, "empty statement");
    for (size_t i = 0; i < params.size(); ++i) {
        // SQLite numbers parameters from 1, so params[0] goes to the first question mark.
        const int result = params[i].Bind(pStatement, static_cast<int>(i) + 1);
        if (result != SQLITE_OK) {
            // The message is copied first because finalizing the statement may change or release
            // SQLite's text.
            const std::string message = sqlite3_errmsg(pHandle);
            sqlite3_finalize(pStatement);
            throw CSQlite3Error(result, message);
        }
    }
    return pStatement;
}

} // namespace

CSQLite3Database::~CSQLite3Database()
{
    Close();
}

void CSQLite3Database::Open(const std::string& path, enumOpenMode mode)
{
    Close();
    // Full mutex mode makes SQLite serialize calls on this connection from several threads.
    int flags = SQLITE_OPEN_FULLMUTEX;
    if (mode == OpenReadOnly)
        flags |= SQLITE_OPEN_READONLY;
    else if (mode == OpenCreate)
        flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    else
        flags |= SQLITE_OPEN_READWRITE;
    if (mode == OpenCreate) {
        // Databases hold the users' password hashes: a new one is the owner's alone, and
        // SQLite gives its journals the mode of the database.
        const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (file >= 0)
            ::close(file);
    }
    sqlite3* pHandle = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &pHandle, flags, nullptr);
    if (result != SQLITE_OK) {
        // SQLite usually returns a handle even when opening fails; it supplies the details and
        // must still be closed. Closing a null handle does nothing.
        const int code = pHandle ? sqlite3_extended_errcode(pHandle) : result;
        const std::string message = pHandle ? sqlite3_errmsg(pHandle) : sqlite3_errstr(result);
        sqlite3_close(pHandle);
        throw CSQlite3Error(code, message);
    }
    sqlite3_extended_result_codes(pHandle, 1);
    sqlite3_busy_timeout(pHandle, g_busyTimeoutMs);
    m_pHandle = pHandle;
}

bool CSQLite3Database::Close()
{
    if (m_pHandle == nullptr)
        return true;
    // Autocommit is off while a transaction is open. It is committed here because closing the
    // connection would roll it back.
    if (!sqlite3_get_autocommit(m_pHandle))
        sqlite3_exec(m_pHandle, "commit", nullptr, nullptr, nullptr);
    // With unfinalized statements this returns SQLITE_BUSY, and the handle is kept so that Close
    // can be called again.
    if (sqlite3_close(m_pHandle) != SQLITE_OK)
        return false;
    m_pHandle = nullptr;
    return true;
}

bool CSQLite3Database::Exec(const std::string& sql)
{
    if (m_pHandle == nullptr)
        return false;
    char* pError = nullptr;
    const int result = sqlite3_exec(m_pHandle, sql.c_str(), nullptr, nullptr, &pError);
    if (result != SQLITE_OK) {
        const std::string message = pError ? pError : "";
        sqlite3_free(pError);
        throw CSQlite3Error(sqlite3_extended_errcode(m_pHandle), message);
    }
    return true;
}

bool CSQLite3Database::Exec(const std::string& sql, const SqlParams& params)
{
    if (m_pHandle == nullptr)
        return false;
    sqlite3_stmt* pStatement = Prepare(m_pHandle, sql, params);
    int result = SQLITE_ROW;
    // Rows a statement returns are stepped over and dropped; the loop ends on SQLITE_DONE or an
    // error.
    while (result == SQLITE_ROW)
        result = sqlite3_step(pStatement);
    if (result != SQLITE_DONE) {
        const int code = sqlite3_extended_errcode(m_pHandle);
        const std::string message = sqlite3_errmsg(m_pHandle);
        sqlite3_finalize(pStatement);
        throw CSQlite3Error(code, message);
    }
    sqlite3_finalize(pStatement);
    return true;
}

bool CSQLite3Database::Query(const std::string& sql, CSQLite3Recordset& recordset)
{
    return Query(sql, SqlParams(), recordset);
}

bool CSQLite3Database::Query(const std::string& sql, const SqlParams& params,
                             CSQLite3Recordset& recordset)
{
    if (m_pHandle == nullptr)
        return false;
    sqlite3_stmt* pStatement = Prepare(m_pHandle, sql, params);
    // Attach already makes the first step, so IsEOF tells at once whether there is a row. From
    // here the recordset owns the statement.
    recordset.Attach(m_pHandle, pStatement);
    // A failing first step (a corrupt page, a missing lock) is an error, not an empty result.
    if (recordset.IsEOF()) {
        const int code = sqlite3_errcode(m_pHandle);
        if (code != SQLITE_OK && code != SQLITE_DONE && code != SQLITE_ROW) {
            const int extended = sqlite3_extended_errcode(m_pHandle);
            const std::string message = sqlite3_errmsg(m_pHandle);
            recordset.Close();
            throw CSQlite3Error(extended, message);
        }
    }
    return true;
}

bool CSQLite3Database::BeginImmediate()
{
    if (m_pHandle == nullptr)
        return false;
    // Takes the write lock at the start, so a competing writer shows up here after the busy
    // timeout of up to 5 seconds, not at the first write. It also fails inside an open
    // transaction.
    return sqlite3_exec(m_pHandle, "begin immediate;", nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool CSQLite3Database::Commit()
{
    if (m_pHandle == nullptr)
        return false;
    return sqlite3_exec(m_pHandle, "commit", nullptr, nullptr, nullptr) == SQLITE_OK;
}

} // namespace Vantic
