// Files, folders and the executable's path.
#pragma once

#include "zrt/ZRT_Types.h"

// The running executable's full path; 0, or -1 when it cannot be read or does
// not fit bufferSizeBytes (terminating zero included).
int ZRT_GetCurExePath(char* buffer, unsigned int bufferSizeBytes);

// Folders. Each returns 0 on success and -1 on failure.
int ZRT_MakeDir(const char* path);
int ZRT_RemoveDir(const char* path);
int ZRT_DeleteFile(const char* path);
int ZRT_RenameFile(const char* oldPath, const char* newPath);
// Copies a file byte for byte; with failIfExists an existing target is left as it
// is and the copy fails. 0, or -1 on failure (a partly written target is removed).
int ZRT_CopyFile(const char* sourcePath, const char* targetPath, int failIfExists);
// 1 when the path names an existing file or folder, else 0.
int ZRT_FileExists(const char* path);

struct ZRT_FileInfo
{
    char name[ZRT_MAX_PATH] = {};
    int isDir = 0;
};
// Folder search: nullptr when the path is not a readable folder.
ZRT_HANDLE ZRT_OpenDir(const char* path);
// Fills the next entry ("." and ".." included); 0, or -1 at the end.
int ZRT_FindFileInDir(ZRT_HANDLE dir, ZRT_FileInfo* pInfo);
int ZRT_CloseDir(ZRT_HANDLE dir);

// Plain files, as descriptors; -1 is no file.
enum ZRT_FileFlags
{
    ZRT_FILE_READ = 0x01,
    ZRT_FILE_WRITE = 0x02,
    ZRT_FILE_CREATE = 0x04,
    ZRT_FILE_TRUNCATE = 0x08,
    ZRT_FILE_APPEND = 0x10,
    // Readable and writable by the owner alone, also when the file was there before.
    ZRT_FILE_PRIVATE = 0x20,
};
enum ZRT_SeekOrigin
{
    ZRT_SEEK_BEGIN = 0,
    ZRT_SEEK_CURRENT = 1,
    ZRT_SEEK_END = 2,
};
int ZRT_FileOpen(const char* path, int flags);
// Bytes written or read, -1 on failure.
int64_t ZRT_FileWrite(int file, const void* data, size_t sizeBytes);
int64_t ZRT_FileRead(int file, void* data, size_t sizeBytes);
// The new position, -1 on failure.
int64_t ZRT_FileSeek(int file, int64_t offset, ZRT_SeekOrigin origin);
int ZRT_FileClose(int file);
