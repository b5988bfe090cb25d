// The mixing sheet and the copies of the report through the real window, by keyboard: the sheet
// saved as a PDF with no printer at all, its text read back with poppler-utils; the page copied
// as it shows, and for a forum.
#include "AppTestMain.h"
#include "ModelPage.h"
#include "ModelReports.h"
#include "WindowFixture.h"

#include "LanguageSwitcher.h"
#include "MixingSheet.h"
#include "MixingSheetPreview.h"
#include "QtTranslation.h"
#include "Units.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

using velimora::testing::WindowFixture;

namespace {

// A tool's standard output; nothing when it fails (a PDF the queue is still writing).
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The PDF's text in the order it was drawn, every run of white space one space, ligatures as
// their letters.
QString pdfText(const QString& pdf) {
    return run("pdftotext", {"-raw", pdf, "-"})
        .normalized(QString::NormalizationForm_KC)
        .simplified();
}

int pdfPages(const QString& pdf) {
    const QRegularExpression pages("^Pages:\\s*(\\d+)", QRegularExpression::MultilineOption);
    return pages.match(run("pdfinfo", {pdf})).captured(1).toInt();
}

// Pixels of a strong red in the PDF's first page, rendered small.
int redPixels(const QString& pdf, const QString& folder) {
    const QString prefix = folder + "/page";
    run("pdftoppm", {"-png", "-r", "40", "-singlefile", pdf, prefix});
    const QImage page(prefix + ".png");
    int red = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            red += c.red() > 150 && c.green() < 90 && c.blue() < 90;
        }
    return red;
}

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

// The model's lines as the page shows them.
QString modelPageText(const std::vector<velimora::ReportLine>& lines) {
    return velimora::testing::modelPage(lines).join('\n');
}

velimora::WeightOptions weightsOf(bool weighed, int limit) {
    velimora::WeightOptions weights;
    weights.inReport = weighed;
    weights.maxNitroByWeight = limit;
    return weights;
}

} // namespace

class MixingSheetTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        for (const char* tool : {"pdftotext", "pdfinfo", "pdftoppm"})
            if (QStandardPaths::findExecutable(tool).isEmpty())
                QFAIL("poppler-utils (pdftotext, pdfinfo, pdftoppm) reads the sheet's PDF");
    }
    void cleanup() { fixture.close(); }

    void theSheetIsSavedAsAPdfByKeyboardWithoutAPrinter_data();
    void theSheetIsSavedAsAPdfByKeyboardWithoutAPrinter();
    void theSheetPrintsOnTheDefaultPrinter();
    void theSheetKeepsToOnePageOfA4OrLetter_data();
    void theSheetKeepsToOnePageOfA4OrLetter();
    void thePageIsCopiedAsItShowsAndForAForum_data();
    void thePageIsCopiedAsItShowsAndForAForum();
    void anEmptyPageCopiesNothing();
    void thePagesContextMenuOffersBothCopies();

private:
    QString status() { return fixture.find<QLabel>("statusText")->text(); }

    WindowFixture fixture;
};

// 4 castor and 14 synthetic: 13 % nitromethane by volume is 17.0 % by weight, 30 % is 36.7 %.
// In US gallons the sheet pours by the US fluid ounce.
void MixingSheetTest::theSheetIsSavedAsAPdfByKeyboardWithoutAPrinter_data() {
    QTest::addColumn<bool>("weighed");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("nitro");
    QTest::addColumn<bool>("warned");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("units");
    QTest::addColumn<int>("steps");
    const int ml = int(velimora::UnitSystem::Millilitres);
    const int usGallons = int(velimora::UnitSystem::UsGallons);
    // clang-format off
    QTest::newRow("volumes only") << false << 16 << 2 << false << "" << "1000" << ml << 1000;
    QTest::newRow("weighed, within the EU limit") << true << 16 << 2 << false << "" << "1000" << ml << 1000;
    QTest::newRow("weighed, above the EU limit") << true << 16 << 13 << true << "" << "1000" << ml << 1000;
    QTest::newRow("weighed, within the UK limit") << true << 30 << 13 << false << "" << "1000" << ml << 1000;
    QTest::newRow("weighed, above the UK limit") << true << 30 << 30 << true << "" << "1000" << ml << 1000;
    QTest::newRow("weighed, in US gallons")
        << true << 16 << 10 << false << "[Unita]\r\nSistema=usgal\r\n" << "1" << usGallons << 100;
    // clang-format on
}

void MixingSheetTest::theSheetIsSavedAsAPdfByKeyboardWithoutAPrinter() {
    QFETCH(bool, weighed);
    QFETCH(int, limit);
    QFETCH(int, nitro);
    QFETCH(bool, warned);
    QFETCH(QString, settings);
    QFETCH(QString, typed);
    QFETCH(int, units);
    QFETCH(int, steps);
    const velimora::UnitQuantity quantity{velimora::UnitSystem(units), steps};
    QTemporaryDir folder;
    const QString pdf = folder.filePath("banco.pdf");
    fixture.defaultPrinter = [](QPrinter&) { return false; }; // no printer at all
    if (!settings.isEmpty())
        fixture.settingsBeforeOpen = settings.toUtf8();
    fixture.open();
    fixture.window().options().maxNitro = 30;
    fixture.window().weightOptions() = weightsOf(weighed, limit);
    fixture.setInputs(typed, 0, 4, 14, nitro);
    QVERIFY(fixture.waitForRefresh());

    QString proposed;
    fixture.withDialogFromMenu(Qt::Key_F, Qt::Key_H, [&](QWidget* preview) {
        // The buttons sit in Qt's own preview dialog, where the keyboard reaches them.
        auto* save = preview->findChild<QPushButton*>("sheetSaveButton");
        QVERIFY(save && save->isVisible());
        fixture.watchdog().answerNext([&](QWidget* modal) {
            auto* files = qobject_cast<QFileDialog*>(modal);
            QVERIFY(files);
            proposed = QFileInfo(files->selectedFiles().value(0)).fileName();
            // Typed as the user types it: Qt 6.8's dialog takes a file selected in another
            // folder only once it has read that folder, so selectFile() would race the save.
            auto* name = files->findChild<QLineEdit*>("fileNameEdit");
            QVERIFY(name);
            name->setText(pdf);
            static_cast<QDialog*>(files)->accept(); // as its Save button does
        });
        QTest::keyClick(preview, Qt::Key_P, Qt::AltModifier);
    });
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QVERIFY2(fixture.errors.isEmpty(), qPrintable(fixture.errors.join('\n')));
    const QDate today = QDate::currentDate();
    QCOMPARE(proposed, "velimora-" + today.toString("yyyy-MM-dd") + ".pdf");
    QVERIFY(status().contains(QDir::toNativeSeparators(pdf)));

    // What the model puts on the sheet is in the file's text, each pour after its tick box.
    const std::int32_t ml = velimora::stepsOf(velimora::UnitSystem::Millilitres,
                                              velimora::millilitresOf(quantity.units, steps));
    const velimora::MixingSheet sheet = velimora::mixingSheet(
        velimora::capturedInputs(ml, {0, 4, 14, nitro}), quantity, weightsOf(weighed, limit),
        QLocale("it").toString(today, QLocale::LongFormat).toStdString());
    QCOMPARE(sheet.steps.size(), std::size_t(4));
    QCOMPARE(sheet.warning.empty(), !warned);
    const QString text = pdfText(pdf);
    QStringList expected{q(sheet.title),      q(sheet.date),          q(sheet.mix),
                         q(sheet.nitroShare), q(sheet.safetyHeading), q(sheet.safetySource)};
    for (const velimora::SheetStep& step : sheet.steps) {
        QStringList row{QStringLiteral("\u2610"), q(step.amount), q(step.what)};
        if (weighed)
            row << q(step.weight) << q(step.reading);
        if (!step.millilitres.empty())
            row << q(step.millilitres);
        expected << row.join(' ');
    }
    for (const std::string& line : sheet.safety)
        expected << q(line);
    if (warned)
        expected << q(sheet.warning);
    if (weighed)
        expected << q(sheet.weightHeading) << q(sheet.readingHeading);
    for (const QString& line : expected)
        QVERIFY2(text.contains(line.simplified()), qPrintable(line + "\nnot in\n" + text));
    QCOMPARE(text.contains("ATTENZIONE"), warned);
    QCOMPARE(text.contains("fl oz US"), quantity.units == velimora::UnitSystem::UsGallons);
    QCOMPARE(pdfPages(pdf), 1);
    // The warning, and nothing else, in red.
    QCOMPARE(redPixels(pdf, folder.path()) > 0, warned);
}

// With a printer, "Stampa..." in the preview prints the same sheet through the print dialog.
void MixingSheetTest::theSheetPrintsOnTheDefaultPrinter() {
    const QString queue = qEnvironmentVariable("VELIMORA_CUPS_PDF_DIR");
    if (queue.isEmpty())
        QSKIP("VELIMORA_CUPS_PDF_DIR is not set: scripts/with-print-queue.sh starts the PDF queue "
              "this test prints on");
    fixture.open();
    // A quantity of its own tells this job's sheet from others printed meanwhile.
    const int quantity = 1000 + int(QRandomGenerator::global()->bounded(9000));
    fixture.setInputs(QString::number(quantity), 0, 4, 14, 2);
    QVERIFY(fixture.waitForRefresh());
    const velimora::MixingSheet sheet =
        velimora::mixingSheet(velimora::capturedInputs(quantity, {0, 4, 14, 2}), {}, "");
    const auto printed = [&queue] {
        QStringList files;
        for (const QFileInfo& file : QDir(queue).entryInfoList({"*.pdf"}, QDir::Files))
            files << file.filePath();
        return files;
    };
    const QStringList before = printed();

    fixture.withDialogFromMenu(Qt::Key_F, Qt::Key_H, [&](QWidget* preview) {
        fixture.watchdog().answerNext([&](QWidget* modal) {
            auto* dialog = qobject_cast<QPrintDialog*>(modal);
            QVERIFY(dialog);
            QCOMPARE(dialog->printer()->outputFormat(), QPrinter::NativeFormat);
            static_cast<QDialog*>(dialog)->accept(); // as its Print button does
        });
        QTest::keyClick(preview, Qt::Key_S, Qt::AltModifier);
    });
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QVERIFY2(fixture.errors.isEmpty(), qPrintable(fixture.errors.join('\n')));
    QString pdf;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (const QString& file : printed())
                if (!before.contains(file) && pdfText(file).contains(q(sheet.mix)))
                    pdf = file;
            return !pdf.isEmpty();
        }(),
        30000);
    QVERIFY(pdfText(pdf).contains(q(sheet.safetySource)));
    QCOMPARE(pdfPages(pdf), 1);
}

// The tallest sheet (weighed, a price, the alcohol's oil on a second line, a warning) on the two
// papers a hobbyist has, in each language, in millilitres and in the largest batch of Imperial
// gallons, whose fluid ounces widen the amounts' column and take their millilitres under them.
void MixingSheetTest::theSheetKeepsToOnePageOfA4OrLetter_data() {
    QTest::addColumn<int>("paper");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("units");
    QTest::addColumn<int>("steps");
    for (const auto& [paperName, paper] :
         {std::pair{"A4", QPageSize::A4}, std::pair{"Letter", QPageSize::Letter}})
        for (const char* language : {"it", "en", "de"}) {
            QTest::addRow("%s, %s, millilitres", paperName, language)
                << int(paper) << language << int(velimora::UnitSystem::Millilitres) << 9999;
            QTest::addRow("%s, %s, Imperial gallons", paperName, language)
                << int(paper) << language << int(velimora::UnitSystem::ImperialGallons) << 9999;
        }
}

void MixingSheetTest::theSheetKeepsToOnePageOfA4OrLetter() {
    QFETCH(int, paper);
    QFETCH(QString, language);
    QFETCH(int, units);
    QFETCH(int, steps);
    velimora::LanguageSwitcher languages;
    languages.use(language);
    const velimora::QtTranslation translation;
    const velimora::UnitQuantity quantity{velimora::UnitSystem(units), steps};
    velimora::WeightOptions weights = weightsOf(true, 16);
    weights.prices = {2.5, 12, 25, 60};
    const velimora::MixingSheet sheet = velimora::mixingSheet(
        velimora::capturedInputs(9999, {15, 40, 40, 20}), quantity, weights,
        QLocale(language).toString(QDate(2026, 9, 30), QLocale::LongFormat).toStdString(),
        translation);
    QVERIFY(!sheet.warning.empty() && !sheet.cost.empty() && !sheet.alcoholNote.empty());
    QCOMPARE(sheet.title == "Scheda di miscelazione", language == "it");
    QTemporaryDir folder;
    const QString pdf = folder.filePath("sheet.pdf");
    velimora::saveSheetPdf(
        sheet,
        QPageLayout(QPageSize(QPageSize::PageSizeId(paper)), QPageLayout::Portrait, QMarginsF()),
        pdf);
    QCOMPARE(pdfPages(pdf), 1);
    const QString text = pdfText(pdf);
    QVERIFY2(text.contains(q(sheet.safetySource).simplified()), qPrintable(text));
    QVERIFY2(text.contains(q(sheet.steps.front().amount)), qPrintable(text));
}

void MixingSheetTest::thePageIsCopiedAsItShowsAndForAForum_data() {
    QTest::addColumn<bool>("weighed");
    QTest::addColumn<int>("nitro");
    QTest::newRow("the report") << false << 2;
    QTest::newRow("with the weights and a warning") << true << 13;
}

// Ctrl+Shift+C takes the whole page, text and formatting; "Copia per un forum" from the File
// menu the text inside [code] and [/code].
void MixingSheetTest::thePageIsCopiedAsItShowsAndForAForum() {
    QFETCH(bool, weighed);
    QFETCH(int, nitro);
    fixture.open();
    fixture.window().options().maxNitro = 20;
    fixture.window().weightOptions() = weightsOf(weighed, 16);
    fixture.setInputs("1000", 0, 4, 14, nitro);
    QVERIFY(fixture.waitForRefresh());
    fixture.find<QAction>("calculateAction")->trigger();
    const QString page = modelPageText(
        velimora::testing::modelCalculation("1000", {0, 4, 14, nitro}, weightsOf(weighed, 16)));
    QVERIFY(page.endsWith("\n")); // the report's closing empty line

    QApplication::clipboard()->clear();
    QTest::keyClick(&fixture.window(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    QCOMPARE(copied->text(), page);
    QVERIFY(copied->hasHtml());
    QCOMPARE(copied->html().contains("#cc0000"), weighed && nitro == 13);
    QCOMPARE(status(), QString("Rapporto copiato negli appunti"));

    fixture.chooseFromMenu(Qt::Key_F, Qt::Key_F);
    QTRY_COMPARE(QApplication::clipboard()->text(), "[code]\n" + page.chopped(1) + "\n[/code]");
    QVERIFY(status().contains("[code]"));
}

void MixingSheetTest::anEmptyPageCopiesNothing() {
    fixture.open();
    QApplication::clipboard()->setText("kept");
    fixture.find<QAction>("copyAction")->trigger();
    fixture.find<QAction>("forumCopyAction")->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QString("kept"));
    QCOMPARE(status(), QString::fromUtf8("La pagina dei risultati è vuota: niente da copiare"));
}

// Under the page's own items (Qt's "Select All" and "Copy" among them), the two copies.
void MixingSheetTest::thePagesContextMenuOffersBothCopies() {
    fixture.open();
    QWidget* viewport = fixture.page()->viewport();
    QStringList items;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* item : menu->actions())
            items << item->objectName();
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                            viewport->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(viewport, &event);
    QVERIFY(items.size() > 2);
    QCOMPARE(items.mid(items.size() - 2), QStringList({"copyAction", "forumCopyAction"}));
}

VELIMORA_APP_TEST_MAIN(MixingSheetTest)
#include "MixingSheetTest.moc"
