#include "MainWindowTest.h"

#include "SampleReport.h"

#include "Printing.h"
#include "TCGauge.h"
#include "TRichEdit.h"
#include "TShape.h"
#include "TStatusBar.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>

namespace {

QStringList Example1() {
    QStringList lines;
    for (const char* line : velimora::testing::kWorkedExample1)
        lines << QString::fromUtf8(line);
    return lines;
}

const QStringList kExample1 = Example1();

QStringList PageTexts(const velimora::TRichEdit& page) {
    QStringList texts;
    for (const auto& line : page.Lines())
        texts << line.text;
    return texts;
}

// Records the URLs handed to the desktop for a scheme.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

} // namespace

void MainWindowTest::startsWithTheDesignedStateAndTheCaretInTheQuantity() {
    TForm1& f = fixture.form();
    QCOMPARE(f.windowTitle(), QString("Velimora"));
    QCOMPARE(f.MEQta->Text(), QString("    "));
    QCOMPARE(f.FInputs.Qta, 0);
    QCOMPARE(f.FOptions.MaxOlio, 20);
    QVERIFY(!f.Timer1->isActive());

    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QTRY_VERIFY(f.MEQta->hasFocus());

    // Tab walks the inputs and then the results page.
    const QList<QWidget*> chain = {f.CSEOlioAlcool, f.CSERicino, f.CSESintetico, f.CSENitrometano,
                                   f.RichEdit1};
    for (QWidget* next : chain) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY2(next->isAncestorOf(QApplication::focusWidget()) || next->hasFocus(),
                 qPrintable(next->objectName()));
    }
}

void MainWindowTest::calcolaWritesTheReportWithItsAttributes() {
    TForm1& f = fixture.form();
    fixture.setInputs("1000", 2, 10, 5, 0);
    QTest::mouseClick(f.ToolButton9, Qt::LeftButton);

    QVERIFY2(fixture.errors.isEmpty(), qPrintable(fixture.errors.join('\n')));
    QCOMPARE(PageTexts(*f.RichEdit1), kExample1);
    const auto lines = f.RichEdit1->Lines();
    QCOMPARE(lines[0].pointSize, 12.0);
    QCOMPARE(lines[0].style, (velimora::TFontStyles{velimora::fsBold, velimora::fsUnderline}));
    for (std::size_t i = 1; i < lines.size(); ++i) {
        QCOMPARE(lines[i].pointSize, 10.0);
        QCOMPARE(lines[i].style, velimora::TFontStyles{velimora::fsBold});
    }

    // The menu item runs the same action; without appending, the page holds one report.
    f.Calcola1->trigger();
    QCOMPARE(PageTexts(*f.RichEdit1), kExample1);
    f.FOptions.Aggiungi = true;
    f.ActionCalcola->trigger();
    QCOMPARE(PageTexts(*f.RichEdit1), kExample1 + kExample1);
}

void MainWindowTest::reportCanBeCopiedAsPlainText() {
    TForm1& f = fixture.form();
    fixture.setInputs("1000", 2, 10, 5, 0);
    f.ActionCalcola->trigger();
    f.RichEdit1->setFocus();
    QTest::keyClick(f.RichEdit1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(f.RichEdit1, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), kExample1.join('\n'));
}

void MainWindowTest::pulisciEmptiesThePage() {
    TForm1& f = fixture.form();
    fixture.setInputs("1000", 0, 0, 0, 0);
    f.ActionCalcola->trigger();
    QVERIFY(!f.RichEdit1->toPlainText().isEmpty());
    QTest::mouseClick(f.ToolButton10, Qt::LeftButton);
    QCOMPARE(f.RichEdit1->toPlainText(), QString());
    QCOMPARE(f.RichEdit1->Style(), velimora::TFontStyles{velimora::fsBold});
}

void MainWindowTest::errorInAHandlerShowsTheBoxOnceAndTheWindowGoesOn() {
    TForm1& f = fixture.form();
    fixture.setInputs("1000", 0, 0, 0, 0);
    f.ActionCalcola->trigger();
    f.MEQta->SetText("    ");
    QTest::mouseClick(f.ToolButton9, Qt::LeftButton);
    QCOMPARE(fixture.errors, QStringList{"'    ' is not a valid floating point value."});
    QCOMPARE(f.RichEdit1->toPlainText(), QString()); // cleared before the error

    // The next command runs as usual.
    f.MEQta->SetText("1000");
    f.ActionCalcola->trigger();
    QCOMPARE(fixture.errors.size(), 1);
    QVERIFY(f.RichEdit1->toPlainText().startsWith("Preparazione di ml 1000"));
}

void MainWindowTest::esciRunsTheCloseEvent() {
    TForm1& f = fixture.form();
    struct CloseCounter : QObject {
        int closes = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            closes += e->type() == QEvent::Close;
            return false;
        }
    } counter;
    f.installEventFilter(&counter);
    QTest::mouseClick(f.ToolButton8, Qt::LeftButton);
    QCOMPARE(counter.closes, 1);
    QVERIFY(!f.isVisible());
    f.removeEventFilter(&counter);
}

void MainWindowTest::hintsFollowControlsAndMenus_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("hint");
    QTest::newRow("quantity") << "MEQta"
                              << "Soluzione Madre di Alcool";
    QTest::newRow("oil in alcohol") << "CSEOlioAlcool"
                                    << "% Olio soluto nella Soluzione Madre";
    QTest::newRow("synthetic, as worded") << "CSESintetico"
                                          << "% Soluto Olio Sintentico";
    QTest::newRow("exit button") << "ToolButton8"
                                 << "Esci da Velimora";
    QTest::newRow("clear button") << "ToolButton10"
                                  << "Svuota la pagina dei risultati";
    QTest::newRow("settings button keeps its own") << "ToolButton1"
                                                   << "Parametrizza i dati di calcolo";
    QTest::newRow("about button") << "ToolButton12"
                                  << "Informazioni su Velimora";
    QTest::newRow("results page has none") << "RichEdit1"
                                           << "";
}

void MainWindowTest::hintsFollowControlsAndMenus() {
    QFETCH(QString, control);
    QFETCH(QString, hint);
    auto* widget = fixture.form().findChild<QWidget*>(control);
    QVERIFY(widget);
    QCOMPARE(velimora::HintOf(widget), hint);
}

void MainWindowTest::menuHintsAppearAndCloseEmptiesThem() {
    TForm1& f = fixture.form();
    auto status = [&f] { return f.StatusBar1->SimpleText(); };
    Q_EMIT f.MainMenu1->hovered(f.File1->menuAction());
    QCOMPARE(status(), QString("Prepara una miscela"));
    Q_EMIT f.File1->hovered(f.Exit1);
    QCOMPARE(status(), QString("Esci da Velimora"));
    Q_EMIT f.Opzioni1->hovered(f.Parametri1);
    QCOMPARE(status(), QString());
    Q_EMIT f.File1->hovered(f.N1);
    QCOMPARE(status(), QString("Stampa la lista"));
    Q_EMIT f.File1->aboutToHide();
    QTRY_COMPARE(status(), QString());
}

void MainWindowTest::printingWithoutAPrinterReportsTheError() {
    TForm1& f = fixture.form();
    bool dialogShown = false;
    f.PrintDialog1 = std::make_unique<velimora::ApplicationPrinter>(
        [](QPrinter&) { return false; },
        [&dialogShown](QPrinter&, QWidget*) { return dialogShown = true; });
    QTest::mouseClick(f.ToolButton11, Qt::LeftButton);
    QCOMPARE(fixture.errors, QStringList{"There is no default printer currently selected."});
    QVERIFY(!dialogShown);
}

void MainWindowTest::printingGoesToTheChosenPrinter() {
    TForm1& f = fixture.form();
    QTemporaryDir dir;
    const QString pdf = dir.filePath("report.pdf");
    QWidget* owner = nullptr;
    f.PrintDialog1 = std::make_unique<velimora::ApplicationPrinter>(
        [](QPrinter&) { return true; },
        [&](QPrinter& printer, QWidget* dialogOwner) {
            owner = dialogOwner;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        });
    fixture.setInputs("1000", 2, 10, 5, 0);
    f.ActionCalcola->trigger();
    f.N1->trigger();
    QVERIFY2(fixture.errors.isEmpty(), qPrintable(fixture.errors.join('\n')));
    QCOMPARE(owner, &f);

    QProcess text;
    text.start("pdftotext", {"-layout", pdf, "-"});
    QVERIFY(text.waitForFinished(10000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY2(printed.contains("867.3 ml di Alcool (impuro) al 2 % di Olio già incluso"),
             qPrintable(printed));
    QVERIFY(printed.contains("Preparazione di ml 1000 di miscela al 15 % di olio"));
}

void MainWindowTest::creditLinkOpensTheMailAddress() {
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler("mailto", &recorder, "open");
    QTest::mouseClick(fixture.form().Label5, Qt::LeftButton);
    QDesktopServices::unsetUrlHandler("mailto");
    QCOMPARE(recorder.urls.size(), 1);
    QCOMPARE(recorder.urls[0].scheme(), QString("mailto"));
    QVERIFY(!recorder.urls[0].path().isEmpty());
}

#include "MainWindowTest.moc"
