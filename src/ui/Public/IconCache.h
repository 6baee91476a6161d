#pragma once

#include <QIcon>
#include <QString>

// The icon of an image file, read once per process: building a QIcon from a file name reads
// and decodes the file at once, and the live view builds the same icons for every one of its
// windows. The icons are shared copies. GUI thread only.
QIcon CachedIcon(const QString& path);
