// vantic-demosite: writes a simulated site's devices into an application folder's
// databases, so the client starts on that site. The simulator must be running:
// encoding devices are logged in once for their channel lists.
//
//   vantic-demosite --app-dir FOLDER [--site FILE] [--address 127.0.0.1]
//
// A new or empty folder is first seeded like any application folder. Devices and servers
// are recognised by address and port; what the operator changed or removed in the client
// stays so. Exit status 0 when every site entry is in the databases (or was removed
// there), 1 when some could not be written (its line says why), 2 for bad arguments.
#include "DemoSiteWriter.h"

#include "module/InfoMgr/DataProcess/DataBaseAccess.h"
#include "module/Public/Error.h"
#include "module/Public/Utilities/ModuleUtil.h"

#include <devlink/Devlink.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

using namespace Vantic;

namespace {

QString DefaultSite()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/devsim-sites/demo.json");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Writes a simulated site's devices into an application folder."));
    parser.addHelpOption();
    const QCommandLineOption folderOption(QStringLiteral("app-dir"),
                                          QStringLiteral("The application folder."),
                                          QStringLiteral("folder"));
    const QCommandLineOption siteOption(QStringLiteral("site"),
                                        QStringLiteral("Site file of the simulator."),
                                        QStringLiteral("file"), DefaultSite());
    const QCommandLineOption addressOption(QStringLiteral("address"),
                                           QStringLiteral("Address the devices answer on."),
                                           QStringLiteral("address"),
                                           QStringLiteral("127.0.0.1"));
    parser.addOptions({folderOption, siteOption, addressOption});
    parser.process(app);
    if (!parser.isSet(folderOption)) {
        std::fprintf(stderr, "vantic-demosite: --app-dir is required\n");
        return 2;
    }

    // The folder is looked up, and seeded, as the client does it.
    qputenv("VANTIC_APP_DIR", QFile::encodeName(parser.value(folderOption)));
    const std::string& folder = GetExeDir();
    if (folder.empty() || !QFile::exists(QString::fromLocal8Bit(folder.c_str()) + "NetSys.db")) {
        // A folder the client has run in is not given an empty one here: the client's next
        // start does that and says what was lost.
        std::fprintf(stderr, "vantic-demosite: %s holds no NetSys.db, and no new one is "
                             "seeded into a used folder\n",
                     qPrintable(parser.value(folderOption)));
        return 1;
    }
    SetDataBaseDir(folder);
    if (!DLK_Init()) {
        std::fprintf(stderr, "vantic-demosite: the device library did not start\n");
        return 1;
    }
    DLK_SetConnectTime(3000, 0);
    tagDemoSiteResult result;
    try {
        result = WriteDemoSite(parser.value(siteOption), parser.value(addressOption));
    } catch (const CError& error) {
        // A damaged database is left as it is: the client's next start puts it aside and
        // tells the operator.
        CloseDataBases();
        DLK_Cleanup();
        std::fprintf(stderr, "vantic-demosite: the databases of %s cannot be used (%s); the "
                             "client's next start deals with them\n",
                     qPrintable(parser.value(folderOption)), error.GetErrorMessage());
        return 1;
    }
    CloseDataBases();
    DLK_Cleanup();
    for (const QString& line : result.lines)
        std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
    return result.failures == 0 ? 0 : 1;
}
