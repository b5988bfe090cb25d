#pragma once

#include "LanguageRule.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>

namespace velimora {

// The language the interface starts in while the settings file holds no choice: one of
// `languages` (locale names, the sources' own first) that the system asks for, the sources' own
// for the C locale, and English for any other.
QString languageForSystem(const QLocale& system, const QStringList& languages);

// The interface's language for the whole run, by locale name. The languages are the translations
// built into the program, each known by the locale name its file carries, and Italian, the
// language the texts are written in, which needs none. Switching installs the program's
// translator for the language and Qt's own (for its dialogs, buttons and menus), removing those
// of the one before; Qt then sends every widget a LanguageChange, on which each window sets its
// texts again.
class LanguageSwitcher {
public:
    static constexpr char kSourceLanguage[] = "it";

    // `system` picks the language a settings file without a choice reads as.
    explicit LanguageSwitcher(const QLocale& system = QLocale::system());
    LanguageSwitcher(const LanguageSwitcher&) = delete;
    LanguageSwitcher& operator=(const LanguageSwitcher&) = delete;
    ~LanguageSwitcher();

    // Italian first, then the built translations in the order of their names.
    const QStringList& languages() const { return m_languages; }
    // The language's name in that language, as its translation gives it.
    QString nativeName(const QString& language) const;
    // How the settings file's entry reads on this system.
    LanguageRule rule() const;

    QString current() const { return m_current; }
    // Nothing happens when `language` is already in use; throws for one the build lacks.
    void use(const QString& language);

private:
    QStringList m_languages;
    QString m_withoutChoice;
    QString m_current = QString::fromLatin1(kSourceLanguage);
    // Until the first use() nothing is installed.
    bool m_applied = false;
    std::unique_ptr<QTranslator> m_program;
    std::unique_ptr<QTranslator> m_qt;
};

} // namespace velimora
