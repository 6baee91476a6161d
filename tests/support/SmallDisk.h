// A file system of a few hundred KiB of its own, for writes that run out of room: a tmpfs
// mounted in a mount namespace of the test process, so no other process sees it and it
// goes with the process whatever happens. The namespace is made at load time, while the
// process has one thread (a namespace made later would hold only the calling thread).
// Needs the right to mount (root, as CI runs); without it Mounted() is false.
// Header-only.
#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <sched.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace VanticTest {

inline bool MakePrivateMountNamespace()
{
    if (::unshare(CLONE_NEWNS) != 0)
        return false;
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
