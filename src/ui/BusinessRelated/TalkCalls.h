// Starting and stopping the voice talk with a camera's device. A start waits for the
// device to take the talk, and a stop waits for a start still connecting, so both run on
// the device-call pool, one after another in the order they were asked for; answers reach
// the caller on the GUI thread, while its receiver lives.
#pragma once

#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/Public/Handle.h"

#include <functional>

class CUiContext;
class QObject;
class QWidget;

namespace TalkCalls {

// then(started) after a refused start was shown ("Start voice talking failed.") over
// messageParent.
void Start(CUiContext& context, QObject* receiver,
           const Vantic::CHandle<Vantic::CStream>& hStream, QWidget* messageParent,
           std::function<void(bool started)> then = {});
// then(stopped) runs only while receiver lives; a null receiver hears nothing.
void Stop(CUiContext& context, const Vantic::CHandle<Vantic::CStream>& hStream,
          QObject* receiver = nullptr, std::function<void(bool stopped)> then = {});

} // namespace TalkCalls
