#include "LanguageSwitcher.h"

#include "Exceptions.h"

#include <QCoreApplication>

namespace velimora {

LanguageSwitcher::~LanguageSwitcher() {
    QCoreApplication::removeTranslator(&m_english);
}

void LanguageSwitcher::use(InterfaceLanguage language) {
    if (language == m_current)
        return;
    if (language == InterfaceLanguage::English) {
        // Built into the program, so it is there unless the build is broken.
        if (m_english.isEmpty() && !m_english.load(QStringLiteral(":/i18n/velimora_en.qm")))
            throw Exception("The English translation is missing from this build");
        QCoreApplication::installTranslator(&m_english);
    } else {
        QCoreApplication::removeTranslator(&m_english);
    }
    m_current = language;
}

} // namespace velimora
