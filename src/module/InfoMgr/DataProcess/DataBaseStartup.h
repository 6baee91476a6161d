#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace Vantic {

class CBaseProcessThread;

// The start-up database step: checks, restores, puts waiting copies in place
// and upgrades "NetSys.db" and "ResourceSys.db" before the module start opens
// them. The application's LoadDataBase calls CheckDataBases after setting the
// database folder, and Repair when a database error of the corrupt kind ends
// the start.
class CDataBaseStartup
{
public:
    enum enumResult {
        StartupReady,    // the module start may open the databases
        StartupFailed,   // errorText is the message to show; the start ends
        StartupCorrupt,  // "NetSys.db" is damaged: show errorText, then Repair
    };

    // Runs an upgrade thread to its end; the application shows its busy
    // dialog meanwhile. Without one the thread is started and waited for.
    using ThreadRunner = std::function<void(CBaseProcessThread& thread)>;

    static enumResult CheckDataBases(QString& errorText,
                                     const ThreadRunner& runner = ThreadRunner());
    // The same for the start-up's error handling: true when ready, false with
    // errorText to show; a damaged "NetSys.db" is thrown as CError (level 3,
    // code 11), which the start-up answers with the repair.
    static bool CheckOrThrow(QString& errorText, const ThreadRunner& runner = ThreadRunner());
    // What the last check did to damaged or foreign files, for the operator;
    // already written to the client log.
    static QStringList TakeNotices();
    // Repairs "NetSys.db"; messageText is what to show either way.
    static bool Repair(QString& messageText);
};

} // namespace Vantic
