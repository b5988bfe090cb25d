/*
 * Prints pages and reads the result back, to check text, geometry, fonts, colour, sheets and job
 * options. The simpler tests print into a PDF file in a temporary folder; others go through a real
 * CUPS queue that writes PDFs, and skip themselves when its folder is not configured.
 * ApplicationPrinter takes two functions, one that sets up the default printer and one that shows
 * the dialog, and the tests replace either to count calls, choose settings or cancel. Where the
 * real dialog opens, a ModalWatchdog answers it from the event loop, so answers must be registered
 * before printing starts.
 */
#include "Printing.h"
#include "ModalWatchdog.h"
#include "PageView.h"
#include "QueueOutput.h"
#include "SampleReport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMap>
#include <QMarginsF>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#ifdef VELIMORA_HAVE_CUPS
#include "CupsJob.h"

#include <QPrintEngine>
#include <cups/cups.h>
#endif

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

using velimora::testing::ModalWatchdog;
using velimora::testing::PdfSnapshot;
using velimora::testing::printedText;
using velimora::testing::snapshotPdfs;
using velimora::testing::waitForPrintedPdf;

using namespace velimora;
using velimora::testing::writeSampleReport;

namespace {

// Missing tools fail a test, whereas a missing queue skips it: printing to a file needs no setup
// beyond these programs.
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
    // waitForFinished() is also false when the program could not be started, so a missing program
    // and a run over 30 seconds both give nothing. After a timeout the QProcess destructor kills
    // the program.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Reads one value from pdfinfo's "Name: value" lines, for example "1" for the field Pages. A
// failed run or an absent field gives an empty string, which then fails the caller's comparison.
QString pdfInfo(const QString& pdf, const QString& field) {
    const QRegularExpression line("^" + field + ":\\s*(.*)$", QRegularExpression::MultilineOption);
    return line.match(run("pdfinfo", {pdf}).value_or(QString())).captured(1).trimmed();
}

// The box is in PDF points, measured from the top left corner of the sheet with y growing
// downwards.
struct WordBox {
    QString word;
    QRectF box;
};

// Reads the word elements that pdftotext writes with -bbox, in their order in the output. Boxes on
// different sheets share the same coordinates and the sheet number is not kept. A failed run gives
// an empty list.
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

// Returns the first exact match, so a word that occurs more than once is measured where it first
// appears.
std::optional<WordBox> findWord(const std::vector<WordBox>& words, const QString& word) {
    for (const WordBox& w : words)
        if (w.word == word)
            return w;
    return std::nullopt;
}

// Prints straight through printDocument(), without a default printer or dialog. An exception from
// it passes on to the caller, which the test of a job that cannot start relies on.
void printToPdf(const QTextDocument& document, const QString& pdf,
                QPrinter::PageOrder order = QPrinter::FirstPageFirst) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageOrder(order);
    printDocument(document, printer);
}

// A default printer that writes into a PDF file, as the tests' stand-in for the system's.
ApplicationPrinter::DefaultPrinterSetup pdfDefault(const QString& pdf, int* calls) {
    // The counter is captured as a pointer, so the caller's variable must outlive the function
    // returned here.
    return [pdf, calls](QPrinter& printer) {
        ++*calls;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        // True reports that a default printer exists; the test without a printer returns false at
        // this point.
        return true;
    };
}

constexpr char kNeedsQueue[] =
    "VELIMORA_CUPS_PDF_DIR is not set: start the PDF queue with scripts/cups-start.sh and set it "
    "to the folder that script prints to print through the real default queue";

QString queueOutputDir() {
    return qEnvironmentVariable("VELIMORA_CUPS_PDF_DIR");
}

// Skips a test when no PDF queue was started for it; fails it when one was meant to be but the
// system has no default printer.
#define REQUIRE_PDF_QUEUE()                                                                        \
    do {                                                                                           \
        if (queueOutputDir().isEmpty())                                                            \
            QSKIP(kNeedsQueue);                                                                    \
        if (QPrinterInfo::defaultPrinterName().isEmpty())                                          \
            QFAIL("VELIMORA_CUPS_PDF_DIR is set but the system has no default printer: run "       \
                  "scripts/cups-start.sh");                                                        \
    } while (false)

// The queue refuses new jobs while this lives, and takes them again afterwards, whatever happens.
class QueueRejectingJobs {
public:
    // Remembers whether cupsreject succeeded, because the constructor cannot fail a test itself;
    // the test asks rejecting() afterwards.
    explicit QueueRejectingJobs(QString queue) : m_queue(std::move(queue)) {
        m_rejecting = run("cupsreject", {m_queue}).has_value();
    }
    // Runs whether or not the rejection worked, since accepting jobs on a queue that already does
    // changes nothing. The queue is shared with the other tests, so leaving it closed would make
    // them fail.
    ~QueueRejectingJobs() {
        if (!run("cupsaccept", {m_queue}))
            qWarning("could not make queue %s accept jobs again", qPrintable(m_queue));
    }
    QueueRejectingJobs(const QueueRejectingJobs&) = delete;
    QueueRejectingJobs& operator=(const QueueRejectingJobs&) = delete;
    bool rejecting() const { return m_rejecting; }

private:
    QString m_queue;
    bool m_rejecting = false;
};

// A queue like `model` whose driver reports a printable area smaller than the sheet by `edges`
// (points), writing PDFs where `model` does; removed again when this goes. Needs root.
class QueueWithEdges {
public:
    // Copies the model queue's driver file, shrinks each printable area in it and adds a queue
    // with the result. Each failure sets m_problem and leaves m_added false, so the destructor
    // then removes nothing. The process id in the name keeps two test processes running together
    // from sharing a queue.
    QueueWithEdges(const QString& model, const QMarginsF& edges)
        : m_name(QString("VelimoraEdges%1").arg(QCoreApplication::applicationPid())) {
        QFile original("/etc/cups/ppd/" + model + ".ppd");
        if (!original.open(QIODevice::ReadOnly)) {
            m_problem = "cannot read the driver of queue " + model + ": " + original.errorString();
            return;
        }
        // *ImageableArea Size/Text: "llx lly urx ury", from the bottom left corner.
        const QRegularExpression area(
            R"re(^(\*ImageableArea [^:]+:\s*")([\d.]+) ([\d.]+) ([\d.]+) ([\d.]+)")re",
            QRegularExpression::MultilineOption);
        QString ppd = QString::fromLatin1(original.readAll());
        int changed = 0;
        // Each search starts after the previous replacement, as the smaller area still matches the
        // pattern and would otherwise be shrunk again without end.
        for (qsizetype at = 0;;) {
            const QRegularExpressionMatch m = area.match(ppd, at);
            if (!m.hasMatch())
                break;
            // The numbers are two corners measured from the bottom left, so left and bottom edges
            // are added and right and top ones subtracted. With edges of 36, 54, 30 and 48 (left,
            // top, right, bottom), "0 0 595 842" becomes "36 48 565 788".
            const QString smaller = QString("%1%2 %3 %4 %5\"")
                                        .arg(m.captured(1))
                                        .arg(m.captured(2).toDouble() + edges.left())
                                        .arg(m.captured(3).toDouble() + edges.bottom())
                                        .arg(m.captured(4).toDouble() - edges.right())
                                        .arg(m.captured(5).toDouble() - edges.top());
            ppd.replace(m.capturedStart(), m.capturedLength(), smaller);
            // The new text can differ in length from the old, so the position comes from its own
            // size and not from the end of the match.
            at = m.capturedStart() + smaller.size();
            ++changed;
        }
        QFile driver(m_dir.filePath("edges.ppd"));
        // With no area changed the queue would have the model's full area and the margin test
        // would examine nothing new, so that counts as a failure too.
        if (changed == 0 || !driver.open(QIODevice::WriteOnly) ||
            driver.write(ppd.toLatin1()) < 0) {
            m_problem =
                "no driver with a smaller printable area could be made from " + original.fileName();
            return;
        }
        // Closing flushes the file, which lpadmin reads by name in a separate process.
        driver.close();
        // As the PDF queue: through cairo, so the text can still be read from the PDF.
        m_added = run("lpadmin", {"-p", m_name, "-v", "cups-pdf:/", "-E", "-P", driver.fileName(),
                                  "-o", "pdftops-renderer-default=pdftocairo"})
                      .has_value();
        if (!m_added)
            m_problem = "lpadmin could not add queue " + m_name + " (run the test as root)";
    }
    ~QueueWithEdges() {
        // Removal is tried only for a queue that was added; a failure can only be logged, as a
        // destructor has no test result to return.
        if (m_added && !run("lpadmin", {"-x", m_name}))
            qWarning("could not remove queue %s", qPrintable(m_name));
    }
    QueueWithEdges(const QueueWithEdges&) = delete;
    QueueWithEdges& operator=(const QueueWithEdges&) = delete;

    QString name() const { return m_name; }
    // Empty once the queue is there.
    QString problem() const { return m_problem; }

private:
    // Holds the changed driver file and deletes it together with this object.
    QTemporaryDir m_dir;
    QString m_name;
    QString m_problem;
    // Set once lpadmin has succeeded; it decides whether the destructor has a queue to remove.
    bool m_added = false;
};

#ifdef VELIMORA_HAVE_CUPS
// This process talks to a scheduler that is not there while this lives, as if it had stopped;
// the shared scheduler itself is left alone.
class SchedulerOutOfReach {
public:
    // The path lies in a new temporary folder where no socket exists, so connecting fails straight
    // away. The destructor passes null, which returns CUPS to its default server.
    SchedulerOutOfReach() { cupsSetServer(qPrintable(m_dir.filePath("no-scheduler.sock"))); }
    ~SchedulerOutOfReach() { cupsSetServer(nullptr); }
    SchedulerOutOfReach(const SchedulerOutOfReach&) = delete;
    SchedulerOutOfReach& operator=(const SchedulerOutOfReach&) = delete;

private:
    QTemporaryDir m_dir;
};

// The attributes the scheduler keeps for a job, as text by name.
QMap<QString, QString> jobAttributes(int job) {
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr,
                 qPrintable(QString("ipp://localhost/jobs/%1").arg(job)));
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    // cupsDoRequest() frees the request itself, so just the response is deleted below.
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    QMap<QString, QString> attributes;
    for (ipp_attribute_t* a = ippFirstAttribute(response); a; a = ippNextAttribute(response)) {
        // Entries without a name only separate groups of attributes in an IPP message.
        if (!ippGetName(a))
            continue;
        char value[1024];
        // Writes the value as text whatever its type, cut to the buffer if longer, so numbers such
        // as copies are compared as strings.
        ippAttributeString(a, value, sizeof value);
        attributes.insert(QString::fromUtf8(ippGetName(a)), QString::fromUtf8(value));
    }
    ippDelete(response);
    return attributes;
}
#endif

// Selects what makes the print system refuse a job. SchedulerGone gets a data row only in a build
// with CUPS, as simulating it needs the CUPS library.
enum class Refusal { QueueRejectsJobs, SchedulerGone };

// The range choices of Qt's print dialog, found by their kind rather than by the names the
// program disables them by, so that one Qt adds or renames shows up: in the group of "Print all",
// every other radio button and every field.
QList<QWidget*> rangeChoices(const QWidget* dialog) {
    QList<QWidget*> choices;
    const auto* all = dialog->findChild<QRadioButton*>("printAll");
    if (!all || !all->parentWidget())
        return choices;
    for (QWidget* child : all->parentWidget()->findChildren<QWidget*>()) {
        // Such a field is an inner part of the spin box, which is listed itself; adding both would
        // report one choice twice.
        if (qobject_cast<QAbstractSpinBox*>(child->parentWidget()))
            continue; // a spin box's own line edit
        if ((qobject_cast<QRadioButton*>(child) && child != all) ||
            qobject_cast<QAbstractSpinBox*>(child) || qobject_cast<QLineEdit*>(child))
            choices << child;
    }
    return choices;
}

// Those of them that the user can use, by name.
QStringList offeredRangeChoices(const QWidget* dialog) {
    QStringList offered;
    // isVisibleTo() asks whether a widget would show when the dialog does, so a choice hidden
    // through one of its parents does not count as offered.
    for (const QWidget* choice : rangeChoices(dialog))
        if (choice->isVisibleTo(dialog) && choice->isEnabled())
            offered << choice->objectName();
    return offered;
}

// Confirms a dialog with its OK button.
void pressOk(QWidget* dialog) {
    // Only direct children are searched, so a button box nested in some inner widget is not
    // pressed by mistake. Without one the dialog is closed, which rejects it and lets the test
    // fail instead of hang.
    auto* buttons = dialog->findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
    if (!buttons)
        return dialog->close(), void();
    buttons->button(QDialogButtonBox::Ok)->click();
}

void expandOptions(QWidget* dialog) {
    // The caption is compared so that a section already open is left alone: a click there would
    // close it again.
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->text().startsWith("&Options >>"))
            button->click();
}

} // namespace

// Needed for the data table's Refusal column, which passes the value through the meta-type system.
Q_DECLARE_METATYPE(Refusal)

class PrintingTest : public QObject {
    Q_OBJECT

private slots:
    void printsTheReportWithItsFormattingOnTheFullPage();
    void emptyDocumentGivesOneBlankSheet();
    void longDocumentFlowsOntoNewSheets_data();
    void longDocumentFlowsOntoNewSheets();
    void jobThatCannotStartFails();
    void noDefaultPrinterFailsWithoutDialog();
    void cancelledDialogPrintsNothing();
    void confirmedPrinterIsKeptForTheRun();
    void systemDialogOffersOnlyTheWholeDocument_data();
    void systemDialogOffersOnlyTheWholeDocument();
    void printsThroughTheSystemDefaultQueue();
    void printsInsideTheAreaTheQueueReports();
    void dialogChoicesReachTheQueue();
    void refusedJobFailsWithTheSystemsReason_data();
    void refusedJobFailsWithTheSystemsReason();
    void dialogLeavesItsCupsOptionsUnderTheKeyRead();
};

void PrintingTest::printsTheReportWithItsFormattingOnTheFullPage() {
    if (!havePoppler())
        QFAIL(kNeedsPoppler);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("report.pdf");
    PageView page;
    writeSampleReport(page);

    printToPdf(*page.document(), pdf);

    const QString text = printedText(pdf);
    QVERIFY2(text.contains("Preparazione di ml 1000 di miscela al 15 % di olio"), qPrintable(text));
    QVERIFY(text.contains("10 % Olio di Ricino"));
    QVERIFY(text.contains("867.3 ml di Alcool (impuro) al 2 % di Olio già incluso"));
    // The sample report is short, so a second sheet would mean that the layout used the wrong page
    // size or resolution.
    QCOMPARE(pdfInfo(pdf, "Pages"), QString("1"));

    // Point sizes hold at the printer's resolution: in the monospaced font every character is
    // 0.6 of the size wide, so "Preparazione" at 12 points spans 86.4 PDF points and "Ricino" at
    // 10 points 36.
    const std::vector<WordBox> words = pdfWords(pdf);
    const std::optional<WordBox> header = findWord(words, "Preparazione");
    const std::optional<WordBox> body = findWord(words, "Ricino");
    // Both words must be found before their boxes are read, as an empty optional has no value to
    // look at.
    QVERIFY(header && body);
    QVERIFY2(qAbs(header->box.width() - 86.4) < 0.5,
             qPrintable(QString::number(header->box.width())));
    QVERIFY2(qAbs(body->box.width() - 36.0) < 0.5, qPrintable(QString::number(body->box.width())));
    // No margins: the first line starts in the top left corner of the sheet.
    QVERIFY2(qAbs(header->box.left()) < 0.5 && qAbs(header->box.top()) < 0.5,
             qPrintable(QString("%1,%2").arg(header->box.left()).arg(header->box.top())));

    // The font system may substitute Liberation Mono for Courier New, so either name will do, but
    // it has to be the bold face.
    const QString fonts = run("pdffonts", {pdf}).value_or(QString());
    QVERIFY2(fonts.contains("LiberationMono-Bold") || fonts.contains("CourierNewPS-BoldMT"),
             qPrintable(fonts));

    // The text keeps its blue.
    QVERIFY(run("pdftoppm", {"-r", "72", "-png", "-singlefile", pdf, dir.filePath("sheet")}));
    const QImage sheet(dir.filePath("sheet.png"));
    QVERIFY(!sheet.isNull());
    int blue = 0;
    int otherInk = 0;
    // At 72 dots per inch a pixel is one point, so this looks at the top 60 points of the sheet.
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < sheet.width(); ++x) {
            const QColor c = sheet.pixelColor(x, y);
            // Blue ink smoothed against white keeps its blue part at 255 and only red and green
            // rise. An edge pixel such as (127, 127, 255) therefore counts neither as blue nor as
            // other ink, while black or grey text below 128 does count as other.
            if (c.blue() > 200 && c.red() < 90 && c.green() < 90)
                ++blue;
            else if (c.blue() < 128)
                ++otherInk;
        }
    // Without this lower bound a blank sheet would pass, having no other ink either.
    QVERIFY2(blue > 50, qPrintable(QString::number(blue)));
    QCOMPARE(otherInk, 0);
}

void PrintingTest::emptyDocumentGivesOneBlankSheet() {
    if (!havePoppler())
        QFAIL(kNeedsPoppler);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("empty.pdf");
    PageView page;
    // The page is filled and cleared rather than just left new, so that text remaining after
    // clearPage() would show up on the sheet.
    writeSampleReport(page);
    page.clearPage();

    printToPdf(*page.document(), pdf);

    QCOMPARE(pdfInfo(pdf, "Pages"), QString("1"));
    // Trimming removes the page break that the extracted text may hold even for a blank sheet.
    QCOMPARE(printedText(pdf).trimmed(), QString());
}

void PrintingTest::longDocumentFlowsOntoNewSheets_data() {
    QTest::addColumn<QPrinter::PageOrder>("order");
    // The order is a setting of the printer, and printing has to produce the sheets in that order
    // itself.
    QTest::newRow("first page first") << QPrinter::FirstPageFirst;
    QTest::newRow("last page first") << QPrinter::LastPageFirst;
}

void PrintingTest::longDocumentFlowsOntoNewSheets() {
    if (!havePoppler())
        QFAIL(kNeedsPoppler);
    QFETCH(QPrinter::PageOrder, order);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("long.pdf");
    constexpr int kLines = 200;
    PageView page;
    // The numbers are padded to three digits, "Riga 001" to "Riga 200", so the pattern below can
    // match exactly three.
    for (int i = 1; i <= kLines; ++i)
        page.appendLine(QString("Riga %1").arg(i, 3, 10, QChar('0')).toStdString());

    printToPdf(*page.document(), pdf, order);

    // The extracted text has a form feed between sheets. An empty part, as after a final one, is
    // dropped so that it does not count as a sheet.
    QStringList sheets = printedText(pdf).split('\f', Qt::SkipEmptyParts);
    QVERIFY2(sheets.size() >= 3, qPrintable(QString::number(sheets.size())));
    // Checks the split against the PDF's own page count, which also exposes a blank sheet if one
    // was added.
    QCOMPARE(pdfInfo(pdf, "Pages"), QString::number(sheets.size()));
    // Printed last page first, the sheets come out backwards; turning them round lets the same
    // ascending check serve both orders.
    if (order == QPrinter::LastPageFirst)
        std::reverse(sheets.begin(), sheets.end());

    // Every line once, in order: none lost or repeated where a sheet ends.
    const QRegularExpression rowNumber(R"(Riga (\d{3}))");
    // Runs on across the sheets without being reset, so a line lost or repeated at a sheet's end
    // breaks the sequence at once.
    int expected = 1;
    for (const QString& sheet : sheets) {
        int onSheet = 0;
        for (const QRegularExpressionMatch& m : rowNumber.globalMatch(sheet)) {
            QCOMPARE(m.captured(1).toInt(), expected);
            ++expected;
            ++onSheet;
        }
        // After the last line `expected` is 201 and the check is skipped, since the final sheet
        // may hold just a few lines.
        if (expected <= kLines)
            QVERIFY2(onSheet > 40, "a sheet that is not the last one is filled");
    }
    // Each line found adds one, so 201 means that all 200 were seen; without this, missing lines
    // at the end would go unnoticed.
    QCOMPARE(expected, kLines + 1);
}

void PrintingTest::jobThatCannotStartFails() {
    QTemporaryDir dir;
    PageView page;
    page.appendLine("report");

    // Expects Qt's warning and keeps it out of the log. The test also fails if the warning does
    // not come, which shows that starting the painter is the step that failed.
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    // The folder does not exist and is not created, so the output file cannot be opened and the
    // error must reach the caller as an exception.
    QVERIFY_THROWS_EXCEPTION(
        PrinterError, printToPdf(*page.document(), dir.filePath("missing/folder/report.pdf")));
}

void PrintingTest::noDefaultPrinterFailsWithoutDialog() {
    int dialogs = 0;
    // The first function reports that there is no default printer. The second would accept, so
    // only the failed lookup can stop the printing.
    ApplicationPrinter printer([](QPrinter&) { return false; },
                               [&dialogs](QPrinter&, QWidget*) { return ++dialogs, true; });
    PageView page;
    writeSampleReport(page);

    // The second attempt shows that a failed lookup leaves nothing behind that would let a later
    // one pass.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            printer.print(*page.document(), &page);
            QFAIL("printed without a printer");
        } catch (const PrinterError& e) {
            QCOMPARE(QString(e.what()), QString("There is no default printer currently selected"));
        }
    }
    // The error must come before the dialog is shown, and the printer that was not found must not
    // be kept as a choice.
    QCOMPARE(dialogs, 0);
    QVERIFY(!printer.hasChosenPrinter());
}

void PrintingTest::cancelledDialogPrintsNothing() {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("cancelled.pdf");
    int lookups = 0;
    int dialogs = 0;
    // Returning false stands for Cancel; the comma expression counts the call first.
    ApplicationPrinter printer(pdfDefault(pdf, &lookups),
                               [&dialogs](QPrinter&, QWidget*) { return ++dialogs, false; });
    PageView page;
    writeSampleReport(page);

    // Cancelling is reported by a false return and not by an exception, as it is the user's choice
    // and no failure.
    QVERIFY(!printer.print(*page.document(), &page));
    QVERIFY(!printer.print(*page.document(), &page));

    // The setup has already named this file, so its absence shows that painting never began.
    QVERIFY(!QFile::exists(pdf));
    QCOMPARE(dialogs, 2);
    // Nothing was chosen, so each attempt starts again from the system's default.
    QCOMPARE(lookups, 2);
    QVERIFY(!printer.hasChosenPrinter());
}

void PrintingTest::confirmedPrinterIsKeptForTheRun() {
    if (!havePoppler())
        QFAIL(kNeedsPoppler);
    QTemporaryDir dir;
    const QString chosenPdf = dir.filePath("chosen.pdf");
    int lookups = 0;
    // The addresses are kept to show that both dialogs received the same QPrinter object, not an
    // equal one.
    QList<QPrinter*> shown;
    QList<bool> collated;
    QWidget owner;
    // The first dialog picks another printer (a file here), landscape and collated copies; the
    // second accepts what it is shown.
    auto dialog = [&](QPrinter& p, QWidget* parent) {
        shown.append(&p);
        // Recorded before the change below, so each entry is the state in which the dialog was
        // opened.
        collated.append(p.collateCopies());
        // A wrong parent cancels the dialog, print() returns false and the test fails at its
        // QVERIFY.
        if (parent != &owner)
            return false;
        if (shown.size() == 1) {
            p.setOutputFileName(chosenPdf);
            p.setPageOrientation(QPageLayout::Landscape);
            p.setCollateCopies(true);
        }
        // On its second call the dialog changes nothing, so the file and orientation of the second
        // print must come from the first.
        return true;
    };
    ApplicationPrinter printer(pdfDefault(dir.filePath("default.pdf"), &lookups), dialog);

    PageView page;
    page.appendLine("first report");
    QVERIFY(printer.print(*page.document(), &owner));
    QVERIFY(printer.hasChosenPrinter());
    QVERIFY(printedText(chosenPdf).contains("first report"));
    // The document name set for the job ends up as the title in the PDF.
    QCOMPARE(pdfInfo(chosenPdf, "Title"), QString("Velimora"));

    page.clearPage();
    page.appendLine("second report");
    QVERIFY(printer.print(*page.document(), &owner));

    // The default is looked up for the first print only; once a dialog has been confirmed, its
    // printer is used again.
    QCOMPARE(lookups, 1);
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[1], shown[0]);
    // Collation starts off and then keeps what the user chose.
    QCOMPARE(collated, QList<bool>({false, true}));
    // The default's file name was replaced in the first dialog before painting, so neither print
    // may have written there.
    QVERIFY(!QFile::exists(dir.filePath("default.pdf")));
    // Both prints go to the same path, and the second replaces the first file's content.
    QVERIFY(printedText(chosenPdf).contains("second report"));
    const QRegularExpression size(R"(([\d.]+) x ([\d.]+) pts)");
    const QRegularExpressionMatch sheet = size.match(pdfInfo(chosenPdf, "Page size"));
    QVERIFY(sheet.hasMatch());
    // pdfinfo gives width before height, so landscape shows as the first number being the larger
    // one.
    QVERIFY2(sheet.captured(1).toDouble() > sheet.captured(2).toDouble(),
             "the chosen landscape sheet is kept");
}

void PrintingTest::systemDialogOffersOnlyTheWholeDocument_data() {
    QTest::addColumn<bool>("systemQueue");
    QTest::newRow("file printer") << false;
    QTest::newRow("system default queue") << true;
}

void PrintingTest::systemDialogOffersOnlyTheWholeDocument() {
    QFETCH(bool, systemQueue);
    if (systemQueue && queueOutputDir().isEmpty())
        QSKIP(kNeedsQueue);
    QTemporaryDir dir;
    QWidget owner;
    // A small owner in the corner keeps a dialog centred over it clearly apart from one placed
    // relative to the screen.
    owner.setGeometry(0, 0, 160, 90);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    int lookups = 0;
    // Both rows use the real dialog and differ in the printer they start from, because Qt's dialog
    // treats a printer that writes to a file differently from a queue.
    ApplicationPrinter printer(systemQueue ? ApplicationPrinter::setUpSystemDefault
                                           : pdfDefault(dir.filePath("unused.pdf"), &lookups),
                               ApplicationPrinter::runPrintDialog);

    // The starting values are mostly the opposite of what the test expects, so a dialog that was
    // never examined fails the checks. For instance, fileNameShown starts true and must end false.
    struct Seen {
        bool modal = false;
        QWidget* parent = nullptr;
        QString printer;
        bool allPages = false;
        QStringList rangeChoices;
        bool rangeChoicesFound = false;
        QStringList rangeChoicesEnabledAgain;
        QStringList printerChoices;
        bool fileNameShown = true;
        bool collateShown = false;
        bool collated = true;
        QRect geometry;
    } seen;
    // Looks at the dialog as the user sees it with its options open, then cancels it.
    ModalWatchdog watchdog;
    // Runs while print() is blocked in the dialog. Results go into `seen` and are compared after
    // print() returns, because a failing check here would only leave this function and the dialog
    // would stay open.
    watchdog.answerNext([&](QWidget* modal) {
        auto* dialog = qobject_cast<QPrintDialog*>(modal);
        if (!dialog)
            return modal->close(), void();
        // Taken before the options open, as opening them can change the dialog's size and so its
        // position relative to the screen.
        seen.geometry = dialog->frameGeometry();
        expandOptions(dialog);
        seen.modal = dialog->isModal();
        seen.parent = dialog->parentWidget();
        seen.printer = dialog->printer()->printerName();
        const auto* all = dialog->findChild<QRadioButton*>("printAll");
        seen.allPages = all && all->isChecked() && all->isVisibleTo(dialog);
        seen.rangeChoices = offeredRangeChoices(dialog);
        seen.rangeChoicesFound = !rangeChoices(dialog).isEmpty();
        // As Qt's dialog does when another printer is picked.
        for (QWidget* choice : rangeChoices(dialog))
            choice->setEnabled(true);
        // The choices were just enabled by force, so they must be hidden or disabled again to
        // pass; disabling them once when the dialog opens is not enough.
        seen.rangeChoicesEnabledAgain = offeredRangeChoices(dialog);
        if (const auto* printers = dialog->findChild<QComboBox*>("printers"))
            for (int i = 0; i < printers->count(); ++i)
                seen.printerChoices << printers->itemText(i);
        const auto* fileName = dialog->findChild<QWidget*>("filename");
        seen.fileNameShown = fileName && fileName->isVisibleTo(dialog);
        const auto* collate = dialog->findChild<QCheckBox*>("collate");
        seen.collateShown = collate && collate->isVisibleTo(dialog);
        // A missing box also gives false here, which is why collateShown is checked before it.
        seen.collated = collate && collate->isChecked();
        dialog->reject();
    });

    PageView page;
    page.appendLine("report");
    QVERIFY(!printer.print(*page.document(), &owner));
    // Checked before the values in `seen`, as a dialog that was closed by the watchdog would make
    // them meaningless.
    const QStringList failures = watchdog.takeFailures();
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));

    QVERIFY2(seen.modal, "the print dialog was not shown modally");
    QCOMPARE(seen.parent, &owner);
    // The file printer has no queue name to compare, so this applies to the system row alone.
    if (systemQueue)
        QCOMPARE(seen.printer, QPrinterInfo::defaultPrinterName());
    QVERIFY2(seen.allPages, "\"Print all\" is not the chosen range");
    QVERIFY2(seen.rangeChoicesFound, "no range choices beside \"Print all\" to look at");
    QCOMPARE(seen.rangeChoices, QStringList());
    QCOMPARE(seen.rangeChoicesEnabledAgain, QStringList());
    // The system's printers and nothing else: no entry that prints to a file, no file name.
    QStringList printers = QPrinterInfo::availablePrinterNames();
    // Both lists are sorted because just their content matters, not the order in which the dialog
    // shows the printers.
    printers.sort();
    seen.printerChoices.sort();
    QCOMPARE(seen.printerChoices, printers);
    QVERIFY(!seen.fileNameShown);
    QVERIFY(seen.collateShown);
    QVERIFY2(!seen.collated, "collation starts on");
    // Centred across the screen a third of the way down, not over its small owner in the corner.
    const QRect screen = owner.screen()->geometry();
    // Compares the centres, with 4 pixels of tolerance for window frames and rounding.
    QVERIFY2(qAbs(seen.geometry.center().x() - screen.center().x()) <= 4,
             qPrintable(QString::number(seen.geometry.x())));
    // A third of the free height goes above the dialog: on a screen 900 high, a dialog of 600
    // starts at (900 - 600) / 3 = 100.
    QVERIFY2(qAbs(seen.geometry.top() - (screen.height() - seen.geometry.height()) / 3) <= 4,
             qPrintable(QString::number(seen.geometry.y())));
}

void PrintingTest::printsThroughTheSystemDefaultQueue() {
    // This must stand directly in the test function, because the skip and the failure inside it
    // work by returning from the function they are in.
    REQUIRE_PDF_QUEUE();
    if (!havePoppler())
        QFAIL(kNeedsPoppler);
    const QString outputDir = queueOutputDir();
    // Taken before printing, so that files already in the folder are not mistaken for this job's
    // output.
    const PdfSnapshot before = snapshotPdfs(outputDir);

    QString queue;
    ApplicationPrinter printer(
        ApplicationPrinter::setUpSystemDefault, [&queue](QPrinter& p, QWidget*) {
            // The name is kept only for a printer with native output; a printer set to write a PDF
            // itself leaves it empty and fails the comparison below.
            queue = p.outputFormat() == QPrinter::NativeFormat ? p.printerName() : QString();
            return true;
        });
    // The time in milliseconds makes the line unique to this run, so the right PDF can be told
    // from those of other jobs.
    const QString marker = QString("Controllo %1").arg(QDateTime::currentMSecsSinceEpoch());
    PageView page;
    writeSampleReport(page);
    page.appendLine(marker.toStdString());

    QVERIFY(printer.print(*page.document(), nullptr));
    QCOMPARE(queue, QPrinterInfo::defaultPrinterName());

    // print() returns once the job is handed over and the queue writes its file later, so the
    // result has to be waited for.
    const std::optional<QString> printed = waitForPrintedPdf(outputDir, before, marker);
    QVERIFY2(printed, qPrintable("no PDF holding \"" + marker + "\" appeared in " + outputDir +
                                 " within 30 s"));
    const QString text = printedText(*printed);
    QVERIFY2(text.contains("867.3 ml di Alcool (impuro) al 2 % di Olio già incluso"),
             qPrintable(text));
    QCOMPARE(pdfInfo(*printed, "Pages"), QString("1"));
}

// A printer that cannot reach the sheet's edges gets every line inside the area it reports, the
// first one in that area's corner, on the same sheets.
void PrintingTest::printsInsideTheAreaTheQueueReports() {
    REQUIRE_PDF_QUEUE();
    if (!havePoppler())
        QFAIL(kNeedsPoppler);
    const QMarginsF edges(36, 54, 30, 48); // left, top, right, bottom
    // The queue is removed when this goes out of scope, so it is declared here to last until the
    // PDF has been found and read.
    const QueueWithEdges queue(QPrinterInfo::defaultPrinterName(), edges);
    // Checked before anything is printed, so that missing rights show as the setup problem they
    // are and not as a failed print.
    QVERIFY2(queue.problem().isEmpty(), qPrintable(queue.problem()));
    const QString outputDir = queueOutputDir();
    const PdfSnapshot before = snapshotPdfs(outputDir);

    // The default lookup is replaced by one that names the new queue, since the system's default
    // remains the PDF queue with its own area.
    ApplicationPrinter printer(
        [&queue](QPrinter& p) {
            p.setPrinterName(queue.name());
            return true;
        },
        [](QPrinter&, QWidget*) { return true; });
    // Enough lines for a second sheet.
    const QString marker = QString("Margini %1").arg(QDateTime::currentMSecsSinceEpoch());
    PageView page;
    writeSampleReport(page);
    for (int i = 1; i <= 80; ++i)
        page.appendLine(QString("Riga %1").arg(i).toStdString());
    // The marker comes last, so finding it also shows that the text reached the final sheet.
    page.appendLine(marker.toStdString());

    QVERIFY(printer.print(*page.document(), nullptr));
    const std::optional<QString> printed = waitForPrintedPdf(outputDir, before, marker);
    QVERIFY2(printed, qPrintable("no PDF holding \"" + marker + "\" appeared in " + outputDir +
                                 " within 30 s"));
    const QString size = pdfInfo(*printed, "Page size");
    const QRegularExpressionMatch a4 =
        QRegularExpression(R"(^([\d.]+) x ([\d.]+) pts \(A4\))").match(size);
    // The sheet must still be A4: the smaller printable area may move the text but not change the
    // paper.
    QVERIFY2(a4.hasMatch(), qPrintable(size));
    QVERIFY2(pdfInfo(*printed, "Pages").toInt() >= 2, qPrintable(pdfInfo(*printed, "Pages")));

    // In PDF points from the sheet's top left corner, as pdftotext gives them.
    const QRectF area =
        QRectF(0, 0, a4.captured(1).toDouble(), a4.captured(2).toDouble()).marginsRemoved(edges);
    // Holds the words of all the sheets, so the loop below covers the second sheet's edges as well
    // as the first's.
    const std::vector<WordBox> words = pdfWords(*printed);
    // The 80 numbered lines alone give 160 words. Without this check an empty list would let the
    // loop below pass without testing anything.
    QVERIFY(words.size() > 100);
    // With these edges an A4 sheet of about 595 by 842 points leaves the area from (36, 54) to
    // (565, 794). Half a point of slack on each side allows for rounding in the PDF.
    for (const WordBox& w : words)
        QVERIFY2(area.adjusted(-0.5, -0.5, 0.5, 0.5).contains(w.box),
                 qPrintable(QString("\"%1\" at %2,%3 %4x%5")
                                .arg(w.word)
                                .arg(w.box.left())
                                .arg(w.box.top())
                                .arg(w.box.width())
                                .arg(w.box.height())));
    const std::optional<WordBox> header = findWord(words, "Preparazione");
    QVERIFY(header);
    // The glyphs' box starts a little below the line's top.
    QVERIFY2(qAbs(header->box.left() - area.left()) < 0.5 && header->box.top() > area.top() - 0.5 &&
                 header->box.top() < area.top() + 2,
             qPrintable(QString("%1,%2").arg(header->box.left()).arg(header->box.top())));
}

void PrintingTest::dialogChoicesReachTheQueue() {
    REQUIRE_PDF_QUEUE();
    if (!havePoppler())
        QFAIL(kNeedsPoppler);
    const QString outputDir = queueOutputDir();
    const PdfSnapshot before = snapshotPdfs(outputDir);

    // In the real dialog: two collated copies; under "Properties" landscape paper and, among the
    // queue's own options, output files named with the job number first.
    constexpr char kJobFirst[] = "Prefix all documents with job-id";
    // Set after the choices under "Properties" are made, so a run in which that window never
    // opened or lacked a control cannot pass.
    bool propertiesSeen = false;
    ModalWatchdog watchdog;
    // Each answer opens the next window from the event loop, so the watchdog sees it.
    const auto answerProperties = [&](QWidget* properties) {
        // The controls are found by Qt's object names; when one is absent the window is closed and
        // propertiesSeen stays false.
        auto* landscape = properties->findChild<QRadioButton*>("landscape");
        QComboBox* naming = nullptr;
        // The naming option has no fixed object name to search for, so the box is recognised by
        // the entry it offers.
        for (QComboBox* combo : properties->findChildren<QComboBox*>())
            if (combo->findText(kJobFirst) >= 0)
                naming = combo;
        auto* buttons =
            properties->findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
        if (!landscape || !naming || !buttons)
            return properties->close(), void();
        landscape->click();
        naming->setCurrentIndex(naming->findText(kJobFirst));
        propertiesSeen = true;
        // When this window closes, the print dialog is the modal window again, and this answer
        // confirms it. It is registered before the click so that it is ready by then.
        watchdog.answerNext(pressOk);
        buttons->button(QDialogButtonBox::Ok)->click();
    };
    watchdog.answerNext([&](QWidget* modal) {
        auto* dialog = qobject_cast<QPrintDialog*>(modal);
        auto* copies = modal->findChild<QSpinBox*>("copies");
        auto* properties = modal->findChild<QPushButton*>("properties");
        if (!dialog || !copies || !properties)
            return modal->close(), void();
        auto* collate = modal->findChild<QCheckBox*>("collate");
        if (!collate)
            return modal->close(), void();
        // The copies and collation controls belong to the part of the dialog that the options
        // button opens.
        expandOptions(dialog);
        // Collation concerns several copies, so the count is raised before the box is ticked.
        copies->setValue(2);
        collate->setChecked(true);
        watchdog.answerNext(answerProperties);
        // A direct click would open "Properties" and wait for it inside this answer. Queued with a
        // zero delay, it happens after the answer has returned and the watchdog is free for the
        // next window.
        QTimer::singleShot(0, properties, &QPushButton::click);
    });
    ApplicationPrinter printer(ApplicationPrinter::setUpSystemDefault,
                               ApplicationPrinter::runPrintDialog);
    const QString marker = QString("Scelte %1").arg(QDateTime::currentMSecsSinceEpoch());
    PageView page;
    page.appendLine(marker.toStdString());

    QVERIFY(printer.print(*page.document(), nullptr));
    const QStringList failures = watchdog.takeFailures();
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    // Without this, a dialog accepted with its defaults could get as far as the output checks and
    // fail there with a less telling message.
    QVERIFY(propertiesSeen);

    const std::optional<QString> printed = waitForPrintedPdf(outputDir, before, marker);
    QVERIFY2(printed, qPrintable("no PDF holding \"" + marker + "\" appeared in " + outputDir +
                                 " within 30 s"));
    // The file name both proves the naming choice and supplies the job number: a name that starts
    // "job_12-" gives 12 for the query below.
    const QRegularExpressionMatch jobFirst =
        QRegularExpression(R"(^job_(\d+)-)").match(QFileInfo(*printed).fileName());
    QVERIFY2(jobFirst.hasMatch(), qPrintable(*printed));
    // Landscape content on the queue's portrait A4 sheet: the text runs up the sheet.
    const std::optional<WordBox> word = findWord(pdfWords(*printed), "Scelte");
    QVERIFY(word);
    // The word has six characters of 0.6 of the font size, so it is about 3.6 sizes long and
    // roughly one high. Turned on its side, it is well over twice as tall as it is wide.
    QVERIFY2(word->box.height() > 2 * word->box.width(),
             qPrintable(QString("%1 x %2").arg(word->box.width()).arg(word->box.height())));
#ifdef VELIMORA_HAVE_CUPS
    // The queue writes one file whatever the copies: they show in the job.
    const QMap<QString, QString> job = jobAttributes(jobFirst.captured(1).toInt());
    // The job's name in the queue comes from the same constant that the program uses for its
    // documents.
    QCOMPARE(job.value("job-name"), ApplicationPrinter::kDocumentName);
    QCOMPARE(job.value("copies"), QString("2"));
    QCOMPARE(job.value("Collate"), QString("true"));
    QCOMPARE(job.value("Label"), QString("1"));
#endif
}

void PrintingTest::refusedJobFailsWithTheSystemsReason_data() {
    QTest::addColumn<Refusal>("refusal");
    QTest::addColumn<QString>("reason");
    QTest::newRow("queue rejects jobs")
        << Refusal::QueueRejectsJobs << QString("is not accepting jobs");
#ifdef VELIMORA_HAVE_CUPS
    // This reason is the program's own wording, whereas the text in the row above is matched as
    // just a part of the system's message.
    QTest::newRow("scheduler gone")
        << Refusal::SchedulerGone << QString("the print system cannot be reached");
#endif
}

void PrintingTest::refusedJobFailsWithTheSystemsReason() {
    REQUIRE_PDF_QUEUE();
    const QString queue = QPrinterInfo::defaultPrinterName();
    QFETCH(Refusal, refusal);
    QFETCH(QString, reason);

    // Declared outside the dialog function so that the refusal lasts from the dialog until after
    // the job was submitted. Leaving the test by any return destroys it and restores the queue.
    std::optional<QueueRejectingJobs> rejecting;
#ifdef VELIMORA_HAVE_CUPS
    std::optional<SchedulerOutOfReach> schedulerGone;
#endif
    // The refusal comes while the dialog is open, after the printer was chosen.
    ApplicationPrinter printer(ApplicationPrinter::setUpSystemDefault, [&](QPrinter&, QWidget*) {
        if (refusal == Refusal::QueueRejectsJobs)
            rejecting.emplace(queue);
#ifdef VELIMORA_HAVE_CUPS
        else
            schedulerGone.emplace();
#endif
        return true;
    });
    PageView page;
    writeSampleReport(page);

    // Stays empty when print() returns normally, which the check below reports as a refusal that
    // went unnoticed.
    std::optional<QString> error;
    try {
        printer.print(*page.document(), nullptr);
    } catch (const PrinterError& e) {
        error = QString::fromStdString(e.what());
    }
    // Comes first because a queue that was never closed takes the job, and the missing error would
    // then point to the wrong cause.
    if (rejecting)
        QVERIFY2(rejecting->rejecting(), "cupsreject failed");
    QVERIFY2(error, "a job that the print system refused was reported as printed");
    // The message has to name the queue and carry the reason, since it is what tells the user
    // which printer failed and why.
    QVERIFY2(error->startsWith(QString("Printing on \"%1\" failed: ").arg(queue)) &&
                 error->contains(reason),
             qPrintable(*error));
}

void PrintingTest::dialogLeavesItsCupsOptionsUnderTheKeyRead() {
#ifndef VELIMORA_HAVE_CUPS
    QSKIP("built without CUPS: no job options are read");
#else
    REQUIRE_PDF_QUEUE();
    bool accepted = false;
    QStringList options;
    ModalWatchdog watchdog;
    // Accepting matters here: a cancelled dialog would not be expected to leave its options on the
    // printer.
    watchdog.answerNext(pressOk);
    ApplicationPrinter printer(
        ApplicationPrinter::setUpSystemDefault, [&](QPrinter& chosen, QWidget* owner) {
            // Runs the real dialog inside the replacement, so the printer's properties can be read
            // right after it closes and before a job uses them.
            accepted = ApplicationPrinter::runPrintDialog(chosen, owner);
            // An unknown key gives an empty list and no error, so a key that Qt had renamed would
            // silently drop the user's choices; this test makes it visible.
            options = chosen.printEngine()->property(kQtCupsOptionsKey).toStringList();
            return false; // nothing to print
        });
    PageView page;
    QVERIFY(!printer.print(*page.document(), nullptr));
    const QStringList failures = watchdog.takeFailures();
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    // Tells a dialog that was not confirmed apart from one that left no options, which would look
    // the same in the list.
    QVERIFY(accepted);

    // Name/value pairs, among them the job priority that Qt's dialog always sets.
    const qsizetype priority = options.indexOf("job-priority");
    // Names stand at even positions with their values after them. In "sides", "one-sided",
    // "job-priority", "50" the priority is at 2; an odd position would mean that the text was
    // found as a value, and -1 that it is absent.
    QVERIFY2(options.size() % 2 == 0 && priority >= 0 && priority % 2 == 0,
             qPrintable("Qt's print dialog left no job options under the key submitCupsJob reads: "
                        "found [" +
                        options.join(", ") + "]"));
#endif
}

QTEST_MAIN(PrintingTest)
#include "PrintingTest.moc"
