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

// Full image paths named in a text, in the resource form ":/images/..." (or under a prefix,
// ":/Emap/images/..."), whether written with "qrc:" before them or without the slash after
// the colon. A path runs to the end of its string, url() or XML text, so a name with a
// space or a mistyped extension is taken whole. Patterns filled at run time (an "%1", a
// folder joined to a name later) are left to their users.
QSet<QString> ImagePaths(const QString& text)
{
    static const QRegularExpression path(
        R"((?:qrc)?:/?(?:[A-Za-z0-9_]+/)?images/[^"'()<>\\\r\n]*)");
    static const QRegularExpression joined(R"(^"\s*\+)");
    // Where a comment goes on after the path, the path ends with its extension.
    static const QRegularExpression named(R"(^.*?\.(?:png|gif|svg|jpe?g|bmp|ico)(?=\s|$))",
                                          QRegularExpression::CaseInsensitiveOption);
    QSet<QString> found;
    QRegularExpressionMatchIterator it = path.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        QString image = match.captured(0).trimmed();
        const QRegularExpressionMatch whole = named.match(image);
        if (whole.hasMatch())
            image = whole.captured(0);
        const bool joinedLater =
            joined.match(text.mid(match.capturedEnd(0), 8)).hasMatch();
        if (image.contains('%') || image.endsWith('/') || joinedLater)
            continue;
        if (image.startsWith("qrc"))
            image.remove(0, 3);
        if (!image.startsWith(":/"))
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

// The named images that are not compiled in or cannot be drawn, sorted.
QStringList MissingImages(const QSet<QString>& named)
{
    QStringList missing;
    for (const QString& image : named) {
        if (!QFile::exists(image) || QImageReader(image).read().isNull())
            missing << image;
    }
    missing.sort();
    return missing;
}

} // namespace

TEST(ScreenImages, PathsAreFoundInEveryFormTheScreensWriteThem)
{
    struct Case {
        const char* text;
        QStringList paths;
    };
    const Case cases[] = {
        {R"(QPixmap(":/images/title/close.png"))", {":/images/title/close.png"}},
        {R"(border-image: url(:images/button/button.png) 4;)", {":/images/button/button.png"}},
        {R"(QUrl("qrc:/images/Tab/tab_bg.png"))", {":/images/Tab/tab_bg.png"}},
        {R"(url(qrc:images/Tab/tab_bg.png))", {":/images/Tab/tab_bg.png"}},
        {R"(<normaloff>:/images/eMap/map_back to.png</normaloff>)",
         {":/images/eMap/map_back to.png"}},
        {R"(":Emap/images/eMap/HideNavigation.png")", {":/Emap/images/eMap/HideNavigation.png"}},
        {R"(":/images/public/missing.pgn")", {":/images/public/missing.pgn"}},
        {"// draws :/images/title/Eye.png on the left", {":/images/title/Eye.png"}},
        // Patterns and folders completed at run time are not paths of their own.
        {R"(QString(":/images/MenuBar/%1.png").arg(name))", {}},
        {R"(QString(":/images/ControlPanel/") + icon)", {}},
        {R"(":/images/Tab/Tab" + state + ".png")", {}},
    };
    for (const Case& c : cases) {
        QStringList found = ImagePaths(QString::fromUtf8(c.text)).values();
        found.sort();
        EXPECT_EQ(found, c.paths) << c.text;
    }
    EXPECT_EQ(MissingImages({":/images/title/close.png", ":/images/public/missing.pgn"}),
              QStringList{":/images/public/missing.pgn"});
}

TEST(ScreenImages, EveryImageNamedUnderTheUiIsCompiledInAndReadable)
{
    QSet<QString> named = ImagePaths(ReadAll(":/qss/Vantic.qss"));
    QDirIterator sources(VanticTest::SourceDir() + "/src/ui", QDir::Files,
                         QDirIterator::Subdirectories);
    int files = 0;
    while (sources.hasNext()) {
        const QString file = sources.next();
        // The image generators name what they write, not what the screens show.
        if (file.contains("/images/"))
            continue;
        ++files;
        named.unite(ImagePaths(ReadAll(file)));
    }
    ASSERT_GT(files, 1000);
    ASSERT_GT(named.size(), 250);
    EXPECT_EQ(MissingImages(named).join('\n').toStdString(), "");
}
