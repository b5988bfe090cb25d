// Recipes through the real window: the "&Ricette" menu, its dialogs, the settings file they write
// at once, loading a recipe under the limits, and two windows on one file.
#include "AppTestMain.h"
#include "SmallFilesystem.h"
#include "WindowFixture.h"

#include "IniFile.h"
#include "IniText.h"
#include "PageView.h"
#include "RecipeNames.h"
#include "RecipeOrder.h"
#include "Recipes.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

using velimora::testing::WindowFixture;

namespace {

QByteArray lines(std::initializer_list<QByteArray> texts) {
    QByteArray file;
    for (const QByteArray& text : texts)
        file += text + "\r\n";
    return file;
}

QByteArray recipeSection(int number, const QByteArray& name, int quantity, int oil, int castor,
                         int synthetic, int nitro) {
    return lines({"[Ricetta" + QByteArray::number(number) + "]", "Nome=\"" + name + "\"",
                  "Qta=" + QByteArray::number(quantity), "Olio=" + QByteArray::number(oil),
                  "Ricino=" + QByteArray::number(castor),
                  "Sintetico=" + QByteArray::number(synthetic),
                  "Nitrometano=" + QByteArray::number(nitro)});
}

// The two recipes of the worked session, saved with the nitromethane maximum at 30 and read back
// with it at 10.
const QByteArray kTwoRecipes = lines({"[Options]", "MaxNitro=10"}) +
                               recipeSection(1, "Rodaggio", 1000, 0, 20, 0, 5) +
                               recipeSection(2, "Elicottero 30/18", 2000, 0, 4, 14, 30);

// The menu's items as shown: "-" for a separator, a disabled item in brackets.
QStringList itemsOf(QMenu* menu) {
    QStringList items;
    for (QAction* action : menu->actions())
        items << (action->isSeparator() ? QString("-")
                  : action->isEnabled() ? action->text()
                                        : '[' + action->text() + ']');
    return items;
}

std::vector<velimora::Recipe> recipesIn(const QString& path) {
    return velimora::readRecipes(velimora::IniFile(path).read());
}

QStringList namesIn(const QString& path) {
    QStringList names;
    for (const velimora::Recipe& recipe : recipesIn(path))
        names << QString::fromStdString(recipe.name);
    return names;
}

// Marks every text of the recipes as translated, as a translator of another language would.
class MarkingTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (QByteArray(context).startsWith("velimora::Recipe"))
            return "EN " + QString::fromUtf8(source);
        return {};
    }
    bool isEmpty() const override { return false; }
};

} // namespace

class RecipesTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { fixture.close(); }

    void menuStandsBetweenOptionsAndHelp();
    void menuListsTheRecipesInOrderWithNumberKeys_data();
    void menuListsTheRecipesInOrderWithNumberKeys();
    void everyItemShowsAHint();
    void savingByKeyboardWritesTheFileAtOnce();
    void refusedNamesKeepTheDialogOpenWithTheName_data();
    void refusedNamesKeepTheDialogOpenWithTheName();
    void anExistingNameIsReplacedOnlyOnceConfirmed();
    void atTheLimitANewNameIsRefused();
    void aQuantityThatIsNoNumberSavesNothing();
    void loadingWritesTheFieldsAndSaysWhatTheLimitsCut();
    void typicalBlendsLoadByKeyboardAndLeaveTheFile_data();
    void typicalBlendsLoadByKeyboardAndLeaveTheFile();
    void deletingAsksAndTakesTheRecipeOut();
    void twoWindowsOnOneFileKeepEachOthersRecipes();
    void whatAnotherInstanceSavedMeanwhileCounts();
    void aFileWithoutRecipesIsWrittenAsBefore();
    void aRefusedWriteShowsTheBoxAndLosesNothing();
    void aFullDiskKeepsTheFileAsItWas();
    void textsFollowALanguageChangeWhileOpen();
    void namesReadLiterallyInEveryBox_data();
    void namesReadLiterallyInEveryBox();
    void deletingTheShownOfTwoSectionsOfOneNumberKeepsTheOther();
    void aLargeFileOpensTheMenuAndTheCloseKeepsEverySection();
    void namesInAlphabeticalOrderInEitherLanguage();

private:
    QMenu* menu() { return fixture.find<QMenu>("recipeMenu"); }
    // The menu as it is about to show: read from the file again.
    QMenu* openedMenu() {
        Q_EMIT menu()->aboutToShow();
        return menu();
    }
    QAction* item(const char* name) { return fixture.find<QAction>(name); }
    QString fieldText(const char* name) { return fixture.field(name)->editText(); }
    QStringList fieldTexts() {
        return {fixture.quantityEdit()->text(), fieldText("alcoholOilEdit"),
                fieldText("castorEdit"), fieldText("syntheticEdit"), fieldText("nitroEdit")};
    }
    // Answers the next modal window from its own event loop.
    void answerNext(std::function<void(QWidget*)> answer) {
        fixture.watchdog().answerNext([answer](QWidget* modal) {
            QTimer::singleShot(0, modal, [answer, modal] { answer(modal); });
        });
    }
    // Answers a message box: records its text (and how it is read) and presses the button of
    // that caption.
    void answerBox(QString* text, const QString& button, Qt::TextFormat* format = nullptr) {
        answerNext([text, button, format](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            *text = box->text();
            if (format)
                *format = box->textFormat();
            for (QAbstractButton* b : box->buttons())
                if (b->text() == button)
                    return b->click();
            QFAIL(qPrintable("no button " + button));
        });
    }
    // Types the name into the save dialog and presses Enter.
    void answerSaveDialog(const QString& name) {
        answerNext([name](QWidget* dialog) {
            auto* edit = dialog->findChild<QLineEdit*>("recipeNameEdit");
            QVERIFY(edit);
            edit->selectAll();
            QTest::keyClicks(edit, name);
            QTest::keyClick(edit, Qt::Key_Return);
        });
    }

    WindowFixture fixture;
};

void RecipesTest::menuStandsBetweenOptionsAndHelp() {
    fixture.open();
    QStringList titles;
    for (QAction* title : fixture.find<QMenuBar>("menuBar")->actions())
        titles << title->text();
    QCOMPARE(titles, QStringList({"&File", "&Opzioni", "&Ricette", "&Help"}));
}

void RecipesTest::menuListsTheRecipesInOrderWithNumberKeys_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("items");
    const QStringList none = {"&Salva come ricetta...", "-", "[(nessuna ricetta)]", "-",
                              "[&Elimina ricetta...]",  "-", "&Miscele tipiche"};
    QByteArray eleven;
    const char* names[] = {"Zeta", "àncora", "Ancora", "Élite", "Eolo", "Olio & nitro",
                           "B",    "a]b=c",  "\"Q\"",  "10%",   "2T"};
    int number = 0;
    for (const char* name : names)
        eleven += recipeSection(++number, QString(name).toLatin1(), 100, 0, 0, 0, 0);
    // clang-format off
    QTest::newRow("no file") << QByteArray() << none;
    QTest::newRow("only broken recipes") << lines({"[Ricetta1]", "Nome=X", "Qta=abc"}) << none;
    QTest::newRow("two") << kTwoRecipes << QStringList{"&Salva come ricetta...", "-", "&1 Elicottero 30/18", "&2 Rodaggio", "-", "&Elimina ricetta...", "-", "&Miscele tipiche"};
    // Italian order; the tenth and eleventh without a key; a name's "&" is no key.
    QTest::newRow("eleven") << eleven << QStringList{"&Salva come ricetta...", "-",
        "&1 \"Q\"", "&2 10%", "&3 2T", "&4 a]b=c", "&5 Ancora", "&6 àncora", "&7 B", "&8 Élite",
        "&9 Eolo", "Olio && nitro", "Zeta", "-", "&Elimina ricetta...", "-", "&Miscele tipiche"};
    // clang-format on
}

void RecipesTest::menuListsTheRecipesInOrderWithNumberKeys() {
    QFETCH(QByteArray, file);
    QFETCH(QStringList, items);
    fixture.settingsBeforeOpen = file;
    fixture.open();
    QCOMPARE(itemsOf(openedMenu()), items);
}

// The status line shows a hint for the menu's title and for each item, the disabled ones too.
void RecipesTest::everyItemShowsAHint() {
    fixture.settingsBeforeOpen = kTwoRecipes;
    fixture.open();
    auto* status = fixture.find<QLabel>("statusText");
    QMenu* recipes = openedMenu();
    Q_EMIT fixture.find<QMenuBar>("menuBar")->hovered(recipes->menuAction());
    QCOMPARE(status->text(), QString("Miscele salvate con un nome, da ricaricare in un attimo"));
    for (QAction* action : recipes->actions()) {
        if (action->isSeparator())
            continue;
        Q_EMIT recipes->hovered(action);
        QVERIFY2(!status->text().isEmpty() && status->text() == action->statusTip(),
                 qPrintable(action->text()));
    }
    Q_EMIT recipes->hovered(item("recipeItem1"));
    QCOMPARE(status->text(), QString("Carica la ricetta: 2000\u00A0ml, olio nell'alcool "
                                     "0\u00A0%, ricino 4\u00A0%, sintetico 14\u00A0%, "
                                     "nitrometano 30\u00A0%"));

    fixture.close();
    fixture.open(); // no file: the disabled items
    status = fixture.find<QLabel>("statusText");
    recipes = openedMenu();
    const QList<QAction*> disabled = {item("noRecipeItem"), item("deleteRecipeItem")};
    for (QAction* action : disabled) {
        QVERIFY(!action->isEnabled());
        Q_EMIT recipes->hovered(action);
        QCOMPARE(status->text(), action->statusTip());
        QVERIFY(!status->text().isEmpty());
    }
    // They take the highlight, so the keyboard reaches them and their hints.
    QVERIFY(recipes->style()->styleHint(QStyle::SH_Menu_AllowActiveAndDisabled, nullptr, recipes));
}

// By keyboard alone: Alt+R, S, the name and Enter. The recipe is in the file at once, with saving
// on exit off; the close that follows keeps it.
void RecipesTest::savingByKeyboardWritesTheFileAtOnce() {
    fixture.settingsBeforeOpen = lines({"[Opitons]", "Loaded=0", "[Options]", "MaxNitro=30"});
    fixture.open();
    velimora::MainWindow& w = fixture.window();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    fixture.setInputs("1000", 0, 20, 0, 5);
    QVERIFY(fixture.waitForRefresh());

    QString valuesShown;
    answerNext([&](QWidget* dialog) {
        valuesShown = dialog->findChild<QLabel*>("recipeValuesLabel")->text();
        auto* edit = dialog->findChild<QLineEdit*>("recipeNameEdit");
        QVERIFY(edit->hasFocus());
        QTest::keyClicks(edit, "Rodaggio");
        QTest::keyClick(edit, Qt::Key_Return);
    });
    QTest::keyClick(w.windowHandle(), Qt::Key_R, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget() == menu());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_S);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(valuesShown, QString("Valori della miscela: 1000\u00A0ml, olio nell'alcool 0\u00A0%, "
                                  "ricino 20\u00A0%, sintetico 0\u00A0%, nitrometano 5\u00A0%."));
    QVERIFY2(fixture.errors.isEmpty(), qPrintable(fixture.errors.join('\n')));
    const QByteArray saved = recipeSection(1, "Rodaggio", 1000, 0, 20, 0, 5);
    QVERIFY(fixture.settingsFile().endsWith(saved));

    fixture.setInputs("2000", 0, 4, 14, 30);
    QVERIFY(fixture.waitForRefresh());
    answerSaveDialog("Elicottero 30/18");
    item("saveRecipeItem")->trigger();
    QCOMPARE(recipesIn(fixture.settingsPath()),
             (std::vector<velimora::Recipe>{{"Rodaggio", 1000, {0, 20, 0, 5}},
                                            {"Elicottero 30/18", 2000, {0, 4, 14, 30}}}));

    QVERIFY(w.close());
    QVERIFY(fixture.settingsFile().contains(saved));
    QCOMPARE(namesIn(fixture.settingsPath()), QStringList({"Rodaggio", "Elicottero 30/18"}));
}

void RecipesTest::refusedNamesKeepTheDialogOpenWithTheName_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << "";
    QTest::newRow("blanks") << "   ";
    QTest::newRow("a tab") << "a\tb";
    QTest::newRow("a character the file cannot hold") << "Łódź";
    QTest::newRow("41 characters") << QString(41, 'x');
}

// The box says why with the rule's own text; after it the dialog is open with the name, and
// nothing was written.
void RecipesTest::refusedNamesKeepTheDialogOpenWithTheName() {
    QFETCH(QString, name);
    fixture.open();
    fixture.setInputs("1000", 0, 10, 5, 0);
    QString refusal;
    QString nameAfter;
    bool openAfter = false;
    answerNext([&](QWidget* dialog) {
        dialog->findChild<QLineEdit*>("recipeNameEdit")->setText(name);
        dialog->findChild<QPushButton*>("saveButton")->click();
    });
    answerBox(&refusal, "OK");
    answerNext([&](QWidget* dialog) {
        openAfter = dialog->isVisible() && qobject_cast<QDialog*>(dialog);
        nameAfter = dialog->findChild<QLineEdit*>("recipeNameEdit")->text();
        dialog->findChild<QPushButton*>("cancelButton")->click();
    });
    item("saveRecipeItem")->trigger();
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(refusal, QString::fromStdString(velimora::nameProblemText(
                          velimora::checkRecipeName(name.toStdString()))));
    QVERIFY(!refusal.isEmpty());
    QVERIFY(openAfter);
    QCOMPARE(nameAfter, name);
    QCOMPARE(fixture.settingsFile(), QByteArray());
}

// Compared as the file compares names: "RODAGGIO" is "Rodaggio". "Annulla" leaves the dialog
// open with the name; "Sostituisci" writes the new values and spelling into the same section.
void RecipesTest::anExistingNameIsReplacedOnlyOnceConfirmed() {
    fixture.settingsBeforeOpen = kTwoRecipes;
    fixture.open();
    fixture.setInputs("750", 1, 15, 3, 0);
    QString question;
    QString again;
    answerSaveDialog("RODAGGIO");
    answerBox(&question, "&Annulla");
    answerNext([](QWidget* dialog) {
        QCOMPARE(dialog->findChild<QLineEdit*>("recipeNameEdit")->text(), QString("RODAGGIO"));
        dialog->findChild<QPushButton*>("saveButton")->click();
    });
    answerBox(&again, "&Sostituisci");
    item("saveRecipeItem")->trigger();
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(question,
             QString("Esiste già una ricetta «Rodaggio». Sostituirla con i valori di ora?"));
    QCOMPARE(again, question);
    QCOMPARE(fixture.settingsFile(), lines({"[Options]", "MaxNitro=10"}) +
                                         recipeSection(1, "RODAGGIO", 750, 1, 15, 3, 0) +
                                         recipeSection(2, "Elicottero 30/18", 2000, 0, 4, 14, 30));
}

void RecipesTest::atTheLimitANewNameIsRefused() {
    QByteArray file;
    for (int i = 1; i <= int(velimora::kMaxRecipes); ++i)
        file += recipeSection(i, "Miscela " + QByteArray::number(i), i, 0, 0, 0, 0);
    fixture.settingsBeforeOpen = file;
    fixture.open();
    fixture.setInputs("1000", 0, 20, 0, 5);
    QString full;
    QString replace;
    answerSaveDialog("Rodaggio");
    answerBox(&full, "OK");
    answerSaveDialog("Miscela 7");
    answerBox(&replace, "&Sostituisci");
    item("saveRecipeItem")->trigger();
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(full, QString("Sono già salvate 100 ricette, quante ne stanno. Per salvarne una "
                           "nuova, eliminarne prima una con «Elimina ricetta...»; oppure salvare "
                           "con il nome di una ricetta che c'è già per sostituirla."));
    const std::vector<velimora::Recipe> recipes = recipesIn(fixture.settingsPath());
    QCOMPARE(recipes.size(), velimora::kMaxRecipes);
    QCOMPARE(recipes[6], (velimora::Recipe{"Miscela 7", 1000, {0, 20, 0, 5}}));
}

// The error of "Calcola", before any dialog: there is nothing to save.
void RecipesTest::aQuantityThatIsNoNumberSavesNothing() {
    fixture.open();
    fixture.quantityEdit()->setMaskedText("1 2");
    item("saveRecipeItem")->trigger();
    QCOMPARE(fixture.errors, QStringList{"'1 2' is not a valid integer value."});
    QCOMPARE(fixture.settingsFile(), QByteArray());
}

// Saved with the nitromethane maximum at 30, loaded with it at 10: the fields take the recipe as
// at start-up and the refresh cuts nitromethane to 10, which a box says; the page stays as it was.
void RecipesTest::loadingWritesTheFieldsAndSaysWhatTheLimitsCut() {
    fixture.settingsBeforeOpen = kTwoRecipes;
    fixture.open();
    velimora::MainWindow& w = fixture.window();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    fixture.setInputs("1000", 2, 10, 5, 0);
    QVERIFY(fixture.waitForRefresh());
    item("calculateItem")->trigger();
    auto* page = fixture.find<velimora::PageView>("resultsPage");
    QVERIFY(page);
    const QString report = page->toPlainText();
    QVERIFY(!report.isEmpty());

    // By keyboard: Alt+R, then the recipe's number.
    QString notice;
    answerBox(&notice, "OK");
    QTest::keyClick(w.windowHandle(), Qt::Key_R, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget() == menu());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_1);
    QTRY_VERIFY(!notice.isEmpty());
    QVERIFY(fixture.waitForRefresh());
    QCOMPARE(fieldTexts(), QStringList({"2000", "0", "4", "14", "10"}));
    QCOMPARE(notice, QString("La ricetta «Elicottero 30/18» supera i massimi ammessi ed è stata "
                             "ridotta:\n% Nitrometano: da 30 a 10\nMassima % di Olio ammessa: 20; "
                             "massima % di Nitrometano ammessa: 10 (Opzioni, scheda «Valori»)."));
    QCOMPARE(w.inputs().nitromethane, 10.0f);

    // Within the maxima: no box (the watchdog fails the test on one).
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(w.windowHandle(), Qt::Key_R, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget() == menu());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_2);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QVERIFY(fixture.waitForRefresh());
    QCOMPARE(fieldTexts(), QStringList({"1000", "0", "20", "0", "5"}));
    QCOMPARE(page->toPlainText(), report);
    QVERIFY2(fixture.errors.isEmpty(), qPrintable(fixture.errors.join('\n')));
}

void RecipesTest::typicalBlendsLoadByKeyboardAndLeaveTheFile_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("cut"); // the notice's line for what the maxima cut; empty for none
    // clang-format off
    QTest::newRow("break-in") << Qt::Key_1 << "&1 Rodaggio" << QStringList{"1000", "0", "20", "0", "5"} << "";
    QTest::newRow("sport") << Qt::Key_2 << "&2 Aereo sport 10/18" << QStringList{"1000", "0", "4", "14", "10"} << "";
    QTest::newRow("helicopter") << Qt::Key_3 << "&3 Elicottero 30/18" << QStringList{"1000", "0", "4", "14", "10"} << "% Nitrometano: da 30 a 10";
    QTest::newRow("car") << Qt::Key_4 << "&4 Automodello 16/10" << QStringList{"1000", "0", "2", "8", "10"} << "% Nitrometano: da 16 a 10";
    QTest::newRow("FAI") << Qt::Key_5 << "&5 FAI 80/20" << QStringList{"1000", "0", "20", "0", "0"} << "";
    QTest::newRow("EU") << Qt::Key_6 << "&6 UE 16 % in peso" << QStringList{"1000", "0", "4", "14", "10"} << "% Nitrometano: da 12 a 10";
    // clang-format on
}

// By keyboard: Alt+R, M, the blend's number. The fields take the blend as a recipe's values, the
// maxima's box says what they cut, and the settings file stays byte for byte as it was.
void RecipesTest::typicalBlendsLoadByKeyboardAndLeaveTheFile() {
    QFETCH(Qt::Key, key);
    QFETCH(QString, item);
    QFETCH(QStringList, fields);
    QFETCH(QString, cut);
    fixture.settingsBeforeOpen = kTwoRecipes;
    fixture.open();
    velimora::MainWindow& w = fixture.window();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    fixture.setInputs("500", 3, 1, 1, 1);
    QVERIFY(fixture.waitForRefresh());
    const QByteArray before = fixture.settingsFile();

    QString notice;
    if (!cut.isEmpty())
        answerBox(&notice, "OK");
    QTest::keyClick(w.windowHandle(), Qt::Key_R, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget() == menu());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_M);
    auto* blends = fixture.find<QMenu>("blendMenu");
    QTRY_VERIFY(QApplication::activePopupWidget() == blends);
    QCOMPARE(itemsOf(blends).value(int(key - Qt::Key_1)), item);
    QTest::keyClick(blends, key);
    if (!cut.isEmpty())
        QTRY_VERIFY(!notice.isEmpty());
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QVERIFY(fixture.waitForRefresh());
    QCOMPARE(fieldTexts(), fields);
    if (!cut.isEmpty())
        QCOMPARE(notice.split('\n').value(1), cut);
    QCOMPARE(fixture.settingsFile(), before);
    QVERIFY2(fixture.errors.isEmpty(), qPrintable(fixture.errors.join('\n')));
}

void RecipesTest::deletingAsksAndTakesTheRecipeOut() {
    fixture.settingsBeforeOpen = kTwoRecipes;
    fixture.open();
    QString confirmation;
    QStringList listed;
    auto pickRodaggio = [&](QWidget* dialog) {
        auto* list = dialog->findChild<QListWidget*>("recipeList");
        listed.clear();
        for (int row = 0; row < list->count(); ++row)
            listed << list->item(row)->text();
        QVERIFY(list->hasFocus());
        QTest::keyClick(list, Qt::Key_Down); // the first is picked: one down
        QTest::keyClick(list, Qt::Key_Return);
    };
    // "Annulla" in the confirmation keeps the dialog open; Esc then closes it.
    answerNext(pickRodaggio);
    answerBox(&confirmation, "&Annulla");
    answerNext([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    openedMenu()->findChild<QAction*>("deleteRecipeItem")->trigger();
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(listed, QStringList({"Elicottero 30/18", "Rodaggio"}));
    QCOMPARE(confirmation, QString("Eliminare la ricetta «Rodaggio»? Non si potrà più caricarla."));
    QCOMPARE(fixture.settingsFile(), kTwoRecipes);

    answerNext(pickRodaggio);
    answerBox(&confirmation, "&Elimina");
    openedMenu()->findChild<QAction*>("deleteRecipeItem")->trigger();
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(fixture.settingsFile(), lines({"[Options]", "MaxNitro=10"}) +
                                         recipeSection(2, "Elicottero 30/18", 2000, 0, 4, 14, 30));
    QCOMPARE(itemsOf(openedMenu()).filter("Rodaggio"), QStringList());
}

// Each change reads the file as it is then, and the close writes only its own entries: what one
// window saves, the other shows, keeps and may delete.
void RecipesTest::twoWindowsOnOneFileKeepEachOthersRecipes() {
    fixture.open();
    velimora::MainWindow& first = fixture.window();
    velimora::HintLine hintLine;
    velimora::ApplicationPrinter printer;
    velimora::LanguageSwitcher languages;
    auto second = std::make_unique<velimora::MainWindow>(hintLine, printer, languages,
                                                         fixture.settingsPath());
    second->show();
    QVERIFY(QTest::qWaitForWindowExposed(second.get()));
    auto* secondMenu = second->findChild<QMenu*>("recipeMenu");

    fixture.setInputs("1000", 0, 20, 0, 5);
    answerSaveDialog("Rodaggio");
    item("saveRecipeItem")->trigger();
    Q_EMIT secondMenu->aboutToShow();
    QCOMPARE(itemsOf(secondMenu).filter("Rodaggio"), QStringList{"&1 Rodaggio"});

    answerSaveDialog("Volo libero");
    second->findChild<QAction*>("saveRecipeItem")->trigger();
    QCOMPARE(namesIn(fixture.settingsPath()), QStringList({"Rodaggio", "Volo libero"}));

    // The second closes, then the first, which read the file before the second saved.
    QVERIFY(second->close());
    QVERIFY(first.close());
    QCOMPARE(namesIn(fixture.settingsPath()), QStringList({"Rodaggio", "Volo libero"}));
    QVERIFY2(fixture.errors.isEmpty(), qPrintable(fixture.errors.join('\n')));
    second.reset();
}

// The dialog compares with the recipes of the file when it opened; the save reads the file again.
// A name another instance saved meanwhile is replaced only once confirmed; recipes that filled up
// the file meanwhile leave the new one unsaved, and a box says so.
void RecipesTest::whatAnotherInstanceSavedMeanwhileCounts() {
    fixture.open();
    fixture.setInputs("1000", 0, 20, 0, 5);
    auto saveMeanwhile = [this](int count) {
        velimora::IniFile(fixture.settingsPath()).update([count](velimora::IniText& text) {
            for (int i = 0; i < count; ++i)
                velimora::writeRecipe(
                    text, {i ? "Altra " + std::to_string(i) : "rodaggio", 2000, {0, 4, 14, 30}},
                    false);
        });
    };
    QString question;
    answerNext([&](QWidget* dialog) {
        saveMeanwhile(1);
        auto* edit = dialog->findChild<QLineEdit*>("recipeNameEdit");
        QTest::keyClicks(edit, "Rodaggio");
        QTest::keyClick(edit, Qt::Key_Return);
    });
    answerBox(&question, "&Sostituisci");
    item("saveRecipeItem")->trigger();
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(question,
             QString("Esiste già una ricetta «rodaggio». Sostituirla con i valori di ora?"));
    QCOMPARE(recipesIn(fixture.settingsPath()),
             (std::vector<velimora::Recipe>{{"Rodaggio", 1000, {0, 20, 0, 5}}}));

    QString full;
    answerNext([&](QWidget* dialog) {
        saveMeanwhile(int(velimora::kMaxRecipes));
        auto* edit = dialog->findChild<QLineEdit*>("recipeNameEdit");
        QTest::keyClicks(edit, "Volo libero");
        QTest::keyClick(edit, Qt::Key_Return);
    });
    answerBox(&full, "OK");
    item("saveRecipeItem")->trigger();
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QVERIFY2(full.startsWith("Sono già salvate 100 ricette"), qPrintable(full));
    QCOMPARE(recipesIn(fixture.settingsPath()).size(), velimora::kMaxRecipes);
    QVERIFY(!namesIn(fixture.settingsPath()).contains("Volo libero"));
}

// A close with no recipe writes what it always wrote; a recipe saved and deleted again leaves the
// same bytes.
void RecipesTest::aFileWithoutRecipesIsWrittenAsBefore() {
    fixture.open();
    fixture.setInputs("1000", 2, 10, 5, 0);
    QVERIFY(fixture.waitForRefresh());
    QVERIFY(fixture.window().close());
    const QByteArray untouched = fixture.settingsFile();
    const QRect outer = fixture.window().frameGeometry();
    QCOMPARE(untouched, lines({"[Form]", "Top=" + QByteArray::number(outer.top()),
                               "Left=" + QByteArray::number(outer.left()),
                               "Height=" + QByteArray::number(outer.height()),
                               "Width=" + QByteArray::number(outer.width()), "Maximized=0",
                               "[Opitons]", "Loaded=1", "[Options]", "Aggiungi=0", "MaxOlio=20",
                               "MaxNitro=10", "[Components]", "Qta=1000", "Olio=2", "Ricino=10",
                               "Sintetico=5", "Nitrometano=0"}));
    fixture.close();

    fixture.open();
    fixture.setInputs("1000", 2, 10, 5, 0);
    QVERIFY(fixture.waitForRefresh());
    answerSaveDialog("Rodaggio");
    item("saveRecipeItem")->trigger();
    QVERIFY(fixture.window().close()); // the recipe before the close's entries
    QString confirmation;
    answerNext([](QWidget* dialog) { dialog->findChild<QPushButton*>("deleteButton")->click(); });
    answerBox(&confirmation, "&Elimina");
    openedMenu()->findChild<QAction*>("deleteRecipeItem")->trigger();
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(fixture.settingsFile(), untouched);
}

// The save at the close's standards: a file it may not write gives the error box, and the file,
// the fields and the menu are as they were.
void RecipesTest::aRefusedWriteShowsTheBoxAndLosesNothing() {
    fixture.settingsPathOverride = "/proc/velimora/velimora.INI";
    fixture.open();
    fixture.setInputs("1000", 0, 20, 0, 5);
    QVERIFY(fixture.waitForRefresh());
    answerSaveDialog("Rodaggio");
    item("saveRecipeItem")->trigger();
    QCOMPARE(fixture.errors, QStringList{"Unable to write to /proc/velimora/velimora.INI."});
    QCOMPARE(fieldTexts(), QStringList({"1000", "0", "20", "0", "5"}));
    QCOMPARE(itemsOf(openedMenu()).value(2), QString("[(nessuna ricetta)]"));
    QVERIFY(!QGuiApplication::overrideCursor());
}

void RecipesTest::aFullDiskKeepsTheFileAsItWas() {
    velimora::testing::SmallFilesystem disk;
    if (!disk.mounted())
        QSKIP(qPrintable(disk.why()));
    fixture.settingsPathOverride = disk.filePath("velimora.INI");
    fixture.settingsBeforeOpen = kTwoRecipes;
    fixture.open();
    QVERIFY(disk.fill());
    answerSaveDialog("Volo libero");
    item("saveRecipeItem")->trigger();
    QString confirmation;
    answerNext([](QWidget* dialog) { dialog->findChild<QPushButton*>("deleteButton")->click(); });
    answerBox(&confirmation, "&Elimina");
    openedMenu()->findChild<QAction*>("deleteRecipeItem")->trigger();
    QTRY_VERIFY(!QApplication::activeModalWidget());
    const QString unable = "Unable to write to " + fixture.settingsPath() + ".";
    QCOMPARE(fixture.errors, QStringList({unable, unable}));
    QCOMPARE(fixture.settingsFile(), kTwoRecipes);
    disk.freeSpace();
}

// The menu and an open dialog take a new language at once.
void RecipesTest::textsFollowALanguageChangeWhileOpen() {
    fixture.settingsBeforeOpen = kTwoRecipes;
    fixture.open();
    openedMenu();
    MarkingTranslator translator;
    QStringList dialogTexts;
    answerNext([&](QWidget* dialog) {
        QCoreApplication::installTranslator(&translator);
        QCoreApplication::processEvents();
        dialogTexts << dialog->windowTitle()
                    << dialog->findChild<QLabel*>("recipeNameLabel")->text()
                    << dialog->findChild<QPushButton*>("saveButton")->text();
        dialog->close();
    });
    item("saveRecipeItem")->trigger();
    QCOMPARE(dialogTexts,
             QStringList({"EN Salva come ricetta", "EN &Nome della ricetta:", "EN &Salva"}));
    QTRY_COMPARE(menu()->title(), QString("EN &Ricette"));
    QCOMPARE(item("saveRecipeItem")->text(), QString("EN &Salva come ricetta..."));
    QVERIFY(item("recipeItem1")->statusTip().startsWith("EN Carica la ricetta: EN 2000"));

    QCoreApplication::removeTranslator(&translator);
    QTRY_COMPARE(menu()->title(), QString("&Ricette"));
    QVERIFY(item("recipeItem1")->statusTip().startsWith("Carica la ricetta: 2000"));
}

void RecipesTest::namesReadLiterallyInEveryBox_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("a heading") << "<h1>Grande</h1>";
    QTest::newRow("an entity") << "a&lt;b";
    QTest::newRow("a bold word and an ampersand") << "Olio & <b>nitro</b>";
}

// A name is the user's text: the load notice (with its lines), the delete confirmation and the
// replace question show it as typed, and the menu shows its "&" as itself.
void RecipesTest::namesReadLiterallyInEveryBox() {
    QFETCH(QString, name);
    fixture.settingsBeforeOpen =
        lines({"[Options]", "MaxNitro=10"}) + recipeSection(1, name.toLatin1(), 2000, 0, 4, 14, 30);
    fixture.open();
    QCOMPARE(itemsOf(openedMenu()).value(2), "&1 " + QString(name).replace('&', "&&"));

    QString notice;
    Qt::TextFormat noticeFormat = Qt::AutoText;
    answerBox(&notice, "OK", &noticeFormat);
    item("recipeItem1")->trigger();
    QTRY_VERIFY(!notice.isEmpty());
    QCOMPARE(notice, "La ricetta «" + name +
                         "» supera i massimi ammessi ed è stata ridotta:\n% Nitrometano: da 30 a "
                         "10\nMassima % di Olio ammessa: 20; massima % di Nitrometano ammessa: 10 "
                         "(Opzioni, scheda «Valori»).");
    QCOMPARE(noticeFormat, Qt::PlainText);

    QString question;
    Qt::TextFormat questionFormat = Qt::AutoText;
    answerSaveDialog(name);
    answerBox(&question, "&Annulla", &questionFormat);
    answerNext([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    item("saveRecipeItem")->trigger();
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(question, "Esiste già una ricetta «" + name + "». Sostituirla con i valori di ora?");
    QCOMPARE(questionFormat, Qt::PlainText);

    QString confirmation;
    Qt::TextFormat confirmationFormat = Qt::AutoText;
    answerNext([](QWidget* dialog) { dialog->findChild<QPushButton*>("deleteButton")->click(); });
    answerBox(&confirmation, "&Annulla", &confirmationFormat);
    answerNext([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    openedMenu()->findChild<QAction*>("deleteRecipeItem")->trigger();
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(confirmation, "Eliminare la ricetta «" + name + "»? Non si potrà più caricarla.");
    QCOMPARE(confirmationFormat, Qt::PlainText);
    QVERIFY2(fixture.errors.isEmpty(), qPrintable(fixture.errors.join('\n')));
}

// Of two sections of one number the first is the recipe shown; deleting it leaves the second,
// which the menu then shows, and the section between them.
void RecipesTest::deletingTheShownOfTwoSectionsOfOneNumberKeepsTheOther() {
    const QByteArray note = lines({"[Note]", "Testo=nitro al 10"});
    const QByteArray second = recipeSection(1, "B", 500, 0, 10, 5, 0);
    fixture.settingsBeforeOpen = recipeSection(1, "A", 1000, 0, 20, 0, 5) + note + second;
    fixture.open();
    QCOMPARE(itemsOf(openedMenu()).value(2), QString("&1 A"));
    QString confirmation;
    answerNext([](QWidget* dialog) { dialog->findChild<QPushButton*>("deleteButton")->click(); });
    answerBox(&confirmation, "&Elimina");
    item("deleteRecipeItem")->trigger();
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(confirmation, QString("Eliminare la ricetta «A»? Non si potrà più caricarla."));
    QCOMPARE(fixture.settingsFile(), note + second);
    QCOMPARE(itemsOf(openedMenu()).value(2), QString("&1 B"));
}

// A file of thousands of sections edited by hand: the menu lists every recipe by keyboard, opened
// again it shows the same, and the close keeps every section as it was.
void RecipesTest::aLargeFileOpensTheMenuAndTheCloseKeepsEverySection() {
    constexpr int kSections = 5000;
    QByteArray file;
    for (int i = 1; i <= kSections; ++i)
        file += recipeSection(i, "Miscela " + QByteArray::number(kSections + 1 - i), i % 10000, 0,
                              i % 100, 0, 0);
    fixture.settingsBeforeOpen = file;
    fixture.open();
    velimora::MainWindow& w = fixture.window();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    for (int opening = 0; opening < 2; ++opening) {
        QTest::keyClick(w.windowHandle(), Qt::Key_R, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget() == menu());
        const QStringList items = itemsOf(menu());
        QCOMPARE(items.size(), kSections + 6);
        QCOMPARE(items.value(2), QString("&1 Miscela 1"));
        QCOMPARE(items.value(3), QString("&2 Miscela 10"));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }
    QVERIFY(w.close());
    QVERIFY(fixture.settingsFile().startsWith(file));
    QCOMPARE(recipesIn(fixture.settingsPath()).size(), std::size_t(kSections));
}

// Qt's collator for the interface's language: accents after their letter, small letters before
// capitals, signs before digits before letters; the same in Italian and English for these names.
// Names the collator weighs the same (a soft hyphen weighs nothing) by their code points.
void RecipesTest::namesInAlphabeticalOrderInEitherLanguage() {
    const QStringList expected = {
        "10% nitro",   "2 tempi", "Ancora",     "Ancóra",
        "àncora",      "Città",   "Cittadella", "Elicottero 30/18",
        "Elicottero3", "Élite",   "Eolo",       "Èolo",
        "Fuoco",       "nitro",   "Nitro",      "Öl",
        "Perché",      "Perche'", "rodaggio",   "Rodaggio",
        "Zeta",        "Þorn",
    };
    const QLocale languages[] = {QLocale(QLocale::Italian, QLocale::Italy),
                                 QLocale(QLocale::English, QLocale::UnitedStates)};
    for (const QLocale& language : languages) {
        std::vector<velimora::Recipe> recipes;
        for (auto name = expected.crbegin(); name != expected.crend(); ++name)
            recipes.push_back({name->toStdString(), 1, {0, 0, 0, 0}});
        velimora::sortRecipes(recipes, language);
        QStringList sorted;
        for (const velimora::Recipe& recipe : recipes)
            sorted << QString::fromStdString(recipe.name);
        QCOMPARE(sorted, expected);
    }
    for (const QStringList& names : {QStringList{"ab", "a\u00ADb"}, {"a\u00ADb", "ab"}}) {
        std::vector<velimora::Recipe> recipes;
        for (const QString& name : names)
            recipes.push_back({name.toStdString(), 1, {0, 0, 0, 0}});
        velimora::sortRecipes(recipes, QLocale(QLocale::Italian, QLocale::Italy));
        QCOMPARE(QString::fromStdString(recipes.front().name), QString("ab"));
    }
}

VELIMORA_APP_TEST_MAIN(RecipesTest)
#include "RecipesTest.moc"
