#pragma once

// The settings file as the windows see it: read whole in one go, changed in memory and written
// back whole in one go.
//
// Nothing is cached: every read reads the file again. Every update reads the file, applies its
// changes and replaces the whole file atomically (FileReplacement), so a failure, a crash or a
// kill leaves either the old file or the new one. A missing or unreadable file reads as
// defaults. Section and key names are ASCII.

#include "Exceptions.h"
#include "FileReplacement.h"
#include "IniText.h"

#include <QChar>
#include <QString>

#include <functional>
#include <string>

namespace velimora {

// A write the system refused: "Unable to write to <absolute path>".
class IniWriteError : public Exception {
public:
    using Exception::Exception;
};

// A write that we refuse although the system would take it, because the file would then be too
// large to read: the message says so after the path.
class IniRefusedError : public IniWriteError {
public:
    using IniWriteError::IniWriteError;
};

// The decimal separator of the user's numeric locale, for numbers in the settings file.
QChar systemDecimalSeparator();

class IniFile {
public:
    // Larger files are not read (they read as defaults) and never written: a read stays bounded.
    static constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;

    // A separator outside ASCII, which the file's code page cannot be trusted to hold, becomes ".".
    explicit IniFile(QString path, QChar decimalSeparator = systemDecimalSeparator(),
                     FileCalls calls = FileCalls::system());

    const QString& path() const { return m_path; }

    // The file as it is now, read once; empty when it is missing, unreadable or over the cap.
    IniText read() const;

    // One read of the file, `edit` applied to it in memory, one replacement. Throws IniWriteError
    // when the file cannot be read whole, when `edit` makes a write that would not read back or
    // when the replacement fails; IniRefusedError when the file is, or would grow, over the cap.
    // The file is then left as it was, unless only the sync of its folder failed, after the
    // rename (FileReplacement::replace).
    void update(const std::function<void(IniText&)>& edit);

    // Single entries: each read is one read() and each write one update().
    bool readBool(const char* section, const char* key, bool def) const;
    int readInteger(const char* section, const char* key, int def) const;
    double readFloat(const char* section, const char* key, double def) const;
    void writeBool(const char* section, const char* key, bool value);
    void writeInteger(const char* section, const char* key, int value);
    void writeFloat(const char* section, const char* key, double value);

private:
    std::string unableToWrite() const;

    QString m_path;
    char m_decimalSeparator;
    FileCalls m_calls;
};

} // namespace velimora
