/*
 * Adapts the playback controller to the search interface, so the search thread can work without
 * knowing the controller's own type.
 */
#pragma once

#include "ui/AlarmEvent/EventSearchSource.h"

namespace Vantic {
class CPlaybackEvent;
}

// The event playback controller as the search thread's source.
class CPlaybackEventSource : public IEventSearchSource
{
public:
    explicit CPlaybackEventSource(Vantic::CPlaybackEvent& events) : m_events(events) {}

    bool SearchMotion(const Vantic::CHandle<Vantic::CChannel>& hChannel, qint64 startSec,
                      qint64 endSec) override;
    bool SearchAlarmIn(const Vantic::CHandle<Vantic::CAlarmIn>& hAlarmIn, qint64 startSec,
                       qint64 endSec) override;
    std::vector<tagEventFile> GetResultFiles() override;
    Vantic::CBaseErrorCode GetLastError() override;

private:
    // Held by reference, so the controller must outlive this source and any search running on it.
    Vantic::CPlaybackEvent& m_events; // not owned: the page's
};
