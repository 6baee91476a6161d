#pragma once

#include <QString>

#include <functional>

namespace VanticTest {

// The source tree, for fixture files kept beside the tests.
QString SourceDir();
// The build's application folder (executable, shipped databases, tools).
QString BuildAppDir();
// Waits, running the event loop, until pred() holds or timeoutMs passes.
bool WaitUntil(const std::function<bool()>& pred, int timeoutMs = 5000);

} // namespace VanticTest
