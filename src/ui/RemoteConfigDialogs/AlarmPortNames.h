#pragma once

// The labels of a device's own alarm inputs and outputs, numbered from 0, as the
// configuration screens list them.

#include <QString>

namespace Vantic {

inline QString FormatAlarmInName(int input)
{
    return QStringLiteral("A<-%1").arg(input + 1);
}

inline QString FormatAlarmOutName(int output)
{
    return QStringLiteral("A->%1").arg(output + 1);
}

} // namespace Vantic
