/*
 * Sets up a temporary application folder whose database tools can be run, and gives tests the
 * means to read, change, fake and damage the files in it. The SQL helpers open a connection of
 * their own for one call and turn a CSQlite3Error into a return value, so a test sees a failure as
 * a wrong result and not as an exception. DamageTable relies on QueryInt to find the page it
 * overwrites, and FakeTool relies on WriteFile.
 */
#include "MaintainFixture.h"

#include "module/InfoMgr/DataProcess/DataBaseTools.h"
#include "module/InfoMgr/DataProcess/SQLite3Database.h"
#include "module/InfoMgr/DataProcess/SQLite3Recordset.h"
#include "module/InfoMgr/DataProcess/SQlite3Error.h"

#include <QFile>

using namespace Vantic;

CMaintainFixture::CMaintainFixture()
{
    m_appDir.CopyShipped(QStringLiteral("Cfgdbtool"), QStringLiteral("Cfgdbtool"));
    m_appDir.CopyShipped(QStringLiteral("Treedbtool"), QStringLiteral("Treedbtool"));
    for (const char* tool : {"Cfgdbtool", "Treedbtool"}) {
        QFile::setPermissions(Path(QLatin1String(tool)),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                  | QFileDevice::ExeOwner);
    }
    // Both settings are static and outlive the fixture, so each new fixture puts them back to
    // known values.
    CDataBaseTools::SetConfigToolName(QStringLiteral("Cfgdbtool"));
    CDataBaseTools::SetTimeoutMs(30000);
}

bool CMaintainFixture::Exec(const QString& path, const std::string& sql)
{
    try {
        CSQLite3Database database;
        database.Open(QFile::encodeName(path).toStdString());
        return database.Exec(sql);
    } catch (const CSQlite3Error&) {
        return false;
    }
}

int CMaintainFixture::QueryInt(const QString& path, const std::string& sql)
{
    try {
        CSQLite3Database database;
        database.Open(QFile::encodeName(path).toStdString(), CSQLite3Database::OpenReadOnly);
        CSQLite3Recordset recordset;
        database.Query(sql, recordset);
        // No row gives -1, and an SQLite error gives -2 below.
        return recordset.IsEOF() ? -1 : recordset.GetInt(0);
    } catch (const CSQlite3Error&) {
        return -2;
    }
}

QString CMaintainFixture::QueryText(const QString& path, const std::string& sql)
{
    try {
        CSQLite3Database database;
        database.Open(QFile::encodeName(path).toStdString(), CSQLite3Database::OpenReadOnly);
        CSQLite3Recordset recordset;
        database.Query(sql, recordset);
        return recordset.IsEOF() ? QString() : QString::fromStdString(recordset.GetString(0));
    } catch (const CSQlite3Error&) {
        return QStringLiteral("<error>");
    }
}

void CMaintainFixture::FakeTool(const QString& name, const QString& script) const
{
    WriteFile(Path(name), ("#!/bin/sh\n" + script + "\n").toUtf8());
    QFile::setPermissions(Path(name),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner
                              | QFileDevice::ExeOwner);
}

bool CMaintainFixture::DamageTable(const QString& path, const std::string& table)
{
    // A name not found in sqlite_master gives -1, which the check below refuses together with page
    // 1, the page that holds the file header and sqlite_master itself.
    const int rootPage =
        QueryInt(path, "SELECT rootpage FROM sqlite_master WHERE name = '" + table + "'");
    const int pageSize = QueryInt(path, "PRAGMA page_size");
    if (rootPage <= 1 || pageSize <= 0)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    // Page numbers start at 1: root page 5 with pages of 4096 bytes begins at offset 16384.
    file.seek(static_cast<qint64>(rootPage - 1) * pageSize);
    return file.write(QByteArray(pageSize, '\x5a')) == pageSize;
}

bool CMaintainFixture::WriteFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
           && file.write(content) == content.size();
}
