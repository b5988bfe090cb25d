#include "Printing.h"

#ifdef VELIMORA_HAVE_CUPS
#include "CupsJob.h"
#endif

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QTemporaryFile>
#include <QTextDocument>
#include <QWidget>

#include <initializer_list>
#include <utility>

namespace velimora {

QRect printableArea(const QPrinter& printer) {
    const QPageLayout sheet = printer.pageLayout();
    const QPageLayout printable(sheet.pageSize(), sheet.orientation(), sheet.minimumMargins(),
                                sheet.units());
    return printable.paintRectPixels(printer.resolution());
}

namespace {

// Lays the document out on the printable area of the device and paints it sheet by sheet.
void paintDocument(const QTextDocument& document, QPrinter& printer) {
    // Painted from the sheet's corner: the margins are the printer's, not those of Qt's layout.
    printer.setFullPage(true);

    QPainter painter;
    if (!painter.begin(&printer))
        throw PrinterError("Printing failed: the print job could not be started");

    // Laid out on a copy so the page on screen keeps its margin and layout. With the printer as
    // paint device, point sizes are resolved at the printer's resolution.
    const std::unique_ptr<QTextDocument> copy(document.clone());
    QAbstractTextDocumentLayout* layout = copy->documentLayout();
    layout->setPaintDevice(&printer);
    copy->setDocumentMargin(0);
    const QRectF area = printableArea(printer);
    copy->setPageSize(area.size());

    QAbstractTextDocumentLayout::PaintContext context;
    const int sheets = copy->pageCount();
    const bool lastFirst = printer.pageOrder() == QPrinter::LastPageFirst;
    for (int n = 0; n < sheets; ++n) {
        if (n > 0 && !printer.newPage())
            throw PrinterError("Printing failed: no new sheet could be started");
        const int i = lastFirst ? sheets - 1 - n : n;
        const QRectF view(0, i * area.height(), area.width(), area.height());
        painter.save();
        painter.translate(area.left(), area.top() - view.top());
        painter.setClipRect(view);
        context.clip = view;
        layout->draw(&painter, context);
        painter.restore();
    }
    if (!painter.end())
        throw PrinterError("Printing failed: the print job could not be completed");
}

#ifdef VELIMORA_HAVE_CUPS
// Qt's CUPS engine drops a job that the print system refuses and reports success. So the
// document becomes a PDF laid out for the chosen printer, and that goes to its queue through
// the CUPS API, which says whether the queue took it.
void printThroughCups(const PrintJob& paint, const QPrinter& printer) {
    QTemporaryFile file(QDir::tempPath() + "/velimora-XXXXXX.pdf");
    if (!file.open())
        throw PrinterError(
            ("Printing failed: no temporary file for the print job: " + file.errorString())
                .toStdString());
    file.close();

    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(file.fileName());
    pdf.setPageLayout(printer.pageLayout());
    pdf.setResolution(printer.resolution());
    pdf.setColorMode(printer.colorMode());
    pdf.setPageOrder(printer.pageOrder());
    pdf.setDocName(printer.docName());
    paint(pdf);

    submitCupsJob(printer, file.fileName());
}
#endif

// Keeps the named children of the dialog disabled, also when the dialog enables them again.
class DisabledChildren : public QObject {
public:
    DisabledChildren(QWidget* dialog, std::initializer_list<const char*> names) : QObject(dialog) {
        for (const char* name : names)
            if (auto* child = dialog->findChild<QWidget*>(name)) {
                child->setEnabled(false);
                child->installEventFilter(this);
            }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::EnabledChange) {
            auto* child = static_cast<QWidget*>(watched);
            if (child->isEnabled())
                child->setEnabled(false);
        }
        return false;
    }
};

} // namespace

void printJob(const PrintJob& paint, QPrinter& printer) {
#ifdef VELIMORA_HAVE_CUPS
    if (printer.outputFormat() == QPrinter::NativeFormat) {
        printThroughCups(paint, printer);
        return;
    }
#endif
    paint(printer);
}

void printDocument(const QTextDocument& document, QPrinter& printer) {
    printJob([&document](QPrinter& device) { paintDocument(document, device); }, printer);
}

ApplicationPrinter::ApplicationPrinter(DefaultPrinterSetup defaultPrinter,
                                       PrintDialogRunner printDialog)
    : m_defaultPrinter(std::move(defaultPrinter)), m_printDialog(std::move(printDialog)) {}

ApplicationPrinter::~ApplicationPrinter() = default;

bool ApplicationPrinter::print(const QTextDocument& document, QWidget* owner) {
    if (!m_chosen) {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setCollateCopies(false);
        if (!m_defaultPrinter(*printer))
            throw PrinterError("There is no default printer currently selected");
        m_printer = std::move(printer);
    }
    m_printer->setPrintRange(QPrinter::AllPages);
    if (!m_printDialog(*m_printer, owner))
        return false;
    m_chosen = true;

    m_printer->setDocName(kDocumentName);
    printDocument(document, *m_printer);
    return true;
}

bool ApplicationPrinter::setUpSystemDefault(QPrinter& printer) {
    const QPrinterInfo system = QPrinterInfo::defaultPrinter();
    if (system.isNull())
        return false;
    printer.setPrinterName(system.printerName());
    return true;
}

bool ApplicationPrinter::runPrintDialog(QPrinter& printer, QWidget* owner) {
    QPrintDialog dialog(&printer, owner);
    dialog.setPrintRange(QAbstractPrintDialog::AllPages);
    // Leaves out print to file, page range, selection and current page.
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize |
                      QAbstractPrintDialog::PrintCollateCopies);
    // On CUPS, Qt's dialog offers page ranges (for the queue to apply) even when none are asked
    // for, and enables them again whenever another printer is picked. The names are those of
    // Qt's own forms (Printing.h).
    new DisabledChildren(&dialog, {"printRange", "from", "to", "pagesRadioButton", "pagesLineEdit",
                                   "printSelection", "printCurrentPage"});

    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        dialog.adjustSize();
        const QRect area = screen->geometry();
        dialog.move(area.left() + (area.width() - dialog.width()) / 2,
                    area.top() + (area.height() - dialog.height()) / 3);
    }
    return dialog.exec() == QDialog::Accepted;
}

} // namespace velimora
