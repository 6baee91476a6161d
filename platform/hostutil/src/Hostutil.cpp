/*
 * Stands in for Windows-style network drives on a POSIX system: a drive letter is a symbolic link
 * in the drive root, and mapping a share makes that link point at a folder under the share root.
 * Both roots come from two overrides behind one mutex and fall back to the user's runtime folder.
 * Paths are worked out again on each call, so a drive mapped under one root is not found after the
 * root is changed. Names are reduced to a letter or a checked relative path before they reach the
 * file system.
 */
#include "hostutil/Hostutil.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <mutex>

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace hostutil {
namespace {

// Guards both overrides; an empty override selects the default folder. The mutex is not recursive,
// so nothing called while it is held may take it again.
std::mutex g_mutex;
std::string g_driveRoot;
std::string g_shareRoot;

std::string BaseFolder()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // A relative value is ignored like an unset one, as it would make the roots depend on the
    // working directory; user id 1000 then gets /tmp/vantic-1000.
    if (runtime != nullptr && runtime[0] == '/')
        return std::string(runtime) + "/vantic";
    return "/tmp/vantic-" + std::to_string(getuid());
}

// The upper-case letter of "Z:", "z:", "Z:/" or "Z:\"; 0 for anything else.
char DriveLetter(const char* drive)
{
    if (drive == nullptr)
        return 0;
    const std::string text(drive);
    if (text.size() < 2 || text.size() > 3 || text[1] != ':')
        return 0;
    if (text.size() == 3 && text[2] != '/' && text[2] != '\\')
        return 0;
    // Clearing bit 0x20 turns 'z' (0x7A) into 'Z' (0x5A). Other characters change too, '1'
    // becoming 0x11, so the range is checked afterwards.
    const char letter = static_cast<char>(text[0] & ~0x20);
    return letter >= 'A' && letter <= 'Z' ? letter : 0;
}

// A share path's folders joined with "/", or empty when a part could leave the share
// root (empty parts are skipped; "." and ".." are refused).
std::string SafeRelative(const std::string& path)
{
    std::string result;
    std::string part;
    auto flush = [&]() {
        if (part.empty())
            return true;
        if (part == "." || part == "..")
            return false;
        // "\video\cam1/" gives "video/cam1": the empty parts before the first and after the last
        // separator add nothing. A path of separators alone ends up empty, which the caller treats
        // like a refused one.
        result += (result.empty() ? "" : "/") + part;
        part.clear();
        return true;
    };
    for (char c : path) {
        if (c == '/' || c == '\\') {
            if (!flush())
                return {};
        } else if (c == '\0') {
            return {};
        } else {
            part += c;
        }
    }
    return flush() ? result : std::string();
}

bool MakeFolders(const std::string& folder)
{
    std::string path;
    // Starts at 1 so the leading "/" is never passed on as an empty name; "/a/b" makes "/a", then
    // "/a/b". Folders that exist keep their mode.
    for (std::size_t i = 1; i <= folder.size(); ++i) {
        if (i == folder.size() || folder[i] == '/') {
            path = folder.substr(0, i);
            if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
                return false;
        }
    }
    return true;
}

bool AccountAdmitted(const std::string& hostFolder, const std::string& line)
{
    QFile file(QString::fromStdString(hostFolder + "/.accounts"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray wanted = QByteArray::fromStdString(line);
    while (!file.atEnd()) {
        if (file.readLine().trimmed() == wanted)
            return true;
    }
    return false;
}

} // namespace

void SetDriveRoot(const std::string& folder)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_driveRoot = folder;
}

void SetShareRoot(const std::string& folder)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_shareRoot = folder;
}

std::string DriveRoot()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_driveRoot.empty() ? BaseFolder() + "/drives" : g_driveRoot;
}

std::string ShareRoot()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    // DefaultShareRoot runs with g_mutex held, so it must stay free of that lock.
    return g_shareRoot.empty() ? DefaultShareRoot() : g_shareRoot;
}

std::string DefaultShareRoot()
{
    return BaseFolder() + "/shares";
}

std::string DriveFolder(const char* drive)
{
    const char letter = DriveLetter(drive);
    if (letter == 0)
        return {};
    const std::string link = DriveRoot() + "/" + letter;
    struct stat info {};
    // lstat looks at the link itself, so a mapping whose share is gone still counts and can be
    // cancelled. A plain file or folder of that name is not a drive.
    if (lstat(link.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
        return {};
    return link;
}

std::string AccountLine(const std::string& user, const std::string& password)
{
    const QByteArray digest = QCryptographicHash::hash(QByteArray::fromStdString(password),
                                                       QCryptographicHash::Sha256);
    return user + ":" + digest.toHex().toStdString();
}

} // namespace hostutil

using namespace hostutil;

int GetLocalDriveSpace(const char* drive, std::uint64_t* totalBytes, std::uint64_t* freeBytes)
{
    const char letter = DriveLetter(drive);
    if (letter == 0)
        return -1;
    const std::string link = DriveRoot() + "/" + letter;
    struct stat info {};
    if (lstat(link.c_str(), &info) != 0)
        return -1;
    struct statvfs space {};
    // statvfs follows the link, so it fails when the target has gone, although lstat has just
    // found the letter. The outputs are then left untouched.
    if (statvfs(link.c_str(), &space) != 0)
        return 1;
    if (totalBytes != nullptr)
        *totalBytes = static_cast<std::uint64_t>(space.f_blocks) * space.f_frsize;
    // f_bavail counts what an unprivileged user may still fill, in units of f_frsize. The cast
    // keeps the product in 64 bits.
    if (freeBytes != nullptr)
        *freeBytes = static_cast<std::uint64_t>(space.f_bavail) * space.f_frsize;
    return 0;
}

int MapNetworkDriveToLocal(int flags, const char* host, const char* sharePath, const char* drive,
                           const char* user, const char* password)
{
    (void)flags;
    const char letter = DriveLetter(drive);
    if (letter == 0 || host == nullptr || sharePath == nullptr || user == nullptr
        || password == nullptr)
        return HU_ERR_BAD_NAME;
    const std::string hostName = SafeRelative(host);
    const std::string share = SafeRelative(sharePath);
    // A host has to be a single folder name, because its ".accounts" file is looked up directly
    // inside that folder.
    if (hostName.empty() || hostName.find('/') != std::string::npos || share.empty())
        return HU_ERR_BAD_NAME;
    const std::string hostFolder = ShareRoot() + "/" + hostName;
    const std::string target = hostFolder + "/" + share;
    struct stat info {};
    if (stat(target.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return HU_ERR_NO_SHARE;
    if (!AccountAdmitted(hostFolder, AccountLine(user, password)))
        return HU_ERR_ACCESS;
    const std::string root = DriveRoot();
    if (!MakeFolders(root))
        return HU_ERR_SYSTEM;
    const std::string link = root + "/" + letter;
    // symlink refuses an existing name by itself, so of two callers mapping one letter at once
    // just one succeeds, with no separate check beforehand.
    if (symlink(target.c_str(), link.c_str()) != 0)
        return errno == EEXIST ? HU_ERR_DRIVE_IN_USE : HU_ERR_SYSTEM;
    return 0;
}

void MapCancelLocalTarget(const char* target, int force)
{
    (void)force;
    if (DriveLetter(target) == 0)
        return;
    const std::string link = DriveFolder(target);
    if (!link.empty())
        unlink(link.c_str());
}
