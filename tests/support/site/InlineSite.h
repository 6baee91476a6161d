// A small site written in the test itself, on ephemeral loopback ports and without
// video, for suites that need devices of particular kinds.
#pragma once

#include "devsim/CSimulator.h"

namespace VanticTest {

inline bool StartInlineSite(devsim::CSimulator& simulator, const char* siteJson,
                            QString* error)
{
    devsim::SimulatorOptions options;
    options.siteJson = siteJson;
    options.portMode = devsim::PortMode::Ephemeral;
    options.prepareVideo = false;
    return simulator.Start(options, error);
}

} // namespace VanticTest
