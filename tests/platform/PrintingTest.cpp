#include "Printing.h"
#include "ModalWatchdog.h"
#include "PageView.h"
#include "SampleReport.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <optional>

using namespace velimora;
using velimora::testing::writeSampleReport;

namespace {

constexpr char kNeedsPoppler[] =
    "poppler-utils (pdftotext, pdfinfo, pdffonts, pdftoppm) is needed to read the printed PDF";

bool havePoppler() {
    return !QStandardPaths::findExecutable("pdftotext").isEmpty() &&
           !QStandardPaths::findExecutable("pdfinfo").isEmpty() &&
           !QStandardPaths::findExecutable("pdffonts").isEmpty() &&
           !QStandardPaths::findExecutable("pdftoppm").isEmpty();
}

// The program's standard output; nothing when it fails.
std::optional<QString> run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Pages are separated by form feeds.
QString pdfText(const QString& pdf) {
    return run("pdftotext", {pdf, "-"}).value_or(QString());
}

QString pdfInfo(const QString& pdf, const QString& field) {
    const QRegularExpression line("^" + field + ":\\s*(.*)$", QRegularExpression::MultilineOption);
    return line.match(run("pdfinfo", {pdf}).value_or(QString())).captured(1).trimmed();
}

struct WordBox {
    QString word;
    QRectF box;
};

std::vector<WordBox> pdfWords(const QString& pdf) {
    const QRegularExpression wordTag(
        R"re(<word xMin="([-\d.]+)" yMin="([-\d.]+)" xMax="([-\d.]+)" yMax="([-\d.]+)">([^<]*)</word>)re");
    std::vector<WordBox> words;
    for (const QRegularExpressionMatch& m :
         wordTag.globalMatch(run("pdftotext", {"-bbox", pdf, "-"}).value_or(QString()))) {
        const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
        words.push_back({m.captured(5), QRectF(topLeft, bottomRight)});
    }
    return words;
}

std::optional<WordBox> findWord(const std::vector<WordBox>& words, const QString& word) {
    for (const WordBox& w : words)
        if (w.word == word)
            return w;
    return std::nullopt;
}

void printToPdf(const QTextDocument& document, const QString& pdf) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printDocument(document, printer);
}

// A default printer that writes into a PDF file, as the tests' stand-in for the system's.
ApplicationPrinter::DefaultPrinterSetup pdfDefault(const QString& pdf, int* calls) {
    return [pdf, calls](QPrinter& printer) {
        ++*calls;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
}

} // namespace

class PrintingTest : public QObject {
    Q_OBJECT

private slots:
    void printsTheReportWithItsFormattingOnTheFullPage();
    void emptyDocumentGivesOneBlankSheet();
    void longDocumentFlowsOntoNewSheets();
    void jobThatCannotStartFails();
    void noDefaultPrinterFailsWithoutDialog();
    void cancelledDialogPrintsNothing();
    void confirmedPrinterIsKeptForTheRun();
    void systemDialogOffersOnlyTheWholeDocument();
    void printsThroughTheSystemDefaultQueue();
};

void PrintingTest::printsTheReportWithItsFormattingOnTheFullPage() {
    if (!havePoppler())
        QSKIP(kNeedsPoppler);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("report.pdf");
    PageView page;
    writeSampleReport(page);

    printToPdf(*page.document(), pdf);

    const QString text = pdfText(pdf);
    QVERIFY2(text.contains("Preparazione di ml 1000 di miscela al 15 % di olio"), qPrintable(text));
    QVERIFY(text.contains("10 % Olio di Ricino"));
    QVERIFY(text.contains("867.3 ml di Alcool (impuro) al 2 % di Olio già incluso"));
    QCOMPARE(pdfInfo(pdf, "Pages"), QString("1"));

    // Point sizes hold at the printer's resolution: in the monospaced font every character is
    // 0.6 of the size wide, so "Preparazione" at 12 points spans 86.4 PDF points and "Ricino" at
    // 10 points 36.
    const std::vector<WordBox> words = pdfWords(pdf);
    const std::optional<WordBox> header = findWord(words, "Preparazione");
    const std::optional<WordBox> body = findWord(words, "Ricino");
    QVERIFY(header && body);
    QVERIFY2(qAbs(header->box.width() - 86.4) < 0.5,
             qPrintable(QString::number(header->box.width())));
    QVERIFY2(qAbs(body->box.width() - 36.0) < 0.5, qPrintable(QString::number(body->box.width())));
    // No margins: the first line starts in the top left corner of the sheet.
    QVERIFY2(qAbs(header->box.left()) < 0.5 && qAbs(header->box.top()) < 0.5,
             qPrintable(QString("%1,%2").arg(header->box.left()).arg(header->box.top())));

    const QString fonts = run("pdffonts", {pdf}).value_or(QString());
    QVERIFY2(fonts.contains("LiberationMono-Bold") || fonts.contains("CourierNewPS-BoldMT"),
             qPrintable(fonts));

    // The text keeps its blue.
    QVERIFY(run("pdftoppm", {"-r", "72", "-png", "-singlefile", pdf, dir.filePath("sheet")}));
    const QImage sheet(dir.filePath("sheet.png"));
    QVERIFY(!sheet.isNull());
    int blue = 0;
    int otherInk = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < sheet.width(); ++x) {
            const QColor c = sheet.pixelColor(x, y);
            if (c.blue() > 200 && c.red() < 90 && c.green() < 90)
                ++blue;
            else if (c.blue() < 128)
                ++otherInk;
        }
    QVERIFY2(blue > 50, qPrintable(QString::number(blue)));
    QCOMPARE(otherInk, 0);
}

void PrintingTest::emptyDocumentGivesOneBlankSheet() {
    if (!havePoppler())
        QSKIP(kNeedsPoppler);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("empty.pdf");
    PageView page;
    writeSampleReport(page);
    page.clearPage();

    printToPdf(*page.document(), pdf);

    QCOMPARE(pdfInfo(pdf, "Pages"), QString("1"));
    QCOMPARE(pdfText(pdf).trimmed(), QString());
}

void PrintingTest::longDocumentFlowsOntoNewSheets() {
    if (!havePoppler())
        QSKIP(kNeedsPoppler);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("long.pdf");
    constexpr int kLines = 200;
    PageView page;
    for (int i = 1; i <= kLines; ++i)
        page.appendLine(QString("Riga %1").arg(i, 3, 10, QChar('0')).toStdString());

    printToPdf(*page.document(), pdf);

    const QStringList sheets = pdfText(pdf).split('\f', Qt::SkipEmptyParts);
    QVERIFY2(sheets.size() >= 3, qPrintable(QString::number(sheets.size())));
    QCOMPARE(pdfInfo(pdf, "Pages"), QString::number(sheets.size()));

    // Every line once, in order: none lost or repeated where a sheet ends.
    const QRegularExpression rowNumber(R"(Riga (\d{3}))");
    int expected = 1;
    for (const QString& sheet : sheets) {
        int onSheet = 0;
        for (const QRegularExpressionMatch& m : rowNumber.globalMatch(sheet)) {
            QCOMPARE(m.captured(1).toInt(), expected);
            ++expected;
            ++onSheet;
        }
        if (expected <= kLines)
            QVERIFY2(onSheet > 40, "a sheet that is not the last one is filled");
    }
    QCOMPARE(expected, kLines + 1);
}

void PrintingTest::jobThatCannotStartFails() {
    QTemporaryDir dir;
    PageView page;
    page.appendLine("report");

    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    QVERIFY_THROWS_EXCEPTION(
        PrinterError, printToPdf(*page.document(), dir.filePath("missing/folder/report.pdf")));
}

void PrintingTest::noDefaultPrinterFailsWithoutDialog() {
    int dialogs = 0;
    ApplicationPrinter printer([](QPrinter&) { return false; },
                               [&dialogs](QPrinter&, QWidget*) { return ++dialogs, true; });
    PageView page;
    writeSampleReport(page);

    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            printer.print(*page.document(), &page);
            QFAIL("printed without a printer");
        } catch (const PrinterError& e) {
            QCOMPARE(QString(e.what()), QString("There is no default printer currently selected"));
        }
    }
    QCOMPARE(dialogs, 0);
    QVERIFY(!printer.hasChosenPrinter());
}

void PrintingTest::cancelledDialogPrintsNothing() {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("cancelled.pdf");
    int lookups = 0;
    int dialogs = 0;
    ApplicationPrinter printer(pdfDefault(pdf, &lookups),
                               [&dialogs](QPrinter&, QWidget*) { return ++dialogs, false; });
    PageView page;
    writeSampleReport(page);

    QVERIFY(!printer.print(*page.document(), &page));
    QVERIFY(!printer.print(*page.document(), &page));

    QVERIFY(!QFile::exists(pdf));
    QCOMPARE(dialogs, 2);
    // Nothing was chosen, so each attempt starts again from the system's default.
    QCOMPARE(lookups, 2);
    QVERIFY(!printer.hasChosenPrinter());
}

void PrintingTest::confirmedPrinterIsKeptForTheRun() {
    if (!havePoppler())
        QSKIP(kNeedsPoppler);
    QTemporaryDir dir;
    const QString chosenPdf = dir.filePath("chosen.pdf");
    int lookups = 0;
    QList<QPrinter*> shown;
    QList<bool> collated;
    QWidget owner;
    // The first dialog picks another printer (a file here), landscape and collated copies; the
    // second accepts what it is shown.
    auto dialog = [&](QPrinter& p, QWidget* parent) {
        shown.append(&p);
        collated.append(p.collateCopies());
        if (parent != &owner)
            return false;
        if (shown.size() == 1) {
            p.setOutputFileName(chosenPdf);
            p.setPageOrientation(QPageLayout::Landscape);
            p.setCollateCopies(true);
        }
        return true;
    };
    ApplicationPrinter printer(pdfDefault(dir.filePath("default.pdf"), &lookups), dialog);

    PageView page;
    page.appendLine("first report");
    QVERIFY(printer.print(*page.document(), &owner));
    QVERIFY(printer.hasChosenPrinter());
    QVERIFY(pdfText(chosenPdf).contains("first report"));
    QCOMPARE(pdfInfo(chosenPdf, "Title"), QString("Velimora"));

    page.clearPage();
    page.appendLine("second report");
    QVERIFY(printer.print(*page.document(), &owner));

    QCOMPARE(lookups, 1);
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[1], shown[0]);
    // Collation starts off and then keeps what the user chose.
    QCOMPARE(collated, QList<bool>({false, true}));
    QVERIFY(!QFile::exists(dir.filePath("default.pdf")));
    QVERIFY(pdfText(chosenPdf).contains("second report"));
    const QRegularExpression size(R"(([\d.]+) x ([\d.]+) pts)");
    const QRegularExpressionMatch sheet = size.match(pdfInfo(chosenPdf, "Page size"));
    QVERIFY(sheet.hasMatch());
    QVERIFY2(sheet.captured(1).toDouble() > sheet.captured(2).toDouble(),
             "the chosen landscape sheet is kept");
}

void PrintingTest::systemDialogOffersOnlyTheWholeDocument() {
    QWidget owner;
    owner.setGeometry(0, 0, 160, 90);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);

    bool seen = false;
    QWidget* parent = nullptr;
    QAbstractPrintDialog::PrintDialogOptions options;
    QAbstractPrintDialog::PrintRange range = QAbstractPrintDialog::Selection;
    QRect geometry;
    // Looks at the dialog once it is up, then cancels it.
    ModalWatchdog watchdog;
    watchdog.answerNext([&](QWidget* modal) {
        auto* dialog = qobject_cast<QPrintDialog*>(modal);
        if (!dialog)
            return modal->close(), void();
        seen = dialog->isModal();
        parent = dialog->parentWidget();
        options = dialog->options();
        range = dialog->printRange();
        geometry = dialog->frameGeometry();
        dialog->reject();
    });

    QVERIFY(!ApplicationPrinter::runPrintDialog(printer, &owner));
    const QStringList failures = watchdog.takeFailures();
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));

    QVERIFY2(seen, "the print dialog was not shown modally");
    QCOMPARE(parent, &owner);
    QCOMPARE(range, QAbstractPrintDialog::AllPages);
    QVERIFY(!options.testFlag(QAbstractPrintDialog::PrintToFile));
    QVERIFY(!options.testFlag(QAbstractPrintDialog::PrintPageRange));
    QVERIFY(!options.testFlag(QAbstractPrintDialog::PrintSelection));
    QVERIFY(!options.testFlag(QAbstractPrintDialog::PrintCurrentPage));
    // Centred across the screen a third of the way down, not over its small owner in the corner.
    const QRect screen = owner.screen()->geometry();
    QVERIFY2(qAbs(geometry.center().x() - screen.center().x()) <= 4,
             qPrintable(QString::number(geometry.x())));
    QVERIFY2(qAbs(geometry.top() - (screen.height() - geometry.height()) / 3) <= 4,
             qPrintable(QString::number(geometry.y())));
}

void PrintingTest::printsThroughTheSystemDefaultQueue() {
    const QString outputDir = qEnvironmentVariable("VELIMORA_CUPS_PDF_DIR");
    if (outputDir.isEmpty())
        QSKIP("VELIMORA_CUPS_PDF_DIR is not set: start the PDF queue with scripts/cups-start.sh "
              "and set it "
              "to the folder that script prints to print through the real default queue");
    if (!havePoppler())
        QSKIP(kNeedsPoppler);

    if (QPrinterInfo::defaultPrinterName().isEmpty())
        QFAIL("VELIMORA_CUPS_PDF_DIR is set but the system has no default printer: run "
              "scripts/cups-start.sh");

    const auto snapshot = [&outputDir] {
        QMap<QString, QDateTime> files;
        for (const QFileInfo& file : QDir(outputDir).entryInfoList({"*.pdf"}, QDir::Files))
            files.insert(file.fileName(), file.lastModified());
        return files;
    };
    const QMap<QString, QDateTime> before = snapshot();

    QString queue;
    ApplicationPrinter printer(
        ApplicationPrinter::setUpSystemDefault, [&queue](QPrinter& p, QWidget*) {
            queue = p.outputFormat() == QPrinter::NativeFormat ? p.printerName() : QString();
            return true;
        });
    const QString marker = QString("Controllo %1").arg(QDateTime::currentMSecsSinceEpoch());
    PageView page;
    writeSampleReport(page);
    page.appendLine(marker.toStdString());

    QVERIFY(printer.print(*page.document(), nullptr));
    QCOMPARE(queue, QPrinterInfo::defaultPrinterName());

    // cups-pdf writes the file a little after the job is queued; it may still be growing.
    const auto printed = [&] {
        const QMap<QString, QDateTime> now = snapshot();
        for (auto it = now.cbegin(); it != now.cend(); ++it)
            if (before.value(it.key()) != it.value() &&
                pdfText(QDir(outputDir).filePath(it.key())).contains(marker))
                return true;
        return false;
    };
    const QDeadlineTimer deadline(30000);
    while (!printed()) {
        if (deadline.hasExpired())
            QFAIL(qPrintable("no PDF holding \"" + marker + "\" appeared in " + outputDir +
                             " within 30 s"));
        QTest::qWait(250);
    }
}

QTEST_MAIN(PrintingTest)
#include "PrintingTest.moc"
