#include "ui/ClientConfig/DomDocument.h"

#include <QFile>
#include <QSaveFile>
#include <QTextCodec>
#include <QTextStream>

namespace {

// The document as text. The declaration is written as it stands: Qt's own
// serialiser knows no GB2312 and would complain; the bytes are encoded afterwards.
QString DocumentText(const QDomDocument& document)
{
    QString text;
    QTextStream stream(&text);
    for (QDomNode node = document.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isProcessingInstruction() && node.nodeName() == QLatin1String("xml")) {
            stream << "<?xml " << node.toProcessingInstruction().data() << "?>\n";
            continue;
        }
        node.save(stream, 0);
    }
    stream.flush();
    return text;
}

} // namespace

void CDomDocument::New()
{
    m_document = QDomDocument();
}

bool CDomDocument::LoadFile(const QString& path)
{
    New();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    // setContent honours the encoding the declaration names.
    if (!m_document.setContent(&file)) {
        New();
        return false;
    }
    return true;
}

bool CDomDocument::SaveFile(const QString& path) const
{
    QTextCodec* pCodec = QTextCodec::codecForName("GB2312");
    const QString text = DocumentText(m_document);
    const QByteArray bytes = pCodec != nullptr ? pCodec->fromUnicode(text) : text.toUtf8();
    // A crash or full disk while writing leaves the previous file in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
