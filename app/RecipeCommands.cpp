#include "RecipeCommands.h"

#include "IniFile.h"
#include "IniText.h"
#include "RecipeDialogs.h"
#include "RecipeNames.h"
#include "RecipeOrder.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QWidget>

#include <utility>

namespace velimora {

RecipeCommands::RecipeCommands(QWidget& window, MixForm& form, QString settingsPath,
                               LanguageSource language)
    : m_window(window), m_form(form), m_settingsPath(std::move(settingsPath)),
      m_language(std::move(language)) {}

const std::vector<Recipe>& RecipeCommands::recipes() {
    const IniText text = IniFile(m_settingsPath).read();
    const QLocale language = m_language();
    if (m_read && text.bytes() == m_readBytes && language == m_readLanguage)
        return m_recipes;
    m_recipes = readRecipes(text);
    sortRecipes(m_recipes, language);
    m_readBytes = text.bytes();
    m_readLanguage = language;
    m_read = true;
    return m_recipes;
}

void RecipeCommands::giveActivationBack() {
    // A box over a dialog that closes the dialog as it closes itself leaves a window manager
    // (openbox) with no window to give the focus to: the window asks for it.
    m_window.activateWindow();
}

void RecipeCommands::change(const std::function<void(IniText&)>& change) {
    // The folder may be the user's configuration folder, missing until the first save.
    QDir().mkpath(QFileInfo(m_settingsPath).absolutePath());
    // As at the close: the save may wait a moment for another program saving in the folder.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restoreCursor = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    IniFile(m_settingsPath).update(change);
}

std::string RecipeCommands::savedName(const std::string& name) {
    for (const Recipe& recipe : recipes())
        if (sameRecipeName(recipe.name, name))
            return recipe.name;
    return name;
}

void RecipeCommands::save() {
    // A quantity that is no whole number says so before any name is asked for.
    const FieldValues values = m_form.fieldValues();
    // Held by QPointer: should the window go while the dialog is open, the dialog goes with it.
    QPointer<RecipeSaveDialog> dialog =
        new RecipeSaveDialog(&m_window, values, recipes(), m_form.options().units);
    const int answer = dialog->exec();
    if (!dialog)
        return;
    giveActivationBack();
    const Recipe recipe{dialog->name(), values.quantity, values.percents};
    bool replace = dialog->replaceConfirmed();
    delete dialog.data();
    if (answer != QDialog::Accepted)
        return;

    // The file is read again as it is written: another instance may have saved a recipe of that
    // name, or up to the limit, since the dialog opened.
    for (;;) {
        RecipeWrite result = RecipeWrite::Invalid;
        change([&](IniText& text) { result = writeRecipe(text, recipe, replace); });
        if (result == RecipeWrite::NameTaken &&
            askToReplaceRecipe(&m_window, savedName(recipe.name))) {
            replace = true;
            continue;
        }
        if (result == RecipeWrite::Full)
            tellRecipesFull(&m_window);
        return;
    }
}

void RecipeCommands::remove() {
    const std::vector<Recipe> listed = recipes();
    if (listed.empty())
        return;
    QPointer<RecipeDeleteDialog> dialog =
        new RecipeDeleteDialog(&m_window, listed, m_form.options().units);
    const int answer = dialog->exec();
    if (!dialog)
        return;
    giveActivationBack();
    const std::string name = dialog->name();
    delete dialog.data();
    if (answer != QDialog::Accepted)
        return;
    change([&](IniText& text) { removeRecipe(text, name); });
}

void RecipeCommands::load(const Recipe& recipe) {
    // As at start-up: the refresh the load starts applies the limits; nothing is cut unsaid.
    const std::vector<LimitCut> cuts = m_form.load(recipe.quantity, recipe.percents);
    if (cuts.empty())
        return;
    QMessageBox box(QMessageBox::Information, QCoreApplication::applicationName(),
                    QString::fromStdString(m_form.limitCutNotice(recipe.name, cuts)),
                    QMessageBox::Ok, &m_window);
    box.setObjectName("recipeLimitsBox");
    // The name is the user's: shown as typed, never read as markup; the notice keeps its lines.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace velimora
