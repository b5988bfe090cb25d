#pragma once

// The PDFs a cups-pdf queue writes into its folder: which ones a job added, and their text, for
// the suites that print through the system's default queue.

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QTest>

#include <optional>

namespace velimora::testing {

// What the queue has written, by file name and time.
using PdfSnapshot = QMap<QString, QDateTime>;

inline PdfSnapshot snapshotPdfs(const QString& dir) {
    PdfSnapshot files;
    for (const QFileInfo& file : QDir(dir).entryInfoList({"*.pdf"}, QDir::Files))
        files.insert(file.fileName(), file.lastModified());
    return files;
}

// The PDF's text as pdftotext (poppler-utils) reads it, pages separated by form feeds; empty when
// it cannot be read, as a PDF still being written.
inline QString printedText(const QString& pdf) {
    QProcess text;
    text.start("pdftotext", {pdf, "-"});
    if (!text.waitForFinished(30000) || text.exitStatus() != QProcess::NormalExit ||
        text.exitCode() != 0)
        return QString();
    return QString::fromUtf8(text.readAllStandardOutput());
}

// The PDF that the queue wrote since the snapshot with `marker` in its text; cups-pdf writes it
// a little after the job is queued, and it may still be growing.
inline std::optional<QString> waitForPrintedPdf(const QString& dir, const PdfSnapshot& before,
                                                const QString& marker) {
    const QDeadlineTimer deadline(30000);
    for (;;) {
        const PdfSnapshot now = snapshotPdfs(dir);
        for (auto it = now.cbegin(); it != now.cend(); ++it) {
            const QString path = QDir(dir).filePath(it.key());
            if (before.value(it.key()) != it.value() && printedText(path).contains(marker))
                return path;
        }
        if (deadline.hasExpired())
            return std::nullopt;
        QTest::qWait(250);
    }
}

} // namespace velimora::testing
