#include "FileReplacement.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <chrono>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace velimora {

namespace {

constexpr std::string_view kMarker = ".saving-";

// How long a replacement waits for another one in the same folder before going ahead alone.
constexpr auto kLockPatience = std::chrono::seconds(5);

bool isOwnTemporaryFile(std::string_view entry, std::string_view fileName) {
    const std::size_t prefix = 1 + fileName.size() + kMarker.size();
    if (entry.size() <= prefix || entry.size() > prefix + 10 || entry[0] != '.' ||
        entry.substr(1, fileName.size()) != fileName ||
        entry.substr(1 + fileName.size(), kMarker.size()) != kMarker)
        return false;
    for (const char c : entry.substr(prefix))
        if (c < '0' || c > '9')
            return false;
    return true;
}

// A filesystem that cannot sync (some FUSE ones) would otherwise refuse every save.
bool synced(int result) {
    return result == 0 || errno == EINVAL || errno == ENOTSUP;
}

} // namespace

FileCalls FileCalls::system() {
    FileCalls calls;
    calls.openAt = [](int folder, const char* name, int flags, mode_t mode) {
        return ::openat(folder, name, flags, mode);
    };
    calls.write = [](int fd, const void* data, std::size_t size) {
        return ::write(fd, data, size);
    };
    calls.syncFile = [](int fd) { return ::fsync(fd); };
    calls.close = [](int fd) { return ::close(fd); };
    calls.renameAt = [](int folder, const char* from, const char* to) {
        return ::renameat(folder, from, folder, to);
    };
    calls.syncFolder = [](int folder) { return ::fsync(folder); };
    return calls;
}

std::string temporaryFileName(std::string_view fileName, pid_t pid) {
    // Built by appending: g++ 12 at -O3 takes "." + std::string for an overlapping copy.
    std::string name = ".";
    name += fileName;
    name += kMarker;
    name += std::to_string(pid);
    return name;
}

FileReplacement::FileReplacement(const QString& target, FileCalls calls)
    : m_calls(std::move(calls)) {
    const QFileInfo info(target);
    m_name = QFile::encodeName(info.fileName()).toStdString();
    m_folder = ::open(QFile::encodeName(info.absolutePath()).constData(),
                      O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_folder < 0)
        return;
    const auto deadline = std::chrono::steady_clock::now() + kLockPatience;
    while (!(m_locked = ::flock(m_folder, LOCK_EX | LOCK_NB) == 0) && errno == EWOULDBLOCK &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (m_locked)
        removeLeftovers();
}

FileReplacement::~FileReplacement() {
    if (m_folder >= 0)
        ::close(m_folder); // releases the lock
}

// Only under the lock: without it, the file could be another process's replacement under way.
void FileReplacement::removeLeftovers() {
    const int listing = ::openat(m_folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0)
        return;
    DIR* dir = ::fdopendir(listing);
    if (!dir) {
        ::close(listing);
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        struct stat info {};
        if (isOwnTemporaryFile(entry->d_name, m_name) &&
            ::fstatat(m_folder, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode))
            ::unlinkat(m_folder, entry->d_name, 0);
    }
    ::closedir(dir);
}

int FileReplacement::openTemporary(const std::string& temporary) {
    const int flags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
    int fd = m_calls.openAt(m_folder, temporary.c_str(), flags, 0666);
    if (fd < 0 && errno == EEXIST) {
        // Ours by its pid: an earlier replacement of this process that did not finish.
        ::unlinkat(m_folder, temporary.c_str(), 0);
        fd = m_calls.openAt(m_folder, temporary.c_str(), flags, 0666);
    }
    return fd;
}

bool FileReplacement::folderTakesFiles() {
    if (m_folder < 0)
        return false;
    const std::string temporary = temporaryFileName(m_name, ::getpid());
    const int fd = openTemporary(temporary);
    if (fd < 0)
        return false;
    m_calls.close(fd);
    ::unlinkat(m_folder, temporary.c_str(), 0);
    return true;
}

bool FileReplacement::replace(std::string_view bytes) {
    if (m_folder < 0)
        return false;
    const std::string temporary = temporaryFileName(m_name, ::getpid());
    struct stat old {};
    const bool replacing = ::fstatat(m_folder, m_name.c_str(), &old, 0) == 0;

    const int fd = openTemporary(temporary);
    if (fd < 0)
        return false;

    // Best effort: some filesystems keep no permissions.
    if (replacing)
        (void)::fchmod(fd, old.st_mode & 07777);
    bool written = true;
    for (std::size_t done = 0; written && done < bytes.size();) {
        const ssize_t n = m_calls.write(fd, bytes.data() + done, bytes.size() - done);
        if (n > 0)
            done += static_cast<std::size_t>(n);
        else
            written = n < 0 && errno == EINTR;
    }
    written = written && synced(m_calls.syncFile(fd));
    // The close counts too: a network filesystem may report a failed write only there.
    written = m_calls.close(fd) == 0 && written;
    if (!written || m_calls.renameAt(m_folder, temporary.c_str(), m_name.c_str()) != 0) {
        ::unlinkat(m_folder, temporary.c_str(), 0);
        return false;
    }
    return synced(m_calls.syncFolder(m_folder));
}

} // namespace velimora
