/*
 * Checks which hint text is on show as the pointer and the menus move about. hintOf() finds a
 * widget's hint by climbing its parents up to the window, longHint() keeps the part after the
 * first bar, and a HintLine shows the outcome and sends hintChanged. It follows the widgets of a
 * window without being told of them, while menus need watchMenuBar(). Pointer changes may arrive
 * late, so the tests wait with QTRY_COMPARE, or pause briefly where nothing should change.
 */
#include "HintLine.h"
#include "ToolTipTiming.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSignalSpy>
#include <QStyle>
#include <QtTest>

using namespace velimora;

namespace {

// A window laid out like the main window's input panel: a panel with a hint,
// fields with hints of their own, a label without one.
struct HintedWindow {
    // Declared first because the other widgets are built as its descendants. It owns them, so the
    // raw pointers need no delete.
    QWidget window;
    QWidget* panel = new QWidget(&window);
    QWidget* ownHint = new QWidget(panel);
    QWidget* noHint = new QWidget(panel);
    QWidget* nestedNoHint = new QWidget(noHint);
    QWidget* twoPartHint = new QWidget(panel);

    HintedWindow() {
        window.resize(400, 300);
        panel->setGeometry(0, 0, 200, 300);
        ownHint->setGeometry(10, 10, 50, 20);
        noHint->setGeometry(10, 50, 100, 60);
        nestedNoHint->setGeometry(10, 10, 50, 20);
        twoPartHint->setGeometry(10, 150, 50, 20);
        panel->setToolTip("Pannello");
        ownHint->setToolTip("% Soluto Olio Ricino");
        twoPartHint->setToolTip("Breve|Lunga spiegazione");
    }
};

// Moves the pointer onto the middle of a widget, with the enter and leave events a user's move
// gives.
void moveOnto(QWidget* widget) {
    QTest::mouseMove(widget, widget->rect().center());
}

} // namespace

class HintLineTest : public QObject {
    Q_OBJECT

private slots:
    void hintComesFromNearestWidgetWithOne();
    void longPartFollowsFirstBar_data();
    void longPartFollowsFirstBar();
    void changeSignalOnlyOnChange();

    void followsMouseOverWidgets();
    void menuTitleAndItemHintsThenClosingEmpties();
    void openMenuKeepsItsHintAgainstTheMouse();
    void messageBoxHoldsTheHintStill();

    void toolTipsWakeAfterHalfSecondAndLastTwoAndAHalf();
};

void HintLineTest::hintComesFromNearestWidgetWithOne() {
    HintedWindow w;
    QCOMPARE(hintOf(w.ownHint), QString("% Soluto Olio Ricino"));
    QCOMPARE(hintOf(w.noHint), QString("Pannello"));
    QCOMPARE(hintOf(w.nestedNoHint), QString("Pannello"));
    QCOMPARE(hintOf(&w.window), QString());
    QCOMPARE(hintOf(nullptr), QString());

    // Another window does not inherit from the window that owns it.
    w.window.setToolTip("Finestra principale");
    // The dialog's parent is the panel, which has a hint, but the Dialog flag makes it a window of
    // its own, and the climb stops there.
    QWidget dialog(w.panel, Qt::Dialog);
    QCOMPARE(hintOf(&dialog), QString());
    QCOMPARE(hintOf(w.noHint), QString("Pannello"));
}

// The cut is at the first bar only, so "a|b|c" gives "b|c". A bar with nothing after it gives an
// empty text, with no return to the short part.
void HintLineTest::longPartFollowsFirstBar_data() {
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("longPart");
    // clang-format off
    QTest::newRow("no bar") << "Esci da Velimora" << "Esci da Velimora";
    QTest::newRow("short and long") << "Esci|Esci da Velimora" << "Esci da Velimora";
    QTest::newRow("second bar kept") << "a|b|c" << "b|c";
    QTest::newRow("empty long part") << "Esci|" << "";
    QTest::newRow("empty") << "" << "";
    // clang-format on
}

void HintLineTest::longPartFollowsFirstBar() {
    QFETCH(QString, hint);
    QFETCH(QString, longPart);
    QCOMPARE(longHint(hint), longPart);
}

void HintLineTest::changeSignalOnlyOnChange() {
    HintLine hints;
    QSignalSpy spy(&hints, &HintLine::hintChanged);
    hints.setHint("Stampa la lista");
    hints.setHint("Stampa la lista");
    hints.setHint("");
    hints.setHint("");
    // Four calls make two changes: the line starts out empty, and each repeat is silent.
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.at(0).at(0).toString(), QString("Stampa la lista"));
    QCOMPARE(spy.at(1).at(0).toString(), QString());
    QCOMPARE(hints.hint(), QString());
}

void HintLineTest::followsMouseOverWidgets() {
    HintedWindow w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    HintLine hints;
    QSignalSpy spy(&hints, &HintLine::hintChanged);

    // Entering window, panel and field at once says only the field's hint.
    moveOnto(w.ownHint);
    QTRY_COMPARE(hints.hint(), QString("% Soluto Olio Ricino"));
    // A move inside the same field. The pause gives a stray signal time to arrive before the count
    // is taken.
    QTest::mouseMove(w.ownHint, QPoint(2, 2));
    QTest::qWait(20);
    QCOMPARE(spy.size(), 1);

    moveOnto(w.nestedNoHint);
    QTRY_COMPARE(hints.hint(), QString("Pannello"));
    moveOnto(w.twoPartHint);
    QTRY_COMPARE(hints.hint(), QString("Lunga spiegazione"));

    // Back onto the panel itself: only leave events tell.
    QTest::mouseMove(w.panel, QPoint(150, 250));
    QTRY_COMPARE(hints.hint(), QString("Pannello"));
    QTest::mouseMove(&w.window, QPoint(300, 150));
    QTRY_COMPARE(hints.hint(), QString());
    // The five changes are field, panel, long part, panel again and empty, so no empty hint
    // flashed up between two widgets.
    QCOMPARE(spy.size(), 5);
}

void HintLineTest::menuTitleAndItemHintsThenClosingEmpties() {
    QMenuBar bar;
    QMenu* file = bar.addMenu("&File");
    file->menuAction()->setStatusTip("Prepara una miscela");
    QAction* calcola = file->addAction("Calcola");
    calcola->setStatusTip("Prepara una miscela");
    QAction* esci = file->addAction("Esci");
    esci->setStatusTip("Esci da Velimora");
    QMenu* opzioni = bar.addMenu("&Opzioni");
    QAction* settings = opzioni->addAction("Settings...");
    QMenu* more = opzioni->addMenu("Altro");
    QAction* deep = more->addAction("Profondo");
    deep->setStatusTip("Voce annidata");

    // The menus and the submenu are filled before watchMenuBar() is called. The signals below are
    // emitted by hand, so no menu has to open.
    HintLine hints;
    hints.watchMenuBar(&bar);

    emit bar.hovered(file->menuAction());
    QCOMPARE(hints.hint(), QString("Prepara una miscela"));
    emit file->hovered(esci);
    QCOMPARE(hints.hint(), QString("Esci da Velimora"));
    emit file->aboutToHide();
    QCOMPARE(hints.hint(), QString());

    emit bar.hovered(opzioni->menuAction());
    QCOMPARE(hints.hint(), QString());
    emit more->hovered(deep);
    QCOMPARE(hints.hint(), QString("Voce annidata"));
    // A submenu closing leaves its parent open: the hint stays until the item changes.
    emit more->aboutToHide();
    QCOMPARE(hints.hint(), QString("Voce annidata"));
    // This item has no status tip, so hovering it clears the nested item's text instead of leaving
    // it on show.
    emit opzioni->hovered(settings);
    QCOMPARE(hints.hint(), QString());
}

void HintLineTest::openMenuKeepsItsHintAgainstTheMouse() {
    HintedWindow w;
    QMenuBar* bar = new QMenuBar(&w.window);
    bar->setGeometry(220, 0, 180, 25); // clear of the panel
    QMenu* file = bar->addMenu("&File");
    file->menuAction()->setStatusTip("Prepara una miscela");
    QAction* esci = file->addAction("Esci");
    esci->setStatusTip("Esci da Velimora");
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    HintLine hints;
    hints.watchMenuBar(bar);

    // The pointer on a title shows the title's hint, on the bar beside the titles none.
    QTest::mouseMove(bar, bar->actionGeometry(file->menuAction()).center());
    QTest::qWait(20);
    QCOMPARE(hints.hint(), QString("Prepara una miscela"));
    QTest::mouseMove(bar, QPoint(bar->width() - 5, 5));
    QTRY_COMPARE(hints.hint(), QString());

    file->popup(w.window.mapToGlobal(QPoint(250, 10)));
    QTRY_COMPARE(QApplication::activePopupWidget(), file);
    // Sets the item's hint by hand. The pointer then goes over a field with a hint of its own,
    // which must not take over while the menu is open.
    emit file->hovered(esci);
    moveOnto(w.ownHint);
    QTest::qWait(20);
    QCOMPARE(hints.hint(), QString("Esci da Velimora"));

    file->close();
    QCOMPARE(hints.hint(), QString());
    // Closing the menu empties the hint even with the pointer over the field, and the next move
    // brings the field's hint back. (3, 3) differs from the middle, (24, 9), so the pointer really
    // moves.
    QTest::mouseMove(w.ownHint, QPoint(3, 3));
    QTRY_COMPARE(hints.hint(), QString("% Soluto Olio Ricino"));
}

void HintLineTest::messageBoxHoldsTheHintStill() {
    HintedWindow w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    HintLine hints;
    moveOnto(w.ownHint);
    QTRY_COMPARE(hints.hint(), QString("% Soluto Olio Ricino"));

    // The box has no parent and no hint, so following it like another window would empty the line.
    // It is placed 50 pixels to the right of the window, clear of the field.
    QMessageBox box(QMessageBox::Critical, "Velimora", "Unable to write to VELIMORA.INI.");
    box.setWindowModality(Qt::ApplicationModal);
    box.move(w.window.geometry().topRight() + QPoint(50, 0));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QTest::mouseMove(&box, box.rect().center());
    QTest::qWait(20);
    QCOMPARE(hints.hint(), QString("% Soluto Olio Ricino"));
}

void HintLineTest::toolTipsWakeAfterHalfSecondAndLastTwoAndAHalf() {
    // Changes the application itself, and nothing here undoes it for tests that run later.
    installToolTipTiming(*qApp);
    QCOMPARE(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);

    HintedWindow w;
    QLabel* ownDuration = new QLabel("x", &w.window);
    ownDuration->setToolTip("Ha la sua durata");
    ownDuration->setToolTipDuration(1000);
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));

    // The field without a hint passes the request on to the panel, which shows its own.
    for (QWidget* target : {w.noHint, static_cast<QWidget*>(ownDuration)}) {
        // The request is sent directly, so the test needn't hold the pointer still for the 500 ms
        // delay.
        QHelpEvent help(QEvent::ToolTip, QPoint(1, 1), target->mapToGlobal(QPoint(1, 1)));
        QApplication::sendEvent(target, &help);
    }
    // The 2500 ms end up on the widget that shows the tip, here the panel and not the field that
    // was asked. A duration already set, such as the label's 1000, is kept.
    QCOMPARE(w.panel->toolTipDuration(), 2500);
    QCOMPARE(ownDuration->toolTipDuration(), 1000);
}

QTEST_MAIN(HintLineTest)
#include "HintLineTest.moc"
