#pragma once

#include "module/Public/Singleton.h"

#include <string>

namespace Vantic {

// Diagnostic switches read from "Module.xml" in the application folder when the
// module layer starts. Nothing depends on them; they are held for diagnostics.
class CDebugConfig : public CSingleton<CDebugConfig>
{
public:
    enum Switch
    {
        SWITCH_ON_STREAM = 0,   // Preview/OnStream
        SWITCH_ON_DECODE,       // Preview/OnDecode
        SWITCH_ON_DRAW,         // Preview/OnDraw
        SWITCH_ON_ALARM,        // Alarm/OnAlarm
        SWITCH_ON_TEMP1,        // Template/OnTemp1 .. OnTemp5
        SWITCH_ON_TEMP2,
        SWITCH_ON_TEMP3,
        SWITCH_ON_TEMP4,
        SWITCH_ON_TEMP5,
        SWITCH_COUNT,
    };

    // Reads GetExeDir() + "Module.xml".
    CDebugConfig();
    explicit CDebugConfig(const std::string& filePath);

    bool IsOn(Switch which) const;

private:
    void Load(const std::string& filePath);

    bool m_switches[SWITCH_COUNT] = {};
};

} // namespace Vantic
