// The explanation labels of the configuration screens: one rich-text paragraph per
// sentence, the first without margins, the others set off by 6 pixels.
#pragma once

#include <QString>
#include <QStringList>

namespace UiToolkit {

// The green explanation text of the screens.
extern const char* const kInfoSpanStyle;

// The sentences are escaped, so a translation's markup characters show as written.
QString InfoRichText(const QStringList& sentences, const char* spanStyle = kInfoSpanStyle);

} // namespace UiToolkit
