/*
 * Finds an unused name by adding the processor tick count to the base and counting up past
 * existing names; creating the folder is left to the caller.
 */
#include "ui/Public/DBImportThread/ScratchFolder.h"

#include <QFileInfo>

#include <ctime>

namespace Vantic {

QString NewScratchName(const QString& base)
{
    QString name;
    std::clock_t ticks = std::clock();
    do {
        name = base + QLatin1Char('.') + QString::number(static_cast<qint64>(ticks++));
    } while (QFileInfo::exists(name));
    return name;
}

} // namespace Vantic
