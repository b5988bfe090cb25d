// The guide's worked examples, run through the mix form in the language of each page: every
// example's inputs typed into the fields as a user types them, and the lines it shows compared
// with what the form writes. A change of a report line, or of a figure in a page, fails here.
//
// An example is a <pre class="example" data-...> block; its text is the lines, its attributes
// the inputs:
//   data-quantity, data-alcohol-oil, data-castor, data-synthetic, data-nitro  typed, then "Calcola"
//   data-blend       the typical blend of that number (1 is the first) loaded first
//   data-max-oil, data-max-nitro                                  the two maxima of Opzioni
//   data-units       the units of Opzioni as the settings file names them ("l", "usgal",
//                    "impgal"): data-quantity is then typed as text in them
//   data-weights="yes", data-prices="alcohol castor synthetic nitromethane"   the weights, in €/l
//   data-fuel-ml, data-fuel-castor, data-fuel-synthetic, data-fuel-nitro, data-fuel-by-weight,
//   data-wanted-castor, data-wanted-synthetic, data-wanted-nitro, data-wanted-quantity
//                    "Correggi una miscela..." with those fields instead of "Calcola"
//   data-show        "report" (the page, the default), "notice" (the message a load that the
//                    maxima cut shows) or "recipe" (the section saving the mix as data-name writes)
//   data-language    the language the example runs in, when not the page's
#include "GuideWindow.h"
#include "LanguageSwitcher.h"
#include "MemoryFields.h"
#include "QtTranslation.h"
#include "TextPage.h"

#include "IniText.h"
#include "MixForm.h"
#include "Recipes.h"
#include "TypicalBlends.h"
#include "Units.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace velimora;
using velimora::testing::MemoryMixFields;
using velimora::testing::TextPage;

namespace {

struct Example {
    QHash<QString, QString> data;
    QStringList lines;
};

QString unescaped(QString text) {
    return text.replace("&lt;", "<")
        .replace("&gt;", ">")
        .replace("&quot;", "\"")
        .replace("&amp;", "&");
}

QStringList withoutTrailingEmptyLines(QStringList lines) {
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QList<Example> examplesOf(const QString& page) {
    QFile file(page);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("The guide's page %s cannot be read", qPrintable(page));
    const QString html = QString::fromUtf8(file.readAll());
    static const QRegularExpression block(
        QStringLiteral("<pre class=\"example\"([^>]*)>(.*?)</pre>"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression attribute(QStringLiteral("data-([a-z-]+)=\"([^\"]*)\""));
    QList<Example> examples;
    for (const QRegularExpressionMatch& match : block.globalMatch(html)) {
        Example example;
        for (const QRegularExpressionMatch& data : attribute.globalMatch(match.captured(1)))
            example.data.insert(data.captured(1), unescaped(data.captured(2)));
        QString text = unescaped(match.captured(2));
        // As in HTML, a line break right after the opening tag is no line of the block.
        if (text.startsWith('\n'))
            text.remove(0, 1);
        example.lines = withoutTrailingEmptyLines(text.split('\n'));
        examples << example;
    }
    return examples;
}

QStringList linesOf(const std::string& text) {
    QStringList lines = QString::fromStdString(text).split('\n');
    for (QString& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    return withoutTrailingEmptyLines(lines);
}

// The window's fields and the form, wired as the window wires them.
class FormRun {
public:
    explicit FormRun(const Translation& language) : m_form(m_fields, language) {
        m_fields.onPercentEdited([this](PercentField field) { m_form.percentEdited(field); });
        m_fields.writeQuantity(1000);
    }

    MixForm& form() { return m_form; }
    MemoryMixFields& fields() { return m_fields; }

    // Types the text into the field as the user does: an edit when it changes the text.
    void type(PercentField field, const QString& text) {
        velimora::testing::MemoryField& typed = m_fields.percent(field);
        if (typed.text == text.toStdString())
            return;
        typed.text = text.toStdString();
        typed.onChange();
    }

private:
    MemoryMixFields m_fields;
    MixForm m_form;
};

PercentValues percentsOf(const QString& figures) {
    const QStringList parts = figures.split(' ');
    return {parts.value(0).toInt(), parts.value(1).toInt(), parts.value(2).toInt(),
            parts.value(3).toInt()};
}

// What the example's inputs make the program show, as lines.
QStringList run(const Example& example, const Translation& language) {
    const auto& data = example.data;
    FormRun run(language);
    MixForm& form = run.form();
    if (data.contains("max-oil"))
        form.options().maxOil = data["max-oil"].toInt();
    if (data.contains("max-nitro"))
        form.options().maxNitro = data["max-nitro"].toInt();
    if (data.contains("units")) {
        const std::optional<UnitSystem> units = unitsOfKey(data["units"].toStdString());
        if (!units)
            qFatal("The guide names units Velimora does not have: %s", qPrintable(data["units"]));
        form.options().units = *units;
        form.unitsChanged(UnitSystem::Millilitres);
    }
    if (data["weights"] == "yes") {
        form.weightOptions().inReport = true;
        const PercentValues prices = percentsOf(data.value("prices", "0 0 0 0"));
        form.weightOptions().prices = {double(prices.alcoholOil), double(prices.castor),
                                       double(prices.synthetic), double(prices.nitromethane)};
    }

    std::vector<LimitCut> cuts;
    std::string blendName;
    if (data.contains("blend")) {
        const TypicalBlend& blend = typicalBlends()[data["blend"].toUInt() - 1];
        blendName = language.text(kTypicalBlendsContext, blend.name);
        cuts = form.load(blend.quantity, blend.percents);
    }
    if (data.contains("quantity")) {
        if (data.contains("units"))
            run.fields().writeQuantityText(data["quantity"].toStdString());
        else
            run.fields().writeQuantity(data["quantity"].toInt());
    }
    for (auto [key, field] : {std::pair{"alcohol-oil", PercentField::AlcoholOil},
                              std::pair{"castor", PercentField::Castor},
                              std::pair{"synthetic", PercentField::Synthetic},
                              std::pair{"nitro", PercentField::Nitromethane}})
        if (data.contains(key))
            run.type(field, data[key]);
    // The refresh that follows the edits, which applies the limits.
    form.refresh();

    const QString show = data.value("show", "report");
    if (show == "notice")
        return linesOf(form.limitCutNotice(blendName, cuts));
    if (show == "recipe") {
        const FieldValues values = form.fieldValues();
        IniText file;
        writeRecipe(file, {data["name"].toStdString(), values.quantity, values.percents}, false);
        return linesOf(file.bytes());
    }

    TextPage page;
    if (data.contains("fuel-ml")) {
        CorrectionTexts texts;
        texts.fuelMl = data["fuel-ml"].toStdString();
        texts.fuelCastor = data["fuel-castor"].toStdString();
        texts.fuelSynthetic = data["fuel-synthetic"].toStdString();
        texts.fuelNitro = data["fuel-nitro"].toStdString();
        texts.byWeight = data["fuel-by-weight"] == "yes";
        texts.wantedCastor = data["wanted-castor"].toStdString();
        texts.wantedSynthetic = data["wanted-synthetic"].toStdString();
        texts.wantedNitro = data["wanted-nitro"].toStdString();
        texts.quantity = data["wanted-quantity"].toStdString();
        const CorrectionOutcome outcome = form.appendCorrection(texts, std::nullopt, page);
        if (outcome.lines.empty())
            return linesOf(outcome.message);
    } else {
        form.calculate(page);
    }
    return linesOf(page.text());
}

} // namespace

Q_DECLARE_METATYPE(Example)

class GuideExamplesTest : public QObject {
    Q_OBJECT

private slots:
    void pagesAreForInterfaceLanguages();
    void examplesShowWhatTheProgramPrints_data();
    void examplesShowWhatTheProgramPrints();

private:
    LanguageSwitcher m_languages{QLocale::c()};
};

void GuideExamplesTest::pagesAreForInterfaceLanguages() {
    // Italian and English have pages; any other is one of the interface's, so its examples run
    // in it. An interface language without a page of its own shows the English one.
    const QStringList pages = guideLanguages();
    QVERIFY(pages.contains("it"));
    QVERIFY(pages.contains("en"));
    for (const QString& language : pages) {
        QVERIFY2(m_languages.languages().contains(language), qPrintable(language));
        QCOMPARE(guidePage(language), ":/guide/guide_" + language + ".html");
        // Every section has its worked example.
        QFile page(guidePage(language));
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QStringList sections = QString::fromUtf8(page.readAll()).split("<h2>").mid(1);
        QCOMPARE(sections.size(), 10);
        for (const QString& section : sections)
            QVERIFY2(section.contains("<pre class=\"example\""),
                     qPrintable(language + ": " + section.left(section.indexOf("</h2>"))));
    }
    QCOMPARE(guidePage("xx"), QString(":/guide/guide_en.html"));
}

void GuideExamplesTest::examplesShowWhatTheProgramPrints_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<Example>("example");
    for (const QString& pageLanguage : guideLanguages()) {
        const QList<Example> examples = examplesOf(guidePage(pageLanguage));
        for (qsizetype i = 0; i < examples.size(); ++i)
            QTest::addRow("%s, example %d", qPrintable(pageLanguage), int(i + 1))
                << examples[i].data.value("language", pageLanguage) << examples[i];
    }
}

void GuideExamplesTest::examplesShowWhatTheProgramPrints() {
    QFETCH(QString, language);
    QFETCH(Example, example);
    m_languages.use(language);
    const QtTranslation translation;
    const QStringList shown = run(example, translation);
    if (shown != example.lines)
        qWarning().noquote() << "The program shows:\n" + shown.join('\n');
    QCOMPARE(shown, example.lines);
}

QTEST_GUILESS_MAIN(GuideExamplesTest)
#include "GuideExamplesTest.moc"
