/*
 * Packs a dragged tab's two numbers into eight little-endian bytes, reads them back, and
 * recognises this process's drags by a random token created once on first use.
 */
#include "ui/Shell/TabDragData.h"

#include <QMimeData>
#include <QUuid>
#include <QtEndian>

namespace TabDragData {

QByteArray OwnerToken()
{
    static const QByteArray s_token = QUuid::createUuid().toByteArray();
    return s_token;
}

bool IsOwnTabDrag(const QMimeData* pMime)
{
    return pMime != nullptr && pMime->hasFormat(kDataFormat)
           && pMime->data(kOwnerFormat) == OwnerToken();
}

QByteArray Pack(int sourceIndex, int data)
{
    // Pack(2, 7) gives 02 00 00 00 07 00 00 00; Unpack reads the same two offsets.
    QByteArray bytes(8, '\0');
    qToLittleEndian<qint32>(sourceIndex, bytes.data());
    qToLittleEndian<qint32>(data, bytes.data() + 4);
    return bytes;
}

void Unpack(const QByteArray& bytes, int& sourceIndex, int& data)
{
    sourceIndex = -1;
    data = -1;
    if (bytes.size() > 3)
        sourceIndex = qFromLittleEndian<qint32>(bytes.constData());
    if (bytes.size() > 7)
        data = qFromLittleEndian<qint32>(bytes.constData() + 4);
}

} // namespace TabDragData
