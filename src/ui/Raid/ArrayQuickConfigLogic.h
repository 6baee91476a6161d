#pragma once

#include <QString>

#include <cstdint>

// The one-step array creation without widgets: what a poll of the device's state means.
// A state query that fails keeps the creation waiting; failures for 30 s on end end it
// as failed, so the dialog can close again.
class CArrayQuickConfigLogic
{
public:
    static constexpr std::int64_t kQueryFailureLimitMs = 30000;

    enum class Message { None, Information, Failure, FailureWithError };
    struct Step {
        QString status;            // the status label's text
        int progress = 0;          // the progress bar
        bool ended = false;        // the handle is to be closed, Confirm enabled again
        Message message = Message::None;
        QString messageText;
    };

    // Nothing when the name may be sent, else the tool tip's text.
    static QString CheckName(const QString& trimmedName);

    void Started(std::int64_t nowMs);
    bool Running() const { return m_running; }
    // One poll: queried says whether the state could be asked at all.
    Step OnPoll(bool queried, std::uint32_t state, std::int64_t nowMs);

private:
    bool m_running = false;
    std::int64_t m_failingSinceMs = -1;
};
