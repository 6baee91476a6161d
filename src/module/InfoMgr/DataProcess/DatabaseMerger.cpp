#include "module/InfoMgr/DataProcess/DatabaseMerger.h"

#include "module/InfoMgr/DataProcess/SQLite3Database.h"
#include "module/InfoMgr/DataProcess/SQLite3Recordset.h"
#include "module/InfoMgr/DataProcess/SQlite3Error.h"

#include <algorithm>
#include <set>

namespace Vantic {

namespace {

constexpr int g_databaseModule = 1;

const char* const g_ownMigration[] = {"TCfg_SystemParam",   "TCfg_RecordSchedule",
                                      "TCfg_RecordingTime", "TInfo_SnapshotFile",
                                      "TInfo_ClipFile",     "TLog_Operation",
                                      "TInfo_UserPermission"};
const char* const g_logTables[] = {"TLog_Alarm", "TLog_Operation", "TLog_System"};

std::string Quoted(const std::string& name)
{
    std::string result = "\"";
    for (char character : name) {
        if (character == '"')
            result += '"';
        result += character;
    }
    return result + "\"";
}

std::vector<std::string> ColumnsOf(CSQLite3Database& database, const std::string& schema,
                                   const std::string& table)
{
    std::vector<std::string> names;
    CSQLite3Recordset recordset;
    database.Query("SELECT name FROM pragma_table_info(?, ?)", {table, schema}, recordset);
    for (; !recordset.IsEOF(); recordset.MoveNext())
        names.push_back(recordset.GetString(0));
    return names;
}

std::vector<std::string> TablesOf(CSQLite3Database& database, const std::string& schema)
{
    std::vector<std::string> names;
    CSQLite3Recordset recordset;
    database.Query("SELECT name FROM " + schema
                       + ".sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'",
                   recordset);
    for (; !recordset.IsEOF(); recordset.MoveNext())
        names.push_back(recordset.GetString(0));
    return names;
}

struct OperationRange
{
    int first;
    int last;
    int added;
};

const OperationRange g_operationRanges[] = {
    {15, 20, 85},   {21, 27, 179},  {28, 28, 272},  {29, 30, 371},  {31, 31, 469},
    {32, 41, 568},  {42, 42, 658},  {43, 43, 757},  {50, 50, 850},  {51, 52, 949},
    {53, 56, 1047}, {57, 72, 1143}, {73, 73, 1227}, {74, 74, 1326}, {75, 80, 1425},
    {81, 82, 1519}, {83, 92, 1617}, {93, 93, 1707}, {94, 96, 1806},
};

// Rows that a deleted parent left behind before the schema removed them with it;
// each would stop the next load of the resource model.
void RemoveDanglingRows(CSQLite3Database& target)
{
    static const char* const s_statements[] = {
        "DELETE FROM TInfo_Channel WHERE DeviceLSH NOT IN (SELECT LSH FROM TInfo_Device)",
        "DELETE FROM TInfo_Stream WHERE ChannelLSH NOT IN (SELECT LSH FROM TInfo_Channel) "
        "OR GroupLSH NOT IN (SELECT LSH FROM TInfo_Group)",
        "DELETE FROM TInfo_Emap WHERE GroupLSH NOT IN (SELECT LSH FROM TInfo_Group)",
        "DELETE FROM TInfo_HotSpot WHERE EmapLSH NOT IN (SELECT LSH FROM TInfo_Emap) "
        "OR StreamLSH NOT IN (SELECT LSH FROM TInfo_Stream)",
        "DELETE FROM TInfo_HotZone WHERE LocationEMapLSH NOT IN (SELECT LSH FROM TInfo_Emap)",
        "DELETE FROM TInfo_Preset WHERE ChannelLSH NOT IN (SELECT LSH FROM TInfo_Channel)",
        "DELETE FROM TInfo_UserPermission WHERE (StreamLSH <> -1 AND StreamLSH NOT IN "
        "(SELECT LSH FROM TInfo_Stream)) OR (DeviceLSH <> -1 AND DeviceLSH NOT IN "
        "(SELECT LSH FROM TInfo_Device))",
        "DELETE FROM TInfo_DecoderOutput WHERE DecoderLSH NOT IN (SELECT LSH FROM TInfo_Decoder)",
        "DELETE FROM TInfo_DecoderOutputRegion WHERE DecoderOutputLSH NOT IN "
        "(SELECT LSH FROM TInfo_DecoderOutput)",
        "DELETE FROM TInfo_DecoderOutputWndDivide WHERE DecoderOutputLSH NOT IN "
        "(SELECT LSH FROM TInfo_DecoderOutput)",
        "DELETE FROM TInfo_StreamOnWall WHERE DecoderOutputLSH NOT IN "
        "(SELECT LSH FROM TInfo_DecoderOutput) OR (StreamLSH <> -1 AND StreamLSH NOT IN "
        "(SELECT LSH FROM TInfo_Stream))",
        // A binding to a deleted server is dropped, not the channel or stream.
        "UPDATE TInfo_Channel SET NVRLSH = -1 WHERE NVRLSH <> -1 AND NVRLSH NOT IN "
        "(SELECT LSH FROM TInfo_NVR)",
        "UPDATE TInfo_Stream SET SMSLSH = -1 WHERE SMSLSH <> -1 AND SMSLSH NOT IN "
        "(SELECT LSH FROM TInfo_SMS)",
    };
    for (const char* statement : s_statements)
        target.Exec(statement);
}

// Steps that bring the merged rows up to a schema version, oldest first. Each
// runs once when the source is older than its version and the target is not;
// a newer schema appends its own step.
struct SchemaStep
{
    int version;
    void (*apply)(CSQLite3Database& target);
};

const SchemaStep g_schemaSteps[] = {
    {100020001, RemoveDanglingRows},
};

bool IsDefaultTemplate(int templateNo)
{
    static const std::set<int> s_defaults = {1, 2, 3, 12, 13, 23, 24, 34, 35, 45, 46};
    return s_defaults.count(templateNo) != 0;
}

} // namespace

void CDatabaseMerger::Fail(int number, const std::string& text)
{
    ErrorText = text;
    SetError(g_databaseModule, 0, number);
}

int CDatabaseMerger::GetDatabaseVersion(const std::string& path)
{
    try {
        CSQLite3Database database;
        database.Open(path, CSQLite3Database::OpenReadOnly);
        CSQLite3Recordset recordset;
        database.Query("SELECT DatabaseVersion FROM TCfg_SystemParam WHERE ConfigType = 0",
                       recordset);
        if (recordset.IsEOF()) {
            Fail(ErrorQuery, "no datas in TCfg_SystemParam table.");
            return -1;
        }
        return recordset.GetInt(0);
    } catch (const CSQlite3Error& error) {
        Fail(ErrorQuery, error.GetMessage());
    }
    return -1;
}

bool CDatabaseMerger::HasSameVersion(const std::string& pathA, const std::string& pathB)
{
    try {
        CSQLite3Database first;
        first.Open(pathA, CSQLite3Database::OpenReadOnly);
        CSQLite3Database second;
        second.Open(pathB, CSQLite3Database::OpenReadOnly);
        const char* const sql =
            "SELECT DatabaseVersion FROM TCfg_SystemParam WHERE ConfigType = 0";
        CSQLite3Recordset firstRows;
        first.Query(sql, firstRows);
        CSQLite3Recordset secondRows;
        second.Query(sql, secondRows);
        if (firstRows.IsEOF() || secondRows.IsEOF())
            return firstRows.IsEOF() && secondRows.IsEOF();
        return firstRows.GetInt(0) == secondRows.GetInt(0);
    } catch (const CSQlite3Error& error) {
        Fail(ErrorCompare, error.GetMessage());
    }
    return false;
}

bool CDatabaseMerger::SetDefaultFolders(const std::string& databasePath,
                                        const std::string& baseFolder)
{
    try {
        CSQLite3Database database;
        database.Open(databasePath);
        return database.Exec("UPDATE TCfg_SystemParam Set VideoFile = ?, CaptureFile = ?, "
                             "DeviceConfigFile = ? WHERE ConfigType = 0",
                             {baseFolder + "video/", baseFolder + "capture/",
                              baseFolder + "config/"});
    } catch (const CSQlite3Error& error) {
        Fail(ErrorCompare, error.GetMessage());
    }
    return false;
}

void CDatabaseMerger::CopyRows(CSQLite3Database& target, const std::string& table,
                               const std::string& condition)
{
    const std::vector<std::string> sourceColumns = ColumnsOf(target, "src", table);
    const std::vector<std::string> targetColumns = ColumnsOf(target, "main", table);
    std::string columns;
    for (const std::string& column : sourceColumns) {
        if (std::find(targetColumns.begin(), targetColumns.end(), column) == targetColumns.end())
            continue;
        if (!columns.empty())
            columns += ", ";
        columns += Quoted(column);
    }
    if (columns.empty())
        return;
    target.Exec("INSERT INTO main." + Quoted(table) + " (" + columns + ") SELECT " + columns
                + " FROM src." + Quoted(table) + condition);
}

bool CDatabaseMerger::Merge(const std::string& sourcePath, const std::string& targetPath,
                            int mode)
{
    const int sourceVersion = GetDatabaseVersion(sourcePath);
    const int targetVersion = GetDatabaseVersion(targetPath);
    if (sourceVersion > targetVersion) {
        Fail(ErrorMerge, "The version of source DB  is higher than tagert DB.Source DB version: "
                             + std::to_string(sourceVersion)
                             + ", target DB version: " + std::to_string(targetVersion));
        return false;
    }
    CSQLite3Database target;
    try {
        CSQLite3Database source;
        source.Open(sourcePath, CSQLite3Database::OpenReadOnly);
        std::vector<std::string> tables = TablesOf(source, "main");
        source.Close();

        target.Open(targetPath);
        target.Exec("ATTACH DATABASE ? AS src", {sourcePath});
        const std::vector<std::string> targetTables = TablesOf(target, "main");
        std::set<std::string> excluded(std::begin(g_ownMigration), std::end(g_ownMigration));
        if (mode == MergeWithoutLogs)
            excluded.insert(std::begin(g_logTables), std::end(g_logTables));
        tables.erase(std::remove_if(tables.begin(), tables.end(),
                                    [&](const std::string& table) {
                                        return excluded.count(table) != 0
                                               || std::find(targetTables.begin(),
                                                            targetTables.end(), table)
                                                      == targetTables.end();
                                    }),
                     tables.end());

        target.Exec("begin immediate;");
        for (const std::string& table : tables)
            target.Exec("DELETE FROM main." + Quoted(table));
        target.Exec("commit");
        target.Exec("begin immediate;");
        for (const std::string& table : tables)
            CopyRows(target, table);
        target.Exec("commit");

        const bool upToSecond = sourceVersion < 100020000 && targetVersion >= 100020000;

        target.Exec("begin immediate;");
        target.Exec("DELETE FROM TCfg_SystemParam WHERE ConfigType != 0");
        CopyRows(target, "TCfg_SystemParam", " WHERE ConfigType != 0");
        if (upToSecond) {
            target.Exec("UPDATE TCfg_SystemParam SET NetworkPerformance = 0, PlayPerformance = 0, "
                        "DisplayScale = 0, IsAutoSyncTime = 0, SyncTime = '00:00:00' WHERE "
                        "ConfigType != 0");
        }
        target.Exec("commit");

        target.Exec("begin immediate;");
        MigrateRecordSchedules(target, sourceVersion, targetVersion);
        target.Exec("commit");

        for (const char* table : {"TInfo_SnapshotFile", "TInfo_ClipFile"}) {
            target.Exec("begin immediate;");
            target.Exec(std::string("DELETE FROM ") + table);
            CopyRows(target, table);
            if (upToSecond)
                target.Exec(std::string("UPDATE ") + table
                            + " SET FileSize = 0 WHERE FileSize is null");
            target.Exec("commit");
        }

        target.Exec("begin immediate;");
        MigrateOperationLog(target, sourceVersion, targetVersion);
        target.Exec("commit");

        target.Exec("begin immediate;");
        MigrateUserPermissions(target, sourceVersion, targetVersion);
        target.Exec("commit");

        for (const SchemaStep& step : g_schemaSteps) {
            if (!(sourceVersion < step.version && targetVersion >= step.version))
                continue;
            target.Exec("begin immediate;");
            step.apply(target);
            target.Exec("commit");
        }
        target.Exec("DETACH DATABASE src");
    } catch (const CSQlite3Error& error) {
        // What was committed before stays; the open step is rolled back.
        try {
            target.Exec("rollback");
        } catch (const CSQlite3Error&) {
        }
        target.Close();
        Fail(ErrorMerge, error.GetMessage());
        return false;
    }
    target.Close();
    return true;
}

bool CDatabaseMerger::MigrateRecordSchedules(CSQLite3Database& target, int sourceVersion,
                                             int targetVersion)
{
    if (!(sourceVersion < 100010000 && targetVersion >= 100010000)) {
        target.Exec("DELETE FROM TCfg_RecordSchedule");
        target.Exec("DELETE FROM TCfg_RecordingTime");
        CopyRows(target, "TCfg_RecordSchedule");
        CopyRows(target, "TCfg_RecordingTime");
        return true;
    }
    CSQLite3Recordset countRows;
    target.Query("SELECT COUNT(DISTINCT(TemplateNo)) FROM src.TCfg_RecordSchedule", countRows);
    if (countRows.IsEOF())
        return false;
    const int templateCount = countRows.GetInt(0);
    countRows.Close();
    if (templateCount % 11 != 0)
        return false;
    for (int templateNo = 1; templateNo <= templateCount; ++templateNo) {
        if (IsDefaultTemplate(templateNo))
            continue;
        int recordType = -1;
        if (templateNo >= 12 && templateNo <= 22)
            recordType = 3;
        else if (templateNo >= 23 && templateNo <= 33)
            recordType = 4;
        else if (templateNo >= 34 && templateNo <= 44)
            recordType = 5;
        else if (templateNo >= 45 && templateNo <= 55)
            recordType = 6;
        target.Exec("DELETE FROM TCfg_RecordingTime WHERE RecordScheduleLSH IN ( SELECT LSH FROM "
                    "TCfg_RecordSchedule WHERE TemplateNo = ?)",
                    {templateNo});
        for (int day = 0; day <= 6; ++day) {
            const int scheduleLSH = (templateNo - 1) * 8 + day + 1;
            // The recording types of old templates follow their block.
            target.Exec("INSERT INTO main.TCfg_RecordingTime (BeginTime, EndTime, RecordType, "
                        "RecordScheduleLSH) SELECT BeginTime, EndTime, "
                        "CASE WHEN ? < 0 THEN RecordType ELSE ? END, ? FROM "
                        "src.TCfg_RecordingTime WHERE RecordScheduleLSH IN ( SELECT LSH FROM "
                        "src.TCfg_RecordSchedule WHERE DayOfWeek = ? AND TemplateNo = ?) ORDER BY "
                        "BeginTime",
                        {recordType, recordType, scheduleLSH, day, templateNo});
        }
    }
    return true;
}

void CDatabaseMerger::MigrateOperationLog(CSQLite3Database& target, int sourceVersion,
                                          int targetVersion)
{
    target.Exec("DELETE FROM TLog_Operation");
    CopyRows(target, "TLog_Operation");
    if (!(sourceVersion < 100010001 && targetVersion >= 100010001))
        return;
    for (const OperationRange& range : g_operationRanges) {
        target.Exec("UPDATE TLog_Operation SET LogType = LogType + ? WHERE (LogType >= ? AND "
                    "LogType <= ?)",
                    {range.added, range.first, range.last});
    }
}

void CDatabaseMerger::MigrateUserPermissions(CSQLite3Database& target, int sourceVersion,
                                             int targetVersion)
{
    target.Exec("DELETE FROM TInfo_UserPermission");
    CopyRows(target, "TInfo_UserPermission");
    if (!(sourceVersion < 100020000 && targetVersion >= 100020000))
        return;
    target.Exec("UPDATE TInfo_UserPermission SET PermissionType = 101, DeviceLSH = (SELECT "
                "Tinfo_Channel.DeviceLSH FROM Tinfo_Channel WHERE Tinfo_Channel.LSH = (SELECT "
                "Tinfo_Stream.ChannelLSH FROM Tinfo_Stream WHERE Tinfo_stream.LSH = "
                "TInfo_UserPermission.Streamlsh and PermissionType = 11)) WHERE PermissionType = "
                "11;");
    // One device permission per user and device: the row of the smallest stream stays.
    target.Exec("DELETE FROM TInfo_UserPermission WHERE PermissionType = 101 AND rowid NOT IN "
                "(SELECT rowid FROM (SELECT rowid, ROW_NUMBER() OVER (PARTITION BY UserLSH, "
                "DeviceLSH ORDER BY StreamLSH, rowid) AS Rank FROM TInfo_UserPermission WHERE "
                "PermissionType = 101) WHERE Rank = 1)");
}

} // namespace Vantic
