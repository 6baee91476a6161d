#pragma once

// Whose a notice is: the answer to the operator's own action (a save, an add, a login), which
// the status strip holds for a while, or a text nobody asked for (a reconnect, an alarm, a
// device's news), which goes to the event list at once and reaches the strip after it.
enum class EventNoticeKind
{
    Unrequested,
    Answer,
};
