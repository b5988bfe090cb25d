#pragma once

// Where a path leads: the folder that holds the file and the file's name in it, with symbolic
// links at the file's name followed the way the kernel follows links in a shared folder (its
// fs.protected_symlinks rule), but in every folder: only a link that belongs to the user running
// the program or to root is followed. The program resolves these links itself, to replace the
// file a link leads to rather than the link, so the kernel's own rule never sees them; without
// this one, anyone who may write the folder could point the file at another file of the user's.
// The folders on the way are walked by the kernel, under its rules.
//
// Each link is opened once (O_PATH) and both its owner and its target are read from that one
// open, so a link swapped in between cannot pass with another link's owner. The result holds the
// folder open: what is done with the file afterwards is done relative to it.
//
// Linux only.

#include <QString>

#include <string>
#include <sys/types.h>

namespace velimora {

class FileLocation {
public:
    enum class Status {
        Found,         // something is there, not a link: a regular file, a folder, a device...
        Missing,       // nothing is there, and no link led there
        NoFolder,      // the folder cannot be reached, or the links go round or too deep
        UntrustedLink, // a link on the way belongs to another user: not followed
        DanglingLink,  // a link leads to nothing: a file is never created through a link
    };

    explicit FileLocation(const QString& path);
    ~FileLocation();
    FileLocation(const FileLocation&) = delete;
    FileLocation& operator=(const FileLocation&) = delete;

    Status status() const { return m_status; }
    // Found and Missing: the folder (an O_PATH descriptor) and the name in it.
    int folder() const { return m_folder; }
    const std::string& name() const { return m_name; }
    // Whether a link was followed to get there.
    bool throughLink() const { return m_throughLink; }
    // UntrustedLink: the link not followed and its owner; DanglingLink: where the link leads.
    const QString& link() const { return m_link; }
    uid_t linkOwner() const { return m_linkOwner; }

private:
    Status m_status = Status::NoFolder;
    int m_folder = -1;
    std::string m_name;
    bool m_throughLink = false;
    QString m_link;
    uid_t m_linkOwner = 0;
};

} // namespace velimora
