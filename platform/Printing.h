#pragma once

#include "PrinterError.h"

#include <QRect>
#include <QString>

#include <functional>
#include <memory>

class QPrinter;
class QTextDocument;
class QWidget;

namespace velimora {

// Prints the document as one job on the area of the sheet the printer reports it can print on
// (the whole sheet when it reports no unprintable edges), no margins added, with its fonts,
// sizes, styles and colors; text that does not fit continues on new sheets, in the printer's
// page order. An empty document gives one blank sheet. Throws PrinterError
// when the job cannot be made or the print system does not take it, with the system's reason.
void printDocument(const QTextDocument& document, QPrinter& printer);

// Paints a whole job on the printer it is given: a PDF file's, or, for a CUPS queue, one laid out
// for the queue's printer, which is then handed to the queue (printDocument's checks apply).
using PrintJob = std::function<void(QPrinter& device)>;
void printJob(const PrintJob& paint, QPrinter& printer);

// The part of the sheet the printer can print on, in its pixels from the sheet's corner: the
// sheet less the edges the printer reports it cannot reach (none for a PDF file).
QRect printableArea(const QPrinter& printer);

// The application's printer for the run, and the print command that uses it: until the user
// confirms a print dialog it is the system's default printer; afterwards the printer and
// settings chosen there, until the program ends.
class ApplicationPrinter {
public:
    // Points the printer at the system's default printer; false when the system has none.
    using DefaultPrinterSetup = std::function<bool(QPrinter& printer)>;
    // Lets the user choose printer and settings on the printer; true when confirmed.
    using PrintDialogRunner = std::function<bool(QPrinter& printer, QWidget* owner)>;

    static inline const QString kDocumentName = QStringLiteral("Velimora");

    explicit ApplicationPrinter(DefaultPrinterSetup defaultPrinter = setUpSystemDefault,
                                PrintDialogRunner printDialog = runPrintDialog);
    ~ApplicationPrinter();
    ApplicationPrinter(const ApplicationPrinter&) = delete;
    ApplicationPrinter& operator=(const ApplicationPrinter&) = delete;

    // The print command. Throws PrinterError "There is no default printer currently selected",
    // showing no dialog, when none was chosen yet and the system has none. Returns whether it
    // printed: false when the user cancelled the dialog.
    bool print(const QTextDocument& document, QWidget* owner);

    // Points `printer` at the system's default printer, as the print command finds it; false when
    // the system has none.
    bool setUpDefault(QPrinter& printer) const { return m_defaultPrinter(printer); }

    // True once the user has confirmed a print dialog in this run.
    bool hasChosenPrinter() const { return m_chosen; }

    static bool setUpSystemDefault(QPrinter& printer);
    // The system print dialog, owned by owner, centred across its screen a third of the way down;
    // all pages, with its page-range, selection and current-page choices disabled (also when
    // another printer is picked), no print to file.
    // Not public API: on CUPS, Qt's dialog offers page ranges whatever its options say, and has no
    // call to withhold them, so they are disabled by their object names inside Qt's dialog
    // (the same in Qt 6.4 and 6.8). tests/platform/PrintingTest.cpp finds the range choices by
    // their kind and fails on any Qt whose dialog offers one these names miss.
    static bool runPrintDialog(QPrinter& printer, QWidget* owner);

private:
    DefaultPrinterSetup m_defaultPrinter;
    PrintDialogRunner m_printDialog;
    std::unique_ptr<QPrinter> m_printer;
    bool m_chosen = false;
};

} // namespace velimora
