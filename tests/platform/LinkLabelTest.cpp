/*
 * Drives a LinkLabel with scripted mouse events and counts how often it emits its activated
 * signal. A table of step lists feeds one test body, which replays the steps through send() and
 * compares the signal count with the row's number. The label and its window are members built
 * afresh by init() and torn down by cleanup(), so no press left pending in one row can reach the
 * next. A separate test checks the cursor shape.
 */
#include "LinkLabel.h"

#include <QSignalSpy>
#include <QTest>

using velimora::LinkLabel;

namespace {

// One mouse event on the label, at a point inside it or off it.
struct MouseStep {
    // Press and Release are separate kinds, so a row can leave out either half of a click or put
    // another button between them.
    enum Kind { Press, Release, DoubleClick } kind;
    Qt::MouseButton button;
    bool inside = true;
};

} // namespace

// QFETCH passes the step list through the meta-type system, which has to know this type for the
// column.
Q_DECLARE_METATYPE(QList<MouseStep>)

class LinkLabelTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void activatesOnLeftClickOnly_data();
    void activatesOnLeftClickOnly();
    void showsHandCursor();

private:
    void send(const MouseStep& step);

    QWidget* m_window = nullptr;
    LinkLabel* m_link = nullptr;
};

void LinkLabelTest::init() {
    m_window = new QWidget;
    m_window->resize(200, 60);
    // The window is the label's parent and owns it, so cleanup() deletes just the window and the
    // label goes with it.
    m_link = new LinkLabel("autore@velimora.example", m_window);
    m_link->setGeometry(10, 10, 150, 16);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void LinkLabelTest::cleanup() {
    delete m_window;
}

void LinkLabelTest::send(const MouseStep& step) {
    // The points are in the label's own coordinates. The label is 16 high, so y = 40 lies below
    // it; with the label's top at 10 that is y = 50 in a window 60 high.
    const QPoint at = step.inside ? QPoint(5, 5) : QPoint(5, 40); // below the label, on the window
    switch (step.kind) {
    case MouseStep::Press:
        QTest::mousePress(m_link, step.button, {}, at);
        break;
    case MouseStep::Release:
        QTest::mouseRelease(m_link, step.button, {}, at);
        break;
    case MouseStep::DoubleClick: {
        // The event is built and sent directly, so that the double click arrives alone and the row
        // decides which presses and releases surround it.
        QMouseEvent event(QEvent::MouseButtonDblClick, at, m_link->mapToGlobal(at), step.button,
                          step.button, {});
        QApplication::sendEvent(m_link, &event);
        break;
    }
    }
}

void LinkLabelTest::activatesOnLeftClickOnly_data() {
    using S = MouseStep;
    QTest::addColumn<QList<MouseStep>>("steps");
    QTest::addColumn<int>("activations");
    // clang-format off
    QTest::newRow("left click") << QList<S>{{S::Press, Qt::LeftButton}, {S::Release, Qt::LeftButton}} << 1;
    QTest::newRow("right click") << QList<S>{{S::Press, Qt::RightButton}, {S::Release, Qt::RightButton}} << 0;
    QTest::newRow("middle click") << QList<S>{{S::Press, Qt::MiddleButton}, {S::Release, Qt::MiddleButton}} << 0;
    QTest::newRow("left press dragged off") << QList<S>{{S::Press, Qt::LeftButton}, {S::Release, Qt::LeftButton, false}} << 0;
    QTest::newRow("left release, pressed elsewhere") << QList<S>{{S::Release, Qt::LeftButton}} << 0;
    QTest::newRow("right press, left release") << QList<S>{{S::Press, Qt::RightButton}, {S::Release, Qt::LeftButton}} << 0;
    // The left press has to stay pending while another button goes down and up, so the final left
    // release still counts.
    QTest::newRow("right click during a left click") << QList<S>{{S::Press, Qt::LeftButton}, {S::Press, Qt::RightButton}, {S::Release, Qt::RightButton}, {S::Release, Qt::LeftButton}} << 1;
    // The release off the label must end the press; otherwise the later release inside would
    // complete it and count 1.
    QTest::newRow("dragged off, then a release alone") << QList<S>{{S::Press, Qt::LeftButton}, {S::Release, Qt::LeftButton, false}, {S::Release, Qt::LeftButton}} << 0;
    QTest::newRow("two clicks") << QList<S>{{S::Press, Qt::LeftButton}, {S::Release, Qt::LeftButton}, {S::Press, Qt::LeftButton}, {S::Release, Qt::LeftButton}} << 2;
    // A double click arrives as press, release, (press,) double click, release.
    QTest::newRow("double click, second press reported") << QList<S>{{S::Press, Qt::LeftButton}, {S::Release, Qt::LeftButton}, {S::Press, Qt::LeftButton}, {S::DoubleClick, Qt::LeftButton}, {S::Release, Qt::LeftButton}} << 1;
    QTest::newRow("double click, second press replaced") << QList<S>{{S::Press, Qt::LeftButton}, {S::Release, Qt::LeftButton}, {S::DoubleClick, Qt::LeftButton}, {S::Release, Qt::LeftButton}} << 1;
    // clang-format on
}

void LinkLabelTest::activatesOnLeftClickOnly() {
    QFETCH(QList<MouseStep>, steps);
    QFETCH(int, activations);
    // The spy is attached before the first step and counts from zero for each row.
    QSignalSpy activated(m_link, &LinkLabel::activated);
    for (const MouseStep& step : steps)
        send(step);
    QCOMPARE(activated.count(), activations);
}

void LinkLabelTest::showsHandCursor() {
    QCOMPARE(m_link->cursor().shape(), Qt::PointingHandCursor);
}

QTEST_MAIN(LinkLabelTest)
#include "LinkLabelTest.moc"
