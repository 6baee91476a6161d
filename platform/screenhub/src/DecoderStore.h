// The plug-in's decoders, kept in its table of the resource database.
#pragma once

#include "screenhub/Screenhub.h"

#include <functional>
#include <shared_mutex>
#include <string>
#include <vector>

struct sqlite3_stmt;

namespace screenhub {

class CDecoderStore
{
public:
    // The client's connection; used until Detach, never closed here.
    void Attach(sqlite3* pDatabase);
    void Detach();

    bool FindBySerial(const std::string& serial, SCREENHUB_DECODER_RECORD& decoder);
    bool FindByLsh(int lsh, SCREENHUB_DECODER_RECORD& decoder);
    // Appends every decoder in key order.
    void GetAll(std::vector<SCREENHUB_DECODER_RECORD>& decoders);
    // False when no decoder has the name or the table cannot be written.
    bool SetGuard(const std::string& name, bool arm);

private:
    using Binder = std::function<bool(sqlite3_stmt*)>;
    using RowReader = std::function<void(sqlite3_stmt*)>;

    // Runs one statement under the shared lock; rows go to the reader.
    bool Run(const char* sql, const Binder& bind, const RowReader& read);

    std::shared_mutex m_lock;
    sqlite3* m_pDatabase = nullptr;
};

} // namespace screenhub
