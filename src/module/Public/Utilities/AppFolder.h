#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace Vantic {

// The application folder, where databases, "Setup.xml", "Module.xml", "Log/" and
// the other run-time files live, with a final "/". In this order: the folder
// named by VANTIC_APP_DIR; the executable's folder when it holds a file
// "portable"; else the user's data folder, seeded on first use from the
// installed share folder. Computed once, until LookUpApplicationFolderAgain.
QString GetApplicationFolder();

// The next GetApplicationFolder looks the folder up anew: for a process that runs clients on
// one folder after another (the tests, each on a folder of its own).
void LookUpApplicationFolderAgain();

// The user's data folder used when neither of the first two applies.
QString GetUserDataFolder();

// Whether a client had run in the application folder before this process looked it up (its
// resources database or its log were there). Such a folder that lacks "NetSys.db" is not
// seeded with the empty one: the database check puts it in place and says so.
bool WasApplicationFolderUsed();

// A file the installation ships that a used folder lacked, or held damaged (other than the
// installation's list of SHA-256 says; the module list, which the operator may edit, when it
// no longer parses): whether it was put back whole, and where a damaged module list was put
// aside.
struct tagShippedFileRepair
{
    enum enumKind { Damaged, Missing };
    QString path;
    bool restored = false;
    enumKind kind = Damaged;
    QString keptAs;
};
// The files put back (or not) when the folder was looked up, once.
QList<tagShippedFileRepair> TakeShippedFileRepairs();

// Makes the regular files among paths readable by their owner alone: older runs left the
// client's databases and logs readable by every account. A link is left alone. Each change
// and each failure is logged under tag ("[kd][main]").
void RestrictToOwner(const QStringList& paths, const char* tag);

} // namespace Vantic
