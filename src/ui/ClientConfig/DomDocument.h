#pragma once

#include <QDomDocument>
#include <QString>

// An XML document of the client's own files ("Setup.xml", "ClientRestore.xml", layout
// templates), read or built on the GUI thread. Its elements (CDomElement) share it.
class CDomDocument
{
public:
    // Replaces the document with a new empty one.
    void New();
    // New, then parses the file; false when it cannot be opened or parsed (the
    // document then stays empty).
    bool LoadFile(const QString& path);
    // Writes the document as GB2312 text, replacing the file only once the whole text
    // is written; false when it cannot be written.
    bool SaveFile(const QString& path) const;
    QDomDocument& GetDocument() { return m_document; }
    const QDomDocument& GetDocument() const { return m_document; }

private:
    QDomDocument m_document;
};
