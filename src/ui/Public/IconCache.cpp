/*
 * Keeps the icons in a function-local hash keyed by the exact path string, without eviction.
 */
#include "ui/Public/IconCache.h"

#include <QHash>

QIcon CachedIcon(const QString& path)
{
    static QHash<QString, QIcon> s_icons;
    auto found = s_icons.constFind(path);
    if (found == s_icons.constEnd())
        found = s_icons.insert(path, QIcon(path));
    return found.value();
}
