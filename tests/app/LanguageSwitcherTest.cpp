// The languages the build offers, the one a system asks for, and Qt's own texts switched with the
// interface while the texts the program keeps in English stay as they are.
#include "LanguageSwitcher.h"
#include "AboutBox.h"
#include "AppTestMain.h"
#include "ErrorBox.h"
#include "Exceptions.h"
#include "ModalWatchdog.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

using velimora::LanguageSwitcher;
using velimora::testing::ModalWatchdog;

// The start language is tested first as a plain function, then through the switcher's rule, and
// last the texts on screen are read while a switcher is alive and after it is gone.
class LanguageSwitcherTest : public QObject {
    Q_OBJECT

private slots:
    void systemLanguagePicksTheStart_data();
    void systemLanguagePicksTheStart();
    void offersEachBuiltTranslationByItsOwnName();
    void qtsTextsFollowTheProgramsEnglishStays_data();
    void qtsTextsFollowTheProgramsEnglishStays();
};

// The rows cover three cases: the C locale gives Italian, a language in the list gives itself
// whatever the territory (it_CH gives "it"), and one not in the list gives English.
void LanguageSwitcherTest::systemLanguagePicksTheStart_data() {
    QTest::addColumn<QLocale>("system");
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("start");
    const QStringList built{"it", "en"};
    QTest::newRow("C") << QLocale::c() << built << "it";
    QTest::newRow("it_IT") << QLocale("it_IT") << built << "it";
    QTest::newRow("it_CH") << QLocale("it_CH") << built << "it";
    QTest::newRow("en_US") << QLocale("en_US") << built << "en";
    QTest::newRow("en_GB") << QLocale("en_GB") << built << "en";
    QTest::newRow("fr_FR") << QLocale("fr_FR") << built << "en";
    QTest::newRow("de_DE without German") << QLocale("de_DE") << built << "en";
    // The list decides, not the locale alone: German is chosen here because "de" is offered, while
    // the row above falls back to "en" without it.
    QTest::newRow("de_AT with German") << QLocale("de_AT") << QStringList{"it", "de", "en"} << "de";
}

void LanguageSwitcherTest::systemLanguagePicksTheStart() {
    QFETCH(QLocale, system);
    QFETCH(QStringList, languages);
    QFETCH(QString, start);
    // The locale and the list are both arguments, so no switcher is needed and the machine's own
    // language plays no part.
    QCOMPARE(velimora::languageForSystem(system, languages), start);
}

void LanguageSwitcherTest::offersEachBuiltTranslationByItsOwnName() {
    // The locale is handed in, so the result is the same under any system language.
    const LanguageSwitcher switcher(QLocale("en_US"));
    QCOMPARE(switcher.languages(), (QStringList{"it", "de", "en"}));
    QCOMPARE(switcher.nativeName("it"), QString("Italiano"));
    QCOMPARE(switcher.nativeName("de"), QString("Deutsch"));
    QCOMPARE(switcher.nativeName("en"), QString("English"));
    // The rule holds the same languages in the same order as standard strings, with the start
    // language for a user who has chosen none: "en" for en_US, "de" for de_AT and "it" for C.
    const velimora::LanguageRule rule = switcher.rule();
    QCOMPARE(rule.built, (std::vector<std::string>{"it", "de", "en"}));
    QCOMPARE(rule.withoutChoice, std::string("en"));
    QCOMPARE(LanguageSwitcher(QLocale("de_AT")).rule().withoutChoice, std::string("de"));

    LanguageSwitcher other(QLocale::c());
    QCOMPARE(other.rule().withoutChoice, std::string("it"));
    // A language that is not offered throws and leaves the current one in force, still "it" from
    // the C locale.
    QVERIFY_THROWS_EXCEPTION(velimora::Exception, other.use("fr"));
    QCOMPARE(other.current(), QString("it"));
}

void LanguageSwitcherTest::qtsTextsFollowTheProgramsEnglishStays_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("printTitle");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("settingsItem");
    QTest::addColumn<QString>("aboutItem");
    // The last two columns are English in this row as well, since the Italian interface keeps
    // these two items in English.
    QTest::newRow("Italian") << "it"
                             << "Stampa"
                             << "Annulla"
                             << "Settings..."
                             << "About...";
    QTest::newRow("English") << "en"
                             << "Print"
                             << "Cancel"
                             << "Settings..."
                             << "About...";
    // German translates what the Italian interface left in English.
    QTest::newRow("German") << "de"
                            << "Drucken"
                            << "Abbrechen"
                            << "Optionen..."
                            << "Info...";
}

void LanguageSwitcherTest::qtsTextsFollowTheProgramsEnglishStays() {
    QFETCH(QString, language);
    QFETCH(QString, printTitle);
    QFETCH(QString, cancel);
    QFETCH(QString, settingsItem);
    QFETCH(QString, aboutItem);
    const QString italian =
        QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_it.qm");
    // Without Qt's Italian translation file the titles could not match, so the test stops with the
    // package to install instead of a puzzling difference. The check runs for the other languages'
    // rows too.
    if (!QFile::exists(italian))
        QFAIL(qPrintable(italian + " is missing: install qt6-translations-l10n"));

    // Held by pointer so that it can be destroyed before the test ends. It starts in Italian under
    // the C locale, so the English and German rows make a real change.
    auto switcher = std::make_unique<LanguageSwitcher>(QLocale::c());
    switcher->use(language);
    QPrinter printer;
    // A new dialog is built for each look at the title, so it takes its texts from the language in
    // force at that moment.
    QCOMPARE(QPrintDialog(&printer).windowTitle(), printTitle);
    QMessageBox box;
    // The Cancel button exists only once it is among the standard buttons; button() would return
    // null before that. The box is never shown.
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(box.button(QMessageBox::Cancel)->text(), cancel);

    // The error box and the About box keep their plain "OK"; the menu's English items stay in
    // English unless the language translates them.
    QStringList oks;
    ModalWatchdog watchdog;
    // Adds the OK text of a message box and closes whatever modal window it is given. Another kind
    // of window adds nothing, so the list compared below would come out short.
    const auto readOk = [&oks](QWidget* modal) {
        if (auto* shown = qobject_cast<QMessageBox*>(modal))
            oks << shown->button(QMessageBox::Ok)->text();
        modal->close();
    };
    // The answer is set before the box opens, because the answer is what closes it; each box needs
    // its own.
    watchdog.answerNext(readOk);
    velimora::showErrorBox("Printing failed");
    watchdog.answerNext(readOk);
    velimora::showAboutBox(nullptr, "Velimora", "notice");
    // Two entries show that both boxes appeared and were answered, besides how their buttons read.
    QCOMPARE(oks, (QStringList{"OK", "OK"}));
    // translate() returns the source text when no installed translator has an entry, so an item
    // left untranslated reads as it is written in the code.
    QCOMPARE(QCoreApplication::translate("velimora::MainWindow", "Settings..."), settingsItem);
    QCOMPARE(QCoreApplication::translate("velimora::MainWindow", "About..."), aboutItem);

    // Gone with the switcher: Qt's texts as written.
    switcher.reset();
    // In the Italian and German rows a translator left installed would still give "Stampa" or
    // "Drucken" here; the English row reads "Print" either way.
    QCOMPARE(QPrintDialog(&printer).windowTitle(), QString("Print"));
}

VELIMORA_APP_TEST_MAIN(LanguageSwitcherTest)
#include "LanguageSwitcherTest.moc"
