/*
 * Resolves the last name of a path link by link. Each round opens m_name in m_folder without
 * following it, then either settles the status or moves both members on to the link's target.
 * m_status starts as NoFolder, so a return that sets nothing reports that. The destructor closes
 * the folder held last.
 */
#include "FileLocation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velimora {

namespace {

// As many links as the kernel follows in one path.
constexpr int kMostLinks = 40;

// A name in a folder: a trailing "/" names the folder itself.
std::string nameIn(const std::string& path, std::size_t slash) {
    // With the slash at 4, "/srv/data" gives "data"; "sub/" leaves nothing and becomes "."; npos
    // keeps the whole path.
    std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
    return name.empty() ? std::string(".") : name;
}

bool trusted(uid_t owner) {
    return owner == ::geteuid() || owner == 0;
}

} // namespace

FileLocation::FileLocation(const QString& path) {
    const QFileInfo info(path);
    QString shown = info.absoluteFilePath(); // where we are, for the messages
    m_folder = ::open(QFile::encodeName(info.absolutePath()).constData(),
                      O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (m_folder < 0)
        return;
    const std::string fileName = QFile::encodeName(info.fileName()).toStdString();
    m_name = nameIn(fileName, std::string::npos);

    // One round more than kMostLinks: after 40 links, the last round looks at what the final one
    // leads to.
    for (int links = 0; links <= kMostLinks; ++links) {
        // O_PATH with O_NOFOLLOW opens a link itself, where O_NOFOLLOW alone would fail on it.
        const int entry = ::openat(m_folder, m_name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        if (entry < 0) {
            // Only ENOENT says the name is absent; other errors leave that open.
            if (errno != ENOENT)
                m_status = Status::NoFolder;
            else if (m_throughLink)
                m_status = Status::DanglingLink;
            else
                m_status = Status::Missing;
            return;
        }
        struct stat link {};
        if (::fstat(entry, &link) != 0) {
            ::close(entry);
            return; // NoFolder
        }
        if (!S_ISLNK(link.st_mode)) {
            ::close(entry);
            m_status = Status::Found;
            return;
        }
        if (!trusted(link.st_uid)) {
            ::close(entry);
            m_status = Status::UntrustedLink;
            m_link = shown;
            m_linkOwner = link.st_uid;
            return;
        }
        char buffer[PATH_MAX];
        // The empty name reads the link behind entry. A completely filled buffer may hold a
        // cut-off target, so it is refused below.
        const ssize_t length = ::readlinkat(entry, "", buffer, sizeof buffer);
        ::close(entry);
        if (length <= 0 || length >= static_cast<ssize_t>(sizeof buffer))
            return; // NoFolder
        const std::string target(buffer, static_cast<std::size_t>(length));
        m_throughLink = true;
        const QString targetName = QFile::decodeName(QByteArray::fromStdString(target));
        // Used for messages only: cleanPath removes ".." by text, which can differ from the
        // kernel's walk through linked folders. The raw target is what gets opened.
        shown = QDir::cleanPath(QDir::isAbsolutePath(targetName)
                                    ? targetName
                                    : QFileInfo(shown).absolutePath() + '/' + targetName);
        m_link = shown;

        // The link's target is relative to the link's own folder.
        const std::size_t slash = target.rfind('/');
        if (slash != std::string::npos) {
            // "/data" gives the folder "/" and the name "data"; "../b/x" gives "../b" and "x". A
            // target without a slash stays in the present folder.
            const std::string folder = slash == 0 ? "/" : target.substr(0, slash);
            const int next = ::openat(m_folder, folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
            if (next < 0)
                return; // NoFolder
            ::close(m_folder);
            // The old folder is closed only after the new one is open, since a relative target
            // starts from it.
            m_folder = next;
        }
        m_name = nameIn(target, slash);
    }
    // Too many links: NoFolder, as the kernel's ELOOP.
}

FileLocation::~FileLocation() {
    if (m_folder >= 0)
        ::close(m_folder);
}

} // namespace velimora
