#pragma once

// The settings file as the windows see it: read whole in one go, changed in memory and written
// back whole in one go.
//
// Nothing is cached: every read reads the file again. Every update reads the file, applies its
// changes and replaces the whole file atomically (FileReplacement), so a failure, a crash or a
// kill leaves either the old file or the new one. A missing or unreadable file reads as
// defaults. Section and key names are ASCII.
//
// A symbolic link in the file's place is followed only when it belongs to the user or to root
// (FileLocation); another user's link, or a link to nothing, is neither read nor written.

#include "Exceptions.h"
#include "FileReplacement.h"
#include "IniText.h"

#include <QChar>
#include <QCoreApplication>
#include <QString>

#include <functional>
#include <string>

namespace velimora {

class FileLocation;

// A write the system refused: "Unable to write to <absolute path>".
class IniWriteError : public Exception {
public:
    using Exception::Exception;
};

// A write that we refuse although the system would take it: the file would then be too large to
// read, it is a link we do not follow, its owner, group or permissions could not be kept, or
// another process holds the lock of its folder. The message says why after the path.
class IniRefusedError : public IniWriteError {
public:
    using IniWriteError::IniWriteError;
};

// The new file is in place, but the system could not confirm that it is on disk (the sync of its
// folder failed). The next update of the file in this process syncs the folder again, even when
// it changes nothing.
class IniUnconfirmedError : public IniWriteError {
public:
    using IniWriteError::IniWriteError;
};

// The decimal separator of the user's numeric locale, for numbers in the settings file.
QChar systemDecimalSeparator();

class IniFile {
    Q_DECLARE_TR_FUNCTIONS(velimora::IniFile)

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
    // when the user may not write the file, when it cannot be read whole, when `edit` makes a
    // write that would not read back or when the replacement fails; IniRefusedError for the
    // reasons it lists. The file is then left as it was. IniUnconfirmedError when only the sync
    // of the folder failed, after the rename.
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
    [[noreturn]] void refuse(const QString& reason) const;
    void check(FileReplacement::Result result, const FileLocation& location) const;

    QString m_path;
    char m_decimalSeparator;
    FileCalls m_calls;
};

} // namespace velimora
