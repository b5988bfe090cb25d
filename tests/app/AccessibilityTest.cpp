// What a screen reader finds in the windows, read through Qt's accessibility interfaces.
#include "AppTestMain.h"
#include "WindowFixture.h"

#include "LanguageSwitcher.h"

#include "HelpWindow.h"
#include "OptionsDialog.h"
#include "RecipeDialogs.h"

#include <QAccessible>
#include <QListWidget>
#include <QTabWidget>

using velimora::testing::WindowFixture;

namespace {

// The object must not be null, since the failure message reads its name. An object without an
// interface ends the whole program through qFatal, so the helpers and tests that use the result
// can dereference it without a check. Qt's accessibility cache owns the interface: callers must
// not delete it.
QAccessibleInterface* readerOf(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (!iface)
        qFatal("%s has no accessible interface", qPrintable(object->objectName()));
    return iface;
}

QString nameOf(QObject* object) {
    return readerOf(object)->text(QAccessible::Name);
}

// The labels that name the control, by their text.
QStringList labelsOf(QObject* object) {
    // QAccessible::Label limits the relations to the objects that label this one, and the texts
    // keep the order in which Qt returns them. A control without a label gives an empty list.
    QStringList labels;
    for (const auto& [label, relation] : readerOf(object)->relations(QAccessible::Label))
        labels << label->text(QAccessible::Name);
    return labels;
}

// A control without a numeric value interface gives an invalid QVariant, so a comparison with an
// expected number fails in the test instead of crashing here.
QVariant valueOf(QObject* object) {
    QAccessibleValueInterface* value = readerOf(object)->valueInterface();
    return value ? value->currentValue() : QVariant();
}

// Every visible button under `root` in the accessible tree, and the names of those without one.
QStringList unnamedButtons(QAccessibleInterface* root, int* buttons) {
    // Walks the tree depth first. The root itself is not examined, just what lies below it.
    QStringList unnamed;
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        // An invisible child is skipped with its whole subtree. Controls on a tab page that is not
        // showing are therefore missed, and a test has to bring the page to the front and walk
        // again.
        if (!child || child->state().invisible)
            continue;
        const QAccessible::Role role = child->role();
        if (role == QAccessible::Button || role == QAccessible::CheckBox ||
            role == QAccessible::ButtonMenu || role == QAccessible::PageTab) {
            // Adds to the caller's counter and does not reset it, so a second walk with the same
            // variable carries on from the first total.
            ++*buttons;
            // A name made of blanks counts as missing. The object name stands in for it in the
            // failure message, or "?" where the accessible child has no QObject behind it.
            if (child->text(QAccessible::Name).trimmed().isEmpty())
                unnamed << (child->object() ? child->object()->objectName() : QString("?"));
        }
        // Descends whatever the role, so buttons nested in groups, tab pages or other buttons are
        // found too.
        unnamed << unnamedButtons(child, buttons);
    }
    return unnamed;
}

} // namespace

// Drives real windows and reads them back through QAccessible, using the helpers above to turn an
// object into its role, name, labels or value. The fixture supplies the main window, while the
// dialogs are built inside the tests with that window as parent. The expected texts are the
// Italian ones, so the tests depend on the program running in that language.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around each test function and each data row, so inputs set in
    // one test do not reach the next.
    void init() { fixture.open(); }
    void cleanup() { fixture.close(); }

    void inputsAreNamedByTheirLabels_data();
    void inputsAreNamedByTheirLabels();
    void afterTheWorkedExampleTheValuesAndTheReportRead();
    void noVisibleButtonIsUnnamed();
    void optionsDialogReads();
    void helpWindowReads();
    void recipeMenuAndDialogsRead();

private:
    WindowFixture fixture;
};

// One row per input field. The quantity is expected as editable text and the four percentages as
// spin boxes; the role travels as an int and is compared as one.
void AccessibilityTest::inputsAreNamedByTheirLabels_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    // clang-format off
    QTest::newRow("quantity")       << "quantityEdit"   << int(QAccessible::EditableText) << "ml miscela da preparare";
    QTest::newRow("oil in alcohol") << "alcoholOilEdit" << int(QAccessible::SpinBox)      << "% di olio già presente nell'alcool";
    QTest::newRow("castor")         << "castorEdit"     << int(QAccessible::SpinBox)      << "% Olio di Ricino";
    QTest::newRow("synthetic")      << "syntheticEdit"  << int(QAccessible::SpinBox)      << "% Olio Sintetico";
    QTest::newRow("nitromethane")   << "nitroEdit"      << int(QAccessible::SpinBox)      << "% Nitrometano";
    // clang-format on
}

void AccessibilityTest::inputsAreNamedByTheirLabels() {
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    auto* widget = fixture.window().findChild<QWidget*>(control);
    // Stops here if the object name no longer exists, before readerOf would be handed a null
    // pointer.
    QVERIFY(widget);
    QCOMPARE(int(readerOf(widget)->role()), role);
    QCOMPARE(nameOf(widget), name);
    // Comparing the whole list also proves that there is exactly one label: a second one would
    // fail even if the first were right.
    QCOMPARE(labelsOf(widget), QStringList{name});
}

// The worked example as a screen reader meets it: the fields and gauges tell their values, the
// tube says the mix, and the report reads as text in a named page.
void AccessibilityTest::afterTheWorkedExampleTheValuesAndTheReportRead() {
    // The numbers are the quantity, then the oil already in the alcohol, castor, synthetic and
    // nitromethane, as the field table below reads them back.
    fixture.setInputs("1000", 2, 10, 5, 2);
    QVERIFY(fixture.waitForRefresh());
    QTest::mouseClick(fixture.find<QWidget>("calculateButton"), Qt::LeftButton);
    QVERIFY2(fixture.errors.isEmpty(), qPrintable(fixture.errors.join('\n')));

    QCOMPARE(readerOf(fixture.quantityEdit())->text(QAccessible::Value), QString("1000"));
    const QList<std::pair<const char*, int>> fields = {
        {"alcoholOilEdit", 2}, {"castorEdit", 10}, {"syntheticEdit", 5}, {"nitroEdit", 2}};
    // A spin box is read in two ways, as a number through the value interface and as text, and
    // both must agree with what was entered.
    for (const auto& [name, value] : fields) {
        QCOMPARE(valueOf(fixture.field(name)), QVariant(value));
        QCOMPARE(readerOf(fixture.field(name))->text(QAccessible::Value), QString::number(value));
    }

    const QList<std::tuple<const char*, const char*, int>> gauges = {
        {"castorGauge", "% Olio di Ricino", 10},
        {"syntheticGauge", "% Olio Sintetico", 5},
        {"nitroGauge", "% Nitrometano", 2}};
    for (const auto& [name, label, value] : gauges) {
        QObject* gauge = fixture.find<QObject>(name);
        QCOMPARE(readerOf(gauge)->role(), QAccessible::ProgressBar);
        QCOMPARE(nameOf(gauge), QString(label));
        QCOMPARE(valueOf(gauge), QVariant(value));
    }

    // The tube's name lists castor, synthetic and nitromethane; the 2 % of oil already in the
    // alcohol is not part of it.
    QCOMPARE(nameOf(fixture.find<QObject>("tubeView")),
             QString("Grafico delle %: Olio di Ricino 10 %, Olio Sintetico 5 %, Nitrometano 2 %"));

    QAccessibleInterface* page = readerOf(fixture.find<QObject>("resultsPage"));
    QCOMPARE(page->text(QAccessible::Name), QString("Pagina dei risultati"));
    QVERIFY(page->state().readOnly);
    QAccessibleTextInterface* text = page->textInterface();
    QVERIFY(text);
    // The range from 0 to characterCount takes in the whole report, not just the part scrolled
    // into view.
    const QString report = text->text(0, text->characterCount());
    // The 15 % is castor 10 plus synthetic 5. The 2 % of oil in the alcohol is not added here; the
    // next check finds it on a line of its own.
    QVERIFY2(report.startsWith("Preparazione di ml 1000 di miscela al 15 % di olio"),
             qPrintable(report));
    QVERIFY2(report.contains("ml di Alcool (impuro) al 2 % di Olio già incluso"),
             qPrintable(report));
}

void AccessibilityTest::noVisibleButtonIsUnnamed() {
    int buttons = 0;
    const QStringList unnamed = unnamedButtons(readerOf(&fixture.window()), &buttons);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
    // Guards the check above: a walk that found no buttons would also return an empty list and
    // pass.
    QVERIFY(buttons >= 6); // the tool bar's
}

void AccessibilityTest::optionsDialogReads() {
    // Declared before the dialog, so that they are destroyed after it.
    velimora::MixOptions options;
    velimora::LanguageSwitcher languages;
    velimora::WeightOptions weights;
    velimora::OptionsDialog dialog(&fixture.window(), options, weights, languages);
    dialog.show();
    // The walk skips invisible children, so the dialog has to be on the screen before its tree is
    // read.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    int buttons = 0;
    QStringList unnamed = unnamedButtons(readerOf(&dialog), &buttons);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
    QVERIFY(buttons >= 5); // two check boxes, three push buttons
    QCOMPARE(nameOf(dialog.findChild<QObject*>("saveOnExitCheck")),
             QString("Salva i dati in uscita"));
    // On Linux a combo box reads its current item as its name; its label comes as a relation.
    QCOMPARE(labelsOf(dialog.findChild<QObject*>("languageCombo")),
             QStringList{"Lingua / Language"});

    // Shows the second page; until then its fields are invisible to the walk.
    dialog.findChild<QTabWidget*>("pages")->setCurrentIndex(1);
    // The expected 20 and 10 come from the MixOptions above, which the test leaves at its
    // defaults.
    const QList<std::tuple<const char*, const char*, int>> fields = {
        {"maxOilEdit", "Massima % di Olio ammessa", 20},
        {"maxNitroEdit", "Massima % di Nitrometano ammessa", 10}};
    for (const auto& [name, label, value] : fields) {
        QObject* field = dialog.findChild<QObject*>(name);
        QCOMPARE(readerOf(field)->role(), QAccessible::SpinBox);
        QCOMPARE(nameOf(field), QString(label));
        QCOMPARE(labelsOf(field), QStringList{label});
        QCOMPARE(valueOf(field), QVariant(value));
    }
    // The counter still holds the first page's total and is not checked again; this walk is for
    // the names alone.
    unnamed = unnamedButtons(readerOf(&dialog), &buttons);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));

    // "Pesi": each field named for what it holds, and labelled by the text beside it.
    dialog.findChild<QTabWidget*>("pages")->setCurrentIndex(2);
    // The name and the label are separate columns because they differ here: four price fields
    // share the label "€ al litro", and the spoken name is what tells them apart.
    const QList<std::tuple<const char*, const char*, const char*, QAccessible::Role>> weightFields =
        {
            {"alcoholDensityEdit", "Densità dell'Alcool in g/ml", "Alcool",
             QAccessible::EditableText},
            {"castorDensityEdit", "Densità dell'Olio di Ricino in g/ml", "Olio di Ricino",
             QAccessible::EditableText},
            {"syntheticDensityEdit", "Densità dell'Olio Sintetico in g/ml", "Olio Sintetico",
             QAccessible::EditableText},
            {"nitroDensityEdit", "Densità del Nitrometano in g/ml", "Nitrometano",
             QAccessible::EditableText},
            {"alcoholPriceEdit", "Prezzo dell'Alcool in € al litro", "€ al litro",
             QAccessible::EditableText},
            {"castorPriceEdit", "Prezzo dell'Olio di Ricino in € al litro", "€ al litro",
             QAccessible::EditableText},
            {"syntheticPriceEdit", "Prezzo dell'Olio Sintetico in € al litro", "€ al litro",
             QAccessible::EditableText},
            {"nitroPriceEdit", "Prezzo del Nitrometano in € al litro", "€ al litro",
             QAccessible::EditableText},
            {"weightsInReportCheck", "Aggiungi i pesi al rapporto", nullptr, QAccessible::CheckBox},
            {"jurisdictionCombo", "UE: 16 % in peso", "Limite di legge", QAccessible::ComboBox},
            {"maxNitroByWeightEdit", "Massima % di Nitrometano in peso",
             "Massima % di Nitrometano in peso", QAccessible::SpinBox},
        };
    for (const auto& [name, spoken, label, role] : weightFields) {
        QObject* field = dialog.findChild<QObject*>(name);
        QVERIFY2(field, name);
        QCOMPARE(readerOf(field)->role(), role);
        QCOMPARE(nameOf(field), QString::fromUtf8(spoken));
        // A null label skips the relation check, as for the check box, which is named by its own
        // text.
        if (label)
            QCOMPARE(labelsOf(field), QStringList(QString::fromUtf8(label)));
        // Confirms that the field is on the page now showing; its role and name alone would not
        // prove that.
        QVERIFY(!readerOf(field)->state().invisible);
    }
    QCOMPARE(readerOf(dialog.findChild<QObject*>("alcoholDensityEdit"))->text(QAccessible::Value),
             QString("0.7918"));
    // The 16 matches the item the jurisdiction combo reads in the table, "UE: 16 % in peso".
    QCOMPARE(valueOf(dialog.findChild<QObject*>("maxNitroByWeightEdit")), QVariant(16));
}

void AccessibilityTest::helpWindowReads() {
    velimora::HelpWindow help(&fixture.window());
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    int buttons = 0;
    const QStringList unnamed = unnamedButtons(readerOf(&help), &buttons);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
    QCOMPARE(nameOf(help.findChild<QObject*>("okButton")), QString("OK"));

    QAccessibleInterface* text = readerOf(help.findChild<QObject*>("helpText"));
    QVERIFY(!text->text(QAccessible::Name).isEmpty());
    QVERIFY(text->state().readOnly);
    // The first 60 characters are enough to recognise the opening words without tying the test to
    // the rest of the text.
    QVERIFY(text->textInterface()->text(0, 60).startsWith("PROGRAMMA FREEWARE"));
    // The picture opens the About box: it is named for what it does.
    QCOMPARE(nameOf(help.findChild<QObject*>("picture")), QString("About Velimora"));
    QCOMPARE(nameOf(help.findChild<QObject*>("creditMailLink")),
             QString("giulio.ferrante@velimora.example"));
}

// The menu's items read as their texts; each dialog names its field by its label, its buttons by
// their captions, and the save dialog says the values it saves.
void AccessibilityTest::recipeMenuAndDialogsRead() {
    // The four numbers are oil in the alcohol, castor, synthetic and nitromethane, in the order
    // the save dialog's description speaks them: 0, 20, 0, 5.
    const velimora::Recipe breakIn{"Rodaggio", 1000, {0, 20, 0, 5}};
    QAccessibleInterface* menuBar = readerOf(fixture.find<QObject>("menuBar"));
    QStringList titles;
    for (int i = 0; i < menuBar->childCount(); ++i)
        titles << menuBar->child(i)->text(QAccessible::Name);
    // Compares the titles in order, so a menu added, removed or moved fails here.
    QCOMPARE(titles, QStringList({"File", "Opzioni", "Ricette", "Help"}));

    velimora::RecipeSaveDialog save(&fixture.window(), {1000, {0, 20, 0, 5}}, {breakIn});
    save.show();
    QVERIFY(QTest::qWaitForWindowExposed(&save));
    QObject* name = save.findChild<QObject*>("recipeNameEdit");
    QCOMPARE(readerOf(name)->role(), QAccessible::EditableText);
    QCOMPARE(nameOf(name), QString("Nome della ricetta:"));
    QCOMPARE(labelsOf(name), QStringList{"Nome della ricetta:"});
    QCOMPARE(readerOf(&save)->text(QAccessible::Name), QString("Salva come ricetta"));
    // The numbers and their units are joined by no-break spaces (U+00A0); an ordinary space in the
    // expected text would not match.
    QCOMPARE(readerOf(&save)->text(QAccessible::Description),
             QString("Valori della miscela: 1000\u00A0ml, olio nell'alcool 0\u00A0%, ricino "
                     "20\u00A0%, sintetico 0\u00A0%, nitrometano 5\u00A0%."));
    int buttons = 0;
    QStringList unnamed = unnamedButtons(readerOf(&save), &buttons);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
    // An exact count, possible because the counter started at 0 for this dialog. The delete dialog
    // below adds to the same counter, which is not checked again.
    QCOMPARE(buttons, 2);
    QCOMPARE(nameOf(save.findChild<QObject*>("saveButton")), QString("Salva"));

    // The second recipe is there to make the list two items long; its values are not read.
    velimora::RecipeDeleteDialog remove(&fixture.window(), {breakIn, {"Volo", 1, {}}});
    remove.show();
    QVERIFY(QTest::qWaitForWindowExposed(&remove));
    QObject* list = remove.findChild<QObject*>("recipeList");
    QCOMPARE(readerOf(list)->role(), QAccessible::List);
    QCOMPARE(nameOf(list), QString("Ricetta da eliminare:"));
    QCOMPARE(readerOf(list)->childCount(), 2);
    QCOMPARE(readerOf(list)->child(0)->text(QAccessible::Name), QString("Rodaggio"));
    // The first recipe is already selected when the dialog opens, with no key pressed or item
    // clicked.
    QVERIFY(readerOf(list)->child(0)->state().selected);
    unnamed = unnamedButtons(readerOf(&remove), &buttons);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
    QCOMPARE(nameOf(remove.findChild<QObject*>("deleteButton")), QString("Elimina"));
}

VELIMORA_APP_TEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"

#include <tuple>
#include <utility>
