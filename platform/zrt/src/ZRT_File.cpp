/*
 * Maps file, folder and descriptor operations onto POSIX calls and reduces their failures to -1, a
 * null handle or, for the existence test, 0. A folder search runs from open through repeated reads
 * to close, which frees the handle. Reads and writes interrupted by a signal are repeated. Copying
 * works on its own descriptors and either creates a new target or replaces one by rename.
 */
#include "zrt/ZRT_File.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

int ZRT_GetCurExePath(char* buffer, unsigned int bufferSizeBytes)
{
    if (buffer == nullptr || bufferSizeBytes == 0)
        return -1;
    // readlink writes no terminating zero and cuts silently. A result as long as the buffer may be
    // cut, so it fails: a 20-character path needs 21 bytes.
    const ssize_t length = readlink("/proc/self/exe", buffer, bufferSizeBytes);
    if (length <= 0 || static_cast<size_t>(length) >= bufferSizeBytes) {
        buffer[0] = '\0';
        return -1;
    }
    buffer[length] = '\0';
    return 0;
}

int ZRT_MakeDir(const char* path)
{
    if (path == nullptr || path[0] == '\0')
        return -1;
    return mkdir(path, 0755) == 0 ? 0 : -1;
}

int ZRT_RemoveDir(const char* path)
{
    if (path == nullptr)
        return -1;
    return rmdir(path) == 0 ? 0 : -1;
}

int ZRT_DeleteFile(const char* path)
{
    if (path == nullptr)
        return -1;
    // Folders are not files: Windows refuses them here too.
    struct stat info{};
    // lstat looks at a link itself, so a link to a folder can be deleted and the folder stays.
    if (lstat(path, &info) != 0 || S_ISDIR(info.st_mode))
        return -1;
    return unlink(path) == 0 ? 0 : -1;
}

int ZRT_RenameFile(const char* oldPath, const char* newPath)
{
    if (oldPath == nullptr || newPath == nullptr)
        return -1;
    return rename(oldPath, newPath) == 0 ? 0 : -1;
}

int ZRT_FileExists(const char* path)
{
    if (path == nullptr)
        return 0;
    struct stat info{};
    // stat follows links, so a link whose target is gone counts as missing.
    return stat(path, &info) == 0 ? 1 : 0;
}

namespace {

struct DirSearch
{
    DIR* pDir = nullptr;
    // Belongs to pDir and is closed with it by closedir.
    int dirFd = -1;
};

} // namespace

ZRT_HANDLE ZRT_OpenDir(const char* path)
{
    if (path == nullptr)
        return nullptr;
    DIR* pDir = opendir(path);
    if (pDir == nullptr)
        return nullptr;
    auto* pSearch = new DirSearch;
    pSearch->pDir = pDir;
    pSearch->dirFd = dirfd(pDir);
    return pSearch;
}

int ZRT_FindFileInDir(ZRT_HANDLE dir, ZRT_FileInfo* pInfo)
{
    auto* pSearch = static_cast<DirSearch*>(dir);
    if (pSearch == nullptr || pInfo == nullptr)
        return -1;
    // Both the end and a read error return -1; with errno cleared first, it stays 0 at the end.
    errno = 0;
    const dirent* pEntry = readdir(pSearch->pDir);
    if (pEntry == nullptr)
        return -1;
    std::snprintf(pInfo->name, sizeof(pInfo->name), "%s", pEntry->d_name);
    struct stat info{};
    // The entry is looked up relative to the open folder. A link to a folder, or an entry that
    // cannot be examined, gives isDir 0.
    pInfo->isDir = (fstatat(pSearch->dirFd, pEntry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0
                    && S_ISDIR(info.st_mode)) ? 1 : 0;
    return 0;
}

int ZRT_CloseDir(ZRT_HANDLE dir)
{
    auto* pSearch = static_cast<DirSearch*>(dir);
    if (pSearch == nullptr)
        return -1;
    const int result = closedir(pSearch->pDir);
    delete pSearch;
    return result == 0 ? 0 : -1;
}

int ZRT_FileOpen(const char* path, int flags)
{
    if (path == nullptr)
        return -1;
    int mode = 0;
    const bool readable = (flags & ZRT_FILE_READ) != 0;
    // Append counts as write access; without read, write or append the file opens for reading.
    const bool writable = (flags & (ZRT_FILE_WRITE | ZRT_FILE_APPEND)) != 0;
    if (readable && writable)
        mode = O_RDWR;
    else if (writable)
        mode = O_WRONLY;
    else
        mode = O_RDONLY;
    if ((flags & ZRT_FILE_CREATE) != 0)
        mode |= O_CREAT;
    if ((flags & ZRT_FILE_TRUNCATE) != 0)
        mode |= O_TRUNC;
    if ((flags & ZRT_FILE_APPEND) != 0)
        mode |= O_APPEND;
    mode |= O_CLOEXEC;
    const bool owner = (flags & ZRT_FILE_PRIVATE) != 0;
    int file = -1;
    do {
        file = open(path, mode, owner ? 0600 : 0644);
    } while (file < 0 && errno == EINTR);
    // open applies its mode only to a file it creates, so an existing one needs this call.
    if (file >= 0 && owner)
        fchmod(file, 0600);
    return file;
}

int64_t ZRT_FileWrite(int file, const void* data, size_t sizeBytes)
{
    const char* pBytes = static_cast<const char*>(data);
    size_t writtenBytes = 0;
    while (writtenBytes < sizeBytes) {
        // write may take fewer bytes than asked: after 4096 of 10000 the loop goes on with the
        // remaining 5904. A failure returns -1 even when earlier parts were written.
        const ssize_t result = write(file, pBytes + writtenBytes, sizeBytes - writtenBytes);
        if (result < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        writtenBytes += static_cast<size_t>(result);
    }
    return static_cast<int64_t>(writtenBytes);
}

// Makes one successful read at most, so the result may be less than asked; 0 means end of file.
int64_t ZRT_FileRead(int file, void* data, size_t sizeBytes)
{
    ssize_t result = -1;
    do {
        result = read(file, data, sizeBytes);
    } while (result < 0 && errno == EINTR);
    return result;
}

int64_t ZRT_FileSeek(int file, int64_t offset, ZRT_SeekOrigin origin)
{
    int whence = SEEK_SET;
    if (origin == ZRT_SEEK_CURRENT)
        whence = SEEK_CUR;
    else if (origin == ZRT_SEEK_END)
        whence = SEEK_END;
    const off_t position = lseek(file, static_cast<off_t>(offset), whence);
    return position < 0 ? -1 : static_cast<int64_t>(position);
}

int ZRT_FileClose(int file)
{
    if (file < 0)
        return -1;
    return close(file) == 0 ? 0 : -1;
}

namespace {

bool CopyDescriptor(int source, int target)
{
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t readBytes = read(source, buffer, sizeof(buffer));
        if (readBytes == 0)
            return true;
        if (readBytes < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        ssize_t writtenBytes = 0;
        while (writtenBytes < readBytes) {
            const ssize_t n = write(target, buffer + writtenBytes,
                                    static_cast<size_t>(readBytes - writtenBytes));
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                return false;
            }
            writtenBytes += n;
        }
    }
}

} // namespace

int ZRT_CopyFile(const char* sourcePath, const char* targetPath, int failIfExists)
{
    if (sourcePath == nullptr || targetPath == nullptr)
        return -1;
    const int source = open(sourcePath, O_RDONLY | O_CLOEXEC);
    if (source < 0)
        return -1;
    struct stat info{};
    // Only regular files are copied; a folder or a pipe is refused.
    if (fstat(source, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(source);
        return -1;
    }
    // A replaced target is written beside it and renamed over it, so a failed copy
    // (or a copy of a file onto itself) never destroys what was there.
    std::string writePath = targetPath;
    int flags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
    if (!failIfExists)
        writePath += ".copy-XXXXXX";
    int target = -1;
    if (failIfExists) {
        target = open(writePath.c_str(), flags, 0644);
    } else {
        // mkstemp replaces the X letters in writePath itself, so the later rename and unlink use
        // the real name. It creates the file for the owner alone, hence the fchmod.
        target = mkstemp(writePath.data());
        if (target >= 0)
            fchmod(target, 0644);
    }
    if (target < 0) {
        close(source);
        return -1;
    }
    bool ok = CopyDescriptor(source, target);
    close(source);
    // close stands first in the expression so that it runs even after a failed copy; it can also
    // report a late write error.
    ok = close(target) == 0 && ok;
    if (ok && !failIfExists)
        ok = rename(writePath.c_str(), targetPath) == 0;
    if (!ok) {
        // Removes only what this call created: O_EXCL or mkstemp made sure the name was new.
        unlink(writePath.c_str());
        return -1;
    }
    return 0;
}
