/*
 * Shows the mixing sheet in a modal print preview and sends it to a printer or into a PDF file.
 * showMixingSheet sets up the printer, runs the dialog on it and returns the path of the file
 * saved, if one was. Preview, print and file are all drawn by SheetPainter, so a change there
 * reaches the three of them. The dialog holds references to the sheet and the printer, so both
 * must outlive it. Printing and saving close the dialog only once their work has returned without
 * an exception.
 */
#include "MixingSheetPreview.h"

#include "EventGuard.h"
#include "Printing.h"
#include "SheetPainter.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QStandardPaths>

#include <algorithm>

namespace velimora {

// The base dialog works on the same printer, so paper and orientation chosen in the preview also
// apply to printSheet and, through the page layout, to saveSheet.
MixingSheetPreview::MixingSheetPreview(const MixingSheet& sheet, QDate date, QPrinter& printer,
                                       QWidget* owner)
    : QPrintPreviewDialog(&printer, owner), m_sheet(sheet), m_date(date), m_printer(printer) {
    setObjectName("mixingSheetPreview");
    setWindowTitle(tr("Scheda di miscelazione"));
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);

    auto* buttons = new QDialogButtonBox(this);
    buttons->setObjectName("sheetButtons");
    // A button with the action role makes the box emit neither accepted nor rejected, so this one
    // and the next are connected by their own clicked signals; the close button goes through
    // rejected.
    m_printButton = buttons->addButton(tr("&Stampa..."), QDialogButtonBox::ActionRole);
    m_printButton->setObjectName("sheetPrintButton");
    m_printButton->setToolTip(tr("Stampa la scheda su una stampante"));
    m_saveButton = buttons->addButton(tr("Salva come &PDF..."), QDialogButtonBox::ActionRole);
    m_saveButton->setObjectName("sheetSaveButton");
    m_saveButton->setToolTip(tr("Salva la scheda in un file PDF: non serve una stampante"));
    m_closeButton = buttons->addButton(tr("&Chiudi"), QDialogButtonBox::RejectRole);
    m_closeButton->setObjectName("sheetCloseButton");
    m_closeButton->setToolTip(tr("Chiude l'anteprima senza stampare"));
    for (QPushButton* button : {m_printButton, m_saveButton, m_closeButton})
        button->setStatusTip(button->toolTip());
    if (auto* box = qobject_cast<QBoxLayout*>(layout()))
        box->addWidget(buttons);

    connect(this, &QPrintPreviewDialog::paintRequested, this,
            guard(this, &MixingSheetPreview::paintSheet));
    connect(m_printButton, &QPushButton::clicked, this,
            guard(this, &MixingSheetPreview::printSheet));
    connect(m_saveButton, &QPushButton::clicked, this, guard(this, &MixingSheetPreview::saveSheet));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    m_saveButton->setFocus();

    // Tall enough to read the sheet at the page's width.
    if (const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Nine tenths of the free screen area, but at most 760 wide: 1920 by 1040 gives 760 by
        // 936, and a screen 800 wide gives 720.
        resize(std::min(area.width() * 9 / 10, 760), area.height() * 9 / 10);
    }
}

// Runs again whenever the preview builds its pages anew, such as after a change of paper, so it
// starts from a new painter and keeps no state.
void MixingSheetPreview::paintSheet(QPrinter* printer) {
    SheetPainter(m_sheet).print(*printer);
}

void MixingSheetPreview::printSheet() {
    QPrintDialog dialog(&m_printer, this);
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
    // Cancelling returns to the preview, which stays open.
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_printer.setDocName(QStringLiteral("Velimora"));
    printJob([this](QPrinter& device) { SheetPainter(m_sheet).print(device); }, m_printer);
    accept();
}

void MixingSheetPreview::saveSheet() {
    // The location can be empty when the system names none; the home folder is proposed then.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QFileDialog dialog(
        this, tr("Salva la scheda come PDF"),
        QDir(folder.isEmpty() ? QDir::homePath() : folder).filePath(proposedPdfName(m_date)),
        tr("File PDF (*.pdf)"));
    dialog.setObjectName("sheetFileDialog");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets this one: "sheet" is saved as "sheet.pdf".
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    saveSheetPdf(m_sheet, m_printer.pageLayout(), path);
    // Recorded only after the file is written: if that throws, savedFile stays empty and the
    // preview is not accepted.
    m_savedFile = path;
    accept();
}

QString proposedPdfName(QDate date) {
    // The ISO form puts the year first, so the files sort by date in a folder. An invalid date
    // gives an empty string, hence "velimora-.pdf".
    return QStringLiteral("velimora-%1.pdf").arg(date.toString(Qt::ISODate));
}

void saveSheetPdf(const MixingSheet& sheet, const QPageLayout& layout, const QString& path) {
    // A printer of its own, so that the preview's printer keeps its device and output format; only
    // the page layout is carried over.
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(path);
    pdf.setPageLayout(layout);
    pdf.setDocName(QStringLiteral("Velimora"));
    SheetPainter(sheet).print(pdf);
}

QString showMixingSheet(QWidget* owner, const MixingSheet& sheet, QDate date,
                        const ApplicationPrinter& printers) {
    QPrinter printer(QPrinter::HighResolution);
    // Without a default printer the PDF format still gives the preview pages to lay out, and
    // saving works as usual.
    if (!printers.setUpDefault(printer))
        printer.setOutputFormat(QPrinter::PdfFormat);
    // Held by QPointer: should the owner go while the preview is open, the preview goes with it.
    QPointer<MixingSheetPreview> preview = new MixingSheetPreview(sheet, date, printer, owner);
    preview->exec();
    // The pointer is null if the dialog was destroyed during exec; the result is then empty, as
    // when nothing was saved.
    const QString saved = preview ? preview->savedFile() : QString();
    // Deleted here, while the local printer it refers to still exists. Deleting a null pointer
    // does nothing.
    delete preview.data();
    return saved;
}

} // namespace velimora
