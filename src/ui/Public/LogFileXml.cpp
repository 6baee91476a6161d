/*
 * Writes log files as XML and converts texts that XML cannot hold into a form it can, and back.
 * WriteLogFile builds the frame of the document and calls writeRow for the children of a row,
 * where WriteLogText can be used. NeedsEscape and Escape both rely on Holds, so a text is marked
 * when it has a character that must be replaced. ReadLogText looks for that mark and only then
 * runs Unescape, which reverses Escape.
 */
#include "ui/Public/LogFileXml.h"

#include <QSaveFile>
#include <QXmlStreamAttributes>
#include <QXmlStreamWriter>

namespace {

const QString kEscapedAttribute = QStringLiteral("Escaped");

// Whether the unit at i can stand in an XML 1.0 text as it is; a surrogate pair counts as
// one character.
bool Holds(const QString& text, qsizetype i, qsizetype* pLength)
{
    const QChar c = text.at(i);
    *pLength = 1;
    // The pair is tested first, because either half alone would fail the surrogate test below.
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
        *pLength = 2;
        return true;
    }
    const char16_t unit = c.unicode();
    if (c.isSurrogate() || unit == 0xFFFE || unit == 0xFFFF)
        return false;
    // A CR is read back as a line feed.
    return unit >= 0x20 || unit == u'\t' || unit == u'\n';
}

// A backslash alone is no reason to escape: C:\logs is written unmarked, and ReadLogText returns
// it unchanged.
bool NeedsEscape(const QString& text)
{
    qsizetype length = 1;
    for (qsizetype i = 0; i < text.size(); i += length) {
        if (!Holds(text, i, &length))
            return true;
    }
    return false;
}

QString Escape(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size() + 16);
    qsizetype length = 1;
    for (qsizetype i = 0; i < text.size(); i += length) {
        const QChar c = text.at(i);
        if (c == u'\\') {
            // Holds is not called in this branch; a 2 left by a preceding surrogate pair would
            // skip the character after the backslash.
            length = 1;
            escaped += QStringLiteral("\\\\");
        } else if (Holds(text, i, &length)) {
            escaped += text.mid(i, length);
        } else {
            escaped += QStringLiteral("\\u%1").arg(int(c.unicode()), 4, 16, QLatin1Char('0'));
        }
    }
    return escaped;
}

int HexValue(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

QString Unescape(const QString& text)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\\' || i + 1 >= text.size()) {
            plain += c;
            continue;
        }
        if (text.at(i + 1) == u'\\') {
            plain += c;
            ++i;
            continue;
        }
        int unit = text.at(i + 1) == u'u' && i + 5 < text.size() ? 0 : -1;
        for (qsizetype digit = i + 2; unit >= 0 && digit < i + 6; ++digit) {
            const int value = HexValue(text.at(digit));
            unit = value < 0 ? -1 : unit * 16 + value;
        }
        if (unit < 0) {
            // Not written by the writer: kept as it stands.
            plain += c;
            continue;
        }
        plain += QChar(char16_t(unit));
        // Five here and one from the loop step over the whole sequence.
        i += 5;
    }
    return plain;
}

} // namespace

// The names in types become element names as they stand, so they must be valid XML names. A
// rowsType outside the list gives a file without rows.
LogFileResult WriteLogFile(const QString& path, const QStringList& types, int rowsType,
                           int rowCount,
                           const std::function<void(QXmlStreamWriter& writer, int row)>& writeRow)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return LOG_FILE_OPEN_FAILED;
    QXmlStreamWriter writer(&file);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(4);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("LogTypes"));
    for (int type = 0; type < types.size(); ++type) {
        writer.writeStartElement(types.at(type));
        if (type == rowsType && rowCount > 0) {
            writer.writeStartElement(QStringLiteral("Logs"));
            static const QString kLog = QStringLiteral("Log");
            for (int row = 0; row < rowCount; ++row) {
                writer.writeStartElement(kLog);
                writeRow(writer, row);
                writer.writeEndElement();
            }
            writer.writeEndElement();
        }
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    // After a writer error commit() is not reached, and the QSaveFile discards the new content
    // when it is destroyed.
    if (writer.hasError() || !file.commit())
        return LOG_FILE_WRITE_FAILED;
    return LOG_FILE_WRITTEN;
}

void WriteLogText(QXmlStreamWriter& writer, const QString& name, const QString& text)
{
    if (!NeedsEscape(text)) {
        writer.writeTextElement(name, text);
        return;
    }
    writer.writeStartElement(name);
    writer.writeAttribute(kEscapedAttribute, QStringLiteral("1"));
    writer.writeCharacters(Escape(text));
    writer.writeEndElement();
}

QString ReadLogText(const QXmlStreamAttributes& attributes, const QString& text)
{
    if (attributes.isEmpty() || attributes.value(kEscapedAttribute) != u"1")
        return text;
    return Unescape(text);
}
