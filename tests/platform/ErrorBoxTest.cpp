/*
 * Checks how errors reach the user: an exception leaving a slot, an event override, an event
 * filter or the startup code is caught by a guard, turned into text and handed to the error box,
 * after which the program carries on. init() swaps the box for a presenter that stores each text
 * in m_shown, and the guard tests read that list. The two tests of the real box take the presenter
 * away again and queue a ModalWatchdog answer before showErrorBox(), which returns only after its
 * box has closed.
 */
#include "ErrorBox.h"
#include "ButtonGlyphsStyle.h"
#include "EventGuard.h"
#include "Exceptions.h"
#include "ModalWatchdog.h"

#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

#include <algorithm>

using velimora::testing::ModalWatchdog;

using namespace velimora;

namespace {

// Handlers of an imaginary window, connected through guard().
class Handlers : public QObject {
    Q_OBJECT

public:
    int failCalls = 0;
    int lastValue = 0;

    void buttonClick() {
        ++failCalls;
        throw ConvertError("'    ' is not a valid integer value");
    }

    // A negative value throws an int, which carries no message, so the guard falls back on a
    // general text. lastValue keeps its old value then.
    void spinChange(int value) {
        if (value < 0)
            throw 42;
        lastValue = value;
    }
};

// A window whose event override fails, guarded as every override of ours is.
class ThrowingWidget : public QWidget {
public:
    int presses = 0;
    QString keys;

protected:
    void mousePressEvent(QMouseEvent*) override {
        guarded([this] {
            ++presses;
            throw OutOfResources("Out of system resources");
        });
    }
    // Collects the text of each key press that gets as far as the widget, which shows what a
    // filter let through.
    void keyPressEvent(QKeyEvent* event) override { keys += event->text(); }
};

// An event filter that swallows "b" and fails on "f": a failed filter lets the event through.
class ThrowingFilter : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Other events skip the guard. This check also makes the cast to QKeyEvent below valid.
        if (event->type() != QEvent::KeyPress)
            return false;
        // guarded() returns the lambda's result, or its last argument, false, when the lambda
        // throws. In an event filter true stops the event and false passes it on.
        return guarded(
            [event] {
                const QString key = static_cast<QKeyEvent*>(event)->text();
                if (key == "f")
                    throw ConvertError("'f' is not a valid integer value");
                return key == "b";
            },
            false);
    }
};

} // namespace

class ErrorBoxTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void textGainsPeriodAfterDot_data();
    void textGainsPeriodAfterDot();
    void realBoxIsStopBoxWithOkOwnedByActiveWindow();
    void boxesNeverNest();

    void guardedSlotsReportEachErrorAndKeepWorking();
    void failingEventOverrideShowsItsErrorAndGoesOn();
    void failingEventFilterShowsItsErrorAndLetsTheEventThrough();
    void startupErrorShowsBoxAndExitsWithZero();

private:
    QStringList m_shown;
};

// Qt Test runs init() and cleanup() around each test function and each data row, so m_shown starts
// empty every time.
void ErrorBoxTest::init() {
    setErrorBoxPresenter([this](const QString& text) { m_shown << text; });
}

void ErrorBoxTest::cleanup() {
    setErrorBoxPresenter({});
    m_shown.clear();
}

// The rows pin the rule to character order: a period is added only when the last character sorts
// after '.'. The slash (0x2F) comes right after '.' (0x2E) and gets one, the dash (0x2D) comes
// right before it and gets none.
void ErrorBoxTest::textGainsPeriodAfterDot_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");

    // clang-format off
    QTest::newRow("blank quantity") << "'    ' is not a valid floating point value" << "'    ' is not a valid floating point value.";
    QTest::newRow("digit") << "Error 12" << "Error 12.";
    QTest::newRow("accented letter") << QString::fromUtf8("già") << QString::fromUtf8("già.");
    QTest::newRow("slash sorts after dot") << "a/" << "a/.";
    QTest::newRow("already a period") << "abc." << "abc.";
    QTest::newRow("dash sorts before dot") << "a-" << "a-";
    QTest::newRow("parenthesis") << "(see above)" << "(see above)";
    QTest::newRow("quote") << "'x'" << "'x'";
    QTest::newRow("trailing blank") << "oops " << "oops ";
    QTest::newRow("empty") << "" << "";
    // clang-format on
}

void ErrorBoxTest::textGainsPeriodAfterDot() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(errorBoxText(message), shown);
}

void ErrorBoxTest::realBoxIsStopBoxWithOkOwnedByActiveWindow() {
    // With the presenter from init() still in place no box would open.
    setErrorBoxPresenter({});
    // As under a desktop theme that puts glyphs on dialog buttons.
    ButtonGlyphsStyle glyphs;
    QGuiApplication::setApplicationDisplayName("Velimora");
    QWidget window;
    window.show();
    window.activateWindow();
    // The box takes the active window as its owner, so the window has to be active before the
    // error is raised.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // QPointer turns null when the box is destroyed. The other values are copied while the box is
    // open, because it can't be asked afterwards.
    QPointer<QMessageBox> seen;
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QWidget* owner = nullptr;
    Qt::WindowModality modality = Qt::NonModal;
    bool plainOk = false;
    ModalWatchdog watchdog;
    watchdog.answerNext([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        // Any other modal window is closed, so that it doesn't block the test, and the comparisons
        // below then fail on the initial values. The comma expression lets a void lambda close and
        // leave in one statement.
        if (!box)
            return modal->close(), void();
        seen = box;
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        owner = box->parentWidget();
        modality = box->windowModality();
        plainOk = box->button(QMessageBox::Ok)->icon().isNull();
        box->button(QMessageBox::Ok)->click();
    });

    showErrorBox("There is no default printer currently selected");

    QCOMPARE(title, QString("Velimora"));
    QCOMPARE(text, QString("There is no default printer currently selected."));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(owner, &window);
    QCOMPARE(modality, Qt::ApplicationModal);
    QVERIFY(plainOk);
    QVERIFY(seen.isNull()); // gone once closed
    const QStringList failures = watchdog.takeFailures();
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
}

// Errors raised while a box is open (as a timer tick under the box would) wait for it to close;
// a repeated message is dropped.
void ErrorBoxTest::boxesNeverNest() {
    setErrorBoxPresenter({});
    QStringList shown;
    int mostOpenAtOnce = 0;
    ModalWatchdog watchdog;
    auto answer = [&](QWidget* modal) {
        const QWidgetList windows = QApplication::topLevelWidgets();
        const auto open = std::count_if(windows.begin(), windows.end(), [](QWidget* w) {
            return qobject_cast<QMessageBox*>(w) && w->isVisible();
        });
        mostOpenAtOnce = std::max(mostOpenAtOnce, int(open));
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        shown << box->text();
        // Only the first box raises more errors. The timer fires in that box's own event loop, and
        // its click comes after the three calls, so the box can close here only if they return
        // without waiting.
        if (shown.size() == 1) {
            // Raised under the open box, as by a timer tick.
            QTimer::singleShot(0, box, [box] {
                showErrorBox("'1 2' is not a valid integer value"); // the same again: dropped
                showErrorBox("Unable to write to /tmp/VELIMORA.INI");
                showErrorBox("Unable to write to /tmp/VELIMORA.INI"); // already waiting: dropped
                box->button(QMessageBox::Ok)->click();
            });
        } else {
            box->button(QMessageBox::Ok)->click();
        }
    };
    // Two answers for two boxes: the first error and the one write error left waiting. The second
    // box opens and closes before the outer showErrorBox() returns, so both texts can be compared
    // right after it.
    watchdog.answerNext(answer);
    watchdog.answerNext(answer);

    showErrorBox("'1 2' is not a valid integer value");

    QCOMPARE(shown, QStringList({"'1 2' is not a valid integer value.",
                                 "Unable to write to /tmp/VELIMORA.INI."}));
    QCOMPARE(mostOpenAtOnce, 1);
    const QStringList failures = watchdog.takeFailures();
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));

    // Once every box has closed, the same message shows again.
    watchdog.answerNext(answer);
    showErrorBox("'1 2' is not a valid integer value");
    QCOMPARE(shown.size(), 3);
    QVERIFY(watchdog.takeFailures().isEmpty());
}

void ErrorBoxTest::guardedSlotsReportEachErrorAndKeepWorking() {
    Handlers handlers;
    QPushButton button;
    QSpinBox spin;
    // A spin box starts with the range 0 to 99, where -1 would be clamped to 0 and valueChanged
    // not sent.
    spin.setRange(-5, 5);
    connect(&button, &QPushButton::clicked, &handlers, guard(&handlers, &Handlers::buttonClick));
    connect(&spin, &QSpinBox::valueChanged, &handlers, guard(&handlers, &Handlers::spinChange));

    button.click();
    button.click();
    QCOMPARE(handlers.failCalls, 2);

    spin.setValue(-1);
    spin.setValue(3);
    QCOMPARE(handlers.lastValue, 3);

    // Both clicks are listed: a repeat is dropped only while the same message is still open or
    // waiting.
    QCOMPARE(m_shown, QStringList({"'    ' is not a valid integer value.",
                                   "'    ' is not a valid integer value.", "Unexpected error."}));
}

void ErrorBoxTest::failingEventOverrideShowsItsErrorAndGoesOn() {
    ThrowingWidget widget;
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));

    QTest::mouseClick(&widget, Qt::LeftButton);
    QCOMPARE(m_shown, QStringList{"Out of system resources."});

    // The application goes on: the next events are delivered as usual.
    QTest::keyClick(&widget, Qt::Key_A);
    QTest::mouseClick(&widget, Qt::LeftButton);
    QCOMPARE(widget.keys, QString("a"));
    QCOMPARE(widget.presses, 2);
    QCOMPARE(m_shown.size(), 2);
}

void ErrorBoxTest::failingEventFilterShowsItsErrorAndLetsTheEventThrough() {
    ThrowingWidget widget;
    ThrowingFilter filter;
    widget.installEventFilter(&filter);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));

    // "a" passes, "b" is swallowed, "f" fails and so passes, "a" passes: the widget gets "afa",
    // with one error shown.
    QTest::keyClicks(&widget, "abfa");
    QCOMPARE(widget.keys, QString("afa"));
    QCOMPARE(m_shown, QStringList{"'f' is not a valid integer value."});
}

void ErrorBoxTest::startupErrorShowsBoxAndExitsWithZero() {
    // The return type is spelled out because a lambda that only throws would deduce void. A
    // startup error gives 0, the same as a startup that returns nothing.
    QCOMPARE(guardedStartup([]() -> int { throw ConvertError("Unable to write to VELIMORA.INI"); }),
             0);
    QCOMPARE(m_shown, QStringList{"Unable to write to VELIMORA.INI."});

    QCOMPARE(guardedStartup([] { return 7; }), 7);
    QCOMPARE(guardedStartup([] {}), 0);
    QCOMPARE(m_shown.size(), 1);
}

int main(int argc, char** argv) {
    // A plain QApplication, without the last-resort catch in Application::notify: an error that
    // got past a handler's own guard fails the suite instead of showing a box.
    QApplication app(argc, argv);
    ErrorBoxTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ErrorBoxTest.moc"
