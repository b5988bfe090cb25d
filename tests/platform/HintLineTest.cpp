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
    QWidget Window;
    QWidget* Panel = new QWidget(&Window);
    QWidget* OwnHint = new QWidget(Panel);
    QWidget* NoHint = new QWidget(Panel);
    QWidget* NestedNoHint = new QWidget(NoHint);
    QWidget* TwoPartHint = new QWidget(Panel);

    HintedWindow() {
        Window.resize(400, 300);
        Panel->setGeometry(0, 0, 200, 300);
        OwnHint->setGeometry(10, 10, 50, 20);
        NoHint->setGeometry(10, 50, 100, 60);
        NestedNoHint->setGeometry(10, 10, 50, 20);
        TwoPartHint->setGeometry(10, 150, 50, 20);
        Panel->setToolTip("Pannello");
        OwnHint->setToolTip("% Soluto Olio Ricino");
        TwoPartHint->setToolTip("Breve|Lunga spiegazione");
    }
};

// Moves the pointer onto the middle of a widget, with the enter and leave events a user's move
// gives.
void MoveOnto(QWidget* widget) {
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
    QCOMPARE(HintOf(w.OwnHint), QString("% Soluto Olio Ricino"));
    QCOMPARE(HintOf(w.NoHint), QString("Pannello"));
    QCOMPARE(HintOf(w.NestedNoHint), QString("Pannello"));
    QCOMPARE(HintOf(&w.Window), QString());
    QCOMPARE(HintOf(nullptr), QString());

    // Another window does not inherit from the window that owns it.
    w.Window.setToolTip("Finestra principale");
    QWidget dialog(w.Panel, Qt::Dialog);
    QCOMPARE(HintOf(&dialog), QString());
    QCOMPARE(HintOf(w.NoHint), QString("Pannello"));
}

void HintLineTest::longPartFollowsFirstBar_data() {
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("longPart");
    QTest::newRow("no bar") << "Esci da Velimora"
                            << "Esci da Velimora";
    QTest::newRow("short and long") << "Esci|Esci da Velimora"
                                    << "Esci da Velimora";
    QTest::newRow("second bar kept") << "a|b|c"
                                     << "b|c";
    QTest::newRow("empty long part") << "Esci|"
                                     << "";
    QTest::newRow("empty") << ""
                           << "";
}

void HintLineTest::longPartFollowsFirstBar() {
    QFETCH(QString, hint);
    QFETCH(QString, longPart);
    QCOMPARE(LongHint(hint), longPart);
}

void HintLineTest::changeSignalOnlyOnChange() {
    THintLine hints;
    QSignalSpy spy(&hints, &THintLine::HintChanged);
    hints.SetHint("Stampa la lista");
    hints.SetHint("Stampa la lista");
    hints.SetHint("");
    hints.SetHint("");
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.at(0).at(0).toString(), QString("Stampa la lista"));
    QCOMPARE(spy.at(1).at(0).toString(), QString());
    QCOMPARE(hints.Hint(), QString());
}

void HintLineTest::followsMouseOverWidgets() {
    HintedWindow w;
    w.Window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.Window));
    THintLine hints;
    QSignalSpy spy(&hints, &THintLine::HintChanged);

    // Entering window, panel and field at once says only the field's hint.
    MoveOnto(w.OwnHint);
    QTRY_COMPARE(hints.Hint(), QString("% Soluto Olio Ricino"));
    QTest::mouseMove(w.OwnHint, QPoint(2, 2));
    QTest::qWait(20);
    QCOMPARE(spy.size(), 1);

    MoveOnto(w.NestedNoHint);
    QTRY_COMPARE(hints.Hint(), QString("Pannello"));
    MoveOnto(w.TwoPartHint);
    QTRY_COMPARE(hints.Hint(), QString("Lunga spiegazione"));

    // Back onto the panel itself: only leave events tell.
    QTest::mouseMove(w.Panel, QPoint(150, 250));
    QTRY_COMPARE(hints.Hint(), QString("Pannello"));
    QTest::mouseMove(&w.Window, QPoint(300, 150));
    QTRY_COMPARE(hints.Hint(), QString());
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

    THintLine hints;
    hints.WatchMenuBar(&bar);

    emit bar.hovered(file->menuAction());
    QCOMPARE(hints.Hint(), QString("Prepara una miscela"));
    emit file->hovered(esci);
    QCOMPARE(hints.Hint(), QString("Esci da Velimora"));
    emit file->aboutToHide();
    QCOMPARE(hints.Hint(), QString());

    emit bar.hovered(opzioni->menuAction());
    QCOMPARE(hints.Hint(), QString());
    emit more->hovered(deep);
    QCOMPARE(hints.Hint(), QString("Voce annidata"));
    // A submenu closing leaves its parent open: the hint stays until the item changes.
    emit more->aboutToHide();
    QCOMPARE(hints.Hint(), QString("Voce annidata"));
    emit opzioni->hovered(settings);
    QCOMPARE(hints.Hint(), QString());
}

void HintLineTest::openMenuKeepsItsHintAgainstTheMouse() {
    HintedWindow w;
    QMenuBar* bar = new QMenuBar(&w.Window);
    bar->setGeometry(220, 0, 180, 25); // clear of the panel
    QMenu* file = bar->addMenu("&File");
    file->menuAction()->setStatusTip("Prepara una miscela");
    QAction* esci = file->addAction("Esci");
    esci->setStatusTip("Esci da Velimora");
    w.Window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.Window));
    THintLine hints;
    hints.WatchMenuBar(bar);

    // The pointer on a title shows the title's hint, on the bar beside the titles none.
    QTest::mouseMove(bar, bar->actionGeometry(file->menuAction()).center());
    QTest::qWait(20);
    QCOMPARE(hints.Hint(), QString("Prepara una miscela"));
    QTest::mouseMove(bar, QPoint(bar->width() - 5, 5));
    QTRY_COMPARE(hints.Hint(), QString());

    file->popup(w.Window.mapToGlobal(QPoint(250, 10)));
    QTRY_COMPARE(QApplication::activePopupWidget(), file);
    emit file->hovered(esci);
    MoveOnto(w.OwnHint);
    QTest::qWait(20);
    QCOMPARE(hints.Hint(), QString("Esci da Velimora"));

    file->close();
    QCOMPARE(hints.Hint(), QString());
    QTest::mouseMove(w.OwnHint, QPoint(3, 3));
    QTRY_COMPARE(hints.Hint(), QString("% Soluto Olio Ricino"));
}

void HintLineTest::messageBoxHoldsTheHintStill() {
    HintedWindow w;
    w.Window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.Window));
    THintLine hints;
    MoveOnto(w.OwnHint);
    QTRY_COMPARE(hints.Hint(), QString("% Soluto Olio Ricino"));

    QMessageBox box(QMessageBox::Critical, "Velimora", "Unable to write to VELIMORA.INI.");
    box.setWindowModality(Qt::ApplicationModal);
    box.move(w.Window.geometry().topRight() + QPoint(50, 0));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QTest::mouseMove(&box, box.rect().center());
    QTest::qWait(20);
    QCOMPARE(hints.Hint(), QString("% Soluto Olio Ricino"));
}

void HintLineTest::toolTipsWakeAfterHalfSecondAndLastTwoAndAHalf() {
    InstallToolTipTiming(*qApp);
    QCOMPARE(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);

    HintedWindow w;
    QLabel* ownDuration = new QLabel("x", &w.Window);
    ownDuration->setToolTip("Ha la sua durata");
    ownDuration->setToolTipDuration(1000);
    w.Window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.Window));

    // The field without a hint passes the request on to the panel, which shows its own.
    for (QWidget* target : {w.NoHint, static_cast<QWidget*>(ownDuration)}) {
        QHelpEvent help(QEvent::ToolTip, QPoint(1, 1), target->mapToGlobal(QPoint(1, 1)));
        QApplication::sendEvent(target, &help);
    }
    QCOMPARE(w.Panel->toolTipDuration(), 2500);
    QCOMPARE(ownDuration->toolTipDuration(), 1000);
}

QTEST_MAIN(HintLineTest)
#include "HintLineTest.moc"
