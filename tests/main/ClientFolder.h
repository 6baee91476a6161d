#pragma once

// An application folder the client starts in without a question, and what its log says.
#include "module/InfoMgr/DataProcess/SQLite3Database.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>

namespace VanticTest {

// The shipped databases and a super user who logs in automatically, so the start-up
// asks nothing.
inline void PrepareClientFolder(const QString& folder)
{
    const QString shipped = BuildAppDir();
    ASSERT_TRUE(QDir(folder).mkpath("maintain"));
    for (const char* name : {"NetSys.db", "ResourceSys.db", "maintain/NetSys.db.benchmark",
                             "maintain/ResourceSys.db.benchmark"}) {
        ASSERT_TRUE(QFile::copy(shipped + "/" + name, folder + "/" + name)) << name;
    }
    Vantic::CSQLite3Database database;
    database.Open((folder + "/NetSys.db").toStdString());
    ASSERT_TRUE(database.Exec("INSERT INTO TInfo_User (Name, Password, Type) "
                              "VALUES ('root', 'unused', 0)"));
    // The operator's own settings row, which a database upgrade keeps.
    ASSERT_TRUE(database.Exec("CREATE TEMP TABLE OwnRow AS SELECT * FROM TCfg_SystemParam "
                              "WHERE ConfigType = 0"));
    ASSERT_TRUE(database.Exec("UPDATE OwnRow SET ConfigType = 1, IsAutoLogin = 1"));
    ASSERT_TRUE(database.Exec("INSERT INTO TCfg_SystemParam SELECT * FROM OwnRow"));
    database.Close();
}

// How often the client's log in folder says text ("Client started" is written once the
// event loop is about to run).
inline int LogCount(const QString& folder, const char* text)
{
    int count = 0;
    for (const QString& name : QDir(folder + "/Log").entryList(QDir::Files)) {
        QFile file(folder + "/Log/" + name);
        if (file.open(QIODevice::ReadOnly))
            count += static_cast<int>(file.readAll().count(text));
    }
    return count;
}

} // namespace VanticTest
