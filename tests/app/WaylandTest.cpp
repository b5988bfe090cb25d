// The program under a Wayland compositor (weston, started by scripts/with-wayland.sh): the window,
// its dialogs and the keyboard, printing through the print dialog, and the close that saves. A
// compositor places windows itself and never says where they stand, so the close keeps the
// position the settings file had. On any other platform every test skips.
#include "AppTestMain.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMap>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QProcess>
#include <QScreen>
#include <QSize>
#include <QStringList>
#include <QTest>
#include <QWindow>

#include <initializer_list>
#include <optional>
#include <utility>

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

// What a cups-pdf queue wrote, by file name and time.
using PdfSnapshot = QMap<QString, QDateTime>;

PdfSnapshot snapshotPdfs(const QString& dir) {
    PdfSnapshot files;
    for (const QFileInfo& file : QDir(dir).entryInfoList({"*.pdf"}, QDir::Files))
        files.insert(file.fileName(), file.lastModified());
    return files;
}

QString pdfText(const QString& path) {
    QProcess text;
    text.start("pdftotext", {"-layout", path, "-"});
    text.waitForFinished(30000);
    return QString::fromUtf8(text.readAllStandardOutput());
}

// The text of the PDF the queue wrote since the snapshot holding `marker`; cups-pdf writes it a
// little after the job is queued.
std::optional<QString> waitForPrintedText(const QString& dir, const PdfSnapshot& before,
                                          const QString& marker) {
    const QDeadlineTimer deadline(30000);
    for (;;) {
        const PdfSnapshot now = snapshotPdfs(dir);
        for (auto it = now.cbegin(); it != now.cend(); ++it) {
            const QString text = pdfText(QDir(dir).filePath(it.key()));
            if (before.value(it.key()) != it.value() && text.contains(marker))
                return text;
        }
        if (deadline.hasExpired())
            return std::nullopt;
        QTest::qWait(250);
    }
}

// A key as the compositor hands it over: to the window with the keyboard focus, which passes it
// to its focus widget.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTRY_VERIFY(QGuiApplication::focusWindow());
    QTest::keyClick(QGuiApplication::focusWindow(), key, modifiers);
}

// Picks a menu item from the keyboard. Qt cannot ask a Wayland compositor to activate a window,
// so the keys wait until the compositor has given it the keyboard.
void chooseFromMenu(QWidget& window, Qt::Key menuKey, Qt::Key itemKey) {
    QTRY_COMPARE(QGuiApplication::focusWindow(), window.windowHandle());
    press(menuKey, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    press(itemKey);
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

    chooseFromMenu(w, Qt::Key_F, Qt::Key_E);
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
    QTest::addColumn<int>("menuKey");
    QTest::addColumn<int>("itemKey");
    QTest::addColumn<QString>("dialogClass");
    QTest::addColumn<int>("closeKey");
    QTest::newRow("options") << int(Qt::Key_O) << int(Qt::Key_S) << "velimora::OptionsDialog"
                             << int(Qt::Key_Escape);
    QTest::newRow("fuel correction") << int(Qt::Key_F) << int(Qt::Key_R)
                                     << "velimora::FuelCorrectionDialog" << int(Qt::Key_Escape);
    QTest::newRow("recipe save") << int(Qt::Key_R) << int(Qt::Key_S) << "velimora::RecipeSaveDialog"
                                 << int(Qt::Key_Escape);
    QTest::newRow("help") << int(Qt::Key_H) << int(Qt::Key_A) << "velimora::HelpWindow"
                          << int(Qt::Key_Return);
}

void WaylandTest::dialogsOpenActiveAndAnswerTheKeyboard() {
    QFETCH(int, menuKey);
    QFETCH(int, itemKey);
    QFETCH(QString, dialogClass);
    QFETCH(int, closeKey);
    fixture.open();
    QString shown;
    QPointer<QWidget> opened;
    fixture.watchdog().answerNext([&](QWidget* dialog) {
        shown = dialog->metaObject()->className();
        opened = dialog;
        QTRY_COMPARE(QGuiApplication::focusWindow(), dialog->windowHandle());
        QCOMPARE(dialog->windowHandle()->transientParent(), fixture.window().windowHandle());
        press(Qt::Key(closeKey));
    });
    chooseFromMenu(fixture.window(), Qt::Key(menuKey), Qt::Key(itemKey));
    QTRY_COMPARE(shown, dialogClass);
    QTRY_VERIFY(!opened || !opened->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), &fixture.window());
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
    QTRY_COMPARE(QGuiApplication::focusWindow(), fixture.window().windowHandle());
    // A quantity no other printing test uses, to tell this job's PDF from theirs.
    QTest::keyClicks(fixture.quantityEdit(), "4321");
    for (const auto& [field, value] :
         {std::pair{"castorEdit", "10"}, {"syntheticEdit", "5"}, {"nitroEdit", "2"}}) {
        fixture.field(field)->setFocus();
        QTest::keyClick(fixture.field(field), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(fixture.field(field), value);
    }
    chooseFromMenu(fixture.window(), Qt::Key_F, Qt::Key_C);
    QTRY_VERIFY(!fixture.pageTexts().isEmpty());

    const PdfSnapshot before = snapshotPdfs(queueOutput);
    bool dialogShown = false;
    fixture.watchdog().answerNext([&](QWidget* dialog) {
        dialogShown = qobject_cast<QPrintDialog*>(dialog) != nullptr;
        QTRY_COMPARE(QGuiApplication::focusWindow(), dialog->windowHandle());
        press(Qt::Key_Return);
    });
    chooseFromMenu(fixture.window(), Qt::Key_F, Qt::Key_S);
    QTRY_VERIFY(dialogShown);
    QVERIFY2(fixture.errors.isEmpty(), qPrintable(fixture.errors.join('\n')));
    const std::optional<QString> printed =
        waitForPrintedText(queueOutput, before, "Preparazione di ml 4321 di miscela");
    QVERIFY2(printed, qPrintable("no PDF of the report appeared in " + queueOutput));
    QVERIFY2(printed->contains(fixture.pageTexts().first().trimmed()), qPrintable(*printed));
}

VELIMORA_APP_TEST_MAIN(WaylandTest)

#include "WaylandTest.moc"
