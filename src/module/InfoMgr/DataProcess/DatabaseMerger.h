#pragma once

#include "module/Public/BaseErrorCode.h"

#include <string>
#include <vector>

namespace Vantic {

class CSQLite3Database;

// Copies a whole "NetSys.db" into a target of the same or a newer schema,
// converting what changed between schema versions. Works on files by path,
// with connections of its own.
class CDatabaseMerger : public CBaseErrorCode
{
public:
    enum enumMode { MergeAll = 0, MergeWithoutLogs = 1 };
    enum enumError {
        ErrorMerge = 65538,
        ErrorCompare = 65539,
        ErrorQuery = 65540,
    };

    bool Merge(const std::string& sourcePath, const std::string& targetPath, int mode);
    int GetDatabaseVersion(const std::string& path);
    bool HasSameVersion(const std::string& pathA, const std::string& pathB);
    bool SetDefaultFolders(const std::string& databasePath, const std::string& baseFolder);

    std::string ErrorText;

private:
    void Fail(int number, const std::string& text);
    // Inserts the source rows of a table into the target, column by column by
    // name, keeping types and NULLs.
    static void CopyRows(CSQLite3Database& target, const std::string& table,
                         const std::string& condition = std::string());
    bool MigrateRecordSchedules(CSQLite3Database& target, int sourceVersion, int targetVersion);
    static void MigrateOperationLog(CSQLite3Database& target, int sourceVersion,
                                    int targetVersion);
    static void MigrateUserPermissions(CSQLite3Database& target, int sourceVersion,
                                       int targetVersion);
};

} // namespace Vantic
