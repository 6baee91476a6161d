#pragma once

#include <QString>

class QDomDocument;

// The one XML document the client's own files ("Setup.xml", "ClientRestore.xml",
// layout templates) are read into or built in, one file at a time, on the GUI thread.
class CDomDocument
{
public:
    // Replaces the current document with a new empty one.
    static void New();
    // New, then parses the file; false when it cannot be opened or parsed (the
    // document then stays empty).
    static bool LoadFile(const QString& path);
    // Writes the current document as GB2312 text, replacing the file only once the
    // whole text is written; false when it cannot be written.
    static bool SaveFile(const QString& path);
    static QDomDocument* GetDocument();
};
