#pragma once

#include "module/InfoMgr/DataProcess/SqlValue.h"

#include <string>

struct sqlite3;

namespace Vantic {

class CSQLite3Recordset;

// One open database file. The SQLite handle is the only field: the plug-in
// that receives the resource database's connection relies on that layout.
class CSQLite3Database
{
public:
    enum enumOpenMode { OpenReadWrite, OpenReadOnly, OpenCreate };

    CSQLite3Database() = default;
    ~CSQLite3Database();
    CSQLite3Database(const CSQLite3Database&) = delete;
    CSQLite3Database& operator=(const CSQLite3Database&) = delete;

    // Throws CSQlite3Error when the file cannot be opened. A missing file is
    // an error unless the mode is OpenCreate.
    void Open(const std::string& path, enumOpenMode mode = OpenReadWrite);
    bool Close();
    bool IsOpen() const { return m_pHandle != nullptr; }

    // Runs one or more statements without values.
    bool Exec(const std::string& sql);
    // Runs one statement with its values bound to its parameters.
    bool Exec(const std::string& sql, const SqlParams& params);
    bool Query(const std::string& sql, CSQLite3Recordset& recordset);
    bool Query(const std::string& sql, const SqlParams& params, CSQLite3Recordset& recordset);
    bool BeginImmediate();
    bool Commit();

    sqlite3* GetHandle() const { return m_pHandle; }

private:
    sqlite3* m_pHandle = nullptr;
};

} // namespace Vantic
