#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Vantic {

// The disk that holds the application folder and its databases. A write that fails for want
// of space marks it full; the first write that succeeds afterwards marks it free again. The
// client is told of both (on the writer's thread), keeps running and holds what it could not
// write until there is room.
class CDiskSpace
{
public:
    // What the client needs free on that disk to run and write its logs for a while.
    static constexpr std::uint64_t kNeededFreeBytes = 64ull * 1024 * 1024;

    // Called with true when the disk fills and with false when a write succeeds again.
    using Listener = std::function<void(bool full)>;
    static void SetListener(Listener listener);

    static bool IsFull();
    static void ReportFull();
    static void ReportWritten();

    // Whether an SQLite result code says the disk is full.
    static bool IsFullError(int sqliteCode);
    // Free bytes for this user on the disk of a folder; -1 when it cannot be told.
    static std::int64_t FreeBytes(const std::string& folder);
    // True when that disk has less free than kNeededFreeBytes.
    static bool IsShort(const std::string& folder);
};

} // namespace Vantic
