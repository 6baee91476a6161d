#include "DecoderStore.h"

#include <sqlite3.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace screenhub {

namespace {

const char* const g_selectColumns =
    "SELECT LSH, Name, Address, UserName, Port, Identifier, IPServerAddr, LoginType, "
    "BNCOutputNum, VGAOutputNum, HDMIOutputNum, DVIOutputNum, DecodingResolution, IsGuard "
    "FROM TInfo_HubDecoder";

template <size_t N>
void CopyColumn(char (&field)[N], sqlite3_stmt* pStatement, int column)
{
    const unsigned char* pText = sqlite3_column_text(pStatement, column);
    std::memset(field, 0, N);
    if (pText != nullptr)
        std::strncpy(field, reinterpret_cast<const char*>(pText), N - 1);
}

void ReadDecoder(sqlite3_stmt* pStatement, SCREENHUB_DECODER_RECORD& decoder)
{
    decoder.LSH = sqlite3_column_int(pStatement, 0);
    CopyColumn(decoder.Name, pStatement, 1);
    CopyColumn(decoder.Address, pStatement, 2);
    CopyColumn(decoder.UserName, pStatement, 3);
    decoder.Port = static_cast<unsigned short>(sqlite3_column_int(pStatement, 4));
    CopyColumn(decoder.Identifier, pStatement, 5);
    CopyColumn(decoder.IPServerAddr, pStatement, 6);
    decoder.LoginType = sqlite3_column_int(pStatement, 7);
    decoder.BNCOutputNum = sqlite3_column_int(pStatement, 8);
    decoder.VGAOutputNum = sqlite3_column_int(pStatement, 9);
    decoder.HDMIOutputNum = sqlite3_column_int(pStatement, 10);
    decoder.DVIOutputNum = sqlite3_column_int(pStatement, 11);
    decoder.DecodingResolution = sqlite3_column_int(pStatement, 12);
    decoder.GuardFlag = sqlite3_column_int(pStatement, 13) != 0 ? 1 : 0;
}

bool BindText(sqlite3_stmt* pStatement, int index, const std::string& text)
{
    return sqlite3_bind_text(pStatement, index, text.c_str(), static_cast<int>(text.size()),
                             SQLITE_TRANSIENT)
           == SQLITE_OK;
}

} // namespace

void CDecoderStore::Attach(sqlite3* pDatabase)
{
    std::unique_lock<std::shared_mutex> lock(m_lock);
    m_pDatabase = pDatabase;
}

void CDecoderStore::Detach()
{
    std::unique_lock<std::shared_mutex> lock(m_lock);
    m_pDatabase = nullptr;
}

bool CDecoderStore::Run(const char* sql, const Binder& bind, const RowReader& read)
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    if (m_pDatabase == nullptr)
        return false;
    sqlite3_stmt* pStatement = nullptr;
    if (sqlite3_prepare_v2(m_pDatabase, sql, -1, &pStatement, nullptr) != SQLITE_OK) {
        // An older database without the table fails every lookup: say it once.
        static std::atomic<bool> s_reported{false};
        if (!s_reported.exchange(true))
            std::fprintf(stderr, "[Screenhub] %s\n", sqlite3_errmsg(m_pDatabase));
        sqlite3_finalize(pStatement);
        return false;
    }
    bool ok = !bind || bind(pStatement);
    int result = SQLITE_DONE;
    while (ok && (result = sqlite3_step(pStatement)) == SQLITE_ROW) {
        if (read)
            read(pStatement);
    }
    ok = ok && result == SQLITE_DONE;
    sqlite3_finalize(pStatement);
    return ok;
}

bool CDecoderStore::FindBySerial(const std::string& serial, SCREENHUB_DECODER_RECORD& decoder)
{
    if (serial.empty())
        return false;
    const std::string sql = std::string(g_selectColumns)
                            + " WHERE Identifier = ? ORDER BY LSH LIMIT 1;";
    bool found = false;
    Run(
        sql.c_str(), [&](sqlite3_stmt* pStatement) { return BindText(pStatement, 1, serial); },
        [&](sqlite3_stmt* pStatement) {
            ReadDecoder(pStatement, decoder);
            found = true;
        });
    return found;
}

bool CDecoderStore::FindByLsh(int lsh, SCREENHUB_DECODER_RECORD& decoder)
{
    const std::string sql = std::string(g_selectColumns) + " WHERE LSH = ?;";
    bool found = false;
    Run(
        sql.c_str(),
        [&](sqlite3_stmt* pStatement) { return sqlite3_bind_int(pStatement, 1, lsh) == SQLITE_OK; },
        [&](sqlite3_stmt* pStatement) {
            ReadDecoder(pStatement, decoder);
            found = true;
        });
    return found;
}

void CDecoderStore::GetAll(std::vector<SCREENHUB_DECODER_RECORD>& decoders)
{
    const std::string sql = std::string(g_selectColumns) + " ORDER BY LSH;";
    std::vector<SCREENHUB_DECODER_RECORD> rows;
    // Nothing is appended from a query that failed half-way.
    if (Run(sql.c_str(), nullptr, [&](sqlite3_stmt* pStatement) {
            rows.emplace_back();
            ReadDecoder(pStatement, rows.back());
        })) {
        decoders.insert(decoders.end(), rows.begin(), rows.end());
    }
}

bool CDecoderStore::SetGuard(const std::string& name, bool arm)
{
    // The changed rows are counted from the statement itself: another thread's
    // statement on the shared connection cannot change the count.
    int changed = 0;
    Run(
        "UPDATE TInfo_HubDecoder SET IsGuard = ? WHERE Name = ? RETURNING LSH;",
        [&](sqlite3_stmt* pStatement) {
            return sqlite3_bind_int(pStatement, 1, arm ? 1 : 0) == SQLITE_OK
                   && BindText(pStatement, 2, name);
        },
        [&](sqlite3_stmt*) { ++changed; });
    return changed > 0;
}

} // namespace screenhub
