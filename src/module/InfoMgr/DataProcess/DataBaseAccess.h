#pragma once

#include "module/InfoMgr/DataProcess/SQLite3Database.h"
#include "module/InfoMgr/DataProcess/SQLite3Recordset.h"
#include "module/InfoMgr/DataProcess/SqlValue.h"

#include <string>

namespace Vantic {

// The application folder holding the databases, with a trailing "/". Set once
// by the start-up before the database check.
void SetDataBaseDir(const std::string& dir);
std::string GetDataBaseDir();

// The process-wide connections, opened on first use. An open failure is
// thrown as CError (level 3, the SQLite code) from that first call only.
CSQLite3Database* GetNetSysDatabase();
CSQLite3Database* GetResourceSysDatabase();
bool IsNetSysDatabaseOpen();
// Closes both connections; the next use opens them again (shut-down, tests).
void CloseDataBases();

// One statement on "NetSys.db" with its values bound. False when the
// connection is not open or a handler accepted the error; CError otherwise.
bool ExecNetSysSQL(const std::string& sql, const SqlParams& params = SqlParams());
// The same for a statement text that lives as long as the program (a literal);
// its prepared statement is found again without hashing the text.
bool ExecNetSysSQL(const char* sql, const SqlParams& params = SqlParams());
bool QueryNetSysSQL(const std::string& sql, CSQLite3Recordset& recordset);
bool QueryNetSysSQL(const std::string& sql, const SqlParams& params,
                    CSQLite3Recordset& recordset);
// Runs an INSERT and reads the new key back with "SELECT MAX(LSH) FROM <table>",
// both under the statement lock, so two inserts never see each other's key.
bool InsertNetSysRow(const std::string& sql, const SqlParams& params, const char* table,
                     int& lsh);

// A batch: the calling thread holds the database until CommitTransaction, so
// no other thread's statement joins it. A batch in which a statement failed
// is rolled back whole and CommitTransaction returns false.
void BeginTransaction();
bool CommitTransaction();
// Makes the calling thread's open batch roll back at its commit.
void MarkTransactionFailed();

std::string ReplaceAll(const std::string& text, const std::string& search,
                       const std::string& replacement);
std::string IntToString(int value);
std::string DoubleToString(double value);

} // namespace Vantic
