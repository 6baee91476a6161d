#pragma once

#include <QString>
#include <QStringList>

namespace Vantic {

// The external programs of the database maintenance: the configuration- and
// resource-database tools in the application folder and the SQLite shell.
class CDataBaseTools
{
public:
    enum enumTool { ConfigTool, ResourceTool };

    // The "DBToolName" setting; only a bare file name in the application
    // folder is accepted, anything else keeps the default.
    static void SetConfigToolName(const QString& name);
    static QString GetToolPath(enumTool tool);
    // The SQLite shell by absolute path; empty when none is installed.
    static QString GetSQLiteShellPath();
    static void SetTimeoutMs(int timeoutMs);
    static int GetTimeoutMs();

    // Runs a tool and returns its exit code; -1 when it did not start, crashed
    // or was stopped after the time-out.
    static int Run(enumTool tool, const QStringList& arguments);
    // Input and output files, when given, take the place of the process's
    // standard input and output.
    static int RunProgram(const QString& program, const QStringList& arguments,
                          const QString& inputFile = QString(),
                          const QString& outputFile = QString());
};

} // namespace Vantic
