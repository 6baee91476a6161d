/*
 * Run stores the command line's folders and message prefix in file-level variables, then hands
 * control to the generator's callback. Save and ThemeIcon read those variables, so they belong
 * inside that callback. A failed picture does not stop the run: Fail counts it, and Run turns the
 * count into the exit code.
 */
#include "ImageGenKit.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>

#include <cstdio>

namespace Vantic::ImageGen {

namespace {

QString g_prefix;
QString g_themeDir;
QString g_outDir;
int g_failures = 0;

} // namespace

int Run(int argc, char** argv, const char* prefix, const char* usage, int extraArgumentCount,
        const std::function<void(const QStringList& extraArguments)>& generate)
{
    // Generators run during the build, with no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is chosen in this constructor, so the variable must be set before it.
    QGuiApplication app(argc, argv);
    // The program name and two folders make 3: with one extra argument, argc must be 4.
    if (argc != 3 + extraArgumentCount) {
        std::fprintf(stderr, "usage: %s\n", usage);
        return 2;
    }
    g_prefix = QString::fromLocal8Bit(prefix);
    g_themeDir = QString::fromLocal8Bit(argv[1]);
    g_outDir = QString::fromLocal8Bit(argv[2]);
    g_failures = 0;
    QStringList extraArguments;
    for (int i = 3; i < argc; ++i)
        extraArguments << QString::fromLocal8Bit(argv[i]);
    generate(extraArguments);
    return g_failures == 0 ? 0 : 1;
}

void Fail(const QString& message)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(g_prefix), qPrintable(message));
    ++g_failures;
}

QImage NewImage(int widthPx, int heightPx)
{
    QImage image(widthPx, heightPx, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, which would show wherever nothing is painted.
    image.fill(Qt::transparent);
    return image;
}

void Save(const QString& name, const QImage& image)
{
    const QString path = g_outDir + "/" + name;
    // QImage::save creates no folders. A failure here shows up as a failed save.
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!image.save(path, "PNG"))
        Fail(QStringLiteral("cannot write %1").arg(path));
}

QImage ThemeIcon(const QString& relPath, int sizePx, const QColor& color)
{
    QImageReader reader(g_themeDir + "/" + relPath);
    // Set before read(), so a vector icon is rendered at this size rather than resampled. The
    // aspect ratio is not kept.
    reader.setScaledSize(QSize(sizePx, sizePx));
    const QImage source = reader.read();
    if (source.isNull()) {
        Fail(QStringLiteral("cannot read %1: %2").arg(relPath, reader.errorString()));
        return NewImage(sizePx, sizePx);
    }
    QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    // SourceIn scales the fill by the alpha already there: a half-transparent edge pixel gets
    // color at half its opacity.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
    return image;
}

QImage VerticalGradient(int widthPx, int heightPx, const QColor& top, const QColor& bottom)
{
    QImage image = NewImage(widthPx, heightPx);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 0, heightPx);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.fillRect(image.rect(), gradient);
    return image;
}

QImage Panel(int widthPx, int heightPx, const QColor& top, const QColor& bottom,
             const QColor& border, int radiusPx)
{
    QImage image = NewImage(widthPx, heightPx);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 0, heightPx);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.setBrush(gradient);
    painter.setPen(border.isValid() ? QPen(border, 1) : QPen(Qt::NoPen));
    // The half-pixel inset keeps the border whole: at width 10 the outline runs from 0.5 to 9.5,
    // so its one-pixel stroke covers 0 to 10.
    painter.drawRoundedRect(QRectF(0.5, 0.5, widthPx - 1, heightPx - 1), radiusPx, radiusPx);
    return image;
}

} // namespace Vantic::ImageGen
