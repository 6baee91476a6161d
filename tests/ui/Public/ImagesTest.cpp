// Every image that the toolkit names is compiled into it.
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace {

// Full image paths (":/images/..." or ":images/...") named in a text; folder
// prefixes and patterns filled at run time are left to their users.
QSet<QString> ImagePaths(const QString& text)
{
    static const QRegularExpression path(R"(:/?images/[A-Za-z0-9_/.\-]+\.(?:png|gif|svg))");
    QSet<QString> found;
    QRegularExpressionMatchIterator it = path.globalMatch(text);
    while (it.hasNext())
        found.insert(it.next().captured(0));
    return found;
}

QString ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// The stylesheet also holds the screens' rules, whose images the screens' own libraries
// compile in: the images suite checks it against the whole client.
TEST(Images, EveryNamedImageIsCompiledIn)
{
    QSet<QString> named;
    QDirIterator sources(VanticTest::SourceDir() + "/src/ui/Public", {"*.cpp", "*.h"},
                         QDir::Files, QDirIterator::Subdirectories);
    while (sources.hasNext())
        named.unite(ImagePaths(ReadAll(sources.next())));
    ASSERT_GT(named.size(), 50);
    for (const QString& image : named)
        EXPECT_TRUE(QFile::exists(image)) << image.toStdString();
}
