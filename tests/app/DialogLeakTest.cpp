// The options dialog, the correction dialog and the help window, opened and closed through the
// main window's commands a thousand times each, and a thousand switches of the language, leave
// nothing behind: no window, no widget, no
// object under the main window or the application, and no growth of the resident memory beyond what
// the allocator keeps. Under AddressSanitizer, LeakSanitizer checks what is never freed when the
// program ends; these checks find what is kept alive, which that cannot see.
#include "AppTestMain.h"
#include "ModalResponder.h"
#include "WindowFixture.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPixmapCache>
#include <QPrinter>
#include <QPushButton>
#include <QToolButton>

#include <functional>

#include <malloc.h>
#include <unistd.h>

using velimora::testing::ModalResponder;
using velimora::testing::report;
using velimora::testing::WindowFixture;

#if defined(__SANITIZE_ADDRESS__)
#define VELIMORA_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELIMORA_UNDER_ASAN 1
#endif
#endif

namespace {

constexpr int kWarmUp = 50;
constexpr int kOpenings = 1000;

// A dialog is a few dozen objects and widgets with their private data, several kilobytes; kept
// alive once per opening it would add megabytes over a thousand openings, and even a single
// forgotten 256-byte block per opening would pass this bound. The bound is well above what the
// allocator's free lists and Qt's caches move between two measurements (a few pages).
constexpr qint64 kResidentGrowthBound = 256 * 1024;

qint64 residentBytes() {
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : -1;
}

// What an opening could leave behind, counted once everything deleted later is gone.
struct Census {
    qsizetype topLevels, widgets, windowObjects, applicationObjects;

    static Census of(const QWidget& window) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return {QApplication::topLevelWidgets().size(), QApplication::allWidgets().size(),
                window.findChildren<QObject*>().size(),
                QCoreApplication::instance()->children().size()};
    }
    QString describe() const {
        return QString("%1 top-level windows, %2 widgets, %3 objects under the main window, "
                       "%4 under the application")
            .arg(topLevels)
            .arg(widgets)
            .arg(windowObjects)
            .arg(applicationObjects);
    }
    bool operator==(const Census&) const = default;
};

qint64 settledResident() {
    malloc_trim(0); // what the allocator could give back is no growth
    return residentBytes();
}

} // namespace

class DialogLeakTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { fixture.close(); }

    void optionsDialogLeavesNothingBehind();
    void correctionDialogLeavesNothingBehind();
    void helpWindowLeavesNothingBehind();
    void mixingSheetPreviewLeavesNothingBehind();
    void recipeMenuAndDialogsLeaveNothingBehind();
    void languageSwitchesAndTheHelpWindowLeaveNothingBehind();

private:
    // Opens from the tool bar and the menu in turn.
    void openAndClose(const char* what, const char* toolButtonName, const char* menuItemName,
                      const int& answered);
    // Opens through `open` kWarmUp times, then kOpenings times more, and compares what is left.
    void openAndClose(const char* what, const std::function<void(int)>& open, const int& answered);

    WindowFixture fixture;
};

void DialogLeakTest::init() {
    // Qt 6.8 loads a message box's standard icon anew for every box, so each box's scaled icon
    // enters Qt's pixmap cache under a key of its own, until the cache's limit (10 MB) drops the
    // oldest. That is Qt's bounded cache, not what the program keeps: off here.
    QPixmapCache::setCacheLimit(0);
    fixture.open();
    velimora::MainWindow& w = fixture.window();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // A field with the focus, as when a user goes to a command: its window is left each time.
    fixture.field("castorEdit")->setFocus(Qt::TabFocusReason);
}

// Opens the window from the tool bar and the menu in turn (the menu alone without a button),
// kWarmUp times and then kOpenings more.
void DialogLeakTest::openAndClose(const char* what, const char* toolButtonName,
                                  const char* menuItemName, const int& answered) {
    QToolButton* toolButton = toolButtonName ? fixture.find<QToolButton>(toolButtonName) : nullptr;
    QAction* menuItem = fixture.find<QAction>(menuItemName);
    openAndClose(
        what,
        [&](int i) {
            if (i % 2 && toolButton)
                QTest::mouseClick(toolButton, Qt::LeftButton);
            else
                menuItem->trigger();
        },
        answered);
}

void DialogLeakTest::openAndClose(const char* what, const std::function<void(int)>& open,
                                  const int& answered) {
    velimora::MainWindow& w = fixture.window();
    for (int i = 0; i < kWarmUp; ++i)
        open(i);
    const Census before = Census::of(w);
    const qint64 residentBefore = settledResident();
    for (int i = 0; i < kOpenings; ++i)
        open(i);
    const Census after = Census::of(w);
    const qint64 residentAfter = settledResident();

    const qint64 growth = residentAfter - residentBefore;
    report(QString("%1: resident %2 KB after %3 openings, %4 KB after %5 more (%6%7 KB)")
               .arg(what)
               .arg(residentBefore / 1024)
               .arg(kWarmUp)
               .arg(residentAfter / 1024)
               .arg(kOpenings)
               .arg(growth >= 0 ? "+" : "")
               .arg(growth / 1024));
    QCOMPARE(answered, kWarmUp + kOpenings);
    QVERIFY2(after == before,
             qPrintable("before: " + before.describe() + "\nafter:  " + after.describe()));
    QVERIFY(residentBefore > 0 && residentAfter > 0);
#ifdef VELIMORA_UNDER_ASAN
    report("resident memory not bounded: the sanitizer's quarantine keeps what is freed");
#else
    QVERIFY2(growth <= kResidentGrowthBound,
             qPrintable(QString("the resident memory grew by %1 KB").arg(growth / 1024)));
#endif
}

// From the tool bar and the menu in turn, answered with OK, Annulla, Esc and Applica then OK in
// turn, values edited on the way.
void DialogLeakTest::optionsDialogLeavesNothingBehind() {
    int answered = 0;
    ModalResponder responder([&answered](QWidget* dialog) {
        QCOMPARE(dialog->objectName(), QString("optionsDialog"));
        auto* maxOil = dialog->findChild<velimora::SpinEdit*>("maxOilEdit");
        auto button = [dialog](const char* name) { return dialog->findChild<QPushButton*>(name); };
        switch (answered++ % 4) {
        case 0:
            QTest::mouseClick(button("okButton"), Qt::LeftButton);
            break;
        case 1:
            maxOil->setEditText("35");
            QTest::mouseClick(button("cancelButton"), Qt::LeftButton);
            break;
        case 2:
            QTest::keyClick(dialog, Qt::Key_Escape);
            break;
        default:
            maxOil->setEditText(answered % 8 == 0 ? "25" : "20");
            QTest::mouseClick(button("applyButton"), Qt::LeftButton);
            QTest::mouseClick(button("okButton"), Qt::LeftButton);
            break;
        }
    });
    openAndClose("options dialog", "optionsButton", "optionsItem", answered);
}

// From the menu, answered with a correction made, Annulla, Esc, and a refused OK then Esc in
// turn; without appending, the page holds one correction at a time.
void DialogLeakTest::correctionDialogLeavesNothingBehind() {
    int answered = 0;
    ModalResponder responder([&answered](QWidget* dialog) {
        QCOMPARE(dialog->objectName(), QString("fuelCorrectionDialog"));
        auto field = [dialog](const char* name) { return dialog->findChild<QLineEdit*>(name); };
        auto button = [dialog](const char* name) { return dialog->findChild<QPushButton*>(name); };
        field("fuelMlEdit")->setText("1000");
        field("fuelCastorEdit")->setText("4");
        field("fuelSyntheticEdit")->setText("14");
        field("fuelNitroEdit")->setText("5");
        switch (answered++ % 4) {
        case 0:
            QTest::mouseClick(button("okButton"), Qt::LeftButton);
            break;
        case 1:
            QTest::mouseClick(button("cancelButton"), Qt::LeftButton);
            break;
        case 2:
            QTest::keyClick(dialog, Qt::Key_Escape);
            break;
        default:
            field("fuelMlEdit")->setText("0");
            QTest::mouseClick(button("okButton"), Qt::LeftButton);
            QTest::keyClick(dialog, Qt::Key_Escape);
            break;
        }
    });
    fixture.setInputs("1000", 0, 4, 14, 10);
    openAndClose("correction dialog", nullptr, "correctItem", answered);
}

// From the tool bar and the menu in turn, answered with OK, sometimes after an Esc it ignores.
void DialogLeakTest::helpWindowLeavesNothingBehind() {
    int answered = 0;
    ModalResponder responder([&answered](QWidget* window) {
        QCOMPARE(window->objectName(), QString("helpWindow"));
        if (answered++ % 3 == 0)
            QTest::keyClick(window, Qt::Key_Escape);
        QTest::mouseClick(window->findChild<QPushButton*>("okButton"), Qt::LeftButton);
    });
    openAndClose("help window", "helpButton", "aboutItem", answered);
}

// From the menu, with no printer, left with Chiudi and Esc in turn.
void DialogLeakTest::mixingSheetPreviewLeavesNothingBehind() {
    fixture.defaultPrinter = [](QPrinter&) { return false; };
    int answered = 0;
    ModalResponder responder([&answered](QWidget* preview) {
        QCOMPARE(preview->objectName(), QString("mixingSheetPreview"));
        if (answered++ % 2)
            QTest::keyClick(preview, Qt::Key_Escape);
        else
            QTest::mouseClick(preview->findChild<QPushButton*>("sheetCloseButton"), Qt::LeftButton);
    });
    fixture.setInputs("1000", 2, 10, 5, 2);
    openAndClose("mixing sheet preview", nullptr, "sheetAction", answered);
}

// The recipe menu reads the file each time it opens; "Salva come ricetta..." and "Elimina
// ricetta..." in turn, left with Esc, the save dialog every third time after a name it refuses.
void DialogLeakTest::recipeMenuAndDialogsLeaveNothingBehind() {
    // Recipes in the file, written before the window reads it.
    fixture.close();
    fixture.settingsBeforeOpen =
        "[Ricetta1]\r\nNome=Rodaggio\r\nQta=1000\r\nOlio=0\r\nRicino=20\r\n"
        "Sintetico=0\r\nNitrometano=5\r\n[Ricetta2]\r\nNome=Volo\r\n"
        "Qta=500\r\nOlio=0\r\nRicino=15\r\nSintetico=5\r\nNitrometano=2\r\n";
    init();
    int answered = 0;
    ModalResponder responder([&answered](QWidget* modal) {
        if (qobject_cast<QMessageBox*>(modal)) {
            QTest::keyClick(modal, Qt::Key_Return);
            return;
        }
        const bool saving = modal->objectName() == "recipeSaveDialog";
        QVERIFY(saving || modal->objectName() == "recipeDeleteDialog");
        if (saving && answered % 3 == 0) {
            modal->findChild<QLineEdit*>("recipeNameEdit")->setText("   ");
            QTest::keyClick(modal->findChild<QLineEdit*>("recipeNameEdit"), Qt::Key_Return);
        }
        ++answered;
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    auto* menu = fixture.find<QMenu>("recipeMenu");
    openAndClose(
        "recipe menu and dialogs",
        [&](int i) {
            Q_EMIT menu->aboutToShow();
            menu->findChild<QAction*>(i % 2 ? "deleteRecipeItem" : "saveRecipeItem")->trigger();
        },
        answered);
    QCOMPARE(fixture.settingsFile().count("[Ricetta"), 2);
}

// A round: the other language chosen in the options dialog, then the help window in it. Every
// widget sets its texts again and the help window lays out its text in new words each time.
void DialogLeakTest::languageSwitchesAndTheHelpWindowLeaveNothingBehind() {
    int answered = 0;
    ModalResponder responder([&answered](QWidget* modal) {
        if (modal->objectName() == "optionsDialog") {
            auto* languages = modal->findChild<QComboBox*>("languageCombo");
            QVERIFY(languages && languages->count() > 1);
            languages->setCurrentIndex((languages->currentIndex() + 1) % languages->count());
            QTest::mouseClick(modal->findChild<QPushButton*>("okButton"), Qt::LeftButton);
            return;
        }
        QCOMPARE(modal->objectName(), QString("helpWindow"));
        ++answered;
        QTest::mouseClick(modal->findChild<QPushButton*>("okButton"), Qt::LeftButton);
    });
    QAction* options = fixture.find<QAction>("optionsItem");
    QAction* help = fixture.find<QAction>("aboutItem");
    QString firstTitle;
    QString secondTitle;
    openAndClose(
        "language switches and help window",
        [&](int i) {
            options->trigger();
            // The change of language is posted to every widget: taken before the help opens.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
            (i % 2 ? secondTitle : firstTitle) = fixture.find<QMenu>("recipeMenu")->title();
            help->trigger();
        },
        answered);
    QVERIFY2(firstTitle != secondTitle, qPrintable(firstTitle + " | " + secondTitle));
}

VELIMORA_APP_TEST_MAIN(DialogLeakTest)
#include "DialogLeakTest.moc"
