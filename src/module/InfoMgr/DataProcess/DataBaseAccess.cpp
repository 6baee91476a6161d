#include "module/InfoMgr/DataProcess/DataBaseAccess.h"

#include "module/InfoMgr/DataProcess/DiskSpace.h"
#include "module/InfoMgr/DataProcess/SQlite3Error.h"
#include "module/Log/Log.h"
#include "module/Public/Error.h"
#include "module/Public/ErrorMgr.h"

#include "module/Public/Utilities/AppFolder.h"

#include <sqlite3.h>

#include <memory>
#include <unordered_map>
#include <mutex>
#include <sstream>
#include <thread>

namespace Vantic {

namespace {

const char* const g_netSysName = "NetSys.db";
const char* const g_resourceSysName = "ResourceSys.db";

struct DataBaseState
{
    std::mutex dirLock;
    std::string dir;

    std::mutex openLock;
    std::unique_ptr<CSQLite3Database> pNetSys;
    std::unique_ptr<CSQLite3Database> pResourceSys;

    // Serialises statements on the shared connection; a batch holds it from
    // begin to commit.
    std::recursive_mutex statementLock;
    int batchDepth = 0;
    bool batchFailed = false;
    // The batch's BEGIN failed: its statements would each commit on their own.
    bool batchNotOpen = false;

    // Prepared writing statements of the "NetSys.db" connection by their text,
    // used under the statement lock; the client log writes thousands per batch.
    std::unordered_map<std::string, sqlite3_stmt*> statementCache;
    // Literal statement texts by address, each with the text it was made for.
    std::unordered_map<const char*, std::pair<std::string, sqlite3_stmt*>> literalCache;

    ~DataBaseState()
    {
        // Statements go before the connection that owns them.
        for (auto& entry : statementCache)
            sqlite3_finalize(entry.second);
        statementCache.clear();
        literalCache.clear();
    }
};

constexpr size_t g_statementCacheLimit = 256;

void ClearStatementCache(DataBaseState& state)
{
    for (auto& entry : state.statementCache)
        sqlite3_finalize(entry.second);
    state.statementCache.clear();
    state.literalCache.clear();
}

// The cached statement of a text, prepared on first use; null when it cannot
// be prepared (the uncached path then reports SQLite's own error).
sqlite3_stmt* CachedStatement(DataBaseState& state, sqlite3* pHandle, const std::string& sql)
{
    auto found = state.statementCache.find(sql);
    if (found != state.statementCache.end())
        return found->second;
    if (state.statementCache.size() >= g_statementCacheLimit)
        ClearStatementCache(state);
    sqlite3_stmt* pStatement = nullptr;
    if (sqlite3_prepare_v3(pHandle, sql.c_str(), static_cast<int>(sql.size()),
                           SQLITE_PREPARE_PERSISTENT, &pStatement, nullptr)
            != SQLITE_OK
        || pStatement == nullptr) {
        sqlite3_finalize(pStatement);
        return nullptr;
    }
    state.statementCache.emplace(sql, pStatement);
    return pStatement;
}

// Runs a prepared writing statement; throws CSQlite3Error like Exec.
bool ExecPrepared(sqlite3* pHandle, sqlite3_stmt* pPrepared, const SqlParams& params)
{
    for (size_t i = 0; i < params.size(); ++i) {
        // The parameter list lives until the statement is reset and cleared.
        const int result =
            params[i].Bind(pPrepared, static_cast<int>(i) + 1, CSqlValue::BorrowText);
        if (result != SQLITE_OK) {
            const std::string message = sqlite3_errmsg(pHandle);
            sqlite3_reset(pPrepared);
            sqlite3_clear_bindings(pPrepared);
            throw CSQlite3Error(result, message);
        }
    }
    int result = SQLITE_ROW;
    while (result == SQLITE_ROW)
        result = sqlite3_step(pPrepared);
    if (result != SQLITE_DONE) {
        const int code = sqlite3_extended_errcode(pHandle);
        const std::string message = sqlite3_errmsg(pHandle);
        sqlite3_reset(pPrepared);
        sqlite3_clear_bindings(pPrepared);
        throw CSQlite3Error(code, message);
    }
    sqlite3_reset(pPrepared);
    sqlite3_clear_bindings(pPrepared);
    return true;
}

DataBaseState& State()
{
    static DataBaseState s_state;
    return s_state;
}

std::string DefaultDir()
{
    return GetApplicationFolder().toLocal8Bit().toStdString();
}

CSQLite3Database* OpenHeld(std::unique_ptr<CSQLite3Database>& holder, const char* fileName,
                           bool netSys)
{
    DataBaseState& state = State();
    std::lock_guard<std::mutex> guard(state.openLock);
    if (holder)
        return holder.get();
    holder = std::make_unique<CSQLite3Database>();
    const std::string path = GetDataBaseDir() + fileName;
    try {
        holder->Open(path);
        if (netSys) {
            // WAL lets the log page read while the log writer commits batches.
            holder->Exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;");
        }
    } catch (const CSQlite3Error& error) {
        holder->Close();
        // A full disk has no room for the shared-memory file WAL uses: a connection that
        // keeps the database to itself needs none, so the client can still read and run.
        if ((error.GetCode() & 0xff) != SQLITE_IOERR && !CDiskSpace::IsFullError(error.GetCode()))
            throw CError(ERROR_LEVEL1_DATABASE, error.GetMessage(), error.GetCode());
        try {
            holder->Open(path);
            holder->Exec("PRAGMA locking_mode = EXCLUSIVE;");
            try {
                if (netSys)
                    holder->Exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;");
            } catch (const CSQlite3Error&) {
                // No room to change the journal either: the file keeps its own until there is.
            }
            holder->Exec("SELECT COUNT(*) FROM sqlite_master;");
            VANTIC_LOG(LOG_LEVEL_ERR, "[kd][DataBaseAccess]%s opened for this process only: %s",
                       fileName, error.GetMessage().c_str());
        } catch (const CSQlite3Error& again) {
            holder->Close();
            throw CError(ERROR_LEVEL1_DATABASE, again.GetMessage(), again.GetCode());
        }
    }
    return holder.get();
}

// Offers the failure to the error manager; true when a handler took it.
bool OfferError(const CSQlite3Error& error)
{
    DataBaseState& state = State();
    if (state.batchDepth > 0) {
        state.batchFailed = true;
        // Some errors (a full disk among them) end the whole transaction: the batch's later
        // statements would each commit on their own, and be written again with the rest.
        sqlite3* pHandle = state.pNetSys ? state.pNetSys->GetHandle() : nullptr;
        if (pHandle != nullptr && sqlite3_get_autocommit(pHandle))
            state.batchNotOpen = true;
    }
    // A full disk is no reason to end the client: the write fails, its caller keeps what it
    // holds, and the operator is told.
    if (CDiskSpace::IsFullError(error.GetCode())) {
        CDiskSpace::ReportFull();
        return false;
    }
    CError databaseError(ERROR_LEVEL1_DATABASE, error.GetMessage(), error.GetCode());
    if (CErrorMgr::GetInstance()->HandleError(&databaseError))
        return false;
    throw databaseError;
}

// A write of a batch whose BEGIN failed is refused, so the batch stays all or nothing.
bool BatchNotOpen(const DataBaseState& state)
{
    return state.batchDepth > 0 && state.batchNotOpen;
}

} // namespace

void SetDataBaseDir(const std::string& dir)
{
    DataBaseState& state = State();
    std::lock_guard<std::mutex> guard(state.dirLock);
    state.dir = dir;
    if (!state.dir.empty() && state.dir.back() != '/')
        state.dir += '/';
}

std::string GetDataBaseDir()
{
    DataBaseState& state = State();
    std::lock_guard<std::mutex> guard(state.dirLock);
    if (state.dir.empty())
        state.dir = DefaultDir();
    return state.dir;
}

CSQLite3Database* GetNetSysDatabase()
{
    return OpenHeld(State().pNetSys, g_netSysName, true);
}

CSQLite3Database* GetResourceSysDatabase()
{
    return OpenHeld(State().pResourceSys, g_resourceSysName, false);
}

bool IsNetSysDatabaseOpen()
{
    DataBaseState& state = State();
    std::lock_guard<std::mutex> guard(state.openLock);
    return state.pNetSys && state.pNetSys->IsOpen();
}

void CloseDataBases()
{
    DataBaseState& state = State();
    std::lock_guard<std::recursive_mutex> statementGuard(state.statementLock);
    std::lock_guard<std::mutex> guard(state.openLock);
    ClearStatementCache(state);
    state.pNetSys.reset();
    state.pResourceSys.reset();
}

bool ExecNetSysSQL(const std::string& sql, const SqlParams& params)
{
    CSQLite3Database* pDatabase = GetNetSysDatabase();
    DataBaseState& state = State();
    std::lock_guard<std::recursive_mutex> guard(state.statementLock);
    if (BatchNotOpen(state))
        return false;
    try {
        sqlite3* pHandle = pDatabase->GetHandle();
        if (pHandle == nullptr)
            return false;
        sqlite3_stmt* pStatement = CachedStatement(state, pHandle, sql);
        if (pStatement == nullptr)
            return pDatabase->Exec(sql, params);
        return ExecPrepared(pHandle, pStatement, params);
    } catch (const CSQlite3Error& error) {
        return OfferError(error);
    }
}

bool ExecNetSysSQL(const char* sql, const SqlParams& params)
{
    CSQLite3Database* pDatabase = GetNetSysDatabase();
    DataBaseState& state = State();
    std::lock_guard<std::recursive_mutex> guard(state.statementLock);
    if (BatchNotOpen(state))
        return false;
    sqlite3* pHandle = pDatabase->GetHandle();
    if (pHandle == nullptr)
        return false;
    auto found = state.literalCache.find(sql);
    if (found == state.literalCache.end() || found->second.first != sql) {
        const std::string text = sql;
        try {
            sqlite3_stmt* pStatement = CachedStatement(state, pHandle, text);
            if (pStatement == nullptr)
                return pDatabase->Exec(text, params);
            state.literalCache[sql] = {text, pStatement};
            return ExecPrepared(pHandle, pStatement, params);
        } catch (const CSQlite3Error& error) {
            return OfferError(error);
        }
    }
    try {
        return ExecPrepared(pHandle, found->second.second, params);
    } catch (const CSQlite3Error& error) {
        return OfferError(error);
    }
}

bool QueryNetSysSQL(const std::string& sql, CSQLite3Recordset& recordset)
{
    return QueryNetSysSQL(sql, SqlParams(), recordset);
}

bool QueryNetSysSQL(const std::string& sql, const SqlParams& params,
                    CSQLite3Recordset& recordset)
{
    CSQLite3Database* pDatabase = GetNetSysDatabase();
    DataBaseState& state = State();
    std::lock_guard<std::recursive_mutex> guard(state.statementLock);
    try {
        return pDatabase->Query(sql, params, recordset);
    } catch (const CSQlite3Error& error) {
        recordset.Close();
        return OfferError(error);
    }
}

bool InsertNetSysRow(const std::string& sql, const SqlParams& params, const char* table,
                     int& lsh)
{
    DataBaseState& state = State();
    std::lock_guard<std::recursive_mutex> guard(state.statementLock);
    if (!ExecNetSysSQL(sql, params))
        return false;
    CSQLite3Recordset recordset;
    if (!QueryNetSysSQL(std::string("SELECT MAX(LSH) FROM ") + table + "; ", recordset)
        || recordset.IsEOF()) {
        return false;
    }
    lsh = recordset.GetInt(0);
    return true;
}

void BeginTransaction()
{
    CSQLite3Database* pDatabase = GetNetSysDatabase();
    DataBaseState& state = State();
    state.statementLock.lock();
    if (state.batchDepth++ > 0)
        return;
    state.batchFailed = false;
    state.batchNotOpen = !pDatabase->BeginImmediate();
    state.batchFailed = state.batchNotOpen;
}

bool CommitTransaction()
{
    CSQLite3Database* pDatabase = GetNetSysDatabase();
    DataBaseState& state = State();
    // Only the thread that began the batch may end it.
    std::unique_lock<std::recursive_mutex> guard(state.statementLock, std::try_to_lock);
    if (!guard.owns_lock() || state.batchDepth == 0)
        return false;
    bool committed = true;
    if (--state.batchDepth == 0) {
        if (state.batchFailed) {
            try {
                pDatabase->Exec("rollback");
            } catch (const CSQlite3Error&) {
                // Nothing to roll back: the failed begin left no transaction.
            }
            committed = false;
        } else {
            committed = pDatabase->Commit();
            if (!committed) {
                if (pDatabase->GetHandle() != nullptr
                    && CDiskSpace::IsFullError(sqlite3_extended_errcode(pDatabase->GetHandle())))
                    CDiskSpace::ReportFull();
                try {
                    pDatabase->Exec("rollback");
                } catch (const CSQlite3Error&) {
                }
            }
        }
        state.batchFailed = false;
        state.batchNotOpen = false;
    }
    state.statementLock.unlock();
    return committed;
}

void MarkTransactionFailed()
{
    DataBaseState& state = State();
    std::unique_lock<std::recursive_mutex> guard(state.statementLock, std::try_to_lock);
    if (guard.owns_lock() && state.batchDepth > 0)
        state.batchFailed = true;
}

std::string ReplaceAll(const std::string& text, const std::string& search,
                       const std::string& replacement)
{
    if (search.empty())
        return text;
    std::string result = text;
    size_t position = 0;
    while ((position = result.find(search, position)) != std::string::npos) {
        result.replace(position, search.size(), replacement);
        position += replacement.size();
    }
    return result;
}

std::string IntToString(int value)
{
    std::ostringstream stream;
    stream << value;
    return stream.str();
}

std::string DoubleToString(double value)
{
    std::ostringstream stream;
    stream << value;
    return stream.str();
}

} // namespace Vantic
