#pragma once

#include <functional>
#include <string>

namespace Vantic {

// The information box of the user interface, for notices the preview engine gives the
// operator. The UI layer registers its handler at start-up; without one the notice is
// only logged. The handler may be called from any thread.
using PreviewInformationHandler = std::function<void(const std::string& text)>;

void SetPreviewInformationHandler(PreviewInformationHandler handler);
void ShowPreviewInformation(const std::string& text);

} // namespace Vantic
