// A file system of a few hundred KiB of its own, for writes that run out of room: a tmpfs
// mounted in a mount namespace of the test process, so no other process sees it and it
// goes with the process whatever happens. The namespace is made at load time, while the
// process has one thread (a namespace made later would hold only the calling thread).
// Without the right to mount (not root) the namespace is made inside a user namespace of
// the process's own, where it may mount (Linux allows it unless user namespaces are off); the
// process keeps its user and group ids there. Only where neither works is Mounted() false.
// Header-only.
#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace VanticTest {

// Maps the ids the process had before the user namespace to themselves inside it.
inline bool MapOwnIds(uid_t uid, gid_t gid)
{
    const auto write = [](const char* path, const std::string& text) {
        const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        const bool written = ::write(fd, text.data(), text.size()) == ssize_t(text.size());
        ::close(fd);
        return written;
    };
    return write("/proc/self/setgroups", "deny")
           && write("/proc/self/uid_map", std::to_string(uid) + " " + std::to_string(uid) + " 1")
           && write("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1");
}

inline bool MakePrivateMountNamespace()
{
    if (::unshare(CLONE_NEWNS) != 0) {
        const uid_t uid = ::geteuid();
        const gid_t gid = ::getegid();
        if (errno != EPERM || ::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !MapOwnIds(uid, gid))
            return false;
    }
    // Mounts made here must not travel back to the machine's own namespace.
    return ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

inline const bool g_bPrivateMounts = MakePrivateMountNamespace();

class CSmallDisk
{
public:
    explicit CSmallDisk(int sizeKiB)
    {
        if (!g_bPrivateMounts || !m_folder.isValid())
            return;
        const std::string options = "size=" + std::to_string(sizeKiB) + "k";
        m_bMounted = ::mount("tmpfs", QFile::encodeName(m_folder.path()).constData(), "tmpfs",
                             MS_NOSUID | MS_NODEV, options.c_str())
                     == 0;
        if (!m_bMounted)
            m_strError = QString::fromLocal8Bit(std::strerror(errno));
    }
    ~CSmallDisk()
    {
        if (m_bMounted)
            ::umount2(QFile::encodeName(m_folder.path()).constData(), MNT_DETACH);
    }
    CSmallDisk(const CSmallDisk&) = delete;
    CSmallDisk& operator=(const CSmallDisk&) = delete;

    bool Mounted() const { return m_bMounted; }
    QString Error() const
    {
        return g_bPrivateMounts ? m_strError : QStringLiteral("no mount namespace of our own");
    }
    QString Path() const { return m_folder.path(); }
    QString FilePath(const QString& name) const { return m_folder.filePath(name); }
    // The files left in the folder and below, by their paths from it, sorted.
    QStringList Files() const
    {
        QStringList files;
        const QDir root(m_folder.path());
        QDirIterator it(m_folder.path(), QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            files << root.relativeFilePath(it.next());
        files.sort();
        return files;
    }

private:
    QTemporaryDir m_folder;
    bool m_bMounted = false;
    QString m_strError;
};

} // namespace VanticTest
