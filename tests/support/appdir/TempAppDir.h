#pragma once

#include <QString>
#include <QTemporaryDir>

namespace VanticTest {

// A temporary application folder holding fresh copies of the shipped
// "NetSys.db", "ResourceSys.db" and "maintain/*.benchmark". While it lives the
// database connections point into it, remembered passwords use a key file in
// it and password hashes are cheap.
class CTempAppDir
{
public:
    enum enumContent { WithDatabases, Empty };

    explicit CTempAppDir(enumContent content = WithDatabases);
    ~CTempAppDir();
    CTempAppDir(const CTempAppDir&) = delete;
    CTempAppDir& operator=(const CTempAppDir&) = delete;

    bool IsValid() const;
    // The folder, with a trailing "/".
    QString Path() const;
    QString FilePath(const QString& relativePath) const;
    // Copies a shipped file (relative to the build's application folder) in.
    bool CopyShipped(const QString& relativePath, const QString& targetRelativePath) const;

private:
    QTemporaryDir m_dir;
    bool m_bValid = false;
};

} // namespace VanticTest
