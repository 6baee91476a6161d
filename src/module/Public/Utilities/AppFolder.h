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

// A file the installation ships that a used folder lacked, or held other than the
// installation's list of SHA-256 says (the module list, which the operator may edit, when it
// no longer parses): what was found and what became of it. The one found is put aside before
// the installation's takes its place, unless it held only zeros or came with the
// installation that filled the folder.
struct tagShippedFileRepair
{
    enum enumKind {
        Missing,
        CutShort,  // shorter than the installation's or ending in zeros, its bytes before them
        Different, // other content
        Updated,   // the installation that filled the folder shipped it, or shipped none
    };
    enum enumOutcome {
        Restored,
        NotCopied,           // the copy or the move aside failed: the file is as it was
        InstallationDamaged, // the installation's own copy fails its list's hash
        BehindLink,          // reached through a link: left as it is
    };
    QString path;
    enumKind kind = Missing;
    enumOutcome outcome = Restored;
    QString keptAs; // where the one found was put aside; empty when it was not
    QString source; // the installation's copy
    QString link;   // the folder of the application folder that is a link, for BehindLink
};
// The files put back (or not) when the folder was looked up, once.
QList<tagShippedFileRepair> TakeShippedFileRepairs();
// What the look-up found wrong with the installation's list (missing, unreadable), once.
QStringList TakeShippedFileNotes();

// Makes the regular files among paths readable by their owner alone: older runs left the
// client's databases and logs readable by every account. A link is left alone. Each change
// and each failure is logged under tag ("[kd][main]").
void RestrictToOwner(const QStringList& paths, const char* tag);

} // namespace Vantic
