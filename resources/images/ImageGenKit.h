// Helpers shared by the build-time image generators: the run of a generator
// (headless application, arguments, exit code), saving, tinted theme icons
// and gradient backgrounds.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>

namespace Vantic::ImageGen {

// Runs a generator: checks that argv holds "<icon theme folder> <output folder>"
// followed by extraArgumentCount more arguments, then calls generate with those
// extra arguments. Messages start with prefix. Returns the process exit code:
// 0 when every picture was written, 1 after any failure, 2 on a usage error.
int Run(int argc, char** argv, const char* prefix, const char* usage, int extraArgumentCount,
        const std::function<void(const QStringList& extraArguments)>& generate);

// Reports a failure on stderr and makes the run fail.
void Fail(const QString& message);

// A fully transparent image.
QImage NewImage(int widthPx, int heightPx);

// Writes image as PNG under the output folder, creating the subfolders of name.
void Save(const QString& name, const QImage& image);

// A symbolic icon of the theme (relPath under the icon theme folder), scaled and
// tinted with one colour; an empty image of the same size if it cannot be read.
QImage ThemeIcon(const QString& relPath, int sizePx, const QColor& color);

// A top-to-bottom gradient filling every pixel (backgrounds that are stretched
// or tiled must be opaque to their edges).
QImage VerticalGradient(int widthPx, int heightPx, const QColor& top, const QColor& bottom);

// A top-to-bottom gradient in an antialiased rounded rectangle with an optional
// one-pixel border (none if border is invalid).
QImage Panel(int widthPx, int heightPx, const QColor& top, const QColor& bottom,
             const QColor& border, int radiusPx);

} // namespace Vantic::ImageGen
