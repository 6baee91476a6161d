#pragma once

#include "module/InfoMgr/CapabilitySet/MailFtpUpnpRecords.h"
#include "module/InfoMgr/CapabilitySet/RemoteCfgCommands.h"

#include <cstdint>

namespace Vantic {

// The steps of the device's e-mail test, each a blocking device call for the pool: the
// tested settings go to the device, the test runs there, and the block the device held
// goes back when the test ends, however it ends.
class CEmailTestLogic
{
public:
    using Block = ConfigBlock<EmailRecord::kBytes>;

    enum StartOutcome
    {
        START_WRITE_FAILED = 0, // the tested settings did not reach the device
        START_REFUSED,          // written, but no test started; restore written back
        START_RUNNING,
    };
    struct tagStart
    {
        StartOutcome outcome = START_WRITE_FAILED;
        int handle = -1;
        bool restored = true; // START_REFUSED: whether restore reached the device
        // The device did not answer the tested settings' write or the start: they may still
        // take effect.
        bool unanswered = false;
    };
    static tagStart Start(int userID, const Block& tested, const Block& restore);

    enum Verdict
    {
        VERDICT_RUNNING = 0, // running, or a state the screen does not know
        VERDICT_SUCCEEDED,
        VERDICT_NETWORK,
        VERDICT_FAILED,
        VERDICT_UNREADABLE, // the progress could not be read
    };
    static Verdict Poll(int handle);

    // Ends the test and writes restore back; true when the device took it.
    static bool Finish(int userID, int handle, const Block& restore);
    // A start nobody waits for any more (run outside the call): a running test is ended and
    // restore written back, and so is a start the test never came of once the tested
    // settings had gone (the call's end kept the restore from leaving with it).
    static void Abandoned(int userID, const tagStart& start, const Block& restore);
};

} // namespace Vantic
