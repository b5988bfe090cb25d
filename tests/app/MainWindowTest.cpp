// The window, its commands and the error box, through the real main window.
#include "AppTestMain.h"
#include "SampleReport.h"
#include "WindowFixture.h"

#include "PageView.h"
#include "SpinArrows.h"

#include <QAction>
#include <QClipboard>
#include <QDesktopServices>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>

using velimora::testing::WindowFixture;

namespace {

QStringList workedExample1() {
    QStringList lines;
    for (const char* line : velimora::testing::kWorkedExample1)
        lines << QString::fromUtf8(line);
    return lines;
}

const QStringList kExample1 = workedExample1();

// Records the URLs handed to the desktop for a scheme.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() { fixture.open(); }
    void cleanup() { fixture.close(); }

    void startsWithTheDesignedStateAndTheCaretInTheQuantity();
    void calculateWritesTheReportWithItsAttributes();
    void reportCanBeCopiedAsPlainText();
    void clearEmptiesThePage();
    void errorInAHandlerShowsTheBoxOnceAndTheWindowGoesOn();
    void failedCalculationKeepsWhatWasDoneBefore_data();
    void failedCalculationKeepsWhatWasDoneBefore();
    void quitRunsTheCloseEvent();
    void hintsFollowControlsAndMenus_data();
    void hintsFollowControlsAndMenus();
    void menuHintsAppearAndCloseEmptiesThem();
    void printingWithoutAPrinterReportsTheError();
    void printingGoesToTheChosenPrinter();
    void creditLinkOpensTheMailAddress();
    void helpWindowOpensFromToolBarAndMenu();
    void highlightedMenuItemKeepsItsNormalPicture();
    void windowCanBeMadeNarrow();
    void keyboardMenuLeavesTheValueBeingTyped();
    void fieldLeftThroughTheKeyboardMenuIsClamped();
    void heldSpinArrowUnderAnErrorShowsOneBox();
    void optionsOpenedFromTheKeyboardShowTheFocusMark();
    void restoringTheWindowBringsBackAMinimizedModal();

private:
    velimora::PageView* page() { return fixture.page(); }
    QAction* action(const char* name) { return fixture.find<QAction>(name); }
    QToolButton* button(const char* name) { return fixture.find<QToolButton>(name); }
    QString status() { return fixture.find<QLabel>("statusText")->text(); }

    WindowFixture fixture;
};

void MainWindowTest::startsWithTheDesignedStateAndTheCaretInTheQuantity() {
    velimora::MainWindow& w = fixture.window();
    QCOMPARE(w.windowTitle(), QString("Velimora"));
    QCOMPARE(fixture.quantityEdit()->text(), QString("   0")); // no settings file yet
    QCOMPARE(w.inputs().quantity, 0);
    QCOMPARE(w.options().maxOil, 20);
    QVERIFY(!fixture.refreshTimer()->isActive());

    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTRY_VERIFY(fixture.quantityEdit()->hasFocus());

    // Tab walks the inputs and then the results page.
    const QList<QWidget*> chain = {fixture.field("alcoholOilEdit"), fixture.field("castorEdit"),
                                   fixture.field("syntheticEdit"), fixture.field("nitroEdit"),
                                   page()};
    for (QWidget* next : chain) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY2(next->isAncestorOf(QApplication::focusWidget()) || next->hasFocus(),
                 qPrintable(next->objectName()));
    }
}

void MainWindowTest::calculateWritesTheReportWithItsAttributes() {
    using velimora::FontStyle;
    using velimora::FontStyles;
    fixture.setInputs("1000", 2, 10, 5, 0);
    QTest::mouseClick(button("calculateButton"), Qt::LeftButton);

    QVERIFY2(fixture.errors.isEmpty(), qPrintable(fixture.errors.join('\n')));
    QCOMPARE(fixture.pageTexts(), kExample1);
    const auto lines = page()->lines();
    QCOMPARE(lines[0].pointSize, 12.0);
    QCOMPARE(lines[0].style, (FontStyles{FontStyle::Bold, FontStyle::Underline}));
    for (std::size_t i = 1; i < lines.size(); ++i) {
        QCOMPARE(lines[i].pointSize, 10.0);
        QCOMPARE(lines[i].style, FontStyles{FontStyle::Bold});
    }

    // The menu item runs the same action; without appending, the page holds one report.
    action("calculateItem")->trigger();
    QCOMPARE(fixture.pageTexts(), kExample1);
    fixture.window().options().append = true;
    action("calculateAction")->trigger();
    QCOMPARE(fixture.pageTexts(), kExample1 + kExample1);
}

void MainWindowTest::reportCanBeCopiedAsPlainText() {
    fixture.setInputs("1000", 2, 10, 5, 0);
    action("calculateAction")->trigger();
    page()->setFocus();
    QTest::keyClick(page(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(page(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), kExample1.join('\n'));
}

void MainWindowTest::clearEmptiesThePage() {
    fixture.setInputs("1000", 0, 0, 0, 0);
    action("calculateAction")->trigger();
    QVERIFY(!page()->toPlainText().isEmpty());
    QTest::mouseClick(button("clearButton"), Qt::LeftButton);
    QCOMPARE(page()->toPlainText(), QString());
    QCOMPARE(page()->fontStyles(), velimora::FontStyles{velimora::FontStyle::Bold});
}

void MainWindowTest::errorInAHandlerShowsTheBoxOnceAndTheWindowGoesOn() {
    fixture.setInputs("1000", 0, 0, 0, 0);
    action("calculateAction")->trigger();
    fixture.quantityEdit()->setMaskedText("    ");
    QTest::mouseClick(button("calculateButton"), Qt::LeftButton);
    QCOMPARE(fixture.errors, QStringList{"'    ' is not a valid floating point value."});
    QCOMPARE(page()->toPlainText(), QString()); // cleared before the error

    // The next command runs as usual.
    fixture.quantityEdit()->setMaskedText("1000");
    action("calculateAction")->trigger();
    QCOMPARE(fixture.errors.size(), 1);
    QVERIFY(page()->toPlainText().startsWith("Preparazione di ml 1000"));
}

void MainWindowTest::failedCalculationKeepsWhatWasDoneBefore_data() {
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<bool>("append");
    QTest::addColumn<QString>("error");

    const QString blank = "'    ' is not a valid floating point value.";
    const QString notWhole = "'5 0' is not a valid integer value.";
    QTest::newRow("blank, replacing") << "    " << false << blank;
    QTest::newRow("blank, appending") << "    " << true << blank;
    QTest::newRow("no whole number, replacing") << "5 0 " << false << notWhole;
    QTest::newRow("no whole number, appending") << "5 0 " << true << notWhole;
}

// The page is cleared (unless appending) before the capture fails; the inputs keep the last
// capture, and a field whose text the user deleted is not even read, so it stays empty.
void MainWindowTest::failedCalculationKeepsWhatWasDoneBefore() {
    QFETCH(QString, quantity);
    QFETCH(bool, append);
    QFETCH(QString, error);
    fixture.setInputs("1000", 2, 10, 5, 0);
    QVERIFY(fixture.waitForRefresh());
    action("calculateAction")->trigger();
    const velimora::MixInputs before = fixture.window().inputs();

    fixture.window().options().append = append;
    fixture.quantityEdit()->setMaskedText(quantity);
    fixture.field("syntheticEdit")->setEditText("");
    action("calculateAction")->trigger();

    QCOMPARE(fixture.errors, QStringList{error});
    QCOMPARE(fixture.pageTexts(), append ? kExample1 : QStringList());
    const velimora::MixInputs& after = fixture.window().inputs();
    QCOMPARE(after.quantity, before.quantity);
    QCOMPARE(after.synthetic, before.synthetic);
    QCOMPARE(fixture.field("syntheticEdit")->editText(), QString());

    // With a quantity again, the deleted percentage reads as 0, shows 0 and is left out.
    fixture.window().options().append = false;
    fixture.quantityEdit()->setMaskedText("1000");
    action("calculateAction")->trigger();
    QCOMPARE(fixture.field("syntheticEdit")->editText(), QString("0"));
    QCOMPARE(fixture.window().inputs().synthetic, 0.0f);
    QVERIFY(!page()->toPlainText().contains("Sintetico"));
}

void MainWindowTest::quitRunsTheCloseEvent() {
    velimora::MainWindow& w = fixture.window();
    struct CloseCounter : QObject {
        int closes = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            closes += e->type() == QEvent::Close;
            return false;
        }
    } counter;
    w.installEventFilter(&counter);
    QTest::mouseClick(button("quitButton"), Qt::LeftButton);
    QCOMPARE(counter.closes, 1);
    QVERIFY(!w.isVisible());
    w.removeEventFilter(&counter);
}

void MainWindowTest::hintsFollowControlsAndMenus_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("hint");
    // clang-format off
    QTest::newRow("quantity")                       << "quantityEdit"   << "Soluzione Madre di Alcool";
    QTest::newRow("oil in alcohol")                 << "alcoholOilEdit" << "% Olio soluto nella Soluzione Madre";
    QTest::newRow("synthetic, as worded")           << "syntheticEdit"  << "% Soluto Olio Sintentico";
    QTest::newRow("quit button")                    << "quitButton"     << "Esci da Velimora";
    QTest::newRow("clear button")                   << "clearButton"    << "Svuota la pagina dei risultati";
    QTest::newRow("options button keeps its own")   << "optionsButton"  << "Parametrizza i dati di calcolo";
    QTest::newRow("help button")                    << "helpButton"     << "Informazioni su Velimora";
    QTest::newRow("results page has none")          << "resultsPage"    << "";
    // clang-format on
}

void MainWindowTest::hintsFollowControlsAndMenus() {
    QFETCH(QString, control);
    QFETCH(QString, hint);
    auto* widget = fixture.window().findChild<QWidget*>(control);
    QVERIFY(widget);
    QCOMPARE(velimora::hintOf(widget), hint);
}

void MainWindowTest::menuHintsAppearAndCloseEmptiesThem() {
    auto* menuBar = fixture.find<QMenuBar>("menuBar");
    auto* fileMenu = fixture.find<QMenu>("fileMenu");
    auto* optionsMenu = fixture.find<QMenu>("optionsMenu");
    Q_EMIT menuBar->hovered(fileMenu->menuAction());
    QCOMPARE(status(), QString("Prepara una miscela"));
    Q_EMIT fileMenu->hovered(action("quitItem"));
    QCOMPARE(status(), QString("Esci da Velimora"));
    Q_EMIT optionsMenu->hovered(action("optionsItem"));
    QCOMPARE(status(), QString());
    Q_EMIT fileMenu->hovered(action("printItem"));
    QCOMPARE(status(), QString("Stampa la lista"));
    Q_EMIT fileMenu->aboutToHide();
    QTRY_COMPARE(status(), QString());
}

void MainWindowTest::printingWithoutAPrinterReportsTheError() {
    bool dialogShown = false;
    fixture.defaultPrinter = [](QPrinter&) { return false; };
    fixture.printDialog = [&dialogShown](QPrinter&, QWidget*) { return dialogShown = true; };
    QTest::mouseClick(button("printButton"), Qt::LeftButton);
    QCOMPARE(fixture.errors, QStringList{"There is no default printer currently selected."});
    QVERIFY(!dialogShown);
}

void MainWindowTest::printingGoesToTheChosenPrinter() {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("report.pdf");
    QWidget* owner = nullptr;
    fixture.defaultPrinter = [](QPrinter&) { return true; };
    fixture.printDialog = [&](QPrinter& printer, QWidget* dialogOwner) {
        owner = dialogOwner;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    fixture.setInputs("1000", 2, 10, 5, 0);
    action("calculateAction")->trigger();
    action("printItem")->trigger();
    QVERIFY2(fixture.errors.isEmpty(), qPrintable(fixture.errors.join('\n')));
    QCOMPARE(owner, &fixture.window());

    QProcess text;
    text.start("pdftotext", {"-layout", pdf, "-"});
    QVERIFY2(text.waitForFinished(10000), "pdftotext (Debian package poppler-utils) did not run");
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY2(printed.contains("867.3 ml di Alcool (impuro) al 2 % di Olio già incluso"),
             qPrintable(printed));
    QVERIFY(printed.contains("Preparazione di ml 1000 di miscela al 15 % di olio"));
}

// The credit line opens a mail on a left click released over it, and on nothing else.
void MainWindowTest::creditLinkOpensTheMailAddress() {
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler("mailto", &recorder, "open");
    auto* link = fixture.find<QLabel>("creditLink");
    QTest::mouseClick(link, Qt::RightButton);
    QTest::mousePress(link, Qt::LeftButton);
    QTest::mouseRelease(page(), Qt::LeftButton); // dragged off the link first
    QCOMPARE(recorder.urls.size(), 0);
    QTest::mouseClick(link, Qt::LeftButton);
    QDesktopServices::unsetUrlHandler("mailto");
    QCOMPARE(recorder.urls, QList<QUrl>{QUrl("mailto:giulio.ferrante@velimora.example")});
}

// "About..." on the tool bar and in the menu open the help window, each time a fresh one; while
// the mouse is on one of its mail links, the link's hint shows in the main window's status bar.
void MainWindowTest::helpWindowOpensFromToolBarAndMenu() {
    QStringList seen;
    QString hintOnLink;
    const auto answer = [&](QWidget* modal) {
        seen << modal->windowTitle();
        if (seen.size() == 1) {
            auto* mailLink = modal->findChild<QLabel*>("creditMailLink");
            QVERIFY(mailLink);
            QTest::mouseMove(mailLink, mailLink->rect().center());
            (void)QTest::qWaitFor([&] { return !status().isEmpty(); }, 2000);
            hintOnLink = status();
        }
        QTest::mouseClick(modal->findChild<QPushButton*>("okButton"), Qt::LeftButton);
    };
    // The offscreen platform delivers the pointer to whichever window lies under it, without
    // regard to stacking: keep the main window clear of the help window's place.
    fixture.window().move(3000, 3000);
    fixture.watchdog().answerNext(answer);
    QTest::mouseClick(button("helpButton"), Qt::LeftButton);
    fixture.watchdog().answerNext(answer);
    action("aboutItem")->trigger();

    QCOMPARE(seen, QStringList({"Velimora - Help", "Velimora - Help"}));
    QCOMPARE(hintOnLink, QString("Scrivi all'autore di Velimora"));
    QVERIFY(!QApplication::activeModalWidget());
}

// The open door is the tool bar's hot picture; the highlighted "Esci" menu item keeps the closed
// one, whose pane is light blue.
void MainWindowTest::highlightedMenuItemKeepsItsNormalPicture() {
    const QColor pane(174, 224, 255), light(255, 233, 108);
    const auto colors = [](const QImage& image, const QRect& area) {
        QSet<QRgb> found;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                found.insert(image.pixelColor(x, y).rgb());
        return found;
    };
    auto* fileMenu = fixture.find<QMenu>("fileMenu");
    fileMenu->popup(fixture.window().mapToGlobal(QPoint(10, 10)));
    QTRY_VERIFY(fileMenu->isVisible());
    fileMenu->setActiveAction(action("quitItem"));
    QTRY_COMPARE(fileMenu->activeAction(), action("quitItem"));
    const QImage menu = fileMenu->grab().toImage();
    const QRect item = fileMenu->actionGeometry(action("quitItem"));
    const QSet<QRgb> shown = colors(menu, item);
    fileMenu->close();
    QVERIFY(shown.contains(pane.rgb()));
    QVERIFY(!shown.contains(light.rgb()));

    // The tool bar's button, under the mouse, does show the open door.
    QToolButton* quit = button("quitButton");
    QTest::mouseMove(quit);
    QTRY_VERIFY(quit->underMouse());
    QTRY_VERIFY(colors(quit->grab().toImage(), quit->rect()).contains(light.rgb()));
}

// The window is sizeable with no minimum of its own beyond its fixed input panel: the credit
// line, the heading and the status line are clipped as the other controls are.
void MainWindowTest::windowCanBeMadeNarrow() {
    velimora::MainWindow& w = fixture.window();
    w.resize(300, 400);
    QTRY_COMPARE(w.width(), 300);
    auto* link = fixture.find<QLabel>("creditLink");
    QVERIFY(link->width() < link->sizeHint().width());
}

// A menu command, like a tool button, does not take the value being typed away: opening the menu
// from the keyboard is no leaving of the field, so nothing is clamped and no refresh starts.
void MainWindowTest::keyboardMenuLeavesTheValueBeingTyped() {
    velimora::MainWindow& w = fixture.window();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    fixture.setInputs("1000", 0, 10, 5, 0);
    QVERIFY(fixture.waitForRefresh());

    velimora::SpinEdit* oil = fixture.field("alcoholOilEdit");
    oil->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(oil->lineEdit(), "20"); // the whole text was selected on entry
    QCOMPARE(oil->editText(), QString("20"));
    QTest::keyClick(oil->lineEdit(), Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_C);
    QTRY_VERIFY(!page()->toPlainText().isEmpty());
    QVERIFY2(fixture.errors.isEmpty(), qPrintable(fixture.errors.join('\n')));
    QCOMPARE(fixture.pageTexts().value(4),
             QString(" 1062.5 ml di Alcool (impuro) al 20 % di Olio già incluso").mid(1));

    // A negative number pasted into the nitromethane field survives the menu opened and closed
    // again with Esc, and starts no refresh. (The offscreen platform leaves the closed menu as
    // the active window; a window manager gives the activation back.)
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    velimora::SpinEdit* nitro = fixture.field("nitroEdit");
    nitro->setFocus(Qt::TabFocusReason);
    nitro->setEditText("-5");
    QVERIFY(fixture.waitForRefresh());
    QTest::keyClick(nitro->lineEdit(), Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(nitro->editText(), QString("-5"));
    QVERIFY(!fixture.refreshTimer()->isActive());
    QTRY_VERIFY(nitro->lineEdit()->hasFocus());
    QCOMPARE(nitro->editText(), QString("-5"));
}

// The keyboard menu takes the focus without leaving the field; a click on another field from
// there does leave it, and the value typed is brought into range as on any other way out.
void MainWindowTest::fieldLeftThroughTheKeyboardMenuIsClamped() {
    velimora::MainWindow& w = fixture.window();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    velimora::SpinEdit* oil = fixture.field("alcoholOilEdit");
    oil->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(oil->lineEdit(), "20");
    QTest::keyClick(w.windowHandle(), Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QTest::keyClick(w.windowHandle(), Qt::Key_Escape); // the menu closes, the menu bar stays
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(oil->editText(), QString("20"));

    velimora::SpinEdit* castor = fixture.field("castorEdit");
    QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {},
                      castor->lineEdit()->mapTo(&w, castor->lineEdit()->rect().center()));
    QTRY_VERIFY(castor->lineEdit()->hasFocus());
    QCOMPARE(oil->editText(), QString("15"));
}

// A spin arrow held down while the quantity cannot be read: the refresh fails and its box opens;
// the box ends the press, so the arrow stops stepping and no second box follows.
void MainWindowTest::heldSpinArrowUnderAnErrorShowsOneBox() {
    velimora::setErrorBoxPresenter({}); // the real, modal box
    velimora::MainWindow& w = fixture.window();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    fixture.quantityEdit()->setMaskedText("1 2");
    velimora::SpinEdit* castor = fixture.field("castorEdit");
    const QPoint up = spinArrow(castor, true);
    const auto letGo = [castor, up] { QTest::mouseRelease(castor, Qt::LeftButton, {}, up); };

    QStringList boxes;
    const auto answer = [&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        boxes << box->text();
        if (boxes.size() == 1) {
            // The user reads it for a while before pressing OK.
            QTimer::singleShot(400, box, [box] { box->button(QMessageBox::Ok)->click(); });
        } else {
            // A second box means the arrow went on stepping: stop it so the test ends now.
            letGo();
            box->close();
        }
    };
    fixture.watchdog().answerNext(answer);
    fixture.watchdog().answerNext(answer);
    QTest::mousePress(castor, Qt::LeftButton, {}, up);
    QTRY_COMPARE_WITH_TIMEOUT(boxes.size(), 1, 3000);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    const QString stepped = castor->editText();
    QTest::qWait(400); // an arrow still repeating would step on and fail again
    QCOMPARE(castor->editText(), stepped);
    QCOMPARE(boxes, QStringList{"'1 2' is not a valid integer value."});
    letGo();
    fixture.watchdog().forgetPending();
}

// Opened from the keyboard, the dialog marks the focus on its page tabs at once; opened with the
// mouse, not until a key is pressed.
void MainWindowTest::optionsOpenedFromTheKeyboardShowTheFocusMark() {
    QList<bool> marked;
    const auto answer = [&](QWidget* dialog) {
        marked << dialog->testAttribute(Qt::WA_KeyboardFocusChange);
        dialog->close();
    };
    fixture.watchdog().answerNext(answer);
    QTest::keyClick(fixture.quantityEdit(), Qt::Key_1); // then the menu's item, as Enter does
    action("optionsItem")->trigger();
    fixture.watchdog().answerNext(answer);
    QTest::mouseClick(button("optionsButton"), Qt::LeftButton);
    QCOMPARE(marked, QList<bool>({true, false}));
}

// A window manager that minimizes a modal window alone leaves the windows it blocks looking
// frozen: restoring the main window brings the modal window back.
void MainWindowTest::restoringTheWindowBringsBackAMinimizedModal() {
    velimora::MainWindow& w = fixture.window();
    bool back = false;
    fixture.watchdog().answerNext([&](QWidget* modal) {
        modal->setWindowState(Qt::WindowMinimized);
        w.setWindowState(Qt::WindowMinimized);
        w.setWindowState(Qt::WindowNoState);
        back = QTest::qWaitFor([&] { return !modal->isMinimized(); }, 2000);
        QTest::mouseClick(modal->findChild<QPushButton*>("okButton"), Qt::LeftButton);
    });
    QTest::mouseClick(button("helpButton"), Qt::LeftButton);
    QVERIFY(back);
}

VELIMORA_APP_TEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"

#include <cstddef>
