#pragma once

#include <functional>
#include <string>

namespace Vantic {

// The information box of the user interface, for notices the preview engine gives the
// operator. The UI layer registers its handler at start-up; without one the notice is
// only logged. The handler may be called from any thread.
using PreviewInformationHandler = std::function<void(const std::string& text)>;

// The owner names who registered the handler: only the same owner takes it away again, so
// a user interface that goes does not remove the handler of one built after it.
void SetPreviewInformationHandler(PreviewInformationHandler handler, const void* owner = nullptr);
void ResetPreviewInformationHandler(const void* owner);
void ShowPreviewInformation(const std::string& text);

// A device reached through the relay is cut after this time; live and remote playback
// say so when they start.
constexpr int kRelayLimitSeconds = 600;
constexpr const char* kRelayNotice
    = "Current connection is connected via relay, the connection will be disconnected "
      "in 10min.";

} // namespace Vantic
