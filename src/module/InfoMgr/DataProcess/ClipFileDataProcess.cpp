/*
 * Stores, finds and removes clip records in TInfo_ClipFile. The list queries share ReadRows, which
 * only appends, so each of them clears its result first. Insert and Update share RowValues, whose
 * order has to match the column lists of both statements. Times are bound as TimeToString text in
 * writes and range queries alike, so both sides of a comparison have one format.
 */
#include "module/InfoMgr/DataProcess/ClipFileDataProcess.h"

#include "module/InfoMgr/DataProcess/DataProcessUtil.h"

namespace Vantic {

namespace {

// Depends on the column order of the table, since the queries use SELECT * and the fields are
// taken by index.
tagClipFileData ReadRow(const CSQLite3Recordset& recordset)
{
    tagClipFileData data;
    data.LSH = recordset.GetInt(0);
    data.ChannelLSH = recordset.GetInt(1);
    data.StreamLSH = recordset.GetInt(2);
    data.FileType = recordset.GetInt(3);
    data.CreateTime = recordset.GetDateTime(4);
    CopyTextToBuffer(data.FileName, recordset.GetString(5));
    CopyTextToBuffer(data.Picture, recordset.GetString(6));
    CopyTextToBuffer(data.FilePath, recordset.GetString(7));
    data.FileStartTime = recordset.GetDateTime(8);
    data.FileStopTime = recordset.GetDateTime(9);
    data.FileSize = recordset.GetInt64(10);
    return data;
}

void ReadRows(const std::string& sql, const SqlParams& params,
              std::vector<tagClipFileData>& result)
{
    CSQLite3Recordset recordset;
    // A failed query adds nothing and is not reported, so to the caller it looks like a search
    // without hits.
    if (!QueryNetSysSQL(sql, params, recordset))
        return;
    for (; !recordset.IsEOF(); recordset.MoveNext())
        result.push_back(ReadRow(recordset));
}

// LSH is left out: Insert gets it from the database, and Update appends it for its WHERE clause.
SqlParams RowValues(const tagClipFileData& data)
{
    return {data.ChannelLSH,
            data.StreamLSH,
            data.FileType,
            TimeToString(data.CreateTime),
            StoredFieldText(data.FileName),
            StoredFieldText(data.Picture),
            StoredFieldText(data.FilePath),
            TimeToString(data.FileStartTime),
            TimeToString(data.FileStopTime),
            static_cast<long long>(data.FileSize)};
}

} // namespace

bool CClipFileDataProcess::SelectByLSH(tagClipFileData& data, int lsh)
{
    CSQLite3Recordset recordset;
    if (QueryNetSysSQL("SELECT * FROM TInfo_ClipFile WHERE (LSH = ?);", {lsh}, recordset)
        && !recordset.IsEOF()) {
        data = ReadRow(recordset);
        return true;
    }
    // A miss resets data to its defaults, so LSH is -1 and nothing of an earlier record remains.
    data = tagClipFileData();
    return false;
}

void CClipFileDataProcess::SelectOverlapping(std::vector<tagClipFileData>& result,
                                             std::int64_t begin, std::int64_t end,
                                             int streamLSH)
{
    result.clear();
    // Two spans touch when each starts no later than the other stops. For the range 10:00 to
    // 11:00, a clip from 9:50 to 10:05 is found, and so is one that stops at exactly 10:00.
    ReadRows("SELECT * FROM TInfo_ClipFile WHERE (FileStopTime >= ? AND FileStartTime <= ? AND "
             "StreamLSH = ?);",
             {TimeToString(begin), TimeToString(end), streamLSH}, result);
}

void CClipFileDataProcess::SelectByStreams(std::vector<tagClipFileData>& result,
                                           std::int64_t begin, std::int64_t end,
                                           const std::vector<int>& streams)
{
    result.clear();
    // No streams means no rows, not rows of every stream.
    if (streams.empty())
        return;
    SqlParams params {TimeToString(begin), TimeToString(end)};
    // The false term 1 = 0 lets each stream add the same " OR" text; two streams give (1 = 0 OR
    // StreamLSH = ? OR StreamLSH = ?). The parameters follow the question marks: begin, end, then
    // the streams. Unlike SelectOverlapping, this filters on CreateTime, not on the recorded span.
    std::string sql = "SELECT * FROM TInfo_ClipFile WHERE (CreateTime >= ? AND CreateTime <= ? "
                      " AND (1 = 0";
    for (int stream : streams) {
        sql += " OR StreamLSH = ?";
        params.emplace_back(stream);
    }
    sql += "));";
    ReadRows(sql, params, result);
}

void CClipFileDataProcess::SelectByFileName(std::vector<tagClipFileData>& result,
                                            const std::string& name)
{
    result.clear();
    ReadRows("SELECT * FROM TInfo_ClipFile WHERE (FileName = ?);", {name}, result);
}

bool CClipFileDataProcess::Insert(tagClipFileData& data)
{
    return InsertNetSysRow(
        "INSERT INTO TInfo_ClipFile (ChannelLSH, StreamLSH, FileType, CreateTime, FileName, "
        "Picture, FilePath, FileStartTime, FileStopTime, FileSize) VALUES "
        "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?); ",
        RowValues(data), "TInfo_ClipFile", data.LSH);
}

bool CClipFileDataProcess::Update(const tagClipFileData& data)
{
    SqlParams params = RowValues(data);
    // Must come last, as the WHERE placeholder follows the ten column values.
    params.emplace_back(data.LSH);
    return ExecNetSysSQL(
        "UPDATE TInfo_ClipFile SET ChannelLSH = ?, StreamLSH = ?, FileType = ?, CreateTime = ?, "
        "FileName = ?, Picture = ?, FilePath = ?, FileStartTime = ?, FileStopTime = ?, "
        "FileSize = ? WHERE LSH = ?;",
        params);
}

bool CClipFileDataProcess::UpdateFileSize(std::int64_t fileSizeBytes, int lsh)
{
    return ExecNetSysSQL("UPDATE TInfo_ClipFile SET FileSize = ? WHERE LSH = ?;",
                         {static_cast<long long>(fileSizeBytes), lsh});
}

bool CClipFileDataProcess::DeleteByLSH(int lsh)
{
    return ExecNetSysSQL("DELETE FROM TInfo_ClipFile WHERE (LSH = ?);", {lsh});
}

bool CClipFileDataProcess::DeleteByPath(const std::string& path)
{
    // Removes every row with this path; the file on disk is not touched.
    return ExecNetSysSQL("DELETE FROM TInfo_ClipFile WHERE (FilePath = ?);", {path});
}

bool CClipFileDataProcess::DeleteAll()
{
    return ExecNetSysSQL("DELETE FROM TInfo_ClipFile;");
}

} // namespace Vantic
