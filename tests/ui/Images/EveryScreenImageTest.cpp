// Every image path the screens name, in code, forms and the stylesheet, is compiled into
// the client and can be drawn.
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>

namespace {

// Full image paths (":/images/..." or ":images/..."); patterns filled at run time (an
// "%1" or a folder prefix joined later) are left to their users.
QSet<QString> ImagePaths(const QString& text)
{
    static const QRegularExpression path(R"(:/?images/[A-Za-z0-9_/.\-]+\.(?:png|gif|svg|jpg))");
    QSet<QString> found;
    QRegularExpressionMatchIterator it = path.globalMatch(text);
    while (it.hasNext()) {
        QString image = it.next().captured(0);
        if (image.startsWith(":images"))
            image.insert(1, '/');
        found.insert(image);
    }
    return found;
}

QString ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

TEST(ScreenImages, EveryImageNamedUnderTheUiIsCompiledInAndReadable)
{
    QSet<QString> named = ImagePaths(ReadAll(":/qss/Vantic.qss"));
    QDirIterator sources(VanticTest::SourceDir() + "/src/ui", {"*.cpp", "*.h", "*.ui"},
                         QDir::Files, QDirIterator::Subdirectories);
    while (sources.hasNext()) {
        const QString file = sources.next();
        // The image generators name what they write, not what the screens show.
        if (file.contains("/images/"))
            continue;
        named.unite(ImagePaths(ReadAll(file)));
    }
    ASSERT_GT(named.size(), 250);
    QStringList missing;
    for (const QString& image : named) {
        if (!QFile::exists(image) || QImageReader(image).read().isNull())
            missing << image;
    }
    missing.sort();
    EXPECT_TRUE(missing.isEmpty()) << missing.join('\n').toStdString();
}
