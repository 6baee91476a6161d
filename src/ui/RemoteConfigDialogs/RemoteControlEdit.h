#pragma once

#include <QString>

#include <cstdint>

// What a press of one of the remote-control dialog's buttons sends, and the texts of its
// outcome. The command goes to the device at once; nothing is kept.
class CRemoteControlEdit
{
public:
    struct Request {
        std::uint32_t command = 0;
        int value = 0; // arm: delay seconds; door detector study: detector number
    };

    // Arm or disarm. delayData: the chosen delay, -1 for "self-define", when the typed text
    // counts. False when the typed delay is needed and empty; the request is then unset.
    static bool ArmRequest(std::uint32_t command, int delayData, const QString& delayText,
                           Request* request);
    // Runs on a worker: sends the request; 0 or -1. A negative login fails unsent.
    static int Send(int userID, const Request& request);
    static QString SuccessText(std::uint32_t command);
    static QString FailureText(std::uint32_t command);
};
