#pragma once

#include "StoredSettings.h"

#include <QTranslator>

namespace velimora {

// The interface's language for the whole run. Switching installs or removes the translator of
// the language chosen; Qt then sends every widget a LanguageChange, on which each window sets
// its texts again. Italian, the language the texts are written in, needs no translator.
class LanguageSwitcher {
public:
    LanguageSwitcher() = default;
    LanguageSwitcher(const LanguageSwitcher&) = delete;
    LanguageSwitcher& operator=(const LanguageSwitcher&) = delete;
    ~LanguageSwitcher();

    InterfaceLanguage current() const { return m_current; }
    // Nothing happens when `language` is already in use.
    void use(InterfaceLanguage language);

private:
    QTranslator m_english;
    InterfaceLanguage m_current = InterfaceLanguage::Italian;
};

} // namespace velimora
