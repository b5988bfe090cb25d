// Litres and gallons through the real window, by keyboard: the units chosen on the options
// dialog, the quantity typed in them, "Calcola"'s report, the correction, the settings file
// across a restart, and the English interface.
#include "AppTestMain.h"
#include "ModelPage.h"
#include "ModelReports.h"
#include "WindowFixture.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using velimora::UnitSystem;
using velimora::testing::modelPage;
using velimora::testing::WindowFixture;

namespace {

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// What the program writes at a first close with every option at its default, less the window's
// placement.
const QByteArray kDefaultTail = "[Opitons]\r\nLoaded=1\r\n[Options]\r\nAggiungi=0\r\nMaxOlio=20\r\n"
                                "MaxNitro=10\r\n[Components]\r\nQta=0\r\nOlio=0\r\nRicino=0\r\n"
                                "Sintetico=0\r\nNitrometano=0\r\n";

} // namespace

class UnitsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { fixture.close(); }

    void theWorkedExamplesByKeyboard_data();
    void theWorkedExamplesByKeyboard();
    void theFieldTakesTwoDecimalsAndSaysWhatItTakes_data();
    void theFieldTakesTwoDecimalsAndSaysWhatItTakes();
    void theChoiceSurvivesARestartAndMillilitresLeaveNoTrace();
    void theCorrectionTakesAndGivesGallons();
    void aRecipeKeepsMillilitresAndLoadsConverted();
    void theEnglishInterfacePrintsTheSameFigures();

private:
    QString text(const char* name) { return fixture.find<QLabel>(name)->text(); }
    // Opens the options from the keyboard (Alt+O, S), picks the units `steps` items down from
    // millilitres (Alt+U, Home, Down...) and confirms with Enter.
    // `then` runs as the dialog is confirmed.
    void chooseUnits(int steps, const std::function<void()>& then = {}) {
        fixture.withDialogFromMenu(Qt::Key_O, Qt::Key_S, [&](QWidget* dialog) {
            press(Qt::Key_U, Qt::AltModifier);
            QCOMPARE(QApplication::focusWidget()->objectName(), QString("unitsCombo"));
            press(Qt::Key_Home);
            for (int i = 0; i < steps; ++i)
                press(Qt::Key_Down);
            if (then)
                then();
            press(Qt::Key_Return);
            QTRY_VERIFY(!dialog->isVisible());
        });
    }
    // Types the quantity over the field's text, and the percentages, as a user would.
    void typeMix(const QString& quantity, int alcoholOil, int castor, int synthetic, int nitro) {
        fixture.quantityEdit()->setFocus();
        fixture.quantityEdit()->selectAll();
        QTest::keyClicks(fixture.quantityEdit(), quantity);
        fixture.field("alcoholOilEdit")->setEditText(QString::number(alcoholOil));
        fixture.field("castorEdit")->setEditText(QString::number(castor));
        fixture.field("syntheticEdit")->setEditText(QString::number(synthetic));
        fixture.field("nitroEdit")->setEditText(QString::number(nitro));
    }
    void calculateByKeyboard() { fixture.chooseFromMenu(Qt::Key_F, Qt::Key_C); }

    WindowFixture fixture;
};

// The worked examples: 1 US gal and 1 Imp gal of 4 % castor, 14 % synthetic, 10 % nitromethane;
// 2.5 litres reports the amounts of 2500 ml under the litres' header.
void UnitsTest::theWorkedExamplesByKeyboard_data() {
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("US gallon") << 2 << "1"
                               << QStringList{"Preparazione di 1 gal US di miscela al 18 % di olio "
                                              "(3785.4 ml)",
                                              "   4 % Olio di Ricino",
                                              "  14 % Olio di Sintetico",
                                              "  10 % Nitrometano",
                                              "",
                                              "  92.16 fl oz US di Alcool (2725.5 ml)",
                                              "   5.12 fl oz US di Olio di Ricino (151.4 ml)",
                                              "  17.92 fl oz US di Olio Sintetico (530.0 ml)",
                                              "  12.80 fl oz US di Nitrometano (378.5 ml)",
                                              ""};
    QTest::newRow("Imperial gallon")
        << 3 << "1"
        << QStringList{"Preparazione di 1 gal imp. di miscela al 18 % di "
                       "olio (4546.1 ml)",
                       "   4 % Olio di Ricino",
                       "  14 % Olio di Sintetico",
                       "  10 % Nitrometano",
                       "",
                       " 115.20 fl oz imp. di Alcool (3273.2 ml)",
                       "   6.40 fl oz imp. di Olio di Ricino (181.8 ml)",
                       "  22.40 fl oz imp. di Olio Sintetico (636.5 ml)",
                       "  16.00 fl oz imp. di Nitrometano (454.6 ml)",
                       ""};
    QStringList litres = modelPage(velimora::testing::modelCalculation("2500", {0, 4, 14, 10}));
    litres[0] = "Preparazione di 2.5 l di miscela al 18 % di olio (2500.0 ml)";
    QTest::newRow("litres with a comma") << 1 << "2,5" << litres;
}

void UnitsTest::theWorkedExamplesByKeyboard() {
    QFETCH(int, steps);
    QFETCH(QString, typed);
    QFETCH(QStringList, expected);
    fixture.open();
    chooseUnits(steps);
    typeMix(typed, 0, 4, 14, 10);
    QVERIFY(fixture.waitForRefresh());
    calculateByKeyboard();
    QTRY_VERIFY(!fixture.pageTexts().isEmpty());
    QVERIFY2(fixture.errors.isEmpty(), qPrintable(fixture.errors.join('\n')));
    QCOMPARE(fixture.pageTexts(), expected);
    QCOMPARE(fixture.page()->lines().front().pointSize, 12.0);
}

// A US quart and twelve and a half gallons are taken; 100 gallons, a third decimal and a word get
// the message, on the status line as the refresh runs and in the error box at "Calcola".
void UnitsTest::theFieldTakesTwoDecimalsAndSaysWhatItTakes_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("hundredths"); // 0: refused
    QTest::newRow("12.5") << "12.5" << 1250;
    QTest::newRow("a quart") << "0.25" << 25;
    QTest::newRow("a comma") << "0,25" << 25;
    QTest::newRow("100 gal") << "100" << 0;
    QTest::newRow("three decimals") << "0.125" << 0;
    QTest::newRow("zero") << "0" << 0;
}

void UnitsTest::theFieldTakesTwoDecimalsAndSaysWhatItTakes() {
    QFETCH(QString, typed);
    QFETCH(int, hundredths);
    fixture.open();
    chooseUnits(2);
    QCOMPARE(text("quantityCaption"), QString("galloni US di miscela da preparare"));
    typeMix(typed, 0, 4, 14, 10);
    // Nothing typed is cut.
    QCOMPARE(fixture.quantityEdit()->text(), typed);
    QVERIFY(fixture.waitForRefresh());
    const QString message = "galloni US di miscela da preparare: scrivi un numero da 0.01 a "
                            "99.99, con al più due decimali (il punto o la virgola).";
    QCOMPARE(text("statusText"), hundredths == 0 ? message : QString("ml 18 di Olio totale"));
    calculateByKeyboard();
    if (hundredths == 0) {
        QTRY_COMPARE(fixture.errors, QStringList{message});
        QVERIFY(fixture.pageTexts().isEmpty());
        return;
    }
    QTRY_VERIFY(!fixture.pageTexts().isEmpty());
    QVERIFY2(fixture.errors.isEmpty(), qPrintable(fixture.errors.join('\n')));
    QCOMPARE(fixture.pageTexts(), modelPage(velimora::testing::modelUnitCalculation(
                                      UnitSystem::UsGallons, hundredths, {0, 4, 14, 10})));
    QCOMPARE(text("tubeQuantityLabel"), "gal US " + QString::fromStdString(velimora::stepsText(
                                                        UnitSystem::UsGallons, hundredths)));
}

// The choice and the quantity survive a restart, the quantity kept in millilitres; back to
// millilitres the file is what it was before the units existed.
void UnitsTest::theChoiceSurvivesARestartAndMillilitresLeaveNoTrace() {
    fixture.open();
    chooseUnits(2);
    typeMix("12.5", 0, 4, 14, 10);
    QVERIFY(fixture.waitForRefresh());
    QVERIFY(fixture.window().close());
    const QByteArray gallons = fixture.settingsFile();
    QVERIFY2(gallons.contains("Qta=47318\r\n"), gallons.constData());
    QVERIFY2(gallons.endsWith("[Unita]\r\nSistema=usgal\r\n"), gallons.constData());

    fixture.close();
    fixture.settingsBeforeOpen = gallons;
    fixture.open();
    QCOMPARE(fixture.window().options().units, UnitSystem::UsGallons);
    QCOMPARE(fixture.quantityEdit()->text(), QString("12.5"));
    QCOMPARE(text("quantityCaption"), QString("galloni US di miscela da preparare"));
    fixture.withDialogFromMenu(Qt::Key_O, Qt::Key_S, [](QWidget* dialog) {
        QCOMPARE(dialog->findChild<QComboBox*>("unitsCombo")->currentText(),
                 QString("galloni US e once fluide US"));
        press(Qt::Key_Escape);
    });

    // Back to millilitres: 12.5 gal does not fit four digits, which a box says.
    bool told = false;
    chooseUnits(0, [&] {
        fixture.watchdog().answerNext([&](QWidget* box) {
            told = true;
            QTest::keyClick(box, Qt::Key_Return);
        });
    });
    QTRY_VERIFY(told);
    QCOMPARE(fixture.quantityEdit()->text(), QString("   0"));
    QCOMPARE(text("quantityCaption"), QString("ml miscela da preparare"));
    typeMix("   0", 0, 0, 0, 0);
    QVERIFY(fixture.waitForRefresh());
    QVERIFY(fixture.window().close());
    const QByteArray back = fixture.settingsFile();
    QVERIFY2(!back.contains("Unita"), back.constData());
    QVERIFY2(back.endsWith(kDefaultTail), back.constData());
}

// "Correggi una miscela..." in gallons: its two quantities named and typed in gallons, the
// report the model's.
void UnitsTest::theCorrectionTakesAndGivesGallons() {
    fixture.open();
    chooseUnits(2);
    fixture.withDialogFromMenu(Qt::Key_F, Qt::Key_R, [](QWidget* dialog) {
        QCOMPARE(dialog->findChild<QLabel*>("fuelMlLabel")->text(),
                 QString("galloni US di miscela che hai"));
        QCOMPARE(dialog->findChild<QLabel*>("quantityLabel")->text(),
                 QString("galloni US da preparare"));
        for (const char* typed : {"1", "4", "14", "5", "", "4", "14", "10", "0.5"}) {
            if (auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
                field->selectAll();
                QTest::keyClicks(field, typed);
            }
            press(Qt::Key_Tab);
        }
        press(Qt::Key_Return);
        QTRY_VERIFY(!dialog->isVisible());
    });
    velimora::CorrectionRequest request =
        velimora::testing::correctionOf(100, 4, 14, 5, false, 4, 14, 10, 50);
    request.units = UnitSystem::UsGallons;
    QCOMPARE(fixture.pageTexts(), modelPage(velimora::testing::modelCorrection(request)));
    QVERIFY(fixture.pageTexts().contains("  64.00 fl oz US di miscela in tutto (1892.7 ml)"));
}

// A recipe of 2000 ml, loaded in US gallons from the keyboard (Alt+R, its number), shows 0.53;
// its hint in the menu gives the gallons with the millilitres kept, and so does the save dialog
// for the 0.53 gal loaded, which are 2006 ml.
void UnitsTest::aRecipeKeepsMillilitresAndLoadsConverted() {
    fixture.settingsBeforeOpen = "[Ricetta1]\r\nNome=\"Rodaggio\"\r\nQta=2000\r\nOlio=0\r\n"
                                 "Ricino=4\r\nSintetico=14\r\nNitrometano=10\r\n[Unita]\r\n"
                                 "Sistema=usgal\r\n";
    fixture.open();
    velimora::MainWindow& w = fixture.window();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(w.windowHandle(), Qt::Key_R, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    auto* recipeItem = fixture.window().findChild<QAction*>("recipeItem1");
    QVERIFY(recipeItem);
    QCOMPARE(recipeItem->statusTip(),
             QString("Carica la ricetta: 0.53\u00A0gal US (2000\u00A0ml), olio nell'alcool "
                     "0\u00A0%, ricino 4\u00A0%, sintetico 14\u00A0%, nitrometano 10\u00A0%"));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_1);
    QTRY_COMPARE(fixture.quantityEdit()->text(), QString("0.53"));
    QVERIFY(fixture.waitForRefresh());
    QCOMPARE(text("tubeQuantityLabel"), QString("gal US 0.53"));

    QString valuesShown;
    fixture.withDialogFromMenu(Qt::Key_R, Qt::Key_S, [&](QWidget* dialog) {
        valuesShown = dialog->findChild<QLabel*>("recipeValuesLabel")->text();
        press(Qt::Key_Escape);
        QTRY_VERIFY(!dialog->isVisible());
    });
    QCOMPARE(valuesShown, QString("Valori della miscela: 0.53\u00A0gal US (2006\u00A0ml), olio "
                                  "nell'alcool 0\u00A0%, ricino 4\u00A0%, sintetico 14\u00A0%, "
                                  "nitrometano 10\u00A0%."));
}

// The same figures with the English words.
void UnitsTest::theEnglishInterfacePrintsTheSameFigures() {
    fixture.open();
    chooseUnits(2);
    fixture.withDialogFromMenu(Qt::Key_O, Qt::Key_S, [](QWidget* dialog) {
        press(Qt::Key_L, Qt::AltModifier);
        press(Qt::Key_E);
        press(Qt::Key_Return);
        QTRY_VERIFY(!dialog->isVisible());
    });
    QTRY_COMPARE(text("quantityCaption"), QString("US gallons of fuel to make"));
    typeMix("1", 0, 4, 14, 10);
    QVERIFY(fixture.waitForRefresh());
    QCOMPARE(text("tubeQuantityLabel"), QString("1 US gal"));
    calculateByKeyboard();
    QTRY_VERIFY(!fixture.pageTexts().isEmpty());
    QCOMPARE(fixture.pageTexts(),
             (QStringList{"Mixing 1 US gal of fuel with 18 % oil (3785.4 ml)", "   4 % castor oil",
                          "  14 % synthetic oil", "  10 % nitromethane", "",
                          "  92.16 US fl oz of alcohol (2725.5 ml)",
                          "   5.12 US fl oz of castor oil (151.4 ml)",
                          "  17.92 US fl oz of synthetic oil (530.0 ml)",
                          "  12.80 US fl oz of nitromethane (378.5 ml)", ""}));
}

VELIMORA_APP_TEST_MAIN(UnitsTest)
#include "UnitsTest.moc"
