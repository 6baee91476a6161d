/*
 * Stores records of captured pictures in TInfo_SnapshotFile and finds them by key or by time range
 * and stream. Every read turns its rows into records through ReadRow, so the column order is known
 * in one place. Writes bind their values in the order of the question marks. The statements touch
 * only the table, not the picture files that FilePath and FileName refer to.
 */
#include "module/InfoMgr/DataProcess/SnapshotFileDataProcess.h"

#include "module/InfoMgr/DataProcess/DataProcessUtil.h"

namespace Vantic {

namespace {

// The recordset must stand on a row. Indexes 0 to 6 follow the table's column order, as the
// queries use SELECT *.
tagSnapshotFileData ReadRow(const CSQLite3Recordset& recordset)
{
    tagSnapshotFileData data;
    data.LSH = recordset.GetInt(0);
    data.ChannelLSH = recordset.GetInt(1);
    data.StreamLSH = recordset.GetInt(2);
    data.CreateTime = recordset.GetDateTime(3);
    CopyTextToBuffer(data.FileName, recordset.GetString(4));
    CopyTextToBuffer(data.FilePath, recordset.GetString(5));
    data.FileSize = recordset.GetInt(6);
    return data;
}

// Appends without clearing, so callers empty result first; a failed query adds nothing.
void ReadRows(const std::string& sql, const SqlParams& params,
              std::vector<tagSnapshotFileData>& result)
{
    CSQLite3Recordset recordset;
    if (!QueryNetSysSQL(sql, params, recordset))
        return;
    for (; !recordset.IsEOF(); recordset.MoveNext())
        result.push_back(ReadRow(recordset));
}

} // namespace

bool CSnapshotFileDataProcess::SelectByLSH(tagSnapshotFileData& data, int lsh)
{
    CSQLite3Recordset recordset;
    if (QueryNetSysSQL("SELECT * FROM TInfo_SnapshotFile WHERE (LSH = ?);", {lsh}, recordset)
        && !recordset.IsEOF()) {
        data = ReadRow(recordset);
        return true;
    }
    // When nothing is found or the query fails, data is reset to defaults so that no earlier
    // record remains in it.
    data = tagSnapshotFileData();
    return false;
}

void CSnapshotFileDataProcess::SelectByStream(std::vector<tagSnapshotFileData>& result,
                                              std::int64_t begin, std::int64_t end,
                                              int streamLSH)
{
    result.clear();
    // Both ends of the range are included: a picture taken exactly at begin or end is returned.
    ReadRows("SELECT * FROM TInfo_SnapshotFile WHERE (CreateTime >= ? AND CreateTime <= ? AND "
             "StreamLSH = ?);",
             {TimeToString(begin), TimeToString(end), streamLSH}, result);
}

void CSnapshotFileDataProcess::SelectByStreams(std::vector<tagSnapshotFileData>& result,
                                               std::int64_t begin, std::int64_t end,
                                               const std::vector<int>& streams)
{
    result.clear();
    // No streams means no pictures, so the query is skipped and the list stays empty.
    if (streams.empty())
        return;
    SqlParams params {TimeToString(begin), TimeToString(end)};
    std::string sql = "SELECT * FROM TInfo_SnapshotFile WHERE (CreateTime >= ? AND "
                      "CreateTime <= ? AND (1 = 0";
    // The leading "1 = 0" is false and lets every stream be added with the same OR text. Streams 3
    // and 7 give "(1 = 0 OR StreamLSH = ? OR StreamLSH = ?)", with the values begin, end, 3, 7 in
    // that order.
    for (int stream : streams) {
        sql += " OR StreamLSH = ?";
        params.emplace_back(stream);
    }
    sql += "));";
    ReadRows(sql, params, result);
}

bool CSnapshotFileDataProcess::Insert(tagSnapshotFileData& data)
{
    // LSH is not among the bound values, so a number set beforehand is not written to the table.
    return InsertNetSysRow(
        "INSERT INTO TInfo_SnapshotFile (ChannelLSH, StreamLSH, CreateTime, FileName, FilePath, "
        "FileSize) VALUES (?, ?, ?, ?, ?, ?);",
        {data.ChannelLSH, data.StreamLSH, TimeToString(data.CreateTime), StoredFieldText(data.FileName),
         StoredFieldText(data.FilePath), data.FileSize},
        "TInfo_SnapshotFile", data.LSH);
}

bool CSnapshotFileDataProcess::Update(const tagSnapshotFileData& data)
{
    return ExecNetSysSQL(
        "UPDATE TInfo_SnapshotFile SET ChannelLSH = ?, StreamLSH = ?, CreateTime = ?, "
        "FileName = ?, FilePath = ?, FileSize = ? WHERE LSH = ?;",
        {data.ChannelLSH, data.StreamLSH, TimeToString(data.CreateTime), StoredFieldText(data.FileName),
         StoredFieldText(data.FilePath), data.FileSize, data.LSH});
}

bool CSnapshotFileDataProcess::DeleteByLSH(int lsh)
{
    return ExecNetSysSQL("DELETE FROM TInfo_SnapshotFile WHERE (LSH = ?);", {lsh});
}

bool CSnapshotFileDataProcess::DeleteAll()
{
    return ExecNetSysSQL("DELETE FROM TInfo_SnapshotFile;");
}

} // namespace Vantic
