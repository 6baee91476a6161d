#pragma once

#include <QEvent>

namespace qVantic {

// The custom event types of the client. One number may serve unrelated events of
// different receivers; a receiver tells them apart by its own senders.
enum CustomEventType
{
    // Snapshots carried as queued signal arguments, posted stream-player notices,
    // alarm starts, event-list rows and search batches.
    EVENT_TYPE_DEFAULT = QEvent::User + 0, // 1000
    EVENT_TYPE_ALARM_END = 1001,           // also remote log batches
    EVENT_TYPE_REMOTE_FILES = 1002,
    EVENT_TYPE_REMOTE_SNAPSHOTS = 1003,
    EVENT_TYPE_NETFLOW_FIRST = 1100,       // also the event search page's own check
    EVENT_TYPE_NETFLOW_SECOND = 1101,
    EVENT_TYPE_OPEN_PAGE = 1102,           // sent: open or bring forward a page type
    EVENT_TYPE_CURRENT_PAGE = 1103,        // posted: make a page type's tab current
    EVENT_TYPE_KEYBOARD = 1106,
    EVENT_TYPE_EVENT_SEARCH_ERROR = 1107,
    EVENT_TYPE_TIMELINE_UPDATE = 3000,
};

// Keys of CCustomEvent's data.
enum CustomEventKey
{
    EVENT_KEY_PAGE_TYPE = 32,    // 1102, 1103
    EVENT_KEY_ERROR_TEXT = 32,   // 1107
    EVENT_KEY_SEND_RATE = 33,    // 1100, 1101: kbit/s as text
    EVENT_KEY_KB_ACTION = 33,    // 1106
    EVENT_KEY_RECEIVE_RATE = 34, // 1100, 1101: kbit/s as text
    EVENT_KEY_KB_NUMBER = 34,    // 1106
    EVENT_KEY_KB_EXTRA = 35,
    EVENT_KEY_KB_CODE_TEXT = 36,
    EVENT_KEY_KB_PARAMETER = 37,
};

} // namespace qVantic
