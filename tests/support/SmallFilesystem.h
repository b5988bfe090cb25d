#pragma once

// A small tmpfs mounted on a temporary folder, to be filled up: a full disk for the settings
// tests. Mounting needs root, as the tests run in CI; elsewhere mounted() is false and why() says
// what is missing.

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

namespace velimora::testing {

class SmallFilesystem {
public:
    SmallFilesystem() {
        if (!m_dir.isValid()) {
            m_why = "no temporary folder to mount a tmpfs on";
            return;
        }
        if (::mount("velimora-test", QFile::encodeName(m_dir.path()).constData(), "tmpfs",
                    MS_NOSUID | MS_NODEV, "size=256k,mode=0755") != 0) {
            m_why = QString("a full disk needs a small tmpfs, and mounting one failed (%1): run "
                            "the test as root")
                        .arg(QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        m_mounted = true;
    }
    ~SmallFilesystem() {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    SmallFilesystem(const SmallFilesystem&) = delete;
    SmallFilesystem& operator=(const SmallFilesystem&) = delete;

    bool mounted() const { return m_mounted; }
    const QString& why() const { return m_why; }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

    // Writes a filler file until the system refuses a byte more, then gives back `leaveFree`
    // bytes of it. False when the disk did not fill up.
    bool fill(off_t leaveFree = 0) {
        const int fd = ::open(QFile::encodeName(filler()).constData(),
                              O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        const std::string block(4096, 'x');
        off_t size = 0;
        ssize_t n = 0;
        while ((n = ::write(fd, block.data(), block.size())) > 0)
            size += n;
        const bool full = n < 0 && errno == ENOSPC;
        const bool freed = leaveFree == 0 || ::ftruncate(fd, size - leaveFree) == 0;
        ::close(fd);
        return full && freed;
    }
    void freeSpace() { QFile::remove(filler()); }

private:
    QString filler() const { return m_dir.filePath(".filler"); }

    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_why;
};

} // namespace velimora::testing
