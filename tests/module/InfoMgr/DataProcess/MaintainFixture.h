#pragma once

#include "support/appdir/TempAppDir.h"

#include <QString>

#include <functional>
#include <string>

// A temporary application folder with the database tools and helpers to
// make damaged, old and foreign database files.
class CMaintainFixture
{
public:
    CMaintainFixture();

    const VanticTest::CTempAppDir& AppDir() const { return m_appDir; }
    QString Path(const QString& relative) const { return m_appDir.FilePath(relative); }
    // Runs statements on a database file with a connection of its own.
    static bool Exec(const QString& path, const std::string& sql);
    static int QueryInt(const QString& path, const std::string& sql);
    static QString QueryText(const QString& path, const std::string& sql);
    // Replaces a tool by a shell script.
    void FakeTool(const QString& name, const QString& script) const;
    // Overwrites the root page of a table with garbage.
    static bool DamageTable(const QString& path, const std::string& table);
    static bool WriteFile(const QString& path, const QByteArray& content);

private:
    VanticTest::CTempAppDir m_appDir;
};
