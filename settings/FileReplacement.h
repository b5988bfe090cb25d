#pragma once

// Replacing a file whole, so that a failure or a kill at any point leaves the old file or the new
// one. Qt's QSaveFile lacks what this needs: it buffers its writes, and its commit() reported
// success after a write had failed for want of space; it does not sync the folder after its
// rename; a kill between its link and its rename leaves its temporary file for good; it lets
// anyone replace a read-only file whose folder they may write; and nothing keeps two processes
// from reading and replacing the same file at the same moment.
//
// The new bytes go to a temporary file beside the target, named ".<name>.saving-<pid>": the pid
// keeps two processes apart, and the fixed pattern lets the next replacement in the folder
// recognise the file a kill left and remove it, never touching a file of another program. (An
// unnamed O_TMPFILE file would vanish with a kill while it is written, but it still needs a name
// before the rename, so that removal would be needed all the same.) Replacements in one folder
// take turns on a lock of the folder (flock), which also covers the caller's read of the old
// file; nothing is replaced without it.
//
// A replacement is what a write of the file would be: refused when the user may not write the
// file (a rename needs only the folder's permission), and the new file has the old one's owner,
// group and permissions, or there is no new file. The temporary file is created with the old
// file's permissions, so the umask can only narrow them and no failure after can widen them.
//
// Linux only.

#include <QString>

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace velimora {

// The system calls that make a replacement, replaceable one by one so that tests can make any of
// them fail. Each returns as the system call does: -1 and errno on failure.
struct FileCalls {
    std::function<int(int folder, const char* name, int flags, mode_t mode)> openAt;
    std::function<int(int fd, uid_t owner, gid_t group)> changeOwner;
    std::function<int(int fd, mode_t mode)> changeMode;
    std::function<ssize_t(int fd, const void* data, std::size_t size)> write;
    std::function<int(int fd)> syncFile;
    std::function<int(int fd)> close;
    std::function<int(int folder, const char* from, const char* to)> renameAt;
    std::function<int(int folder)> syncFolder;

    // The real calls.
    static FileCalls system();
};

// The name a replacement of `fileName` by process `pid` gives its temporary file.
std::string temporaryFileName(std::string_view fileName, pid_t pid);

class FileReplacement {
public:
    // How long a replacement waits for another one in the same folder before it gives up.
    static constexpr std::chrono::seconds kLockPatience{2};

    enum class Lock { Taken, Busy, Failed };

    enum class Result {
        Done,
        Failed,       // the target is as it was
        NotWritable,  // the user may not write the target: nothing was tried
        OwnerNotKept, // the new file could not have the old one's owner: nothing was replaced
        GroupNotKept, // ... its group
        ModeNotKept,  // ... its permissions
        Unconfirmed,  // the new file is in place, but the sync of its folder failed
    };

    // Opens the folder (`folder`, an O_PATH descriptor is enough; it is not kept), takes its
    // lock, waiting up to kLockPatience for another process that holds it, and removes the
    // temporary files that earlier replacements of `name` left behind.
    FileReplacement(int folder, std::string name, FileCalls calls = FileCalls::system());
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // False when the folder could not be opened: nothing can be replaced in it.
    bool ready() const { return m_folder >= 0; }
    // Whether the lock is held; every call below fails without it. `lockError()` is the errno
    // of a lock that Failed.
    Lock lock() const { return m_lock; }
    int lockError() const { return m_lockError; }

    // Writes `bytes` to the temporary file with the target's owner, group and permissions,
    // checking every write, syncs it to disk, renames it over the target and syncs the folder.
    // Anything but Done or Unconfirmed leaves the target as it was and no temporary file.
    Result replace(std::string_view bytes);

    // What replace() would check before it writes a byte, for a caller whose bytes are already in
    // the target: whether the user may write the target, whether the folder takes the temporary
    // file and whether it takes the target's owner, group and permissions (it is created, then
    // removed, nothing written). Then, when an earlier replacement of this process in this folder
    // was left Unconfirmed, the folder is synced again: Done, or Unconfirmed once more.
    Result check();

private:
    void removeLeftovers();
    int openTemporary(const std::string& temporary, mode_t mode);
    Result prepareTemporary(const std::string& temporary, int& fd);

    FileCalls m_calls;
    std::string m_name;
    int m_folder = -1;
    Lock m_lock = Lock::Failed;
    int m_lockError = 0;
};

} // namespace velimora
