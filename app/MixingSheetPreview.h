#pragma once

#include "MixingSheet.h"

#include <QDate>
#include <QPrintPreviewDialog>
#include <QString>

class QPageLayout;
class QPrinter;
class QPushButton;

namespace velimora {

class ApplicationPrinter;

// The mixing sheet in Qt's print preview (zoom, paper, orientation and its own print button), with
// a row of buttons under it that the keyboard reaches: print, save as a PDF file (no printer
// needed), close. Saving closes the preview.
// Qt's preview dialog offers no place for buttons of its own: they go at the end of its layout,
// a box layout from Qt 6.4 to 6.8; tests/app/MixingSheetTest.cpp checks that they are there.
class MixingSheetPreview : public QPrintPreviewDialog {
    Q_OBJECT

public:
    // The sheet is `sheet`, made on `date`; the preview's printer is `printer`.
    MixingSheetPreview(const MixingSheet& sheet, QDate date, QPrinter& printer, QWidget* owner);

    // The PDF file written, once it is.
    const QString& savedFile() const { return m_savedFile; }

private:
    void paintSheet(QPrinter* printer);
    void printSheet();
    void saveSheet();

    const MixingSheet& m_sheet;
    QDate m_date;
    QPrinter& m_printer;
    QString m_savedFile;
    QPushButton* m_printButton = nullptr;
    QPushButton* m_saveButton = nullptr;
    QPushButton* m_closeButton = nullptr;
};

// The file name proposed for the sheet of `date`: "velimora-2026-12-18.pdf".
QString proposedPdfName(QDate date);

// Writes the sheet into the PDF file `path`, on the paper of `layout`. Throws PrinterError when
// the file cannot be written.
void saveSheetPdf(const MixingSheet& sheet, const QPageLayout& layout, const QString& path);

// Shows the preview of `sheet` modally, on the default printer `printers` finds or, without one,
// a PDF file's; returns the PDF file saved from it, or nothing.
QString showMixingSheet(QWidget* owner, const MixingSheet& sheet, QDate date,
                        const ApplicationPrinter& printers);

} // namespace velimora
