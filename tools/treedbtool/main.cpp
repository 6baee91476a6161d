// Treedbtool: brings an older "ResourceSys.db" to the current schema. The target
// is a copy of the benchmark; every table both files have gets the source's
// rows, except the version table. Exit status 1 is success.

#include "module/InfoMgr/DataProcess/SQLite3Database.h"
#include "module/InfoMgr/DataProcess/SQLite3Recordset.h"
#include "module/InfoMgr/DataProcess/SQlite3Error.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using namespace Vantic;

namespace {

// Table and column names can't be bound as parameters, so they are spliced into the SQL through
// this. An inner quote is doubled: a"b becomes "a""b".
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

// Collects the first column of each row; no rows gives an empty vector.
std::vector<std::string> Names(CSQLite3Database& database, const std::string& sql,
                               const SqlParams& params)
{
    std::vector<std::string> names;
    CSQLite3Recordset recordset;
    database.Query(sql, params, recordset);
    for (; !recordset.IsEOF(); recordset.MoveNext())
        names.push_back(recordset.GetString(0));
    return names;
}

} // namespace

// Exits with 2 on wrong arguments, 3 on a database error and 1 once everything is copied.
int main(int argc, char* argv[])
{
    if (argc != 5 || std::string(argv[1]) != "-update" || std::string(argv[2]) != "-level=1") {
        std::fprintf(stderr, "usage: Treedbtool -update -level=1 <source> <target>\n");
        return 2;
    }
    try {
        CSQLite3Database target;
        target.Open(argv[4]);
        // With both files on one connection, a single INSERT ... SELECT can copy between them; the
        // target is "main", the source "src".
        target.Exec("ATTACH DATABASE ? AS src", {std::string(argv[3])});
        const char* const tablesSql = "SELECT name FROM pragma_table_list WHERE schema = ? AND "
                                      "type = 'table' AND name NOT LIKE 'sqlite_%'";
        const std::vector<std::string> sourceTables = Names(target, tablesSql, {"src"});
        const std::vector<std::string> targetTables = Names(target, tablesSql, {"main"});
        // Takes the write lock up front, so a competing writer makes this fail before a row is
        // deleted. An error later in the loop skips the commit.
        target.Exec("begin immediate;");
        for (const std::string& table : sourceTables) {
            // Skipped tables keep the rows the target already has.
            if (table == "TInfo_Version"
                || std::find(targetTables.begin(), targetTables.end(), table)
                       == targetTables.end()) {
                continue;
            }
            const char* const columnsSql = "SELECT name FROM pragma_table_info(?, ?)";
            const std::vector<std::string> sourceColumns =
                Names(target, columnsSql, {table, "src"});
            const std::vector<std::string> targetColumns =
                Names(target, columnsSql, {table, "main"});
            // Columns are paired by name, not position: source (a, b, c) and target (c, a, d) give
            // "a", "c", and d gets its default.
            std::string columns;
            for (const std::string& column : sourceColumns) {
                if (std::find(targetColumns.begin(), targetColumns.end(), column)
                    == targetColumns.end()) {
                    continue;
                }
                columns += (columns.empty() ? "" : ", ") + Quoted(column);
            }
            target.Exec("DELETE FROM main." + Quoted(table));
            // Without a shared column the INSERT would be malformed; the table then stays empty.
            if (!columns.empty()) {
                target.Exec("INSERT INTO main." + Quoted(table) + " (" + columns + ") SELECT "
                            + columns + " FROM src." + Quoted(table));
            }
        }
        // Must precede the DETACH, which SQLite refuses while a transaction is open.
        target.Exec("commit");
        target.Exec("DETACH DATABASE src");
    } catch (const CSQlite3Error& error) {
        std::fprintf(stderr, "Treedbtool: %s\n", error.what());
        return 3;
    }
    return 1;
}
