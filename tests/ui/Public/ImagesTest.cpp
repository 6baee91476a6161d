// Every image that the toolkit and its part of the stylesheet name is compiled in.
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QDir>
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

// The stylesheet without the blocks of the screens: a block opens with a comment naming a
// screen folder of src/ui ("/* Playback */") and runs to the next one-word header. Its images
// are compiled in with their screens, which the whole client's image test checks.
QString ToolkitPart(const QString& styleSheet)
{
    static const QRegularExpression header(R"(^/\* ([A-Za-z]+) \*/$)",
                                           QRegularExpression::MultilineOption);
    const QDir screens(VanticTest::SourceDir() + "/src/ui");
    QString kept;
    qsizetype from = 0;
    bool keep = true; // the text before the first header is the toolkit's
    QRegularExpressionMatchIterator it = header.globalMatch(styleSheet);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        if (keep)
            kept += styleSheet.mid(from, match.capturedStart() - from);
        const QString folder = match.captured(1);
        keep = folder == QLatin1String("Public") || !screens.exists(folder);
        from = match.capturedStart();
    }
    if (keep)
        kept += styleSheet.mid(from);
    return kept;
}

} // namespace

TEST(Images, EveryNamedImageIsCompiledIn)
{
    const QString styleSheet = ReadAll(":/qss/Vantic.qss");
    ASSERT_FALSE(styleSheet.isEmpty());
    QSet<QString> named = ImagePaths(ToolkitPart(styleSheet));
    QDirIterator sources(VanticTest::SourceDir() + "/src/ui/Public", {"*.cpp", "*.h"},
                         QDir::Files, QDirIterator::Subdirectories);
    while (sources.hasNext())
        named.unite(ImagePaths(ReadAll(sources.next())));
    ASSERT_GT(named.size(), 50);
    for (const QString& image : named)
        EXPECT_TRUE(QFile::exists(image)) << image.toStdString();
}
