#include "IniFile.h"

#include "IniValues.h"
#include "ProfileText.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

#include <optional>
#include <utility>

namespace velimora {

namespace {

enum class FileState { Read, Missing, Unreadable };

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
    if (bytes.size() > IniFile::kMaxFileSize || file.error() != QFileDevice::NoError)
        return {FileState::Unreadable, {}};
    return {FileState::Read, bytes.toStdString()};
}

char ansiSeparator(QChar separator) {
    return separator.unicode() < 0x80 ? static_cast<char>(separator.unicode()) : '.';
}

} // namespace

QChar systemDecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    return point.isEmpty() ? QChar('.') : point.front();
}

IniFile::IniFile(QString path, QChar decimalSeparator)
    : m_path(std::move(path)), m_decimalSeparator(ansiSeparator(decimalSeparator)) {}

bool IniFile::readBool(const char* section, const char* key, bool def) const {
    return parseIniBool(readString(section, key), def);
}

int IniFile::readInteger(const char* section, const char* key, int def) const {
    return parseIniInteger(readString(section, key), def);
}

double IniFile::readFloat(const char* section, const char* key, double def) const {
    return parseIniFloat(readString(section, key), def, m_decimalSeparator);
}

void IniFile::writeBool(const char* section, const char* key, bool value) {
    writeString(section, key, formatIniBool(value));
}

void IniFile::writeInteger(const char* section, const char* key, int value) {
    writeString(section, key, formatIniInteger(value));
}

void IniFile::writeFloat(const char* section, const char* key, double value) {
    writeString(section, key, formatIniFloat(value, m_decimalSeparator));
}

std::string IniFile::readString(const char* section, const char* key) const {
    const FileContent file = readWholeFile(m_path);
    if (file.state != FileState::Read)
        return {};
    return readProfileString(file.bytes, section, key).value_or(std::string());
}

void IniFile::writeString(const char* section, const char* key, const std::string& value) {
    // A file we could not read whole must not be replaced by what we made of a part of it.
    const FileContent file = readWholeFile(m_path);
    std::optional<std::string> updated;
    if (file.state != FileState::Unreadable)
        updated = writeProfileString(file.bytes, section, key, value);
    // Nor may a write leave a file that the next read could not take whole.
    if (updated && static_cast<qint64>(updated->size()) > kMaxFileSize)
        updated.reset();

    // QSaveFile writes a temporary file beside the target (following a symbolic link to it),
    // gives it the target's permissions, syncs it to disk and renames it over the target.
    bool saved = false;
    if (updated) {
        QSaveFile out(m_path);
        const auto size = static_cast<qint64>(updated->size());
        saved = out.open(QIODevice::WriteOnly) && out.write(updated->data(), size) == size &&
                out.commit();
    }
    if (!saved)
        throw IniWriteError("Unable to write to " +
                            QFileInfo(m_path).absoluteFilePath().toStdString());
}

} // namespace velimora
