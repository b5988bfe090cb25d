// The mix by weight through the real window: the options page "Pesi" driven by the keyboard, the
// weights after "Calcola"'s report, on the status line and in the tube's name, printed, copied,
// and kept in the settings file.
#include "AppTestMain.h"
#include "ModelPage.h"
#include "ModelReports.h"
#include "WindowFixture.h"

#include "LanguageSwitcher.h"

#include "HintLine.h"
#include "PageView.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <functional>
#include <string>
#include <utility>
#include <vector>

using velimora::testing::modelPage;
using velimora::testing::WindowFixture;

namespace {

velimora::WeightOptions weighed() {
    velimora::WeightOptions weights;
    weights.inReport = true;
    return weights;
}

// The worked example: 1000 ml, 2 % oil in the alcohol, castor 10, synthetic 5, nitromethane 2;
// "Calcola"'s report, and the weights after it.
const QStringList kReport = modelPage(velimora::testing::modelCalculation("1000", {2, 10, 5, 2}));
const QStringList kWeights =
    modelPage(velimora::testing::modelCalculation("1000", {2, 10, 5, 2}, weighed()))
        .mid(kReport.size());

// What the program writes at a first close with every option at its default.
QByteArray defaultFile(const QRect& outer) {
    return QString("[Form]\r\nTop=%1\r\nLeft=%2\r\nHeight=%3\r\nWidth=%4\r\nMaximized=0\r\n"
                   "[Opitons]\r\nLoaded=1\r\n[Options]\r\nAggiungi=0\r\nMaxOlio=20\r\n"
                   "MaxNitro=10\r\n[Components]\r\nQta=0\r\nOlio=0\r\nRicino=0\r\nSintetico=0\r\n"
                   "Nitrometano=0\r\n")
        .arg(outer.top())
        .arg(outer.left())
        .arg(outer.height())
        .arg(outer.width())
        .toLatin1();
}

QString focusName() {
    QWidget* focus = QApplication::focusWidget();
    for (QWidget* w = focus; w; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_"))
            return w->objectName();
    return {};
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

} // namespace

class WeightsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { fixture.close(); }

    void theWorkedExampleGetsItsWeightsByKeyboard();
    void theLimitByWeightWarns_data();
    void theLimitByWeightWarns();
    void aRefusedDensityWritesNothing_data();
    void aRefusedDensityWritesNothing();
    void everyControlOfThePageHasAHint();
    void theSectionRoundTripsAndDefaultsLeaveTheFileAlone();
    void aHandBrokenSectionLoadsTheDefaults();
    void anAbsurdDensityInTheFileWeighsAsItsDefaultAndWarns();
    void aFigureOutOfRangeStaysInTheFileUntilChanged();
    void aFileFromEitherLocaleWeighsAsTyped_data();
    void aFileFromEitherLocaleWeighsAsTyped();
    void theLanguageChangesWhileThePageIsOpen();

private:
    velimora::PageView* page() { return fixture.page(); }
    QStringList pageTexts() { return fixture.pageTexts(); }
    QString status() { return fixture.find<QLabel>("statusText")->text(); }
    QString tubeName() {
        return QAccessible::queryAccessibleInterface(fixture.find<QObject>("tubeView"))
            ->text(QAccessible::Name);
    }
    // Opens the options from the keyboard (Alt+O, S) and hands the dialog to `drive`, active.
    void withOptionsDialog(const std::function<void(QWidget*)>& drive) {
        fixture.withDialogFromMenu(Qt::Key_O, Qt::Key_S, drive);
    }
    // "Calcola" on 1000 ml of a mix; the page's lines.
    QStringList calculated(int alcoholOil, int castor, int synthetic, int nitro) {
        fixture.setInputs("1000", alcoholOil, castor, synthetic, nitro);
        if (!fixture.waitForRefresh())
            return {"the refresh did not run"};
        fixture.find<QAction>("calculateAction")->trigger();
        return pageTexts();
    }

    WindowFixture fixture;
};

// The user ticks "Aggiungi i pesi al rapporto" from the keyboard alone: the tab bar to "Pesi",
// Tab through the fields to the box, Space, Enter.
void WeightsTest::theWorkedExampleGetsItsWeightsByKeyboard() {
    fixture.open();
    withOptionsDialog([](QWidget* dialog) {
        QCOMPARE(focusName(), QString("pages"));
        press(Qt::Key_Right);
        press(Qt::Key_Right);
        QCOMPARE(dialog->findChild<QTabWidget*>("pages")->currentWidget()->objectName(),
                 QString("weightsPage"));
        QStringList chain;
        for (int i = 0; i < 9; ++i) {
            press(Qt::Key_Tab);
            chain << focusName();
        }
        QCOMPARE(chain,
                 QStringList({"alcoholDensityEdit", "castorDensityEdit", "syntheticDensityEdit",
                              "nitroDensityEdit", "alcoholPriceEdit", "castorPriceEdit",
                              "syntheticPriceEdit", "nitroPriceEdit", "weightsInReportCheck"}));
        press(Qt::Key_Space);
        press(Qt::Key_Return);
        QTRY_VERIFY(!dialog->isVisible());
    });
    QVERIFY(fixture.window().weightOptions().inReport);

    fixture.setInputs("1000", 2, 10, 5, 2);
    QVERIFY(fixture.waitForRefresh());
    QCOMPARE(status(), QString("ml 15 di Olio totale - Nitrometano 2.8 % in peso"));
    QCOMPARE(tubeName(), QString("Grafico delle %: Olio di Ricino 10 %, Olio Sintetico 5 %, "
                                 "Nitrometano 2 % - Nitrometano 2.8 % in peso"));

    fixture.chooseFromMenu(Qt::Key_F, Qt::Key_C);
    QTRY_VERIFY(!page()->toPlainText().isEmpty());
    QVERIFY2(fixture.errors.isEmpty(), qPrintable(fixture.errors.join('\n')));
    QCOMPARE(pageTexts(), kReport + kWeights);
    const auto lines = page()->lines();
    for (qsizetype i = kReport.size(); i < qsizetype(lines.size()); ++i) {
        QCOMPARE(lines[i].pointSize, 10.0);
        QCOMPARE(lines[i].style, velimora::FontStyles{velimora::FontStyle::Bold});
    }

    // Copied and printed like the rest of the report.
    page()->setFocus();
    QTest::keyClick(page(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(page(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), (kReport + kWeights).join('\n'));

    QTemporaryDir dir;
    const QString pdf = dir.filePath("report.pdf");
    fixture.defaultPrinter = [](QPrinter&) { return true; };
    fixture.printDialog = [&](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    fixture.find<QAction>("printAction")->trigger();
    QProcess text;
    text.start("pdftotext", {"-layout", pdf, "-"});
    QVERIFY2(text.waitForFinished(10000), "pdftotext (Debian package poppler-utils) did not run");
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    for (const QString& line : kWeights)
        QVERIFY2(printed.contains(line.trimmed()), qPrintable(line));

    // Off again: the report and the status line are as they always were.
    fixture.window().weightOptions().inReport = false;
    fixture.find<QAction>("calculateAction")->trigger();
    QCOMPARE(pageTexts(), kReport);
    fixture.field("castorEdit")->setEditText("9");
    QVERIFY(fixture.waitForRefresh());
    QCOMPARE(status(), QString("ml 14 di Olio totale"));
}

// 4 castor and 14 synthetic: 12 % nitromethane by volume is 15.7 % by weight, 13 % is 17.0 %.
void WeightsTest::theLimitByWeightWarns_data() {
    QTest::addColumn<int>("nitro");
    QTest::addColumn<QString>("share");
    QTest::addColumn<bool>("warned");
    QTest::newRow("12 %") << 12 << "15.7" << false;
    QTest::newRow("13 %") << 13 << "17.0" << true;
}

void WeightsTest::theLimitByWeightWarns() {
    QFETCH(int, nitro);
    QFETCH(QString, share);
    QFETCH(bool, warned);
    fixture.open();
    fixture.window().options().maxNitro = 20;
    fixture.window().weightOptions().inReport = true;
    fixture.setInputs("1000", 0, 4, 14, nitro);
    QVERIFY(fixture.waitForRefresh());
    const QString note =
        QString(" - Nitrometano %1 % in peso%2").arg(share, warned ? " - oltre il 16 %" : "");
    QCOMPARE(status(), "ml 18 di Olio totale" + note);
    QVERIFY(tubeName().endsWith(note));

    // The report warns as the model does, with the window's limit.
    fixture.find<QAction>("calculateAction")->trigger();
    QCOMPARE(pageTexts(),
             modelPage(velimora::testing::modelCalculation("1000", {0, 4, 14, nitro}, weighed())));
    // The warning stands out in red, and the lines after it are in the page's colour again.
    int red = 0;
    for (const auto& line : page()->lines()) {
        const bool warning = line.text.startsWith("ATTENZIONE");
        red += warning;
        QCOMPARE(line.color,
                 warning ? velimora::PageView::warningColor() : velimora::PageView::baseColor());
    }
    QCOMPARE(red, warned ? 1 : 0);
}

// 0, a negative and a word are refused with a message on the page, the field focused; nothing
// is written, not even what the other pages hold. A comma and a point both read as decimals.
void WeightsTest::aRefusedDensityWritesNothing_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("zero") << "0";
    QTest::newRow("negative") << "-0,8";
    QTest::newRow("word") << "leggero";
    QTest::newRow("empty") << "";
}

void WeightsTest::aRefusedDensityWritesNothing() {
    QFETCH(QString, typed);
    fixture.open();
    const velimora::WeightOptions before = fixture.window().weightOptions();
    withOptionsDialog([&](QWidget* dialog) {
        auto* maxOil = dialog->findChild<velimora::SpinEdit*>("maxOilEdit");
        maxOil->setEditText("30");
        auto* synthetic = dialog->findChild<QLineEdit*>("syntheticDensityEdit");
        auto* nitroPrice = dialog->findChild<QLineEdit*>("nitroPriceEdit");
        auto* message = dialog->findChild<QLabel*>("weightsMessage");
        synthetic->setText(typed);
        nitroPrice->setText("58,5");
        QTest::mouseClick(dialog->findChild<QPushButton*>("okButton"), Qt::LeftButton);
        QVERIFY(dialog->isVisible());
        QCOMPARE(focusName(), QString("syntheticDensityEdit"));
        QCOMPARE(synthetic->selectedText(), typed);
        QCOMPARE(message->text(),
                 QString::fromUtf8("Olio Sintetico: la densità deve essere un numero maggiore "
                                   "di 0, in g/ml (per esempio 0.7918)."));
        QCOMPARE(QAccessible::queryAccessibleInterface(synthetic)->text(QAccessible::Description),
                 message->text());
        QCOMPARE(fixture.window().options().maxOil, 20);
        QCOMPARE(fixture.window().weightOptions(), before);

        // Put right, with a comma: Applica writes everything and clears the message.
        QTest::keyClicks(synthetic, "1,02");
        QTest::keyClick(synthetic, Qt::Key_A, Qt::AltModifier);
        QTRY_COMPARE(fixture.window().weightOptions().densities.synthetic, 1.02);
        QCOMPARE(fixture.window().weightOptions().prices.nitromethane, 58.5);
        QCOMPARE(fixture.window().options().maxOil, 30);
        QCOMPARE(message->text(), QString());
        QVERIFY(!dialog->findChild<QPushButton*>("applyButton")->isEnabled());
        QTest::keyClick(synthetic, Qt::Key_Escape);
    });
}

// Each new control's hint reaches the status line, as every control's does.
void WeightsTest::everyControlOfThePageHasAHint() {
    fixture.open();
    withOptionsDialog([](QWidget* dialog) {
        const char* const controls[] = {
            "alcoholDensityEdit",   "castorDensityEdit", "syntheticDensityEdit", "nitroDensityEdit",
            "alcoholPriceEdit",     "castorPriceEdit",   "syntheticPriceEdit",   "nitroPriceEdit",
            "weightsInReportCheck", "jurisdictionCombo", "maxNitroByWeightEdit"};
        QStringList hints;
        for (const char* name : controls) {
            auto* control = dialog->findChild<QWidget*>(name);
            QVERIFY2(control, name);
            const QString hint = velimora::hintOf(control);
            QVERIFY2(!hint.isEmpty(), name);
            QVERIFY2(!hints.contains(hint), name);
            hints << hint;
        }
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
}

// A close writes "Pesi" once an option differs, the next start reads it back; a file written at
// the defaults is what it always was, byte for byte.
void WeightsTest::theSectionRoundTripsAndDefaultsLeaveTheFileAlone() {
    fixture.open();
    fixture.window().close();
    const QByteArray atDefaults = fixture.settingsFile();
    QCOMPARE(atDefaults, defaultFile(fixture.window().frameGeometry()));

    velimora::WeightOptions changed;
    changed.inReport = true;
    changed.densities.synthetic = 1.05;
    changed.maxNitroByWeight = 0;
    changed.prices = {1.9, 8, 24.5, 55};
    fixture.close();
    fixture.settingsBeforeOpen = atDefaults;
    fixture.open();
    QCOMPARE(fixture.window().weightOptions(), velimora::WeightOptions{});
    fixture.window().weightOptions() = changed;
    fixture.window().close();
    const QByteArray written = fixture.settingsFile();
    // The number rule: the locale's decimal separator.
    const QString separator = QLocale::system().decimalPoint();
    QVERIFY(written.startsWith(atDefaults));
    QCOMPARE(QString::fromLatin1(written.mid(atDefaults.size())),
             QString("[Pesi]\r\nAlcool=0.7918\r\nRicino=0.961\r\nSintetico=1.05\r\n"
                     "Nitrometano=1.1371\r\nRapporto=1\r\nMaxNitroPeso=0\r\nPrezzoAlcool=1.9\r\n"
                     "PrezzoRicino=8\r\nPrezzoSintetico=24.5\r\nPrezzoNitrometano=55\r\n")
                 .replace('.', separator));

    fixture.close();
    fixture.settingsBeforeOpen = written;
    fixture.open();
    QCOMPARE(fixture.window().weightOptions(), changed);
    fixture.window().close();
    QCOMPARE(fixture.settingsFile(), written);
}

void WeightsTest::aHandBrokenSectionLoadsTheDefaults() {
    const QByteArray broken = "[Pesi]\r\nAlcool=0\r\nRicino=-1\r\nSintetico=pesante\r\n"
                              "Nitrometano=\r\nRapporto=forse\r\nMaxNitroPeso=-16\r\n"
                              "PrezzoAlcool=-2\r\nPrezzoRicino=gratis\r\n";
    fixture.settingsBeforeOpen = broken;
    fixture.open();
    QCOMPARE(fixture.window().weightOptions(), velimora::WeightOptions{});
    fixture.window().close();
    // The section reads as the defaults: left as it stands; the program's sections follow it.
    QVERIFY(fixture.settingsFile().startsWith(broken + "[Form]\r\n"));
}

// A language installed while the dialog is open reaches the page's texts at once.
void WeightsTest::theLanguageChangesWhileThePageIsOpen() {
    fixture.open();
    withOptionsDialog([](QWidget* dialog) {
        auto* pages = dialog->findChild<QTabWidget*>("pages");
        auto* box = dialog->findChild<QCheckBox*>("weightsInReportCheck");
        velimora::LanguageSwitcher english;
        english.use("en");
        QTRY_COMPARE(pages->tabText(2), QString("Weights"));
        QCOMPARE(box->text(), QString("Add the weights to the report"));
        english.use("it");
        QTRY_COMPARE(pages->tabText(2), QString("Pesi"));
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
}

// A density far beyond what the page takes, from a hand-edited file: the 30 % mix weighs as the
// model weighs it with the default, warns, and the file keeps what it held.
void WeightsTest::anAbsurdDensityInTheFileWeighsAsItsDefaultAndWarns() {
    fixture.settingsBeforeOpen =
        "[Options]\r\nMaxNitro=30\r\n[Pesi]\r\nRapporto=1\r\nAlcool=1E308\r\n";
    fixture.open();
    const velimora::PercentValues mix{0, 4, 14, 30};
    const QStringList texts = calculated(0, 4, 14, 30);
    QCOMPARE(texts, modelPage(velimora::testing::modelCalculation("1000", mix, weighed())));
    for (const QString& line : texts)
        QVERIFY2(!line.contains("inf", Qt::CaseInsensitive) &&
                     !line.contains("nan", Qt::CaseInsensitive),
                 qPrintable(line));
    // It warns: a line more than with the limit off, and the status line's note says so too.
    velimora::WeightOptions unchecked = weighed();
    unchecked.maxNitroByWeight = 0;
    const velimora::MixInputs inputs = velimora::capturedInputs(1000, mix);
    QCOMPARE(texts.size(),
             modelPage(velimora::testing::modelCalculation("1000", mix, unchecked)).size() + 1);
    const QString note = QString::fromStdString(velimora::withWeightNote("", inputs, weighed()));
    QVERIFY(note != QString::fromStdString(velimora::withWeightNote("", inputs, unchecked)));
    QVERIFY2(status().endsWith(note), qPrintable(status()));
    fixture.window().close();
    // The other options' sections follow, written as always.
    QVERIFY(fixture.settingsFile().contains("[Pesi]\r\nRapporto=1\r\nAlcool=1E308\r\n["));
}

// A figure longer than the field, and one of 30 digits: each field shows its default and OK
// leaves the file's bytes alone; the one the user changes is stored as typed, the other stays.
void WeightsTest::aFigureOutOfRangeStaysInTheFileUntilChanged() {
    const QByteArray stored = "[Pesi]\r\nAlcool=1.79769313486232E308\r\n"
                              "PrezzoRicino=123456789012345678901234567890\r\n";
    fixture.settingsBeforeOpen = stored;
    fixture.open();
    QCOMPARE(fixture.window().weightOptions(), velimora::WeightOptions{});
    withOptionsDialog([](QWidget* dialog) {
        QCOMPARE(dialog->findChild<QLineEdit*>("alcoholDensityEdit")->text(), QString("0.7918"));
        QCOMPARE(dialog->findChild<QLineEdit*>("castorPriceEdit")->text(), QString("0"));
        QTest::mouseClick(dialog->findChild<QPushButton*>("okButton"), Qt::LeftButton);
        QTRY_VERIFY(!dialog->isVisible());
    });
    fixture.window().close();
    const QByteArray untouched = fixture.settingsFile();
    QVERIFY(untouched.startsWith(stored + "[Form]\r\n"));
    fixture.close();

    fixture.settingsBeforeOpen = untouched;
    fixture.open();
    withOptionsDialog([](QWidget* dialog) {
        dialog->findChild<QTabWidget*>("pages")->setCurrentIndex(2);
        auto* price = dialog->findChild<QLineEdit*>("castorPriceEdit");
        price->setFocus(Qt::TabFocusReason);
        QCOMPARE(price->selectedText(), QString("0"));
        QTest::keyClicks(price, "3,5");
        press(Qt::Key_Return);
        QTRY_VERIFY(!dialog->isVisible());
    });
    QCOMPARE(fixture.window().weightOptions().prices.castor, 3.5);
    fixture.window().close();
    const QString written = QString::fromLatin1(fixture.settingsFile());
    const QString separator = QLocale::system().decimalPoint();
    QVERIFY2(written.startsWith("[Pesi]\r\nAlcool=1.79769313486232E308\r\nPrezzoRicino=3" +
                                separator + "5\r\n"),
             qPrintable(written));
}

// The same densities and prices, from a file written under a comma's locale or a point's, or
// typed into the page: the same weights and cost, whatever the locale of this run.
void WeightsTest::aFileFromEitherLocaleWeighsAsTyped_data() {
    QTest::addColumn<QString>("separator");
    QTest::newRow("commas") << ",";
    QTest::newRow("points") << ".";
}

void WeightsTest::aFileFromEitherLocaleWeighsAsTyped() {
    QFETCH(QString, separator);
    fixture.settingsBeforeOpen = QString("[Pesi]\r\nSintetico=0.994\r\nRapporto=1\r\n"
                                         "PrezzoAlcool=2.5\r\nPrezzoRicino=12.4\r\n")
                                     .replace('.', separator)
                                     .toLatin1();
    fixture.open();
    const QStringList fromFile = calculated(2, 10, 5, 2);
    QVERIFY2(fromFile.filter("Costo:").size() == 1, qPrintable(fromFile.join('\n')));
    fixture.close();

    fixture.open();
    withOptionsDialog([](QWidget* dialog) {
        dialog->findChild<QTabWidget*>("pages")->setCurrentIndex(2);
        const std::pair<const char*, const char*> typed[] = {{"syntheticDensityEdit", "0,994"},
                                                             {"alcoholPriceEdit", "2.5"},
                                                             {"castorPriceEdit", "12,4"}};
        for (const auto& [name, text] : typed) {
            auto* field = dialog->findChild<QLineEdit*>(name);
            field->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(field, text);
        }
        dialog->findChild<QCheckBox*>("weightsInReportCheck")->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Space);
        press(Qt::Key_Return);
        QTRY_VERIFY(!dialog->isVisible());
    });
    QCOMPARE(calculated(2, 10, 5, 2), fromFile);
}

VELIMORA_APP_TEST_MAIN(WeightsTest)
#include "WeightsTest.moc"
