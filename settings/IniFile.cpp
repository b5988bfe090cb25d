#include "IniFile.h"

#include "FileLocation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace velimora {

namespace {

enum class FileState { Read, Missing, Unreadable, TooLarge };

struct FileContent {
    FileState state;
    std::string bytes;
};

// The whole file `name` in `folder`, if it is a regular file no larger than the cap. Anything else
// in its place (a link put there since it was resolved, a directory, a device, which is never
// opened, a FIFO) counts as unreadable.
FileContent readWholeFile(int folder, const std::string& name) {
    struct stat info {};
    if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return {errno == ENOENT ? FileState::Missing : FileState::Unreadable, {}};
    if (!S_ISREG(info.st_mode))
        return {FileState::Unreadable, {}};
    // Non-blocking, and the same file that was looked at: a FIFO swapped in must not block.
    const int fd =
        ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return {FileState::Unreadable, {}};
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || opened.st_dev != info.st_dev || opened.st_ino != info.st_ino) {
        ::close(fd);
        return {FileState::Unreadable, {}};
    }
    // The file may grow while we read it; one byte beyond the cap tells us it did.
    constexpr std::size_t limit = IniFile::kMaxFileSize + 1;
    std::string bytes;
    std::size_t size = 0;
    for (;;) {
        if (size == bytes.size()) {
            if (size == limit)
                break;
            bytes.resize(std::min(limit, std::max<std::size_t>(2 * size, 64 * 1024)));
        }
        const ssize_t n = ::read(fd, bytes.data() + size, bytes.size() - size);
        if (n == 0)
            break;
        if (n < 0 && errno != EINTR) {
            ::close(fd);
            return {FileState::Unreadable, {}};
        }
        size += n > 0 ? static_cast<std::size_t>(n) : 0;
    }
    ::close(fd);
    bytes.resize(size);
    if (size >= limit)
        return {FileState::TooLarge, {}};
    return {FileState::Read, std::move(bytes)};
}

QString userName(uid_t user) {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return QString::fromLocal8Bit(found->pw_name);
    return QCoreApplication::translate("velimora::IniFile", "user %1").arg(user);
}

QString groupName(gid_t group) {
    std::vector<char> buffer(16384);
    struct group entry {};
    struct group* found = nullptr;
    if (::getgrgid_r(group, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return QString::fromLocal8Bit(found->gr_name);
    return QCoreApplication::translate("velimora::IniFile", "group %1").arg(group);
}

char ansiSeparator(QChar separator) {
    return separator.unicode() < 0x80 ? static_cast<char>(separator.unicode()) : '.';
}

} // namespace

QChar systemDecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    return point.isEmpty() ? QChar('.') : point.front();
}

IniFile::IniFile(QString path, QChar decimalSeparator, FileCalls calls)
    : m_path(std::move(path)), m_decimalSeparator(ansiSeparator(decimalSeparator)),
      m_calls(std::move(calls)) {}

IniText IniFile::read() const {
    const FileLocation location(m_path);
    FileContent file = location.status() == FileLocation::Status::Found
                           ? readWholeFile(location.folder(), location.name())
                           : FileContent{FileState::Missing, {}};
    return IniText(file.state == FileState::Read ? std::move(file.bytes) : std::string(),
                   m_decimalSeparator);
}

void IniFile::update(const std::function<void(IniText&)>& edit) {
    const FileLocation location(m_path);
    switch (location.status()) {
    case FileLocation::Status::Found:
    case FileLocation::Status::Missing:
        break;
    case FileLocation::Status::NoFolder:
        throw IniWriteError(unableToWrite());
    case FileLocation::Status::UntrustedLink:
        refuse(tr("the link %1 belongs to another user (%2), and only links that belong to you "
                  "or to root are followed")
                   .arg(location.link(), userName(location.linkOwner())));
    case FileLocation::Status::DanglingLink:
        refuse(tr("it is a link to %1, which does not exist").arg(location.link()));
    }

    // Taken before the read, so that no other save comes between the read and the replacement.
    FileReplacement replacement(location.folder(), location.name(), m_calls);
    if (!replacement.ready())
        throw IniWriteError(unableToWrite());
    if (replacement.lock() == FileReplacement::Lock::Busy)
        refuse(tr("another program has kept its folder locked for more than %1 seconds")
                   .arg(FileReplacement::kLockPatience.count()));
    if (replacement.lock() == FileReplacement::Lock::Failed)
        refuse(tr("its folder could not be locked (%1)")
                   .arg(QString::fromLocal8Bit(std::strerror(replacement.lockError()))));

    // A file we could not read whole must not be replaced by what we made of a part of it.
    FileContent file = readWholeFile(location.folder(), location.name());
    if (file.state == FileState::Unreadable)
        throw IniWriteError(unableToWrite());
    if (file.state == FileState::TooLarge)
        throw IniRefusedError(unableToWrite() + ": the file is larger than 16 MB");
    // The file a link led to went away since: it is not created through the link.
    if (file.state == FileState::Missing && location.throughLink())
        refuse(tr("it is a link to %1, which does not exist").arg(location.link()));
    const bool existed = file.state == FileState::Read;
    const std::string before = existed ? file.bytes : std::string();
    IniText text(std::move(file.bytes), m_decimalSeparator);
    edit(text);
    if (text.refused())
        throw IniWriteError(unableToWrite());
    // Nor may a write leave a file that the next read could not take whole.
    if (static_cast<qint64>(text.bytes().size()) > kMaxFileSize)
        throw IniRefusedError(unableToWrite() + ": the file would grow larger than 16 MB");
    // The file already holds these bytes: replacing it would only cost two syncs (a close that
    // changed nothing). It still fails where no replacement could begin, as any save there does,
    // and syncs the folder again if an earlier save could not.
    check(existed && text.bytes() == before ? replacement.check()
                                            : replacement.replace(text.bytes()),
          location);
}

std::string IniFile::unableToWrite() const {
    return "Unable to write to " + QFileInfo(m_path).absoluteFilePath().toStdString();
}

void IniFile::refuse(const QString& reason) const {
    throw IniRefusedError(unableToWrite() + ": " + reason.toStdString());
}

void IniFile::check(FileReplacement::Result result, const FileLocation& location) const {
    // The old file, which is as it was: what could not be kept.
    struct stat old {};
    const bool stated =
        result != FileReplacement::Result::Done &&
        ::fstatat(location.folder(), location.name().c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    switch (result) {
    case FileReplacement::Result::Done:
        return;
    case FileReplacement::Result::Failed:
    case FileReplacement::Result::NotWritable:
        throw IniWriteError(unableToWrite());
    case FileReplacement::Result::OwnerNotKept:
        refuse(tr("its owner (%1) could not be kept").arg(stated ? userName(old.st_uid) : ""));
    case FileReplacement::Result::GroupNotKept:
        refuse(tr("its group (%1) could not be kept").arg(stated ? groupName(old.st_gid) : ""));
    case FileReplacement::Result::ModeNotKept:
        refuse(
            tr("its permissions (%1) could not be kept")
                .arg(stated ? QString::number(old.st_mode & 07777, 8).rightJustified(4, '0') : ""));
    case FileReplacement::Result::Unconfirmed:
        throw IniUnconfirmedError(
            tr("The settings file %1 was written, but the system could not confirm it is on disk")
                .arg(QFileInfo(m_path).absoluteFilePath())
                .toStdString());
    }
    throw IniWriteError(unableToWrite());
}

bool IniFile::readBool(const char* section, const char* key, bool def) const {
    return read().readBool(section, key, def);
}

int IniFile::readInteger(const char* section, const char* key, int def) const {
    return read().readInteger(section, key, def);
}

double IniFile::readFloat(const char* section, const char* key, double def) const {
    return read().readFloat(section, key, def);
}

void IniFile::writeBool(const char* section, const char* key, bool value) {
    update([&](IniText& text) { text.writeBool(section, key, value); });
}

void IniFile::writeInteger(const char* section, const char* key, int value) {
    update([&](IniText& text) { text.writeInteger(section, key, value); });
}

void IniFile::writeFloat(const char* section, const char* key, double value) {
    update([&](IniText& text) { text.writeFloat(section, key, value); });
}

} // namespace velimora
