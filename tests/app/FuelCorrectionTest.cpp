// "Correggi una miscela..." through the real window, by keyboard alone: the menu, the fields in
// their tab order, OK with Enter, Annulla with Esc; what goes on the results page and what does
// not.
#include "AppTestMain.h"
#include "ModelPage.h"
#include "ModelReports.h"
#include "WindowFixture.h"

#include "CorrectionForm.h"
#include "LanguageSwitcher.h"

#include "HintLine.h"
#include "PageView.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QToolButton>

#include <functional>
#include <optional>
#include <string>
#include <tuple>

using velimora::testing::WindowFixture;

namespace {

using velimora::testing::correctionOf;

// The two examples: all of the fuel on hand, and 1000 ml of 5000.
const velimora::CorrectionRequest kAllOfIt = correctionOf(1000, 4, 14, 5, false, 4, 14, 10);
const velimora::CorrectionRequest kFromFiveLitres =
    correctionOf(5000, 4, 14, 8, false, 2, 16, 10, 1000);

// The page the model's lines make.
QStringList modelPage(const velimora::CorrectionRequest& request,
                      const velimora::WeightOptions& weights = {}) {
    return velimora::testing::modelPage(velimora::testing::modelCorrection(request, weights));
}

// What the form says to fields typed so; the dialog must show the same.
QString formMessage(const velimora::CorrectionTexts& typed,
                    std::optional<velimora::LimitedField> lastEdited = std::nullopt) {
    return QString::fromStdString(
        velimora::correctFuel(typed, lastEdited, velimora::MixOptions{}, velimora::WeightOptions{})
            .message);
}

const QStringList kTabOrder = {
    "fuelMlEdit",   "fuelCastorEdit",   "fuelSyntheticEdit",   "fuelNitroEdit",
    "measureCombo", "wantedCastorEdit", "wantedSyntheticEdit", "wantedNitroEdit",
    "quantityEdit", "okButton",         "cancelButton",
};

QString focusName() {
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_"))
            return w->objectName();
    return {};
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// Types into the field that has the focus, over its selected text, then Tab.
void typeAndTab(const QString& text) {
    QTest::keyClicks(QApplication::focusWidget(), text);
    press(Qt::Key_Tab);
}

// Fills the fields from the one with focus on, one text each, Tab after each.
void typeAndTab(std::initializer_list<QString> texts) {
    for (const QString& text : texts)
        typeAndTab(text);
}

} // namespace

class FuelCorrectionTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { fixture.close(); }

    void theMenuItemFollowsCalcolaWithAKeyAndAHintOfItsOwn();
    void bothExamplesByKeyboard();
    void theTabOrderAndEsc();
    void aBadFieldOrTheImpossibleCaseAppendsNothing_data();
    void aBadFieldOrTheImpossibleCaseAppendsNothing();
    void theLimitsCutTheWantedMixAndSaySo();
    void aLabelByWeightIsChosenFromTheKeyboard();
    void theWeightsFollowWhenAskedFor();
    void aScreenReaderFindsEveryFieldByItsLabel();
    void theLanguageChangesWhileItIsOpen();

private:
    velimora::PageView* page() { return fixture.page(); }
    QStringList pageTexts() { return fixture.pageTexts(); }
    // Opens the dialog from the keyboard (Alt+F, R) and hands it to `drive`, active.
    void withDialog(const std::function<void(QWidget*)>& drive) {
        fixture.withDialogFromMenu(Qt::Key_F, Qt::Key_R, drive);
    }
    // The main window's percentages, which the wanted mix starts from.
    void setMainPercents(int castor, int synthetic, int nitro) {
        fixture.setInputs("1000", 0, castor, synthetic, nitro);
        QVERIFY(fixture.waitForRefresh());
    }

    WindowFixture fixture;
};

void FuelCorrectionTest::theMenuItemFollowsCalcolaWithAKeyAndAHintOfItsOwn() {
    fixture.open();
    auto* fileMenu = fixture.find<QMenu>("fileMenu");
    QStringList items;
    QStringList keys;
    for (QAction* item : fileMenu->actions()) {
        items << item->objectName();
        const QString text = item->text();
        const qsizetype mark = text.indexOf('&');
        if (mark >= 0)
            keys << text.mid(mark + 1, 1).toLower();
    }
    QCOMPARE(items, QStringList({"calculateItem", "correctItem", "printItem", "sheetAction",
                                 "copyAction", "forumCopyAction", "fileSeparator", "quitItem"}));
    QCOMPARE(fixture.find<QAction>("correctItem")->text(), QString("Co&rreggi una miscela..."));
    QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
    Q_EMIT fileMenu->hovered(fixture.find<QAction>("correctItem"));
    QCOMPARE(fixture.find<QLabel>("statusText")->text(),
             QString::fromUtf8("Corregge una miscela che hai già: cosa aggiungere per avere "
                               "quella che vuoi"));
    // No tool button: the tool bar stays as it is.
    for (QToolButton* button : fixture.window().findChildren<QToolButton*>())
        QVERIFY(button->defaultAction() != fixture.find<QAction>("correctAction"));
}

// The two examples, typed: all of the fuel on hand, then 1000 ml of 5000, which
// replaces the first as "Calcola" would.
void FuelCorrectionTest::bothExamplesByKeyboard() {
    fixture.open();
    setMainPercents(4, 14, 10);
    withDialog([](QWidget* dialog) {
        QCOMPARE(dialog->windowTitle(), QString("Correggi una miscela"));
        QCOMPARE(focusName(), QString("fuelMlEdit"));
        typeAndTab({"1000", "4", "14", "5"});
        press(Qt::Key_Tab); // in volume
        // The wanted mix is the main window's, each field selected as Tab enters it.
        QCOMPARE(dialog->findChild<QLineEdit*>("wantedCastorEdit")->text(), QString("4"));
        QCOMPARE(dialog->findChild<QLineEdit*>("wantedNitroEdit")->text(), QString("10"));
        press(Qt::Key_Return);
        QTRY_VERIFY(!dialog->isVisible());
    });
    QVERIFY2(fixture.errors.isEmpty(), qPrintable(fixture.errors.join('\n')));
    QCOMPARE(pageTexts(), modelPage(kAllOfIt));
    const auto lines = page()->lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        QCOMPARE(lines[i].pointSize, i < 2 ? 12.0 : 10.0);
        QCOMPARE(lines[i].style.contains(velimora::FontStyle::Underline), i < 2);
    }

    setMainPercents(2, 16, 10);
    withDialog([](QWidget* dialog) {
        // The fuel on hand as typed last time, its first field selected to type over.
        auto* fuelMl = dialog->findChild<QLineEdit*>("fuelMlEdit");
        QCOMPARE(fuelMl->text(), QString("1000"));
        QCOMPARE(fuelMl->selectedText(), QString("1000"));
        typeAndTab("5000");
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        typeAndTab("8");
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        QCOMPARE(focusName(), QString("quantityEdit"));
        QTest::keyClicks(QApplication::focusWidget(), "1000");
        press(Qt::Key_Enter, Qt::KeypadModifier);
        QTRY_VERIFY(!dialog->isVisible());
    });
    QCOMPARE(pageTexts(), modelPage(kFromFiveLitres));

    // Appending, as "Calcola" does with the option on.
    fixture.window().options().append = true;
    withDialog([](QWidget*) { press(Qt::Key_Return); });
    QCOMPARE(pageTexts(), modelPage(kFromFiveLitres) + modelPage(kFromFiveLitres));
}

void FuelCorrectionTest::theTabOrderAndEsc() {
    fixture.open();
    withDialog([](QWidget* dialog) {
        // While no other button has the focus; Qt lends the default to a button focused.
        QVERIFY(dialog->findChild<QPushButton*>("okButton")->isDefault());
        QStringList chain{focusName()};
        for (int i = 1; i < kTabOrder.size(); ++i) {
            press(Qt::Key_Tab);
            chain << focusName();
        }
        QCOMPARE(chain, kTabOrder);
        press(Qt::Key_Escape);
        QTRY_VERIFY(!dialog->isVisible());
        QCOMPARE(qobject_cast<QDialog*>(dialog)->result(), int(QDialog::Rejected));
    });
    QCOMPARE(page()->toPlainText(), QString());
}

// Each a clear message, the field to put right focused with its text selected, the rest as
// typed, and nothing on the page.
void FuelCorrectionTest::aBadFieldOrTheImpossibleCaseAppendsNothing_data() {
    QTest::addColumn<QStringList>("typed"); // the fields in tab order, the combo left out
    QTest::addColumn<QString>("focused");
    // clang-format off
    QTest::newRow("castor left empty") << QStringList{"1000", "", "14", "5", "4", "14", "10", ""} << "fuelCastorEdit";
    QTest::newRow("nitromethane above 99") << QStringList{"1000", "4", "14", "5", "4", "14", "120", ""} << "wantedNitroEdit";
    QTest::newRow("a word for the quantity") << QStringList{"1000", "4", "14", "5", "4", "14", "10", "tutta"} << "quantityEdit";
    QTest::newRow("the impossible case") << QStringList{"1000", "4", "14", "5", "0", "18", "10", ""} << "quantityEdit";
    // clang-format on
}

void FuelCorrectionTest::aBadFieldOrTheImpossibleCaseAppendsNothing() {
    QFETCH(QStringList, typed);
    QFETCH(QString, focused);
    // The wanted nitromethane is the last wanted field edited.
    const QString message =
        formMessage({typed[0].toStdString(), typed[1].toStdString(), typed[2].toStdString(),
                     typed[3].toStdString(), false, typed[4].toStdString(), typed[5].toStdString(),
                     typed[6].toStdString(), typed[7].toStdString()},
                    velimora::LimitedField::Nitromethane);
    QVERIFY(!message.isEmpty());
    fixture.open();
    fixture.find<QAction>("calculateAction")->trigger();
    const QStringList before = pageTexts();
    withDialog([&](QWidget* dialog) {
        const QStringList fields = {"fuelMlEdit",      "fuelCastorEdit",   "fuelSyntheticEdit",
                                    "fuelNitroEdit",   "wantedCastorEdit", "wantedSyntheticEdit",
                                    "wantedNitroEdit", "quantityEdit"};
        for (int i = 0; i < fields.size(); ++i) {
            auto* field = dialog->findChild<QLineEdit*>(fields[i]);
            field->setFocus(Qt::TabFocusReason);
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(field, Qt::Key_Delete);
            QTest::keyClicks(field, typed[i]);
        }
        press(Qt::Key_Return);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->findChild<QLabel*>("message")->text(), message);
        QCOMPARE(focusName(), focused);
        auto* wrong = dialog->findChild<QLineEdit*>(focused);
        QCOMPARE(wrong->selectedText(), wrong->text());
        QCOMPARE(QAccessible::queryAccessibleInterface(wrong)->text(QAccessible::Description),
                 message);
        for (int i = 0; i < fields.size(); ++i)
            QCOMPARE(dialog->findChild<QLineEdit*>(fields[i])->text(), typed[i]);
        press(Qt::Key_Escape);
    });
    QCOMPARE(pageTexts(), before);
}

// Over the maxima (20 % oil, 10 % nitromethane) the wanted fields are cut as the main window's
// are: the oil field edited last, the synthetic when nitromethane was. The dialog says so and
// waits; OK again goes through with what the limits left.
void FuelCorrectionTest::theLimitsCutTheWantedMixAndSaySo() {
    fixture.open();
    setMainPercents(4, 14, 10);
    withDialog([](QWidget* dialog) {
        typeAndTab({"1000", "4", "14", "5"});
        press(Qt::Key_Tab);
        typeAndTab("8");
        press(Qt::Key_Tab);
        typeAndTab("15");
        press(Qt::Key_Return);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->findChild<QLabel*>("message")->text(),
                 formMessage({"1000", "4", "14", "5", false, "8", "14", "15", ""},
                             velimora::LimitedField::Nitromethane));
        QCOMPARE(dialog->findChild<QLineEdit*>("wantedCastorEdit")->text(), QString("8"));
        QCOMPARE(dialog->findChild<QLineEdit*>("wantedSyntheticEdit")->text(), QString("12"));
        QCOMPARE(dialog->findChild<QLineEdit*>("wantedNitroEdit")->text(), QString("10"));
        QCOMPARE(focusName(), QString("wantedSyntheticEdit"));

        // The castor edited last is the one cut.
        QTest::keyClicks(QApplication::focusWidget(), "10");
        press(Qt::Key_Tab, Qt::ShiftModifier);
        QTest::keyClicks(QApplication::focusWidget(), "12");
        press(Qt::Key_Return);
        QCOMPARE(dialog->findChild<QLabel*>("message")->text(),
                 formMessage({"1000", "4", "14", "5", false, "12", "10", "10", ""},
                             velimora::LimitedField::Castor));
        QCOMPARE(focusName(), QString("wantedCastorEdit"));
        press(Qt::Key_Return);
        QTRY_VERIFY(!dialog->isVisible());
    });
    QCOMPARE(pageTexts(), modelPage(correctionOf(1000, 4, 14, 5, false, 10, 10, 10)));
}

// A base sold with 16 % nitromethane by weight: the header shows its shares by volume.
void FuelCorrectionTest::aLabelByWeightIsChosenFromTheKeyboard() {
    fixture.open();
    setMainPercents(10, 8, 10);
    withDialog([](QWidget* dialog) {
        typeAndTab({"1000", "10", "8", "16"});
        auto* combo = dialog->findChild<QComboBox*>("measureCombo");
        QCOMPARE(focusName(), QString("measureCombo"));
        press(Qt::Key_Down);
        QCOMPARE(combo->currentText(), QString("in peso"));
        press(Qt::Key_Return);
        QTRY_VERIFY(!dialog->isVisible());
    });
    QCOMPARE(pageTexts(), modelPage(correctionOf(1000, 10, 8, 16, true, 10, 8, 10)));
}

void FuelCorrectionTest::theWeightsFollowWhenAskedFor() {
    fixture.open();
    fixture.window().weightOptions().inReport = true;
    setMainPercents(4, 14, 10);
    withDialog([](QWidget* dialog) {
        typeAndTab({"1000", "4", "14", "5"});
        press(Qt::Key_Return);
        QTRY_VERIFY(!dialog->isVisible());
    });
    velimora::WeightOptions weighed;
    weighed.inReport = true;
    QCOMPARE(pageTexts(), modelPage(kAllOfIt, weighed));
}

void FuelCorrectionTest::aScreenReaderFindsEveryFieldByItsLabel() {
    fixture.open();
    withDialog([](QWidget* dialog) {
        // clang-format off
        // Labelled by the text beside it and by its group's title.
        const QString fuel = "La miscela che hai";
        const QString wanted = "La miscela che vuoi";
        const QList<std::tuple<QString, QString, QStringList>> fields = {
            {"fuelMlEdit", "ml di miscela che hai", {"ml di miscela che hai", fuel}},
            {"fuelCastorEdit", "% Olio di Ricino della miscela che hai", {"% Olio di Ricino", fuel}},
            {"fuelSyntheticEdit", "% Olio Sintetico della miscela che hai", {"% Olio Sintetico", fuel}},
            {"fuelNitroEdit", "% Nitrometano della miscela che hai", {"% Nitrometano", fuel}},
            // Qt names a combo box on Linux by its current item; the label comes as a relation.
            {"measureCombo", "in volume", {"Le percentuali sono", fuel}},
            {"wantedCastorEdit", "% Olio di Ricino della miscela voluta", {"% Olio di Ricino", wanted}},
            {"wantedSyntheticEdit", "% Olio Sintetico della miscela voluta", {"% Olio Sintetico", wanted}},
            {"wantedNitroEdit", "% Nitrometano della miscela voluta", {"% Nitrometano", wanted}},
            {"quantityEdit", "ml da preparare", {"ml da preparare", wanted}},
        };
        // clang-format on
        for (const auto& [name, spoken, labelledBy] : fields) {
            auto* field = dialog->findChild<QWidget*>(name);
            QVERIFY2(field, qPrintable(name));
            QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(field);
            QCOMPARE(reader->text(QAccessible::Name), spoken);
            QStringList labels;
            for (const auto& [labelReader, relation] : reader->relations(QAccessible::Label))
                labels << labelReader->text(QAccessible::Name);
            labels.sort();
            QStringList expected = labelledBy;
            expected.sort();
            QCOMPARE(labels, expected);
            QVERIFY2(!velimora::hintOf(field).isEmpty(), qPrintable(name));
        }
        for (const char* button : {"okButton", "cancelButton"})
            QVERIFY(!QAccessible::queryAccessibleInterface(dialog->findChild<QWidget*>(button))
                         ->text(QAccessible::Name)
                         .isEmpty());
        press(Qt::Key_Escape);
    });
}

// A language installed while the dialog is open reaches its texts at once.
void FuelCorrectionTest::theLanguageChangesWhileItIsOpen() {
    fixture.open();
    withDialog([](QWidget* dialog) {
        velimora::LanguageSwitcher english;
        english.use("en");
        QTRY_COMPARE(dialog->windowTitle(), QString("Correct a fuel"));
        QCOMPARE(dialog->findChild<QLabel*>("quantityLabel")->text(), QString("ml to make"));
        english.use("it");
        QTRY_COMPARE(dialog->windowTitle(), QString("Correggi una miscela"));
        press(Qt::Key_Escape);
    });
}

VELIMORA_APP_TEST_MAIN(FuelCorrectionTest)
#include "FuelCorrectionTest.moc"
