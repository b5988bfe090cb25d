#include "PreviewTest.h"

#include "TCGauge.h"
#include "TShape.h"
#include "TStatusBar.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTimer>

namespace {

QRect Bounds(const QWidget* w) {
    return w->geometry();
}

} // namespace

void PreviewTest::startsWithTheWholeTubeInNitromethaneBlue() {
    TForm1& f = fixture.form();
    for (auto* gauge : {f.CGRicino, f.CGSintetico, f.CGNitrometano})
        QCOMPARE(gauge->Progress(), 0);
    QVERIFY(f.S1->isHidden() && f.S2->isHidden() && f.S3->isHidden());
    QVERIFY(!f.S4->isHidden());
    QCOMPARE(Bounds(f.S4), QRect(78, 257, 24, 100));
    QCOMPARE(f.Label1->text(), QString());
    QCOMPARE(f.StatusBar1->SimpleText(), QString());
}

void PreviewTest::refreshDrawsTheMix_data() {
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("ricino");
    QTest::addColumn<QString>("sintetico");
    QTest::addColumn<QString>("nitro");
    QTest::addColumn<int>("maxOlio");
    QTest::addColumn<QList<int>>("gauges");
    QTest::addColumn<QList<QRect>>("bands"); // S2, S3, S4
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("status");

    QTest::newRow("worked example")
        << "1000"
        << "10"
        << "5"
        << "2" << 20 << QList<int>{10, 5, 2}
        << QList<QRect>{{78, 264, 24, 11}, {78, 259, 24, 6}, {78, 257, 24, 3}} << "ml 1000"
        << "ml 15 di Olio totale";
    QTest::newRow("all zero") << "1000"
                              << "0"
                              << "0"
                              << "0" << 20 << QList<int>{0, 0, 0}
                              << QList<QRect>{{78, 257, 24, 1}, {78, 257, 24, 1}, {78, 257, 24, 1}}
                              << "ml 1000"
                              << "ml 0 di Olio totale";
    // While typing, 150 stands in the field: the gauge is full and the band runs past the tube.
    QTest::newRow("typed 150") << "500 "
                               << "150"
                               << "0"
                               << "0" << 200 << QList<int>{100, 0, 0}
                               << QList<QRect>{{78, 257, 24, 151},
                                               {78, 257, 24, 1},
                                               {78, 257, 24, 1}}
                               << "ml 500"
                               << "ml 150 di Olio totale";
    // With the default maximum the limit writes castor back first.
    QTest::newRow("typed 150, limited")
        << "500 "
        << "150"
        << "0"
        << "0" << 20 << QList<int>{20, 0, 0}
        << QList<QRect>{{78, 257, 24, 21}, {78, 257, 24, 1}, {78, 257, 24, 1}} << "ml 500"
        << "ml 20 di Olio totale";
}

void PreviewTest::refreshDrawsTheMix() {
    QFETCH(QString, quantity);
    QFETCH(QString, ricino);
    QFETCH(QString, sintetico);
    QFETCH(QString, nitro);
    QFETCH(int, maxOlio);
    QFETCH(QList<int>, gauges);
    QFETCH(QList<QRect>, bands);
    QFETCH(QString, label);
    QFETCH(QString, status);

    TForm1& f = fixture.form();
    f.FOptions.MaxOlio = maxOlio;
    f.MEQta->SetText(quantity);
    f.CSERicino->SetText(ricino);
    f.CSESintetico->SetText(sintetico);
    f.CSENitrometano->SetText(nitro);
    // A field whose text does not change fires nothing; make sure one refresh is on its way.
    if (!f.Timer1->isActive())
        f.CSERicino->SetText(ricino == "0" ? "00" : ricino + " ");
    QVERIFY(fixture.waitForRefresh());
    QVERIFY2(fixture.errors.isEmpty(), qPrintable(fixture.errors.join('\n')));

    QCOMPARE((QList<int>{f.CGRicino->Progress(), f.CGSintetico->Progress(),
                         f.CGNitrometano->Progress()}),
             gauges);
    QCOMPARE((QList<QRect>{Bounds(f.S2), Bounds(f.S3), Bounds(f.S4)}), bands);
    for (auto* band : {f.S1, f.S2, f.S3, f.S4})
        QVERIFY(band->isVisible());
    QCOMPARE(Bounds(f.S1), QRect(78, 257, 24, 100));
    QCOMPARE(f.Label1->text(), label);
    QCOMPARE(f.StatusBar1->SimpleText(), status);
}

void PreviewTest::aBurstOfEditsGivesOneRefresh() {
    TForm1& f = fixture.form();
    f.MEQta->SetText("1000");
    QSignalSpy refreshes(f.Timer1, &QTimer::timeout);
    for (int i = 0; i < 50; ++i) {
        f.CSERicino->SetText(QString::number(i % 10));
        f.CSESintetico->SetText(QString::number(i % 7));
        f.CSENitrometano->SetText(QString::number(i % 5));
    }
    QVERIFY(fixture.waitForRefresh());
    QTest::qWait(60); // room for a second tick, were the timer left on
    QCOMPARE(refreshes.size(), 1);
    QCOMPARE(f.CGNitrometano->Progress(), 49 % 5);
}

void PreviewTest::limitsApplyAtTheRefreshWithoutStartingAnother() {
    TForm1& f = fixture.form();
    f.MEQta->SetText("1000");
    f.CSERicino->SetText("10");
    f.CSESintetico->SetText("15"); // 25 > 20: synthetic, changed last, becomes 10
    f.CSENitrometano->SetText("12");
    // The nitromethane field changed last while the oils are over their maximum: the synthetic
    // field is reduced, the nitromethane field only by its own limit.
    QSignalSpy refreshes(f.Timer1, &QTimer::timeout);
    QVERIFY(fixture.waitForRefresh());
    QTest::qWait(60);
    QCOMPARE(refreshes.size(), 1);
    QCOMPARE(f.CSERicino->Text(), QString("10"));
    QCOMPARE(f.CSESintetico->Text(), QString("10"));
    QCOMPARE(f.CSENitrometano->Text(), QString("10"));
    QCOMPARE(f.StatusBar1->SimpleText(), QString("ml 20 di Olio totale"));

    // Editing the oil in alcohol changes nothing in the picture.
    f.CSEOlioAlcool->SetText("3");
    QVERIFY(!f.Timer1->isActive());
}

void PreviewTest::blankQuantityKeepsTheLastCapture() {
    TForm1& f = fixture.form();
    f.MEQta->SetText("1000");
    f.CSERicino->SetText("10");
    QVERIFY(fixture.waitForRefresh());
    f.MEQta->SetText("    ");
    f.CSERicino->SetText("12");
    QVERIFY(fixture.waitForRefresh());
    QCOMPARE(f.CGRicino->Progress(), 12);           // from the field
    QCOMPARE(f.S2->height(), 11);                   // from the last capture
    QCOMPARE(f.Label1->text(), QString("ml 1000")); // the refresh wrote it last
    QCOMPARE(f.StatusBar1->SimpleText(), QString("ml 10 di Olio totale"));
}

void PreviewTest::conversionErrorIsReportedOnce() {
    TForm1& f = fixture.form();
    f.MEQta->SetText("1000");
    f.CSERicino->SetText("10");
    QVERIFY(fixture.waitForRefresh());
    f.MEQta->SetText("5 0 ");
    f.CSENitrometano->SetText("-5"); // pasted negative: its gauge must not move
    f.CSERicino->SetText("30");      // over the oil limit: still applied before the error
    QVERIFY(fixture.waitForRefresh());
    QTest::qWait(60);
    QCOMPARE(fixture.errors, QStringList{"'5 0' is not a valid integer value."});
    QCOMPARE(f.CSERicino->Text(), QString("20"));
    QCOMPARE(f.CGRicino->Progress(), 10); // the picture was not redrawn
    QCOMPARE(f.Label1->text(), QString("ml 5 0 "));
}

void PreviewTest::quantityLabelFollowsEachKeystroke() {
    TForm1& f = fixture.form();
    f.MEQta->setFocus();
    f.MEQta->setCursorPosition(0);
    QTest::keyClick(f.MEQta, Qt::Key_7);
    QCOMPARE(f.Label1->text(), QString("ml 7   "));
    QTest::keyClick(f.MEQta, Qt::Key_5);
    QCOMPARE(f.Label1->text(), QString("ml 75  "));
    QVERIFY(!f.Timer1->isActive());
}
