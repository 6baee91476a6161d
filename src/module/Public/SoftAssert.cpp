#include "module/Public/SoftAssert.h"

#include "module/Log/Log.h"

#include <QtDebug>

namespace Vantic {

void ReportSoftAssert(const char* condition, const char* sourceFile, int line)
{
    WriteLog(LOG_LEVEL_ERR, sourceFile, line, "[kd]SOFT ASSERT: \"%s\" in %s:%d", condition,
             sourceFile, line);
    qWarning("SOFT ASSERT: \"%s\" in %s:%d", condition, sourceFile, line);
}

} // namespace Vantic
