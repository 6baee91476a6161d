// What the library dropped rather than pass on to its callers, and where it waited on a
// device, for the operator's log and for tests.
#pragma once

#include <cstdint>
#include <thread>

namespace devlink {

// Alarm messages of an unknown type, or whose record is not the exact size of its type,
// since the process started. Each is also written to the library's log.
std::uint64_t RejectedAlarmMessages();

// A thread that should never wait on a device (a window's thread): every exchange with a
// device started on it (a login, a call, a stream or talk start, a name resolution) is
// counted and handed to the observer, which runs on that thread before the exchange.
// A default-constructed id watches no thread.
using RoundTripObserver = void (*)(const char* exchange);
void WatchRoundTripsOn(std::thread::id thread, RoundTripObserver observer = nullptr);
// Exchanges started on the watched thread since the process started.
std::uint64_t RoundTripsOnWatchedThread();

} // namespace devlink
