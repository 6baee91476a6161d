#pragma once

#include <QString>

namespace Vantic {

// A name "<base>.<tick count>" that does not exist yet.
QString NewScratchName(const QString& base);

} // namespace Vantic
