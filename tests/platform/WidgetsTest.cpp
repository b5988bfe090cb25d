/*
 * Checks two widgets under Qt Test by what they report and draw. The gauge is judged by its paint
 * events and by the pixels of a grab, the quantity field by sending it key events and comparing
 * text, cursor and change signals. A function ending in _data runs before the test of the same
 * name, which then runs once per row and fetches the columns by name. Tests build their own
 * widgets, so they can run in any order.
 */
#include "Gauge.h"
#include "QuantityEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

using velimora::Gauge;
using velimora::QuantityEdit;

namespace {

const QColor kGround(255, 0, 255);

// A colored ground to lay widgets on, so a grab shows where they draw nothing.
struct Ground {
    Ground() {
        widget.setAutoFillBackground(true);
        QPalette palette = widget.palette();
        palette.setColor(QPalette::Window, kGround);
        widget.setPalette(palette);
        widget.resize(200, 160);
    }
    QColor at(const QWidget& child, int x, int y) {
        return widget.grab().toImage().pixelColor(child.pos() + QPoint(x, y));
    }
    QWidget widget;
};

class PaintCounter : public QObject {
public:
    using QObject::QObject;
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        // False lets the event go on to the watched widget; true would swallow the paint.
        return false;
    }
};

// Counts exact color matches along one row, from left up to but not including left + width. The
// coordinates are image pixels, which match widget coordinates only at a device pixel ratio of 1.
int countColumns(const QImage& image, int left, int width, int y, const QColor& color) {
    int columns = 0;
    for (int x = left; x < left + width; ++x)
        columns += image.pixelColor(x, y) == color;
    return columns;
}

} // namespace

class WidgetsTest : public QObject {
    Q_OBJECT

private slots:
    void gaugeClampsAndRepaintsOnlyOnChange();
    void gaugeFillsInProportion_data();
    void gaugeFillsInProportion();

    void quantityEditStartsAsFourBlanks();
    void quantityEditTyping_data();
    void quantityEditTyping();
    void quantityEditLoading_data();
    void quantityEditLoading();
    void quantityEditEditingKeepsFourPositions();
};

void WidgetsTest::gaugeClampsAndRepaintsOnlyOnChange() {
    Ground ground;
    auto* gauge = new Gauge(&ground.widget);
    gauge->setGeometry(10, 10, 113, 9);
    ground.widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ground.widget));
    // Showing the window paints the gauge too; handling those events first lets the counter start
    // with none pending.
    QCoreApplication::processEvents();
    PaintCounter counter;
    gauge->installEventFilter(&counter);

    // The paint counts add up over the steps: 150 is held to 100 and repaints, then 200 is held to
    // 100 as well, changes nothing and leaves the count at 2.
    const struct {
        int set;
        int progress;
        int paints;
    } steps[] = {{50, 50, 1}, {50, 50, 1}, {150, 100, 2}, {200, 100, 2}, {-5, 0, 3}, {0, 0, 3}};
    for (const auto& step : steps) {
        gauge->setProgress(step.set);
        QCoreApplication::processEvents();
        QCOMPARE(gauge->progress(), step.progress);
        QCOMPARE(counter.paints, step.paints);
    }
}

void WidgetsTest::gaugeFillsInProportion_data() {
    QTest::addColumn<int>("progress");
    QTest::addColumn<int>("filledColumns");

    // clang-format off
    QTest::newRow("empty") << 0 << 0;
    // 113 * 10 / 100 is 11.3, and the part of a pixel is dropped.
    QTest::newRow("10 of 113 pixels") << 10 << 11;
    QTest::newRow("full") << 100 << 113;
    // clang-format on
}

void WidgetsTest::gaugeFillsInProportion() {
    QFETCH(int, progress);
    QFETCH(int, filledColumns);
    const QColor bar(128, 128, 0);
    const QColor back(192, 192, 192);
    Gauge gauge;
    gauge.resize(113, 9);
    gauge.setBarColor(bar);
    gauge.setBackColor(back);
    gauge.setProgress(progress);

    const QImage image = gauge.grab().toImage();
    // Rows 0 and 8 are the top and bottom of the 9-pixel gauge. The two counts must add up to 113,
    // so neither row may show a third color, such as a border.
    for (int y : {0, 8}) {
        QCOMPARE(countColumns(image, 0, 113, y, bar), filledColumns);
        QCOMPARE(countColumns(image, 0, 113, y, back), 113 - filledColumns);
    }
    if (filledColumns > 0)
        QCOMPARE(image.pixelColor(0, 4), bar);
}

void WidgetsTest::quantityEditStartsAsFourBlanks() {
    QuantityEdit edit;
    QCOMPARE(edit.text(), QStringLiteral("    "));
}

void WidgetsTest::quantityEditTyping_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expectedText");
    QTest::addColumn<int>("expectedChanges");

    // clang-format off
    QTest::newRow("50") << "50" << "50  " << 2;
    QTest::newRow("four digits at most") << "123456" << "1234" << 4;
    // The blank replaces a blank, so it moves the cursor on without a signal: two changes for
    // three keys.
    QTest::newRow("blank between digits") << "5 0" << "5 0 " << 2;
    QTest::newRow("letters and signs refused") << "a-5x." << "5   " << 1;
    // clang-format on
}

void WidgetsTest::quantityEditTyping() {
    QFETCH(QString, keys);
    QFETCH(int, expectedChanges);
    QuantityEdit edit;
    edit.setCursorPosition(0);
    QSignalSpy changes(&edit, &QuantityEdit::changed);

    QTest::keyClicks(&edit, keys);

    QTEST(edit.text(), "expectedText");
    QCOMPARE(changes.count(), qsizetype(expectedChanges));
}

void WidgetsTest::quantityEditLoading_data() {
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<QString>("expectedText");

    // clang-format off
    QTest::newRow("four digits") << "1000" << "1000";
    QTest::newRow("optional digits lead with blanks") << "0" << "   0";
    QTest::newRow("empty") << "" << "    ";
    QTest::newRow("too long") << "12345" << "1234";
    QTest::newRow("no sign") << "-5" << "   5";
    // clang-format on
}

void WidgetsTest::quantityEditLoading() {
    QFETCH(QString, loaded);
    QFETCH(QString, expectedText);
    QuantityEdit edit;
    QSignalSpy changes(&edit, &QuantityEdit::changed);

    edit.setMaskedText(loaded);
    QCOMPARE(edit.text(), expectedText);
    QCOMPARE(changes.count(), expectedText == QStringLiteral("    ") ? 0 : 1);

    // Loading the same text again must not signal a second time.
    edit.setMaskedText(loaded);
    QCOMPARE(changes.count(), expectedText == QStringLiteral("    ") ? 0 : 1);
}

void WidgetsTest::quantityEditEditingKeepsFourPositions() {
    QuantityEdit edit;
    edit.setMaskedText(QStringLiteral("1000"));
    QSignalSpy changes(&edit, &QuantityEdit::changed);

    // Deleting blanks a position and closes no gap: Backspace from 2 blanks index 1, and the zeros
    // behind it stay where they are.
    edit.setCursorPosition(2);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QCOMPARE(edit.text(), QStringLiteral("1 00"));
    QCOMPARE(edit.cursorPosition(), 1);

    QTest::keyClick(&edit, Qt::Key_End);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QCOMPARE(edit.text(), QStringLiteral("1 0 "));

    edit.setCursorPosition(0);
    QTest::keyClick(&edit, Qt::Key_Delete);
    QCOMPARE(edit.text(), QStringLiteral("  0 "));

    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_7);
    QCOMPARE(edit.text(), QStringLiteral("7   "));
    QCOMPARE(changes.count(), 4);

    // The paste starts behind the 7: 2 and 5 take the next positions with the x dropped, the blank
    // takes the fourth, and the 9 finds no room.
    QApplication::clipboard()->setText(QStringLiteral("2x5 9"));
    QTest::keySequence(&edit, QKeySequence::Paste);
    QCOMPARE(edit.text(), QStringLiteral("725 "));
}

QTEST_MAIN(WidgetsTest)
#include "WidgetsTest.moc"
