// What the main window does for the recipe menu: saving the mix under a name, loading a recipe
// into the form, deleting one; each change goes into the settings file at once.
#include "MainWindow.h"

#include "IniFile.h"
#include "RecipeDialogs.h"
#include "RecipeNames.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>

namespace velimora {

void MainWindow::giveActivationBack() {
    // A box over a dialog that closes the dialog as it closes itself leaves a window manager
    // (openbox) with no window to give the focus to: the window asks for it.
    activateWindow();
}

std::vector<Recipe> MainWindow::storedRecipes() const {
    std::vector<Recipe> recipes = readRecipes(IniFile(m_settingsPath).read());
    sortRecipes(recipes);
    return recipes;
}

void MainWindow::changeRecipes(const std::function<void(IniText&)>& change) {
    // The folder may be the user's configuration folder, missing until the first save.
    QDir().mkpath(QFileInfo(m_settingsPath).absolutePath());
    // As at the close: the save may wait a moment for another program saving in the folder.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restoreCursor = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    IniFile(m_settingsPath).update(change);
}

std::string MainWindow::savedName(const std::string& name) const {
    for (const Recipe& recipe : storedRecipes())
        if (sameRecipeName(recipe.name, name))
            return recipe.name;
    return name;
}

void MainWindow::saveRecipe() {
    // A quantity that is no whole number says so before any name is asked for.
    const FieldValues values = m_form.fieldValues();
    // Held by QPointer: should the window go while the dialog is open, the dialog goes with it.
    QPointer<RecipeSaveDialog> dialog = new RecipeSaveDialog(this, values, storedRecipes());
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
        changeRecipes([&](IniText& text) { result = writeRecipe(text, recipe, replace); });
        if (result == RecipeWrite::NameTaken && askToReplaceRecipe(this, savedName(recipe.name))) {
            replace = true;
            continue;
        }
        if (result == RecipeWrite::Full)
            tellRecipesFull(this);
        return;
    }
}

void MainWindow::deleteRecipe() {
    const std::vector<Recipe> recipes = storedRecipes();
    if (recipes.empty())
        return;
    QPointer<RecipeDeleteDialog> dialog = new RecipeDeleteDialog(this, recipes);
    const int answer = dialog->exec();
    if (!dialog)
        return;
    giveActivationBack();
    const std::string name = dialog->name();
    delete dialog.data();
    if (answer != QDialog::Accepted)
        return;
    changeRecipes([&](IniText& text) { removeRecipe(text, name); });
}

void MainWindow::loadRecipe(const Recipe& recipe) {
    // As at start-up: the refresh the load starts applies the limits; nothing is cut unsaid.
    const std::vector<LimitCut> cuts = m_form.load(recipe.quantity, recipe.percents);
    if (cuts.empty())
        return;
    QMessageBox box(QMessageBox::Information, QCoreApplication::applicationName(),
                    QString::fromStdString(m_form.limitCutNotice(recipe.name, cuts)),
                    QMessageBox::Ok, this);
    box.setObjectName("recipeLimitsBox");
    box.exec();
}

} // namespace velimora
