/*
 * Finds the translations built into the program, chooses the language to start in and swaps the
 * application's translators when another one is picked. The constructor reads the resource
 * directory once, and that list then decides which system preference can match, what rule()
 * reports and what use() accepts. Constructing installs nothing, so the texts stay as written in
 * the sources until use() runs.
 */
#include "LanguageSwitcher.h"

#include "Exceptions.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

#include <utility>

namespace velimora {

namespace {

// Where the build puts its translations, each as velimora_<locale name>.qm.
const QString kBuiltIn = QStringLiteral(":/i18n");
const QString kPrefix = QStringLiteral("velimora_");

QString programTranslation(const QString& language) {
    return kBuiltIn + '/' + kPrefix + language + QStringLiteral(".qm");
}

// Each translation names its own language with this text, so the list of languages shows each
// in its own.
constexpr char kNameContext[] = "velimora::LanguageSwitcher";
// The macro only marks the pair of text and comment for extraction; nativeName() does the lookup,
// under the context in kNameContext.
const struct {
    const char* source;
    const char* comment;
} kLanguageName = QT_TRANSLATE_NOOP3("velimora::LanguageSwitcher", "Italiano",
                                     "The name of the language you translate into, in that "
                                     "language");

QStringList builtLanguages() {
    QStringList languages{QString::fromLatin1(LanguageSwitcher::kSourceLanguage)};
    const QStringList files =
        QDir(kBuiltIn).entryList({kPrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    // Cuts the prefix and the 3 characters of ".qm": velimora_de.qm has 14, so 14 - 9 - 3 leaves
    // the 2 of "de".
    for (const QString& file : files)
        languages << file.mid(kPrefix.size(), file.size() - kPrefix.size() - 3);
    return languages;
}

} // namespace

QString languageForSystem(const QLocale& system, const QStringList& languages) {
    if (system.language() == QLocale::C)
        return QString::fromLatin1(LanguageSwitcher::kSourceLanguage);
    // uiLanguages() lists tags by preference, and each is cut to its bare language code: with it,
    // de and en built, fr-FR followed by de-AT gives de.
    for (const QString& tag : system.uiLanguages()) {
        const QString code = QLocale::languageToCode(QLocale(tag).language());
        if (languages.contains(code))
            return code;
    }
    return QStringLiteral("en");
}

// m_languages is declared before m_withoutChoice and so is filled first, which the second
// initializer relies on.
LanguageSwitcher::LanguageSwitcher(const QLocale& system)
    : m_languages(builtLanguages()), m_withoutChoice(languageForSystem(system, m_languages)) {}

LanguageSwitcher::~LanguageSwitcher() {
    if (m_program)
        QCoreApplication::removeTranslator(m_program.get());
    if (m_qt)
        QCoreApplication::removeTranslator(m_qt.get());
}

QString LanguageSwitcher::nativeName(const QString& language) const {
    if (language == QLatin1String(kSourceLanguage))
        return QString::fromUtf8(kLanguageName.source);
    QTranslator translation;
    if (!translation.load(programTranslation(language)))
        return language;
    return translation.translate(kNameContext, kLanguageName.source, kLanguageName.comment);
}

LanguageRule LanguageSwitcher::rule() const {
    LanguageRule rule;
    rule.built.clear();
    for (const QString& language : m_languages)
        rule.built.push_back(language.toStdString());
    rule.withoutChoice = m_withoutChoice.toStdString();
    return rule;
}

void LanguageSwitcher::use(const QString& language) {
    // m_current starts as "it", so without m_applied a first use("it") would return before Qt's
    // own Italian texts are installed.
    if (m_applied && language == m_current)
        return;
    if (!m_languages.contains(language))
        throw Exception("There is no translation into \"" + language.toStdString() +
                        "\" in this build");

    // Both translators are loaded before the installed ones are touched, so a throw leaves the
    // language in use as it was.
    auto program = std::make_unique<QTranslator>();
    if (language != QLatin1String(kSourceLanguage)) {
        // Built into the program, so it is there unless the build is broken.
        if (!program->load(programTranslation(language)))
            throw Exception("The translation into \"" + language.toStdString() +
                            "\" is missing from this build");
    }
    // Qt's own, where the system has it (Debian's qt6-translations-l10n); without it Qt's
    // dialogs stay in English.
    auto qt = std::make_unique<QTranslator>();
    if (!qt->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        qt.reset();

    if (m_program)
        QCoreApplication::removeTranslator(m_program.get());
    if (m_qt)
        QCoreApplication::removeTranslator(m_qt.get());
    m_program.reset();
    m_qt = std::move(qt);
    if (m_qt)
        QCoreApplication::installTranslator(m_qt.get());
    // Empty for the source language, which leaves m_program null. Otherwise it goes in after Qt's,
    // because Qt asks the latest installed translator first.
    if (!program->isEmpty()) {
        m_program = std::move(program);
        QCoreApplication::installTranslator(m_program.get());
    }
    m_current = language;
    m_applied = true;
}

} // namespace velimora
