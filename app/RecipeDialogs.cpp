/*
 * Asks for the name of a recipe to save, or for the recipe to delete, and shows the boxes that
 * question or refuse. Neither dialog writes the settings file: each works on the recipes handed to
 * its constructor and leaves a name for the caller to read once exec() returns. The accepting
 * button leads to confirm(), which calls accept() only when the checks and questions are passed;
 * otherwise the dialog stays open. The constructors make the widgets without texts and then call
 * retranslate(), which a change of language runs again.
 */
#include "RecipeDialogs.h"

#include "EventGuard.h"
#include "Fonts.h"
#include "QtTranslation.h"
#include "RecipeNames.h"
#include "UnitReport.h"
#include "Units.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace velimora {

namespace {

// A box over `owner` with the program's caption, `buttons` from the left, the last of them the
// default and the answer to Esc. Returns the index of the button pressed.
int showBox(QWidget* owner, QMessageBox::Icon icon, const QString& text,
            const QStringList& buttons) {
    QMessageBox box(icon, QCoreApplication::applicationName(), text, QMessageBox::NoButton, owner);
    box.setObjectName("recipeBox");
    // A recipe's name is the user's: shown as typed, never read as markup.
    box.setTextFormat(Qt::PlainText);
    QList<QPushButton*> pressable;
    // The size is that of the list before this button joins it. With two captions, 0 + 1 < 2 makes
    // the first an accepting button and 1 + 1 < 2 fails, so the second rejects; a caption on its
    // own rejects.
    for (const QString& caption : buttons)
        pressable << box.addButton(caption, pressable.size() + 1 < buttons.size()
                                                ? QMessageBox::AcceptRole
                                                : QMessageBox::RejectRole);
    // `buttons` must hold at least one caption: last() may not be called on an empty list.
    box.setDefaultButton(pressable.last());
    box.setEscapeButton(pressable.last());
    box.exec();
    // With no button clicked the index is -1, which callers comparing with 0 take as a no.
    return static_cast<int>(pressable.indexOf(qobject_cast<QPushButton*>(box.clickedButton())));
}

// The button is made without text, which the dialog's retranslate() sets. Its role decides whether
// a press emits the box's accepted or rejected signal.
QPushButton* makeButton(QDialogButtonBox* buttons, const char* name,
                        QDialogButtonBox::ButtonRole role) {
    QPushButton* button = buttons->addButton(QString(), role);
    button->setObjectName(name);
    return button;
}

} // namespace

QString recipeValuesText(std::int32_t quantity, const PercentValues& percents, UnitSystem units) {
    // A number and its unit stay on one line.
    auto withUnit = [](int value, const char* unit) {
        return QString::number(value) + QChar(0x00A0) + QLatin1String(unit);
    };
    QString shownQuantity = withUnit(quantity, "ml");
    // The right side is worked out before the assignment, so the brackets take the millilitres
    // already put in `shownQuantity`.
    if (units != UnitSystem::Millilitres)
        shownQuantity = QString::fromStdString(stepsText(units, stepsOf(units, quantity))) +
                        QChar(0x00A0) + QString::fromStdString(unitSymbol(units, QtTranslation())) +
                        QStringLiteral(" (") + shownQuantity + QLatin1Char(')');
    // One arg() call fills the five places in a single pass, so the "%" signs that come with the
    // values are not read as places themselves. The context is written out because a free function
    // has no tr() of its own.
    return QCoreApplication::translate(
               "velimora::RecipeDialogs",
               "%1, olio nell'alcool %2, ricino %3, sintetico %4, nitrometano %5")
        .arg(shownQuantity, withUnit(percents.alcoholOil, "%"), withUnit(percents.castor, "%"),
             withUnit(percents.synthetic, "%"), withUnit(percents.nitromethane, "%"));
}

bool askToReplaceRecipe(QWidget* owner, const std::string& name) {
    // Index 0 is the replacing button; Esc gives 1, so only a press of the first button replaces.
    return showBox(owner, QMessageBox::Question,
                   QCoreApplication::translate(
                       "velimora::RecipeDialogs",
                       "Esiste già una ricetta «%1». Sostituirla con i valori di ora?")
                       .arg(QString::fromStdString(name)),
                   {QCoreApplication::translate("velimora::RecipeDialogs", "&Sostituisci"),
                    QCoreApplication::translate("velimora::RecipeDialogs", "&Annulla")}) == 0;
}

void tellRecipesFull(QWidget* owner) {
    showBox(owner, QMessageBox::Warning,
            QCoreApplication::translate(
                "velimora::RecipeDialogs",
                "Sono già salvate %1 ricette, quante ne stanno. Per salvarne una nuova, "
                "eliminarne prima una con «Elimina ricetta...»; oppure salvare con il nome "
                "di una ricetta che c'è già per sostituirla.")
                .arg(kMaxRecipes),
            {QCoreApplication::translate("velimora::RecipeDialogs", "OK")});
}

// --- Salva come ricetta --------------------------------------------------------------------------

RecipeSaveDialog::RecipeSaveDialog(QWidget* owner, const FieldValues& values,
                                   std::vector<Recipe> recipes, UnitSystem units)
    : ProgramDialog(owner), m_values(values), m_recipes(std::move(recipes)), m_units(units) {
    setObjectName("recipeSaveDialog");
    setFont(pixelFont("Verdana", 11));

    m_valuesLabel = new QLabel(this);
    m_valuesLabel->setObjectName("recipeValuesLabel");
    m_valuesLabel->setWordWrap(true);
    m_nameLabel = new QLabel(this);
    m_nameLabel->setObjectName("recipeNameLabel");
    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setObjectName("recipeNameEdit");
    // The label's access key, marked by the "&" in its text, moves the focus to its buddy.
    m_nameLabel->setBuddy(m_nameEdit);
    m_buttons = new QDialogButtonBox(this);
    m_buttons->setObjectName("recipeButtons");
    m_saveButton = makeButton(m_buttons, "saveButton", QDialogButtonBox::AcceptRole);
    // Enter in the name field presses the default button, and so reaches confirm().
    m_saveButton->setDefault(true);
    m_cancelButton = makeButton(m_buttons, "cancelButton", QDialogButtonBox::RejectRole);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_valuesLabel);
    layout->addSpacing(6);
    layout->addWidget(m_nameLabel);
    layout->addWidget(m_nameEdit);
    layout->addSpacing(6);
    layout->addWidget(m_buttons);
    // The dialog keeps to its size hint and the user cannot resize it. The label's fixed width
    // gives the wrapped values a known width to break at, from which their height follows.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_valuesLabel->setFixedWidth(380);

    // Connected to confirm() and not to accept(): the dialog must not close before the name is
    // checked.
    connect(m_buttons, &QDialogButtonBox::accepted, this, guard(this, &RecipeSaveDialog::confirm));
    connect(m_buttons, &QDialogButtonBox::rejected, this, guard(this, &RecipeSaveDialog::reject));
    // Comes after the widgets are made, since it sets texts on them. In a constructor the virtual
    // call reaches this class's version, not that of a class derived from it.
    retranslate();
    m_nameEdit->setFocus();
}

void RecipeSaveDialog::retranslate() {
    setWindowTitle(tr("Salva come ricetta"));
    const QString values = recipeValuesText(m_values.quantity, m_values.percents, m_units);
    m_valuesLabel->setText(tr("Valori della miscela: %1.").arg(values));
    // A screen reader reads the values with the window's name.
    setAccessibleDescription(m_valuesLabel->text());
    m_nameLabel->setText(tr("&Nome della ricetta:"));
    m_nameEdit->setToolTip(tr("Il nome con cui ritrovare la miscela nel menu Ricette, al massimo "
                              "%1 caratteri")
                               .arg(kMaxRecipeNameLength));
    m_saveButton->setText(tr("&Salva"));
    m_saveButton->setToolTip(tr("Salva la ricetta con questo nome"));
    m_cancelButton->setText(tr("Annulla"));
    m_cancelButton->setToolTip(tr("Chiude senza salvare"));
}

void RecipeSaveDialog::confirm() {
    // An accent typed as a letter and a combining mark is the one character the file holds.
    const std::string name =
        m_nameEdit->text().normalized(QString::NormalizationForm_C).toStdString();
    const NameCheck check = checkRecipeName(name);
    if (check.problem != NameProblem::None) {
        const QtTranslation language;
        refuse(QString::fromStdString(nameProblemText(check, language)));
        return;
    }
    // Compared with sameRecipeName(), so the saved spelling may differ from the typed one; the
    // question below shows the saved one.
    const auto existing = std::find_if(m_recipes.begin(), m_recipes.end(), [&](const Recipe& r) {
        return sameRecipeName(r.name, name);
    });
    const bool exists = existing != m_recipes.end();
    if (exists && !askToReplaceRecipe(this, existing->name)) {
        m_nameEdit->selectAll();
        m_nameEdit->setFocus();
        return;
    }
    // Replacing leaves the number of recipes as it was, so the limit holds back new names only.
    if (!exists && m_recipes.size() >= kMaxRecipes) {
        tellRecipesFull(this);
        m_nameEdit->selectAll();
        m_nameEdit->setFocus();
        return;
    }
    // Set only on the way to accept(): after a cancel the name is empty and no replacement is
    // confirmed. A name free here may be taken by the time the file is written; `m_replace` is
    // then false, and RecipeCommands::save asks again.
    m_name = name;
    m_replace = exists;
    accept();
}

void RecipeSaveDialog::refuse(const QString& why) {
    showBox(this, QMessageBox::Warning, why,
            {QCoreApplication::translate("velimora::RecipeDialogs", "OK")});
    // The text is not selected here, unlike after the refusals in confirm(), so the name can be
    // corrected where it stands.
    m_nameEdit->setFocus();
}

// --- Elimina ricetta -----------------------------------------------------------------------------

RecipeDeleteDialog::RecipeDeleteDialog(QWidget* owner, std::vector<Recipe> recipes,
                                       UnitSystem units)
    : ProgramDialog(owner), m_recipes(std::move(recipes)), m_units(units) {
    setObjectName("recipeDeleteDialog");
    setFont(pixelFont("Verdana", 11));

    m_listLabel = new QLabel(this);
    m_listLabel->setObjectName("recipeListLabel");
    m_list = new QListWidget(this);
    m_list->setObjectName("recipeList");
    // Row i is recipe i: retranslate() and confirm() use the row as an index into `m_recipes`, so
    // the list must not be sorted or changed by itself.
    for (const Recipe& recipe : m_recipes)
        m_list->addItem(QString::fromStdString(recipe.name));
    // In an empty list this picks nothing and the current row stays -1.
    m_list->setCurrentRow(0);
    m_listLabel->setBuddy(m_list);
    m_buttons = new QDialogButtonBox(this);
    m_buttons->setObjectName("recipeButtons");
    m_deleteButton = makeButton(m_buttons, "deleteButton", QDialogButtonBox::AcceptRole);
    m_deleteButton->setDefault(true);
    m_deleteButton->setEnabled(!m_recipes.empty());
    m_cancelButton = makeButton(m_buttons, "cancelButton", QDialogButtonBox::RejectRole);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_listLabel);
    layout->addWidget(m_list);
    layout->addSpacing(6);
    layout->addWidget(m_buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_list->setFixedSize(380, 220);

    // As in the save dialog, the accepting button asks first; confirm() closes the dialog only on
    // a yes.
    connect(m_buttons, &QDialogButtonBox::accepted, this,
            guard(this, &RecipeDeleteDialog::confirm));
    connect(m_buttons, &QDialogButtonBox::rejected, this, guard(this, &RecipeDeleteDialog::reject));
    // Enter presses the default button; a double click picks and asks as well.
    connect(m_list, &QListWidget::itemDoubleClicked, this,
            guard(this, &RecipeDeleteDialog::confirm));
    retranslate();
    m_list->setFocus();
}

void RecipeDeleteDialog::retranslate() {
    setWindowTitle(tr("Elimina ricetta"));
    m_listLabel->setText(tr("&Ricetta da eliminare:"));
    // A list takes no name from its label: it is given the label's text.
    m_list->setAccessibleName(QString(m_listLabel->text()).remove('&'));
    m_list->setToolTip(tr("Le ricette salvate: scegliere quella da eliminare"));
    // Only the hints hold translated words, so they are made again; the names in the rows are the
    // user's and stay.
    for (int row = 0; row < m_list->count(); ++row) {
        const Recipe& recipe = m_recipes[static_cast<std::size_t>(row)];
        m_list->item(row)->setToolTip(recipeValuesText(recipe.quantity, recipe.percents, m_units));
    }
    m_deleteButton->setText(tr("&Elimina"));
    m_deleteButton->setToolTip(tr("Elimina la ricetta scelta, dopo una conferma"));
    m_cancelButton->setText(tr("Annulla"));
    m_cancelButton->setToolTip(tr("Chiude senza eliminare"));
}

void RecipeDeleteDialog::confirm() {
    const int row = m_list->currentRow();
    // The row is -1 when none is picked. It is checked while still signed, as the cast to
    // std::size_t would turn -1 into a huge index.
    if (row < 0 || row >= static_cast<int>(m_recipes.size()))
        return;
    const std::string& name = m_recipes[static_cast<std::size_t>(row)].name;
    // Any answer but the first button leaves the dialog open with its row still picked, so another
    // recipe can be chosen.
    if (showBox(this, QMessageBox::Question,
                tr("Eliminare la ricetta «%1»? Non si potrà più caricarla.")
                    .arg(QString::fromStdString(name)),
                {tr("&Elimina"), tr("&Annulla")}) != 0)
        return;
    // The caller gets the name and not the row: it removes the recipe from the file as read at
    // that moment, where the order may have changed.
    m_name = name;
    accept();
}

} // namespace velimora
