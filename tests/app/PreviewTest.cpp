// The limits and the live picture, through the real window and its refresh timer.
#include "AppTestMain.h"
#include "WindowFixture.h"

#include "Gauge.h"
#include "TubeView.h"

#include <QLabel>

#include <QSignalSpy>
#include <QTimer>
#include <map>
#include <optional>

using velimora::testing::WindowFixture;

class PreviewTest : public QObject {
    Q_OBJECT

private slots:
    void init() { fixture.open(); }
    void cleanup() { fixture.close(); }

    void startsWithTheWholeTubeInNitromethaneBlue();
    void refreshDrawsTheMix_data();
    void refreshDrawsTheMix();
    void tubeShowsOneRowPerPointUnderItsHatch();
    void framesAreLoweredAndLetTheMouseThrough();
    void aBurstOfEditsGivesOneRefresh();
    void limitsApplyAtTheRefreshWithoutStartingAnother();
    void refreshResetsTextsThatAreNoNumberInFieldOrder();
    void blankQuantityKeepsTheLastCapture();
    void conversionErrorIsReportedOnce();
    void quantityLabelFollowsEachKeystroke();

private:
    velimora::SpinEdit* castor() { return fixture.field("castorEdit"); }
    velimora::SpinEdit* synthetic() { return fixture.field("syntheticEdit"); }
    velimora::SpinEdit* nitro() { return fixture.field("nitroEdit"); }
    velimora::Gauge* gauge(const char* name) { return fixture.find<velimora::Gauge>(name); }
    // A band of the tube by the name it had as a shape of its own.
    struct TubeBand {
        const velimora::TubeView* tube;
        velimora::TubeView::Band band;
        QRect geometry() const { return tube->bandGeometry(band); }
        int height() const { return geometry().height(); }
        bool isHidden() const { return !tube->isBandShown(band); }
        bool isVisible() const { return tube->isVisible() && tube->isBandShown(band); }
    };
    std::optional<TubeBand> band(const QString& name) {
        using Band = velimora::TubeView::Band;
        const std::map<QString, Band> bands = {{"alcoholBand", Band::Alcohol},
                                               {"castorBand", Band::Castor},
                                               {"syntheticBand", Band::Synthetic},
                                               {"nitroBand", Band::Nitro}};
        return TubeBand{fixture.find<velimora::TubeView>("tubeView"), bands.at(name)};
    }
    QList<int> gauges() {
        return {gauge("castorGauge")->progress(), gauge("syntheticGauge")->progress(),
                gauge("nitroGauge")->progress()};
    }
    QString tubeLabel() { return fixture.find<QLabel>("tubeQuantityLabel")->text(); }
    QString status() { return fixture.find<QLabel>("statusText")->text(); }

    WindowFixture fixture;
};

void PreviewTest::startsWithTheWholeTubeInNitromethaneBlue() {
    QCOMPARE(gauges(), (QList<int>{0, 0, 0}));
    QVERIFY(band("alcoholBand")->isHidden() && band("castorBand")->isHidden() &&
            band("syntheticBand")->isHidden());
    QVERIFY(!band("nitroBand")->isHidden());
    QCOMPARE(band("nitroBand")->geometry(), QRect(78, 257, 24, 100));
    // Loading the settings (none here) wrote the quantity field, and with it the label.
    QCOMPARE(tubeLabel(), QString("ml    0"));
    QCOMPARE(status(), QString());
}

void PreviewTest::refreshDrawsTheMix_data() {
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("castor");
    QTest::addColumn<QString>("synthetic");
    QTest::addColumn<QString>("nitro");
    QTest::addColumn<int>("maxOil");
    QTest::addColumn<QList<int>>("gauges");
    QTest::addColumn<QList<QRect>>("bands"); // castor, synthetic, nitromethane
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("status");

    // clang-format off
    QTest::newRow("worked example")
        << "1000" << "10" << "5" << "2" << 20 << QList<int>{10, 5, 2}
        << QList<QRect>{{78, 264, 24, 11}, {78, 259, 24, 6}, {78, 257, 24, 3}}
        << "ml 1000" << "ml 15 di Olio totale";
    QTest::newRow("all zero")
        << "1000" << "0" << "0" << "0" << 20 << QList<int>{0, 0, 0}
        << QList<QRect>{{78, 257, 24, 1}, {78, 257, 24, 1}, {78, 257, 24, 1}}
        << "ml 1000" << "ml 0 di Olio totale";
    // While typing, 150 stands in the field: the gauge is full and the band runs past the tube.
    QTest::newRow("typed 150")
        << "500 " << "150" << "0" << "0" << 200 << QList<int>{100, 0, 0}
        << QList<QRect>{{78, 257, 24, 151}, {78, 257, 24, 1}, {78, 257, 24, 1}}
        << "ml 500" << "ml 150 di Olio totale";
    // With the default maximum the limit writes castor back first.
    QTest::newRow("typed 150, limited")
        << "500 " << "150" << "0" << "0" << 20 << QList<int>{20, 0, 0}
        << QList<QRect>{{78, 257, 24, 21}, {78, 257, 24, 1}, {78, 257, 24, 1}}
        << "ml 500" << "ml 20 di Olio totale";
    // clang-format on
}

void PreviewTest::refreshDrawsTheMix() {
    QFETCH(QString, quantity);
    QFETCH(QString, castor);
    QFETCH(QString, synthetic);
    QFETCH(QString, nitro);
    QFETCH(int, maxOil);
    QFETCH(QList<int>, gauges);
    QFETCH(QList<QRect>, bands);
    QFETCH(QString, label);
    QFETCH(QString, status);

    fixture.window().options().maxOil = maxOil;
    fixture.quantityEdit()->setMaskedText(quantity);
    this->castor()->setEditText(castor);
    this->synthetic()->setEditText(synthetic);
    this->nitro()->setEditText(nitro);
    // A field whose text does not change fires nothing; make sure one refresh is on its way.
    if (!fixture.refreshTimer()->isActive())
        this->castor()->setEditText(castor == "0" ? "00" : castor + " ");
    QVERIFY(fixture.waitForRefresh());
    QVERIFY2(fixture.errors.isEmpty(), qPrintable(fixture.errors.join('\n')));

    QCOMPARE(this->gauges(), gauges);
    QCOMPARE((QList<QRect>{band("castorBand")->geometry(), band("syntheticBand")->geometry(),
                           band("nitroBand")->geometry()}),
             bands);
    for (const char* name : {"alcoholBand", "castorBand", "syntheticBand", "nitroBand"})
        QVERIFY(band(name)->isVisible());
    QCOMPARE(band("alcoholBand")->geometry(), QRect(78, 257, 24, 100));
    QCOMPARE(tubeLabel(), label);
    QCOMPARE(this->status(), status);
}

// The worked example as painted: each band shows as many rows as its percentage, the body the
// rest of 99; the foot is outlined in black and the hatch leaves the bands showing between its
// lines.
void PreviewTest::tubeShowsOneRowPerPointUnderItsHatch() {
    fixture.setInputs("1000", 2, 10, 5, 2);
    QVERIFY(fixture.waitForRefresh());
    QWidget* panel = fixture.find<QWidget>("inputPanelClient");
    const QImage image = panel->grab().toImage();
    const auto rows = [&](int x, int top, int bottom, const QColor& color) {
        int count = 0;
        for (int y = top; y <= bottom; ++y)
            count += image.pixelColor(x, y) == color;
        return count;
    };
    const int x = 85; // left of the hatch
    QCOMPARE(rows(x, 244, 380, QColor(0, 128, 255)), 2);
    QCOMPARE(rows(x, 244, 380, QColor(255, 0, 0)), 5);
    QCOMPARE(rows(x, 244, 380, QColor(128, 128, 0)), 10);
    QCOMPARE(rows(x, 244, 380, QColor(255, 128, 64)), 99 - 17);
    QCOMPARE(image.pixelColor(101, 280), QColor(Qt::white)); // the last column of the tube is empty
    QCOMPARE(image.pixelColor(77, 280), QColor(Qt::white));

    const QColor grey(128, 128, 128);
    QCOMPARE(image.pixelColor(90, 357), QColor(Qt::black));
    QCOMPARE(image.pixelColor(90, 358), grey);
    QCOMPARE(image.pixelColor(90, 359), QColor(Qt::black));
    QCOMPARE(image.pixelColor(73, 358), QColor(Qt::black));
    QCOMPARE(image.pixelColor(107, 358), QColor(Qt::black));

    const int hatchX = 99;
    const int lines = rows(hatchX, 260, 352, Qt::white);
    QVERIFY(lines > 1);
    int between = 0;
    for (const QColor& band : {QColor(255, 128, 64), QColor(128, 128, 0), QColor(255, 0, 0)})
        between += rows(hatchX, 260, 352, band);
    QCOMPARE(lines + between, 93);
    QCOMPARE(image.pixelColor(hatchX, 353), QColor(255, 128, 64)); // its last row is left empty
}

// The frames of the input panel: dark above and left, light below and right, nothing inside.
void PreviewTest::framesAreLoweredAndLetTheMouseThrough() {
    auto* frame = fixture.find<QWidget>("inputFrame");
    QWidget* panel = frame->parentWidget();
    const QImage image = panel->grab().toImage();
    const QRect r = frame->geometry();
    const QRgb dark = frame->palette().color(QPalette::Dark).rgb();
    const QRgb light = frame->palette().color(QPalette::Light).rgb();
    QVERIFY(dark != light);
    QCOMPARE(image.pixelColor(r.center().x(), r.top()).rgb(), dark);
    QCOMPARE(image.pixelColor(r.left(), r.center().y()).rgb(), dark);
    QCOMPARE(image.pixelColor(r.center().x(), r.bottom()).rgb(), light);
    QCOMPARE(image.pixelColor(r.right(), r.center().y()).rgb(), light);
    QCOMPARE(image.pixelColor(r.right(), r.top()).rgb(), light);
    QCOMPARE(image.pixelColor(r.left() + 1, r.top() + 1), QColor(Qt::white));
    // Neither the frames nor the tube take the mouse from the panel beneath.
    QCOMPARE(panel->childAt(r.left(), r.center().y() + 60), nullptr);
    QCOMPARE(panel->childAt(99, 300), nullptr);
}

void PreviewTest::aBurstOfEditsGivesOneRefresh() {
    fixture.quantityEdit()->setMaskedText("1000");
    QSignalSpy refreshes(fixture.refreshTimer(), &QTimer::timeout);
    for (int i = 0; i < 50; ++i) {
        castor()->setEditText(QString::number(i % 10));
        synthetic()->setEditText(QString::number(i % 7));
        nitro()->setEditText(QString::number(i % 5));
    }
    QVERIFY(fixture.waitForRefresh());
    QTest::qWait(60); // room for a second tick, were the timer left on
    QCOMPARE(refreshes.size(), 1);
    QCOMPARE(gauge("nitroGauge")->progress(), 49 % 5);
}

void PreviewTest::limitsApplyAtTheRefreshWithoutStartingAnother() {
    fixture.quantityEdit()->setMaskedText("1000");
    castor()->setEditText("10");
    synthetic()->setEditText("15"); // 25 > 20: synthetic, changed last, becomes 10
    nitro()->setEditText("12");
    // The nitromethane field changed last while the oils are over their maximum: the synthetic
    // field is reduced, the nitromethane field only by its own limit.
    QSignalSpy refreshes(fixture.refreshTimer(), &QTimer::timeout);
    QVERIFY(fixture.waitForRefresh());
    QTest::qWait(60);
    QCOMPARE(refreshes.size(), 1);
    QCOMPARE(castor()->editText(), QString("10"));
    QCOMPARE(synthetic()->editText(), QString("10"));
    QCOMPARE(nitro()->editText(), QString("10"));
    QCOMPARE(status(), QString("ml 20 di Olio totale"));

    // Editing the oil in alcohol changes nothing in the picture.
    fixture.field("alcoholOilEdit")->setEditText("3");
    QVERIFY(!fixture.refreshTimer()->isActive());
}

// Each field is read once, castor first: a text that is no number goes back to 0 as it is read,
// and the picture shows the 0s.
void PreviewTest::refreshResetsTextsThatAreNoNumberInFieldOrder() {
    fixture.quantityEdit()->setMaskedText("1000");
    castor()->setEditText("-");
    synthetic()->setEditText("abc");
    nitro()->setEditText("");
    QStringList resets;
    for (velimora::SpinEdit* field : {castor(), synthetic(), nitro()})
        connect(field, &velimora::SpinEdit::changed, this,
                [&resets](velimora::SpinEdit* sender) { resets << sender->objectName(); });
    QVERIFY(fixture.waitForRefresh());
    QCOMPARE(resets, (QStringList{"castorEdit", "syntheticEdit", "nitroEdit"}));
    QCOMPARE(castor()->editText() + synthetic()->editText() + nitro()->editText(), QString("000"));
    QCOMPARE(gauges(), (QList<int>{0, 0, 0}));
    QCOMPARE(status(), QString("ml 0 di Olio totale"));
}

void PreviewTest::blankQuantityKeepsTheLastCapture() {
    fixture.quantityEdit()->setMaskedText("1000");
    castor()->setEditText("10");
    QVERIFY(fixture.waitForRefresh());
    fixture.quantityEdit()->setMaskedText("    ");
    castor()->setEditText("12");
    QVERIFY(fixture.waitForRefresh());
    QCOMPARE(gauge("castorGauge")->progress(), 12); // from the field
    QCOMPARE(band("castorBand")->height(), 11);     // from the last capture
    QCOMPARE(tubeLabel(), QString("ml 1000"));      // the refresh wrote it last
    QCOMPARE(status(), QString("ml 10 di Olio totale"));
}

void PreviewTest::conversionErrorIsReportedOnce() {
    fixture.quantityEdit()->setMaskedText("1000");
    castor()->setEditText("10");
    QVERIFY(fixture.waitForRefresh());
    fixture.quantityEdit()->setMaskedText("5 0 ");
    nitro()->setEditText("-5");  // pasted negative: its gauge must not move
    castor()->setEditText("30"); // over the oil limit: still applied before the error
    QVERIFY(fixture.waitForRefresh());
    QTest::qWait(60);
    QCOMPARE(fixture.errors, QStringList{"'5 0' is not a valid integer value."});
    QCOMPARE(castor()->editText(), QString("20"));
    QCOMPARE(gauge("castorGauge")->progress(), 10); // the picture was not redrawn
    QCOMPARE(tubeLabel(), QString("ml 5 0 "));
}

void PreviewTest::quantityLabelFollowsEachKeystroke() {
    velimora::QuantityEdit* quantity = fixture.quantityEdit();
    quantity->setFocus();
    quantity->selectAll();
    QTest::keyClick(quantity, Qt::Key_7);
    QCOMPARE(tubeLabel(), QString("ml 7   "));
    QTest::keyClick(quantity, Qt::Key_5);
    QCOMPARE(tubeLabel(), QString("ml 75  "));
    QVERIFY(!fixture.refreshTimer()->isActive());
}

VELIMORA_APP_TEST_MAIN(PreviewTest)
#include "PreviewTest.moc"
