#include "FileReplacement.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace velimora {

namespace {

constexpr std::string_view kMarker = ".saving-";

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
bool isSynced(int result) {
    return result == 0 || errno == EINVAL || errno == ENOTSUP;
}

// The folders, by device and inode, where a replacement of this process renamed its file but could
// not sync the folder: the next replacement or check there syncs it again.
class UnconfirmedFolders {
public:
    void add(int folder, bool unconfirmed) {
        struct stat info {};
        if (::fstat(folder, &info) != 0)
            return;
        const std::lock_guard lock(m_mutex);
        if (unconfirmed)
            m_folders.emplace(info.st_dev, info.st_ino);
        else
            m_folders.erase({info.st_dev, info.st_ino});
    }
    bool contains(int folder) {
        struct stat info {};
        const std::lock_guard lock(m_mutex);
        return ::fstat(folder, &info) == 0 && m_folders.contains({info.st_dev, info.st_ino});
    }

private:
    std::mutex m_mutex;
    std::set<std::pair<dev_t, ino_t>> m_folders;
};

UnconfirmedFolders& unconfirmedFolders() {
    static UnconfirmedFolders folders;
    return folders;
}

constexpr mode_t kPermissionBits = 07777;

} // namespace

FileCalls FileCalls::system() {
    FileCalls calls;
    calls.openAt = [](int folder, const char* name, int flags, mode_t mode) {
        return ::openat(folder, name, flags, mode);
    };
    calls.changeOwner = [](int fd, uid_t owner, gid_t group) { return ::fchown(fd, owner, group); };
    calls.changeMode = [](int fd, mode_t mode) { return ::fchmod(fd, mode); };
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

FileReplacement::FileReplacement(int folder, std::string name, FileCalls calls)
    : m_calls(std::move(calls)), m_name(std::move(name)) {
    m_folder = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_folder < 0)
        return;
    const auto deadline = std::chrono::steady_clock::now() + kLockPatience;
    for (;;) {
        if (::flock(m_folder, LOCK_EX | LOCK_NB) == 0) {
            m_lock = Lock::Taken;
            break;
        }
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK) {
            m_lockError = errno;
            return;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            m_lock = Lock::Busy;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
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

int FileReplacement::openTemporary(const std::string& temporary, mode_t mode) {
    const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = m_calls.openAt(m_folder, temporary.c_str(), flags, mode);
    if (fd < 0 && errno == EEXIST) {
        // Ours by its pid: an earlier replacement of this process that did not finish.
        ::unlinkat(m_folder, temporary.c_str(), 0);
        fd = m_calls.openAt(m_folder, temporary.c_str(), flags, mode);
    }
    return fd;
}

// The temporary file, open in `fd`, with the target's owner, group and permissions when there is
// a target; -1 in `fd` and no file unless Done.
FileReplacement::Result FileReplacement::prepareTemporary(const std::string& temporary, int& fd) {
    fd = -1;
    if (m_lock != Lock::Taken)
        return Result::Failed;
    struct stat old {};
    const bool replacing = ::fstatat(m_folder, m_name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (!replacing && errno != ENOENT)
        return Result::Failed;
    if (replacing) {
        // A link or anything else put in the file's place since the caller looked.
        if (!S_ISREG(old.st_mode))
            return Result::Failed;
        // With the effective ids, as the open of a write would check them.
        if (::faccessat(m_folder, m_name.c_str(), W_OK, AT_EACCESS) != 0)
            return Result::NotWritable;
    }

    const int file = openTemporary(temporary, replacing ? old.st_mode & 0777 : 0666);
    if (file < 0)
        return Result::Failed;
    Result kept = Result::Done;
    struct stat now {};
    auto stated = [&] { return ::fstat(file, &now) == 0; };
    if (replacing) {
        if (!stated())
            kept = Result::Failed;
        else if (now.st_uid != old.st_uid &&
                 m_calls.changeOwner(file, old.st_uid, static_cast<gid_t>(-1)) != 0)
            kept = Result::OwnerNotKept;
        else if (now.st_gid != old.st_gid &&
                 m_calls.changeOwner(file, static_cast<uid_t>(-1), old.st_gid) != 0)
            kept = Result::GroupNotKept;
        // A change of owner clears the set-user-ID and set-group-ID bits: looked at after it.
        else if (!stated())
            kept = Result::Failed;
        else if ((now.st_mode & kPermissionBits) != (old.st_mode & kPermissionBits) &&
                 m_calls.changeMode(file, old.st_mode & kPermissionBits) != 0)
            kept = Result::ModeNotKept;
        // A filesystem may take a change and keep something else.
        else if (!stated())
            kept = Result::Failed;
        else if (now.st_uid != old.st_uid)
            kept = Result::OwnerNotKept;
        else if (now.st_gid != old.st_gid)
            kept = Result::GroupNotKept;
        else if ((now.st_mode & kPermissionBits) != (old.st_mode & kPermissionBits))
            kept = Result::ModeNotKept;
    }
    if (kept != Result::Done) {
        m_calls.close(file);
        ::unlinkat(m_folder, temporary.c_str(), 0);
        return kept;
    }
    fd = file;
    return Result::Done;
}

FileReplacement::Result FileReplacement::check() {
    const std::string temporary = temporaryFileName(m_name, ::getpid());
    int fd = -1;
    const Result prepared = prepareTemporary(temporary, fd);
    if (prepared != Result::Done)
        return prepared;
    m_calls.close(fd);
    ::unlinkat(m_folder, temporary.c_str(), 0);
    if (!unconfirmedFolders().contains(m_folder))
        return Result::Done;
    const bool synced = isSynced(m_calls.syncFolder(m_folder));
    unconfirmedFolders().add(m_folder, !synced);
    return synced ? Result::Done : Result::Unconfirmed;
}

FileReplacement::Result FileReplacement::replace(std::string_view bytes) {
    const std::string temporary = temporaryFileName(m_name, ::getpid());
    int fd = -1;
    const Result prepared = prepareTemporary(temporary, fd);
    if (prepared != Result::Done)
        return prepared;

    bool written = true;
    for (std::size_t done = 0; written && done < bytes.size();) {
        const ssize_t n = m_calls.write(fd, bytes.data() + done, bytes.size() - done);
        if (n > 0)
            done += static_cast<std::size_t>(n);
        else
            written = n < 0 && errno == EINTR;
    }
    written = written && isSynced(m_calls.syncFile(fd));
    // The close counts too: a network filesystem may report a failed write only there.
    written = m_calls.close(fd) == 0 && written;
    if (!written || m_calls.renameAt(m_folder, temporary.c_str(), m_name.c_str()) != 0) {
        ::unlinkat(m_folder, temporary.c_str(), 0);
        return Result::Failed;
    }
    const bool synced = isSynced(m_calls.syncFolder(m_folder));
    unconfirmedFolders().add(m_folder, !synced);
    return synced ? Result::Done : Result::Unconfirmed;
}

} // namespace velimora
