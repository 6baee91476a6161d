#pragma once

#include <QtGlobal>

namespace Vantic {

// Reports a broken invariant: one error line with the condition, file and line in the
// diagnostic log and on the Qt warning channel. Used through VANTIC_ASSERT.
void ReportSoftAssert(const char* condition, const char* sourceFile, int line);

} // namespace Vantic

// For "cannot happen" paths: when cond is false, reports it and runs action (typically
// "return" or "continue"), so a broken invariant is seen but neither ignored nor fatal.
//     VANTIC_ASSERT(pChannel != nullptr, return false);
#define VANTIC_ASSERT(cond, action)                                     \
    if (Q_LIKELY(cond)) {                                               \
    } else {                                                            \
        ::Vantic::ReportSoftAssert(#cond, __FILE__, __LINE__);          \
        action;                                                         \
    }                                                                   \
    do {                                                                \
    } while (0)
