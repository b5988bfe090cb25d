#include "IniFile.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <utility>

namespace velimora {

namespace {

enum class FileState { Read, Missing, Unreadable, TooLarge };

struct FileContent {
    FileState state;
    std::string bytes;
};

// The whole file, if it is a regular file no larger than the cap. Anything else in its place (a
// directory, a device, a FIFO, which would block the open) counts as unreadable.
FileContent readWholeFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) // a link to nothing yet counts as missing: the write creates its target
        return {FileState::Missing, {}};
    if (!info.isFile())
        return {FileState::Unreadable, {}};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {FileState::Unreadable, {}};
    // The file may grow while we read it; one byte beyond the cap tells us it did.
    const QByteArray bytes = file.read(IniFile::kMaxFileSize + 1);
    if (file.error() != QFileDevice::NoError)
        return {FileState::Unreadable, {}};
    if (bytes.size() > IniFile::kMaxFileSize)
        return {FileState::TooLarge, {}};
    return {FileState::Read, bytes.toStdString()};
}

// The file a write reaches: symbolic links followed, even to a target not yet there.
QString writtenFile(const QString& path) {
    QString file = QFileInfo(path).absoluteFilePath();
    // As many links as the system follows; a longer chain fails at the write.
    for (int links = 0; links < 40; ++links) {
        const QFileInfo info(file);
        if (!info.isSymLink())
            break;
        file = info.symLinkTarget();
    }
    return file;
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
    FileContent file = readWholeFile(m_path);
    return IniText(file.state == FileState::Read ? std::move(file.bytes) : std::string(),
                   m_decimalSeparator);
}

void IniFile::update(const std::function<void(IniText&)>& edit) {
    const QString target = writtenFile(m_path);
    // Taken before the read, so that no other save comes between the read and the replacement.
    FileReplacement replacement(target, m_calls);
    if (!replacement.ready())
        throw IniWriteError(unableToWrite());

    // A file we could not read whole must not be replaced by what we made of a part of it.
    FileContent file = readWholeFile(target);
    if (file.state == FileState::Unreadable)
        throw IniWriteError(unableToWrite());
    if (file.state == FileState::TooLarge)
        throw IniRefusedError(unableToWrite() + ": the file is larger than 16 MB");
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
    // changed nothing). It still fails where no replacement could begin, as any save there does.
    if (existed && text.bytes() == before) {
        if (!replacement.folderTakesFiles())
            throw IniWriteError(unableToWrite());
        return;
    }
    if (!replacement.replace(text.bytes()))
        throw IniWriteError(unableToWrite());
}

std::string IniFile::unableToWrite() const {
    return "Unable to write to " + QFileInfo(m_path).absoluteFilePath().toStdString();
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
