// The interface's language, chosen in the options dialog by keyboard: every open window takes it
// at once, Qt's own dialogs and menus with them, the settings file keeps it, and Italian gives
// back the program as it was. Before any choice the system's language picks it.
#include "AppTestMain.h"
#include "ModalResponder.h"
#include "WindowFixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <functional>
#include <memory>
#include <utility>

using velimora::testing::ModalResponder;
using velimora::testing::WindowFixture;

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { fixture.close(); }

    void englishByKeyboardTurnsTheOpenWindowsAtOnce();
    void englishStaysAfterARestartAndItalianGivesTodaysFileBack();
    void germanReportKeepsTheItalianFiguresAndStaysAfterARestart();
    void everyTextFitsItsPlace_data();
    void everyTextFitsItsPlace();
    void qtsOwnTextsFollowTheInterface_data();
    void qtsOwnTextsFollowTheInterface();
    void firstStartFollowsTheSystemUntilTheUserChooses();

private:
    // Opens the options dialog from its menu and, once it is open, runs `inside` on it.
    void inOptionsDialog(const std::function<void(QWidget*)>& inside) {
        bool answered = false;
        ModalResponder responder([&](QWidget* dialog) {
            answered = true;
            inside(dialog);
        });
        fixture.find<QAction>("optionsItem")->trigger();
        QVERIFY(answered);
    }
    // Chooses a language on the "Generale" page by keyboard: Alt+L to the combo box, then the
    // key that starts the language's name; `confirm` presses OK (Enter) or Applica (Alt+A).
    void chooseByKeyboard(QWidget* dialog, Qt::Key initial, bool pressOk) {
        // Keys reach the active window only, shortcuts included. (QWindow counts a dialog active
        // while its owner is, so ask the application.)
        dialog->activateWindow();
        QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == dialog; }));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("languageCombo"));
        QTest::keyClick(QApplication::focusWidget(), initial);
        if (pressOk) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        } else {
            auto* apply = dialog->findChild<QPushButton*>("applyButton");
            QSignalSpy clicked(apply, &QPushButton::clicked);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
            // The mnemonic shows the button pressed for a moment, then clicks it.
            QVERIFY(clicked.count() == 1 || clicked.wait());
        }
    }
    QString text(const char* name) { return fixture.find<QLabel>(name)->text(); }
    QString menuTitle(const char* name) { return fixture.find<QMenu>(name)->title(); }
    QStringList pageTexts() { return fixture.pageTexts(); }

    WindowFixture fixture;
};

void LanguageTest::englishByKeyboardTurnsTheOpenWindowsAtOnce() {
    fixture.open();
    fixture.setInputs("1000", 2, 10, 5, 2);
    QVERIFY(fixture.waitForRefresh());
    fixture.find<QAction>("calculateAction")->trigger();
    const QStringList italianReport = pageTexts();

    inOptionsDialog([&](QWidget* dialog) {
        QCOMPARE(dialog->windowTitle(), QString("Opzioni"));
        chooseByKeyboard(dialog, Qt::Key_E, false); // Applica: the dialog stays open
        QVERIFY(dialog->isVisible());
        // Qt posts the change of language to every widget: it arrives at once, not synchronously.
        QTRY_COMPARE(dialog->windowTitle(), QString("Options"));
        QCOMPARE(dialog->findChild<QTabWidget*>("pages")->tabText(0), QString("General"));
        QCOMPARE(dialog->findChild<QPushButton*>("cancelButton")->text(), QString("Cancel"));
        // The main window under it has changed too.
        QCOMPARE(menuTitle("fileMenu"), QString("&File"));
        QCOMPARE(menuTitle("optionsMenu"), QString("&Options"));
        QTest::keyClick(dialog, Qt::Key_Escape);
    });

    QCOMPARE(fixture.find<QAction>("calculateItem")->text(), QString("&Calculate"));
    QCOMPARE(fixture.find<QToolButton>("calculateButton")->text(), QString("Calculate"));
    QCOMPARE(fixture.find<QToolButton>("optionsButton")->toolTip(),
             QString("Set the calculation options"));
    // A screen reader finds every input by its English name.
    const QList<std::pair<const char*, const char*>> inputs = {
        {"quantityEdit", "ml of fuel to make"},
        {"alcoholOilEdit", "% oil already in the alcohol"},
        {"castorEdit", "% castor oil"},
        {"syntheticEdit", "% synthetic oil"},
        {"nitroEdit", "% nitromethane"}};
    for (const auto& [name, label] : inputs)
        QCOMPARE(QAccessible::queryAccessibleInterface(fixture.find<QWidget>(name))
                     ->text(QAccessible::Name),
                 QString(label));
    QCOMPARE(text("quantityCaption"), QString("ml of fuel to make"));
    QCOMPARE(text("alcoholOilCaption"), QString("% oil already in the alcohol"));
    QCOMPARE(text("resultsTitle"), QString("Results page"));
    // The picture's own texts, not typed by the user, follow; the page keeps what is on it.
    QCOMPARE(text("tubeQuantityLabel"), QString("1000 ml"));
    QCOMPARE(text("statusText"), QString("15 % total oil"));
    QCOMPARE(fixture.find<QWidget>("tubeView")->accessibleName(),
             QString("Mix chart: castor oil 10 %, synthetic oil 5 %, nitromethane 2 %"));
    QCOMPARE(pageTexts(), italianReport);

    // The worked example's report in English.
    fixture.find<QAction>("calculateAction")->trigger();
    QCOMPARE(pageTexts(), (QStringList{"Mixing 1000 ml of fuel with 15 % oil", "  10 % castor oil",
                                       "   5 % synthetic oil", "   2 % nitromethane", "",
                                       " 846.9 ml of alcohol (with 2 % oil already in it)",
                                       "  88.7 ml of castor oil", "  44.4 ml of synthetic oil",
                                       "  20.0 ml of nitromethane", ""}));
}

void LanguageTest::englishStaysAfterARestartAndItalianGivesTodaysFileBack() {
    fixture.open();
    fixture.window().close();
    const QByteArray italianFile = fixture.settingsFile();
    QVERIFY(!italianFile.contains("Interfaccia"));

    fixture.settingsBeforeOpen = italianFile;
    fixture.open();
    inOptionsDialog([&](QWidget* dialog) { chooseByKeyboard(dialog, Qt::Key_E, true); });
    QTRY_COMPARE(text("componentsTitle"), QString("Components"));
    QVERIFY(fixture.window().close());
    const QByteArray englishFile = fixture.settingsFile();
    QVERIFY2(englishFile.endsWith("[Interfaccia]\r\nLingua=en\r\n"), englishFile.constData());

    fixture.close();
    fixture.settingsBeforeOpen = englishFile;
    fixture.open();
    QCOMPARE(menuTitle("fileMenu"), QString("&File"));
    QCOMPARE(text("componentsTitle"), QString("Components"));

    inOptionsDialog([&](QWidget* dialog) {
        QCOMPARE(dialog->findChild<QComboBox*>("languageCombo")->currentText(), QString("English"));
        chooseByKeyboard(dialog, Qt::Key_I, true);
    });
    QTRY_COMPARE(text("componentsTitle"), QString("Componenti"));
    QCOMPARE(menuTitle("optionsMenu"), QString("&Opzioni"));
    QCOMPARE(fixture.find<QToolButton>("optionsButton")->toolTip(),
             QString("Parametrizza i dati di calcolo"));
    QVERIFY(fixture.window().close());
    // A file that has been English says so once it is Italian again; nothing else differs.
    QByteArray back = fixture.settingsFile();
    QVERIFY(back.endsWith("[Interfaccia]\r\nLingua=it\r\n"));
    back.chop(QByteArray("[Interfaccia]\r\nLingua=it\r\n").size());
    QCOMPARE(back, italianFile);
}

// The figures of a report line, in their order: what a translation must leave as it is.
QStringList figuresOf(const QStringList& lines) {
    static const QRegularExpression figure(QStringLiteral("[0-9]+(?:[.,][0-9]+)?"));
    QStringList figures;
    for (const QString& line : lines) {
        QStringList inLine;
        for (const auto& match : figure.globalMatch(line))
            inLine << match.captured();
        figures << inLine.join(' ');
    }
    return figures;
}

void LanguageTest::germanReportKeepsTheItalianFiguresAndStaysAfterARestart() {
    // The weights and the cost too, so every kind of report line is compared.
    fixture.settingsBeforeOpen = "[Pesi]\r\nRapporto=1\r\nMaxNitroPeso=1\r\nPrezzoAlcool=1.9\r\n"
                                 "PrezzoRicino=12.5\r\nPrezzoSintetico=30\r\n"
                                 "PrezzoNitrometano=80\r\n";
    fixture.open();
    fixture.setInputs("1000", 2, 10, 5, 2);
    QVERIFY(fixture.waitForRefresh());
    fixture.find<QAction>("calculateAction")->trigger();
    const QStringList italianReport = pageTexts();

    inOptionsDialog([&](QWidget* dialog) { chooseByKeyboard(dialog, Qt::Key_D, true); });
    QTRY_COMPARE(text("componentsTitle"), QString("Bestandteile"));
    QCOMPARE(menuTitle("fileMenu"), QString("&Datei"));
    QCOMPARE(fixture.find<QToolButton>("calculateButton")->text(), QString("Berechnen"));
    QCOMPARE(text("statusText").section(" - ", 0, 0), QString("15 % Öl insgesamt"));
    fixture.find<QAction>("calculateAction")->trigger();
    const QStringList germanReport = pageTexts();
    QCOMPARE(germanReport.mid(0, 10),
             (QStringList{"Mischung von 1000 ml Sprit mit 15 % Öl", "  10 % Rizinusöl",
                          "   5 % Synthetiköl", "   2 % Nitromethan", "",
                          " 846.9 ml Methanol (mit schon 2 % Öl darin)", "  88.7 ml Rizinusöl",
                          "  44.4 ml Synthetiköl", "  20.0 ml Nitromethan", ""}));
    QCOMPARE(germanReport.size(), italianReport.size());
    QCOMPARE(figuresOf(germanReport), figuresOf(italianReport));
    for (int i = 0; i < germanReport.size(); ++i)
        QVERIFY2(germanReport[i].isEmpty() || germanReport[i] != italianReport[i],
                 qPrintable(germanReport[i]));

    QVERIFY(fixture.window().close());
    const QByteArray germanFile = fixture.settingsFile();
    QVERIFY2(germanFile.endsWith("[Interfaccia]\r\nLingua=de\r\n"), germanFile.constData());
    fixture.close();
    fixture.settingsBeforeOpen = germanFile;
    fixture.open();
    QCOMPARE(text("componentsTitle"), QString("Bestandteile"));
    QCOMPARE(menuTitle("optionsMenu"), QString("&Optionen"));
    inOptionsDialog([&](QWidget* dialog) {
        QCOMPARE(dialog->findChild<QComboBox*>("languageCombo")->currentText(), QString("Deutsch"));
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
}

// Whether `widget`'s text fits the place it was given: a word-wrapped label in its height, any
// other label, check box or push button in its width, and every one of them inside its parent.
QString misfit(const QWidget* widget) {
    const auto* label = qobject_cast<const QLabel*>(widget);
    const bool fitsWidth = label && label->wordWrap()
                               ? label->heightForWidth(label->width()) <= label->height()
                               : widget->sizeHint().width() <= widget->width();
    const bool inside = widget->parentWidget()->rect().contains(widget->geometry());
    if (fitsWidth && inside)
        return {};
    const QString text =
        label ? label->text() : qobject_cast<const QAbstractButton*>(widget)->text();
    return QStringLiteral("%1 \"%2\" needs %3, has %4 in %5")
        .arg(widget->objectName(), text)
        .arg(widget->sizeHint().width())
        .arg(widget->width())
        .arg(widget->parentWidget()->width());
}

// The texts of a window's own labels and buttons that do not fit.
QStringList misfits(const QWidget* window) {
    QStringList found;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->objectName().isEmpty() || widget->objectName().startsWith("qt_") ||
            !widget->isVisible())
            continue;
        if (qobject_cast<const QLabel*>(widget) || qobject_cast<const QCheckBox*>(widget) ||
            qobject_cast<const QPushButton*>(widget))
            if (const QString problem = misfit(widget); !problem.isEmpty())
                found << problem;
    }
    return found;
}

void LanguageTest::everyTextFitsItsPlace_data() {
    QTest::addColumn<QByteArray>("choice");
    QTest::newRow("Italian") << QByteArray("[Interfaccia]\r\nLingua=it\r\n");
    QTest::newRow("English") << QByteArray("[Interfaccia]\r\nLingua=en\r\n");
    QTest::newRow("German") << QByteArray("[Interfaccia]\r\nLingua=de\r\n");
}

// Where a text is laid out at a designed width, it fits there in every language: the tool bar's
// 65-pixel buttons, the captions beside the fields, the options' pages and the correction's
// dialog with their buttons.
void LanguageTest::everyTextFitsItsPlace() {
    QFETCH(QByteArray, choice);
    fixture.settingsBeforeOpen = choice;
    fixture.open();
    for (const QToolButton* button :
         fixture.find<QWidget>("toolButtons")->findChildren<QToolButton*>()) {
        // The text under the icon, within the button's 2-pixel edges.
        const int textWidth = button->fontMetrics().horizontalAdvance(button->text());
        QVERIFY2(textWidth <= button->width() - 4,
                 qPrintable(QString("%1: %2").arg(button->text()).arg(textWidth)));
    }
    QStringList found;
    for (const char* name : {"quantityCaption", "alcoholOilCaption", "castorCaption",
                             "syntheticCaption", "nitroCaption"})
        if (const QString problem = misfit(fixture.find<QLabel>(name)); !problem.isEmpty())
            found << problem;
    inOptionsDialog([&](QWidget* dialog) {
        auto* pages = dialog->findChild<QTabWidget*>("pages");
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            found << misfits(dialog);
        }
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    bool corrected = false;
    ModalResponder responder([&](QWidget* dialog) {
        corrected = true;
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        found << misfits(dialog);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    fixture.find<QAction>("correctAction")->trigger();
    QVERIFY(corrected);
    found.removeDuplicates();
    QVERIFY2(found.isEmpty(), qPrintable(found.join("; ")));
}

void LanguageTest::qtsOwnTextsFollowTheInterface_data() {
    QTest::addColumn<QByteArray>("choice");
    QTest::addColumn<QString>("printTitle");
    QTest::addColumn<QString>("optionsButton");
    QTest::addColumn<QStringList>("pageMenu");
    QTest::newRow("Italian") << QByteArray("[Interfaccia]\r\nLingua=it\r\n") << "Stampa"
                             << "&Opzioni >>" << QStringList{"&Copia", "Seleziona tutto"};
    QTest::newRow("English") << QByteArray("[Interfaccia]\r\nLingua=en\r\n") << "Print"
                             << "&Options >>" << QStringList{"&Copy", "Select All"};
    QTest::newRow("German") << QByteArray("[Interfaccia]\r\nLingua=de\r\n") << "Drucken"
                            << "&Einstellungen >>" << QStringList{"&Kopieren", "Alles auswählen"};
}

// The print dialog and the results page's context menu are Qt's: in the interface's language.
void LanguageTest::qtsOwnTextsFollowTheInterface() {
    QFETCH(QByteArray, choice);
    QFETCH(QString, printTitle);
    QFETCH(QString, optionsButton);
    QFETCH(QStringList, pageMenu);
    const QString italian =
        QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_it.qm");
    if (!QFile::exists(italian))
        QFAIL(qPrintable(italian + " is missing: install qt6-translations-l10n"));

    fixture.settingsBeforeOpen = choice;
    fixture.open();
    const std::unique_ptr<QMenu> menu(fixture.page()->createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << action->text().section('\t', 0, 0); // without the shortcut Qt adds
    for (const QString& text : pageMenu)
        QVERIFY2(texts.contains(text), qPrintable(texts.join(", ")));

    QTemporaryDir folder;
    fixture.defaultPrinter = [&folder](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath("report.pdf"));
        return true;
    };
    QString title;
    QStringList buttons;
    fixture.watchdog().answerNext([&](QWidget* dialog) {
        title = dialog->windowTitle();
        for (const QPushButton* button : dialog->findChildren<QPushButton*>())
            buttons << button->text();
        dialog->close();
    });
    fixture.find<QAction>("printAction")->trigger();
    QCOMPARE(title, printTitle);
    QVERIFY2(buttons.contains(optionsButton), qPrintable(buttons.join(", ")));
}

// Under the C locale and Italian the program starts in Italian, under German in German, under
// any other system language in English; the file gets no entry until the user chooses a language,
// which then wins.
void LanguageTest::firstStartFollowsTheSystemUntilTheUserChooses() {
    const QMap<QByteArray, QString> systemLanguage = {
        {"C", "it"}, {"it_IT.UTF-8", "it"}, {"en_US.UTF-8", "en"}, {"de_DE.UTF-8", "de"}};
    const QMap<QString, QString> componentsTitle = {
        {"it", "Componenti"}, {"en", "Components"}, {"de", "Bestandteile"}};
    const QByteArray locale = qgetenv("LC_ALL");
    if (!systemLanguage.contains(locale))
        QSKIP("run under LC_ALL=C, it_IT.UTF-8, en_US.UTF-8 or de_DE.UTF-8");
    const QString start = systemLanguage.value(locale);
    const QString components = componentsTitle.value(start);

    fixture.open();
    QCOMPARE(text("componentsTitle"), components);
    QVERIFY(fixture.window().close());
    const QByteArray firstFile = fixture.settingsFile();
    QVERIFY2(!firstFile.isEmpty() && !firstFile.contains("Interfaccia"), firstFile.constData());

    fixture.close();
    fixture.settingsBeforeOpen = firstFile;
    fixture.open();
    QCOMPARE(text("componentsTitle"), components);
    QVERIFY(fixture.window().close());
    QCOMPARE(fixture.settingsFile(), firstFile);

    // A stored choice wins over the system, and stays as it is.
    for (const QString& entry : QStringList{"it", "en", "de"}) {
        fixture.close();
        fixture.settingsBeforeOpen =
            firstFile + "[Interfaccia]\r\nLingua=" + entry.toLatin1() + "\r\n";
        fixture.open();
        QCOMPARE(text("componentsTitle"), componentsTitle.value(entry));
        QVERIFY(fixture.window().close());
        QCOMPARE(fixture.settingsFile(), fixture.settingsBeforeOpen);
    }

    // Another language, once chosen, is written.
    const QString other = start == "it" ? "en" : "it";
    fixture.close();
    fixture.settingsBeforeOpen = firstFile;
    fixture.open();
    inOptionsDialog([&](QWidget* dialog) {
        chooseByKeyboard(dialog, other == "it" ? Qt::Key_I : Qt::Key_E, true);
    });
    QTRY_COMPARE(text("componentsTitle"), componentsTitle.value(other));
    QVERIFY(fixture.window().close());
    QCOMPARE(fixture.settingsFile(),
             firstFile + "[Interfaccia]\r\nLingua=" + other.toLatin1() + "\r\n");
}

VELIMORA_APP_TEST_MAIN(LanguageTest)
#include "LanguageTest.moc"
