// The images a screen's sources name (":/images/..." or ":images/..."), for the image
// tests of the screens' suites. Header-only.
#pragma once

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>

namespace VanticTest {

inline QSet<QString> ImagesNamedIn(const QString& folder)
{
    static const QRegularExpression path(R"(:/?images/[A-Za-z0-9_/.\-]+\.(?:png|gif|svg))");
    QSet<QString> found;
    QDirIterator sources(folder, {"*.cpp", "*.h", "*.ui"}, QDir::Files,
                         QDirIterator::Subdirectories);
    while (sources.hasNext()) {
        QFile file(sources.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QRegularExpressionMatchIterator it = path.globalMatch(QString::fromUtf8(file.readAll()));
        while (it.hasNext())
            found.insert(it.next().captured(0));
    }
    return found;
}

} // namespace VanticTest
