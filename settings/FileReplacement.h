#pragma once

// Replacing a file whole, so that a failure or a kill at any point leaves the old file or the new
// one. Qt's QSaveFile lacks what this needs: it buffers its writes, and its commit() reported
// success after a write had failed for want of space; it does not sync the folder after its
// rename; a kill between its link and its rename leaves its temporary file for good; and nothing
// keeps two processes from reading and replacing the same file at the same moment.
//
// The new bytes go to a temporary file beside the target, named ".<name>.saving-<pid>": the pid
// keeps two processes apart, and the fixed pattern lets the next replacement in the folder
// recognise the file a kill left and remove it, never touching a file of another program. (An
// unnamed O_TMPFILE file would vanish with a kill while it is written, but it still needs a name
// before the rename, so that removal would be needed all the same.) Replacements in one folder
// take turns on a lock of the folder (flock), which also covers the caller's read of the old
// file; where the system offers no such lock, or another process keeps it for long, the
// replacement goes ahead without it, and without removing leftovers.
//
// POSIX only.

#include <QString>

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
    // Opens the folder of `target` (a file path, symbolic links already resolved), takes its lock
    // and removes the temporary files that earlier replacements of `target` left behind.
    explicit FileReplacement(const QString& target, FileCalls calls = FileCalls::system());
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // False when the folder could not be opened: nothing can be replaced in it.
    bool ready() const { return m_folder >= 0; }

    // Writes `bytes` to the temporary file with the target's permissions, checking every write,
    // syncs it to disk, renames it over the target and syncs the folder. False when any of that
    // fails: the target is then as it was and the temporary file is gone, except after a failed
    // sync of the folder, when the new file is in place but might not survive a power cut.
    bool replace(std::string_view bytes);

    // Whether a replacement could begin: the folder takes the temporary file (created, then
    // removed, nothing written). For a caller whose bytes are already in the target.
    bool folderTakesFiles();

private:
    void removeLeftovers();
    int openTemporary(const std::string& temporary);

    FileCalls m_calls;
    std::string m_name;
    int m_folder = -1;
    bool m_locked = false;
};

} // namespace velimora
