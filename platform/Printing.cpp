#include "Printing.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QTextDocument>
#include <QWidget>

namespace velimora {

void printDocument(const QTextDocument& document, QPrinter& printer) {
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
    const QRectF sheet = printer.pageRect(QPrinter::DevicePixel);
    copy->setPageSize(sheet.size());

    QAbstractTextDocumentLayout::PaintContext context;
    const int sheets = copy->pageCount();
    for (int i = 0; i < sheets; ++i) {
        if (i > 0 && !printer.newPage())
            throw PrinterError("Printing failed: no new sheet could be started");
        const QRectF view(0, i * sheet.height(), sheet.width(), sheet.height());
        painter.save();
        painter.translate(0, -view.top());
        painter.setClipRect(view);
        context.clip = view;
        layout->draw(&painter, context);
        painter.restore();
    }
    painter.end();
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
