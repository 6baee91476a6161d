// Cfgdbtool: converts, packs and unpacks the client's configuration database
// for the database maintenance. Exit status 1 is success.

#include "DbToolArchive.h"

#include "module/InfoMgr/DataProcess/DatabaseMerger.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The calling process sees these values, so they must keep their numbers. None of them is 0, the
// usual sign of success.
enum enumExit {
    ExitSuccess = 1,
    ExitUsage = 2,
    ExitFailed = 3,
    ExitUnsupportedFormat = 4,
};

// Returns the exit status, so that main can print the text and leave in one statement.
int Usage()
{
    std::fprintf(stderr,
                 "usage: Cfgdbtool -update -level=1 <source NetSys.db> <target NetSys.db>\n"
                 "       Cfgdbtool -compress <NetSys.db> <ResourceSys.db> <archive.zip>\n"
                 "       Cfgdbtool -decompress <archive.zip> <folder>\n"
                 "       Cfgdbtool -fromzq <old database.mdb> <target NetSys.db>\n");
    return ExitUsage;
}

int Fail(const std::string& text)
{
    std::fprintf(stderr, "Cfgdbtool: %s\n", text.c_str());
    return ExitFailed;
}

} // namespace

int main(int argc, char* argv[])
{
    // What it writes holds the users' password hashes: archives and databases are the
    // owner's alone.
    ::umask(077);
    // The program name is dropped, so the command is element 0 and counts in the size checks
    // below: -update needs four, namely itself, the level, the source and the target.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.empty())
        return Usage();
    const std::string& command = arguments[0];
    std::string errorText;

    if (command == "-update") {
        // The size is tested first, which keeps the index behind it in range.
        if (arguments.size() != 4 || arguments[1] != "-level=1")
            return Usage();
        // The target is a copy of the benchmark; the source's rows move into it.
        Vantic::CDatabaseMerger merger;
        if (!merger.Merge(arguments[2], arguments[3], Vantic::CDatabaseMerger::MergeAll))
            return Fail(merger.ErrorText);
        return ExitSuccess;
    }
    if (command == "-compress") {
        if (arguments.size() != 4)
            return Usage();
        // The files are packed under their own base names, and -decompress takes back only
        // NetSys.db and ResourceSys.db.
        if (!CDbToolArchive::Compress({arguments[1], arguments[2]}, arguments[3], errorText))
            return Fail(errorText);
        return ExitSuccess;
    }
    if (command == "-decompress") {
        if (arguments.size() != 3)
            return Usage();
        if (!CDbToolArchive::Decompress(arguments[1], arguments[2], errorText))
            return Fail(errorText);
        return ExitSuccess;
    }
    // Neither path is opened. The separate exit status lets the caller tell an unsupported format
    // from a failed conversion.
    if (command == "-fromzq") {
        if (arguments.size() != 3)
            return Usage();
        std::fprintf(stderr,
                     "Cfgdbtool: %s: databases of the older Access (.mdb) format cannot be "
                     "read by this version; export them with an older client first\n",
                     arguments[1].c_str());
        return ExitUnsupportedFormat;
    }
    // Reached only by a command that matched none of the above.
    return Usage();
}
