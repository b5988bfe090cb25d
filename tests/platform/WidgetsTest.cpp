#include "Bevel.h"
#include "Gauge.h"
#include "MaskEdit.h"
#include "Shape.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

using velimora::Bevel;
using velimora::Gauge;
using velimora::MaskEdit;
using velimora::Shape;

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
        return false;
    }
};

int countRows(const QImage& image, int x, int top, int height, const QColor& color) {
    int rows = 0;
    for (int y = top; y < top + height; ++y)
        rows += image.pixelColor(x, y) == color;
    return rows;
}

int countColumns(const QImage& image, int left, int width, int y, const QColor& color) {
    int columns = 0;
    for (int x = left; x < left + width; ++x)
        columns += image.pixelColor(x, y) == color;
    return columns;
}

} // namespace

Q_DECLARE_METATYPE(Shape::Kind)

class WidgetsTest : public QObject {
    Q_OBJECT

private slots:
    void gaugeClampsAndRepaintsOnlyOnChange();
    void gaugeFillsInProportion_data();
    void gaugeFillsInProportion();

    void shapeWithoutOutlineLeavesLastRowAndColumn_data();
    void shapeWithoutOutlineLeavesLastRowAndColumn();
    void shapeOutlineRunsAlongItsBounds();
    void hatchIsTransparentBetweenLinesAndToTheMouse();
    void loweredBevelIsDarkAboveAndLeftLightBelowAndRight();

    void maskEditStartsAsFourBlanks();
    void maskEditTyping_data();
    void maskEditTyping();
    void maskEditLoading_data();
    void maskEditLoading();
    void maskEditEditingKeepsFourPositions();
};

void WidgetsTest::gaugeClampsAndRepaintsOnlyOnChange() {
    Ground ground;
    auto* gauge = new Gauge(&ground.widget);
    gauge->setGeometry(10, 10, 113, 9);
    ground.widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ground.widget));
    QCoreApplication::processEvents();
    PaintCounter counter;
    gauge->installEventFilter(&counter);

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
    for (int y : {0, 8}) {
        QCOMPARE(countColumns(image, 0, 113, y, bar), filledColumns);
        QCOMPARE(countColumns(image, 0, 113, y, back), 113 - filledColumns);
    }
    if (filledColumns > 0)
        QCOMPARE(image.pixelColor(0, 4), bar);
}

void WidgetsTest::shapeWithoutOutlineLeavesLastRowAndColumn_data() {
    QTest::addColumn<Shape::Kind>("kind");
    QTest::addColumn<QSize>("size");

    // clang-format off
    QTest::newRow("tube body") << Shape::Kind::Rectangle << QSize(24, 100);
    QTest::newRow("band of 2 %") << Shape::Kind::Rectangle << QSize(24, 3);
    QTest::newRow("band of 0 %") << Shape::Kind::Rectangle << QSize(24, 1);
    QTest::newRow("rounded") << Shape::Kind::RoundRect << QSize(35, 20);
    // clang-format on
}

// A band for p % is p + 1 high and must show exactly p rows.
void WidgetsTest::shapeWithoutOutlineLeavesLastRowAndColumn() {
    QFETCH(Shape::Kind, kind);
    QFETCH(QSize, size);
    const QColor fill(0, 128, 255);
    Ground ground;
    auto* shape = new Shape(&ground.widget);
    shape->setGeometry(QRect(QPoint(20, 20), size));
    shape->setKind(kind);
    shape->setBrush(fill);
    shape->setNoPen();

    const QImage image = ground.widget.grab().toImage();
    const int middleX = 20 + size.width() / 2;
    const int middleY = 20 + size.height() / 2;
    QCOMPARE(countRows(image, middleX, 10, size.height() + 20, fill), size.height() - 1);
    if (size.height() > 1) {
        QCOMPARE(countColumns(image, 10, size.width() + 20, middleY, fill), size.width() - 1);
        QCOMPARE(image.pixelColor(20, middleY), fill);
    }
    QCOMPARE(image.pixelColor(20 + size.width() - 1, middleY), kGround);
    QCOMPARE(image.pixelColor(middleX, 20 + size.height() - 1), kGround);
}

// The foot of the tube: 35 x 3, grey with a 1-pixel black outline on its border.
void WidgetsTest::shapeOutlineRunsAlongItsBounds() {
    const QColor grey(128, 128, 128);
    Ground ground;
    auto* shape = new Shape(&ground.widget);
    shape->setGeometry(20, 20, 35, 3);
    shape->setKind(Shape::Kind::RoundRect);
    shape->setBrush(grey);
    shape->setPen(Qt::black, 1);

    QCOMPARE(ground.at(*shape, 17, 0), QColor(Qt::black));
    QCOMPARE(ground.at(*shape, 17, 1), grey);
    QCOMPARE(ground.at(*shape, 17, 2), QColor(Qt::black));
    QCOMPARE(ground.at(*shape, 0, 1), QColor(Qt::black));
    QCOMPARE(ground.at(*shape, 34, 1), QColor(Qt::black));
    QCOMPARE(ground.at(*shape, 17, 3), kGround);
}

void WidgetsTest::hatchIsTransparentBetweenLinesAndToTheMouse() {
    Ground ground;
    auto* shape = new Shape(&ground.widget);
    shape->setGeometry(20, 20, 18, 94);
    shape->setBrush(Qt::white, Qt::HorPattern);
    shape->setNoPen();

    const QImage image = ground.widget.grab().toImage();
    const int lines = countRows(image, 29, 20, 94, Qt::white);
    QVERIFY(lines > 1);
    QCOMPARE(lines + countRows(image, 29, 20, 94, kGround), 94);
    QCOMPARE(image.pixelColor(29, 20 + 93), kGround);

    // The panel beneath keeps the mouse, and with it its hint.
    QCOMPARE(ground.widget.childAt(29, 50), nullptr);
}

void WidgetsTest::loweredBevelIsDarkAboveAndLeftLightBelowAndRight() {
    Ground ground;
    auto* bevel = new Bevel(&ground.widget);
    bevel->setGeometry(20, 20, 60, 40);
    ground.widget.ensurePolished();
    bevel->ensurePolished();
    const QRgb dark = bevel->palette().color(QPalette::Dark).rgb();
    const QRgb light = bevel->palette().color(QPalette::Light).rgb();
    QVERIFY(dark != light);

    QCOMPARE(ground.at(*bevel, 30, 0).rgb(), dark);   // top
    QCOMPARE(ground.at(*bevel, 0, 20).rgb(), dark);   // left
    QCOMPARE(ground.at(*bevel, 30, 39).rgb(), light); // bottom
    QCOMPARE(ground.at(*bevel, 59, 20).rgb(), light); // right
    QCOMPARE(ground.at(*bevel, 30, 20), kGround);
    QCOMPARE(ground.widget.childAt(50, 40), nullptr); // the mouse passes through
}

void WidgetsTest::maskEditStartsAsFourBlanks() {
    MaskEdit edit;
    QCOMPARE(edit.text(), QStringLiteral("    "));
}

void WidgetsTest::maskEditTyping_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expectedText");
    QTest::addColumn<int>("expectedChanges");

    // clang-format off
    QTest::newRow("50") << "50" << "50  " << 2;
    QTest::newRow("four digits at most") << "123456" << "1234" << 4;
    QTest::newRow("blank between digits") << "5 0" << "5 0 " << 2;
    QTest::newRow("letters and signs refused") << "a-5x." << "5   " << 1;
    // clang-format on
}

void WidgetsTest::maskEditTyping() {
    QFETCH(QString, keys);
    QFETCH(int, expectedChanges);
    MaskEdit edit;
    edit.setCursorPosition(0);
    QSignalSpy changes(&edit, &MaskEdit::changed);

    QTest::keyClicks(&edit, keys);

    QTEST(edit.text(), "expectedText");
    QCOMPARE(changes.count(), qsizetype(expectedChanges));
}

void WidgetsTest::maskEditLoading_data() {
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

void WidgetsTest::maskEditLoading() {
    QFETCH(QString, loaded);
    QFETCH(QString, expectedText);
    MaskEdit edit;
    QSignalSpy changes(&edit, &MaskEdit::changed);

    edit.setMaskedText(loaded);
    QCOMPARE(edit.text(), expectedText);
    QCOMPARE(changes.count(), expectedText == QStringLiteral("    ") ? 0 : 1);

    edit.setMaskedText(loaded);
    QCOMPARE(changes.count(), expectedText == QStringLiteral("    ") ? 0 : 1);
}

void WidgetsTest::maskEditEditingKeepsFourPositions() {
    MaskEdit edit;
    edit.setMaskedText(QStringLiteral("1000"));
    QSignalSpy changes(&edit, &MaskEdit::changed);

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

    QApplication::clipboard()->setText(QStringLiteral("2x5 9"));
    QTest::keySequence(&edit, QKeySequence::Paste);
    QCOMPARE(edit.text(), QStringLiteral("725 "));
}

QTEST_MAIN(WidgetsTest)
#include "WidgetsTest.moc"
