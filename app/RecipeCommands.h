#pragma once

#include "MixForm.h"
#include "Recipes.h"

#include <QLocale>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace velimora {

class IniText;

// What the "Ricette" menu's commands do: save the form's values under a name, delete a recipe,
// load one into the form. Each change is written into the settings file at once, whatever the
// save-on-exit option says: the user asked for it. The dialogs and boxes open over the window.
class RecipeCommands {
public:
    using LanguageSource = std::function<QLocale()>;

    // `language` gives the interface's language, which orders the names.
    RecipeCommands(QWidget& window, MixForm& form, QString settingsPath, LanguageSource language);
    RecipeCommands(const RecipeCommands&) = delete;
    RecipeCommands& operator=(const RecipeCommands&) = delete;

    // The file's recipes as they are now, in the menu's order. The file is read each time, but
    // its recipes are taken out and sorted again only when its bytes or the language changed.
    const std::vector<Recipe>& recipes();

    void save();
    void remove();
    void load(const Recipe& recipe);

private:
    // How the file spells the recipe of that name now.
    std::string savedName(const std::string& name);
    // One update of the settings file, as the close makes it, with `change` made to the file's
    // text as it is then.
    void change(const std::function<void(IniText&)>& change);
    void giveActivationBack();

    QWidget& m_window;
    MixForm& m_form;
    const QString m_settingsPath;
    LanguageSource m_language;

    // What recipes() last read, and from what.
    bool m_read = false;
    std::string m_readBytes;
    QLocale m_readLanguage;
    std::vector<Recipe> m_recipes;
};

} // namespace velimora
