#pragma once

// The settings file as the windows see it: typed reads and writes of single entries.
//
// Nothing is cached: every read reads the file again, and every write reads it, changes one
// entry and replaces the whole file atomically (a temporary file beside it, flushed to disk and
// renamed over it), so a crash or a kill leaves either the old file or the new one. A missing or
// unreadable file reads as defaults. Section and key names are ASCII.

#include "Exceptions.h"

#include <QChar>
#include <QString>

#include <string>

namespace velimora {

// A write the system refused: "Unable to write to <absolute path>".
class IniWriteError : public Exception {
public:
    using Exception::Exception;
};

// The decimal separator of the user's numeric locale, for numbers in the settings file.
QChar systemDecimalSeparator();

class IniFile {
public:
    // Larger files are not read (they read as defaults) and never rewritten.
    static constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;

    // A separator outside ASCII, which the file's code page cannot be trusted to hold, becomes ".".
    explicit IniFile(QString path, QChar decimalSeparator = systemDecimalSeparator());

    const QString& path() const { return m_path; }

    bool readBool(const char* section, const char* key, bool def) const;
    int readInteger(const char* section, const char* key, int def) const;
    double readFloat(const char* section, const char* key, double def) const;

    // Each throws IniWriteError when the file cannot be read whole, would grow beyond the cap or
    // cannot be replaced; the file is then left as it was.
    void writeBool(const char* section, const char* key, bool value);
    void writeInteger(const char* section, const char* key, int value);
    void writeFloat(const char* section, const char* key, double value);

private:
    std::string readString(const char* section, const char* key) const;
    void writeString(const char* section, const char* key, const std::string& value);

    QString m_path;
    char m_decimalSeparator;
};

} // namespace velimora
