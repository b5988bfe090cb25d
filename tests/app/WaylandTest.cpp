// The program under a Wayland compositor (weston, started by scripts/with-wayland.sh), driven by
// keys typed into the compositor: the window, its dialogs, printing through the print dialog, and
// the close that saves. A compositor places windows itself and never says where they stand, so
// the close keeps the position the settings file had. On any other platform every test skips.
#include "AppTestMain.h"
#include "QueueOutput.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QProcess>
#include <QScreen>
#include <QSize>
#include <QStandardPaths>
#include <QStringList>
#include <QTest>
#include <QWindow>

#include <initializer_list>
#include <optional>
#include <utility>

using velimora::testing::PdfSnapshot;
using velimora::testing::printedText;
using velimora::testing::snapshotPdfs;
using velimora::testing::waitForPrintedPdf;
using velimora::testing::WindowFixture;

namespace {

QByteArray lines(std::initializer_list<const char*> items) {
    QByteArray bytes;
    for (const char* item : items)
        bytes += QByteArray(item) + "\r\n";
    return bytes;
}

// The [Form] entries of a settings file, in their order.
QStringList formEntries(const QByteArray& file) {
    QStringList entries;
    bool inForm = false;
    for (const QByteArray& line : file.split('\n')) {
        const QString text = QString::fromLatin1(line).trimmed();
        if (text.startsWith('['))
            inForm = text == "[Form]";
        else if (inForm && !text.isEmpty())
            entries << text;
    }
    return entries;
}

// Keys typed on the compositor's display, by xdotool's names ("alt+f", "Escape"): they reach the
// window with the keyboard focus through the compositor, as a user's do. Only such keys let a menu
// open: a compositor grants a menu's popup only to a real key press or click.
void typeKeys(const QStringList& keys) {
    QVERIFY2(
        !QStandardPaths::findExecutable("xdotool").isEmpty(),
        "xdotool is missing: apt-get install xdotool (bash scripts/setup.sh --test installs it)");
    QCOMPARE(QProcess::execute("xdotool", QStringList{"key", "--delay", "50"} + keys), 0);
}

void typeText(const QString& text) {
    QCOMPARE(QProcess::execute("xdotool", {"type", "--delay", "50", text}), 0);
}

// Qt cannot ask a Wayland compositor to activate a window: the keys wait until the compositor has
// given the window the keyboard.
void waitForKeyboard(QWidget& window) {
    QTRY_VERIFY(!QApplication::activePopupWidget() &&
                QGuiApplication::focusWindow() == window.windowHandle() && window.isActiveWindow());
}

// Picks a menu item from the keyboard: Alt and the menu's letter, held as a hand holds them until
// the menu shows (the compositor grants a menu only while its key press is the latest input),
// then the item's letter.
void chooseFromMenu(QWidget& window, const QString& menuLetter, const QString& itemLetter) {
    waitForKeyboard(window);
    QCOMPARE(QProcess::execute("xdotool", {"keydown", "alt+" + menuLetter}), 0);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QVERIFY(QTest::qWaitForWindowExposed(QApplication::activePopupWidget()));
    QCOMPARE(QProcess::execute("xdotool", {"keyup", "alt+" + menuLetter}), 0);
    typeKeys({itemLetter});
}

} // namespace

class WaylandTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup() { fixture.close(); }

    void closeKeepsTheStoredPositionAndSavesTheSize_data();
    void closeKeepsTheStoredPositionAndSavesTheSize();
    void dialogsOpenActiveAndAnswerTheKeyboard_data();
    void dialogsOpenActiveAndAnswerTheKeyboard();
    void typedMixPrintsThroughThePrintDialog();

private:
    WindowFixture fixture;
};

void WaylandTest::initTestCase() {
    if (!QGuiApplication::platformName().startsWith("wayland"))
        QSKIP(qPrintable("not on a Wayland compositor but on \"" + QGuiApplication::platformName() +
                         "\": run it through scripts/with-wayland.sh"));
}

// Quit from the keyboard: the close writes the size the compositor gave, the maximized state, and
// the position exactly as the file had it, or none when it had none.
void WaylandTest::closeKeepsTheStoredPositionAndSavesTheSize_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("positionSaved");
    QTest::addColumn<bool>("maximized");
    QTest::newRow("placed before")
        << lines({"[Form]", "Top=300", "Left=-20", "Height=500", "Width=700", "Maximized=0"})
        << QStringList({"Top=300", "Left=-20"}) << false;
    QTest::newRow("never placed") << QByteArray() << QStringList() << false;
    QTest::newRow("maximized") << lines({"[Form]", "Top=33", "Left=44", "Height=400", "Width=500",
                                         "Maximized=1"})
                               << QStringList({"Top=33", "Left=44"}) << true;
}

void WaylandTest::closeKeepsTheStoredPositionAndSavesTheSize() {
    QFETCH(QByteArray, file);
    QFETCH(QStringList, positionSaved);
    QFETCH(bool, maximized);
    fixture.settingsBeforeOpen = file;
    fixture.open();
    velimora::MainWindow& w = fixture.window();
    QTRY_COMPARE(w.isMaximized(), maximized);
    if (!maximized) {
        // The size asked for is the size given, the decorations Qt draws itself included.
        const QSize screen = w.screen()->geometry().size();
        const QSize stored = file.isEmpty() ? screen * 5 / 6 : QSize(700, 500);
        QTRY_COMPARE(w.windowHandle()->frameGeometry().size(), stored);
    }
    const QSize outer = w.windowHandle()->frameGeometry().size();

    chooseFromMenu(w, "f", "e");
    QTRY_VERIFY(!w.isVisible());
    QVERIFY2(fixture.errors.isEmpty(), qPrintable(fixture.errors.join('\n')));
    const QStringList expected = positionSaved + QStringList{
                                                     QString("Height=%1").arg(outer.height()),
                                                     QString("Width=%1").arg(outer.width()),
                                                     QString("Maximized=%1").arg(int(maximized)),
                                                 };
    QCOMPARE(formEntries(fixture.settingsFile()), expected);
}

// Each dialog opens over the window with the keyboard focus, and goes with its key: Esc, or Enter
// for the help window, which has no cancel.
void WaylandTest::dialogsOpenActiveAndAnswerTheKeyboard_data() {
    QTest::addColumn<QString>("menuLetter");
    QTest::addColumn<QString>("itemLetter");
    QTest::addColumn<QString>("dialogClass");
    QTest::addColumn<QString>("closeKey");
    QTest::newRow("options") << "o"
                             << "s"
                             << "velimora::OptionsDialog"
                             << "Escape";
    QTest::newRow("fuel correction") << "f"
                                     << "r"
                                     << "velimora::FuelCorrectionDialog"
                                     << "Escape";
    QTest::newRow("recipe save") << "r"
                                 << "s"
                                 << "velimora::RecipeSaveDialog"
                                 << "Escape";
    QTest::newRow("help") << "h"
                          << "a"
                          << "velimora::HelpWindow"
                          << "Return";
}

void WaylandTest::dialogsOpenActiveAndAnswerTheKeyboard() {
    QFETCH(QString, menuLetter);
    QFETCH(QString, itemLetter);
    QFETCH(QString, dialogClass);
    QFETCH(QString, closeKey);
    fixture.open();
    QString shown;
    QPointer<QWidget> opened;
    fixture.watchdog().answerNext([&](QWidget* dialog) {
        shown = dialog->metaObject()->className();
        opened = dialog;
        waitForKeyboard(*dialog);
        QCOMPARE(dialog->windowHandle()->transientParent(), fixture.window().windowHandle());
        typeKeys({closeKey});
    });
    chooseFromMenu(fixture.window(), menuLetter, itemLetter);
    QTRY_COMPARE(shown, dialogClass);
    QTRY_VERIFY(!opened || !opened->isVisible());
    waitForKeyboard(fixture.window());
}

// The mix typed into the fields, "Calcola" and "Stampa..." from the File menu, and the print
// dialog confirmed with Enter: the report reaches the system's default queue.
void WaylandTest::typedMixPrintsThroughThePrintDialog() {
    const QString queueOutput = qEnvironmentVariable("VELIMORA_CUPS_PDF_DIR");
    if (queueOutput.isEmpty())
        QSKIP("VELIMORA_CUPS_PDF_DIR is not set: run it through scripts/with-print-queue.sh");
    QVERIFY2(!QPrinterInfo::defaultPrinterName().isEmpty(),
             "VELIMORA_CUPS_PDF_DIR is set but the system has no default printer");
    fixture.open();
    waitForKeyboard(fixture.window());
    // A quantity no other printing test uses, to tell this job's PDF from theirs; past the oil in
    // the alcohol, each field's text selected by Tab, then replaced.
    typeText("4321");
    typeKeys({"Tab"});
    for (const char* percent : {"10", "5", "2"}) {
        typeKeys({"Tab"});
        typeText(percent);
    }
    chooseFromMenu(fixture.window(), "f", "c");
    QTRY_VERIFY(!fixture.pageTexts().isEmpty());

    const PdfSnapshot before = snapshotPdfs(queueOutput);
    bool dialogShown = false;
    fixture.watchdog().answerNext([&](QWidget* dialog) {
        dialogShown = qobject_cast<QPrintDialog*>(dialog) != nullptr;
        waitForKeyboard(*dialog);
        typeKeys({"Return"});
    });
    chooseFromMenu(fixture.window(), "f", "s");
    QTRY_VERIFY(dialogShown);
    QVERIFY2(fixture.errors.isEmpty(), qPrintable(fixture.errors.join('\n')));
    const std::optional<QString> printed =
        waitForPrintedPdf(queueOutput, before, "Preparazione di ml 4321 di miscela");
    QVERIFY2(printed, qPrintable("no PDF of the report appeared in " + queueOutput));
    const QString text = printedText(*printed);
    QVERIFY2(text.contains(fixture.pageTexts().first().trimmed()), qPrintable(text));
}

VELIMORA_APP_TEST_MAIN(WaylandTest)

#include "WaylandTest.moc"
