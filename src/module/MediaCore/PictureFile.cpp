/*
 * Reads just the ends or the header of a picture file, so the check costs the same for large
 * pictures; a file that cannot be opened counts as not whole.
 */
#include "module/MediaCore/PictureFile.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace Vantic {

bool IsWholePictureFile(const std::string& path, bool bmp)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    if (bmp) {
        const QByteArray header = file.read(6);
        if (header.size() < 6 || !header.startsWith("BM"))
            return false;
        const auto* pSize = reinterpret_cast<const unsigned char*>(header.constData() + 2);
        // The size is little-endian: bytes 36 0C 00 00 give 0x0C36, so the file must be 3126 bytes
        // long.
        const qint64 named = qint64(pSize[0]) | qint64(pSize[1]) << 8 | qint64(pSize[2]) << 16
                             | qint64(pSize[3]) << 24;
        return named == file.size();
    }
    if (file.size() < 4 || file.read(2) != QByteArray("\xFF\xD8", 2))
        return false;
    file.seek(file.size() - 2);
    return file.read(2) == QByteArray("\xFF\xD9", 2);
}

} // namespace Vantic
