#pragma once

namespace Vantic {

// States the talk objects report to their observers; 0 between notifications.
enum VoiceTalkState
{
    VOICE_TALK_STATE_NONE = 0,
    VOICE_TALK_STATE_STARTED = 1,
    VOICE_TALK_STATE_ENDED = 2,
    // Broken by a device or network exception; always followed by ENDED.
    VOICE_TALK_STATE_BROKEN = 3,
};

// Why a talk stops.
enum VoiceStopReason
{
    VOICE_STOP_NORMAL = 0,
    VOICE_STOP_BROKEN = 1,
};

} // namespace Vantic
