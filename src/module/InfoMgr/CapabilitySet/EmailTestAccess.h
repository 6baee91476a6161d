#pragma once

#include <cstdint>

namespace Vantic {

// The device's e-mail test for the e-mail settings screen, with no device library record in
// sight: the device sends a test mail with the e-mail settings it holds. Each call blocks on
// the device; the screen makes them off the GUI thread.
class CEmailTestAccess
{
public:
    enum State : std::uint32_t {
        Running = 0,
        Succeeded = 100,
        NetworkException = 400, // the device could not reach the server
        Failed = 500,
    };

    // A test handle, or -1 when no test started.
    static int Start(int userID);
    // False when the progress could not be read; *state one of State otherwise (or a value
    // the device knows and the screen does not).
    static bool Progress(int testHandle, std::uint32_t* state);
    // Ends the test; the handle is not used again.
    static void Stop(int testHandle);
};

} // namespace Vantic
