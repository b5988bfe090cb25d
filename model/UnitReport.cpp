/*
 * Builds the report for a quantity in the chosen unit system and supplies the units' names and
 * symbols. unitReportLines turns the steps into millilitres, then takes one of three paths:
 * millilitres go straight to reportLines, while litres and gallons get a header of their own
 * followed by percentLines. Litres then use amountLines on float amounts; gallons use
 * exactAmounts, whose doubles ouncesText prints as fluid ounces. Nothing is kept between calls.
 */
#include "UnitReport.h"

#include "Exceptions.h"
#include "NumberFormat.h"
#include "Units.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace velimora {

namespace {

// Must equal the literal in the QT_TRANSLATE_NOOP marks below: the marks file the texts under that
// context, and a lookup under another would not find them.
constexpr const char* kUnits = "velimora::Units";

// The views in args may point to temporaries of the calling expression; the result is a string of
// its own, so it outlives them.
std::string say(const Translation& language, const char* source,
                std::initializer_list<std::string_view> args = {}) {
    return fillIn(language.text("velimora::Report", source), args);
}

// A plain double division by zero would give infinity or NaN and carry on into the printed
// figures; this stops the report instead.
double divide(double dividend, double divisor) {
    if (divisor == 0.0)
        throw DivisionByZero("Floating point division by zero");
    return dividend / divisor;
}

long long whole(float percent) {
    return truncateToWhole(percent);
}

} // namespace

std::string unitSymbol(UnitSystem units, const Translation& language) {
    switch (units) {
    case UnitSystem::Litres:
        return language.text(kUnits, QT_TRANSLATE_NOOP("velimora::Units", "l"));
    case UnitSystem::UsGallons:
        return language.text(kUnits, QT_TRANSLATE_NOOP("velimora::Units", "gal US"));
    case UnitSystem::ImperialGallons:
        return language.text(kUnits, QT_TRANSLATE_NOOP("velimora::Units", "gal imp."));
    case UnitSystem::Millilitres:
        break;
    }
    // Millilitres end here without a lookup, so this symbol is the same in every language.
    return "ml";
}

std::string smallUnitSymbol(UnitSystem units, const Translation& language) {
    switch (units) {
    case UnitSystem::UsGallons:
        return language.text(kUnits, QT_TRANSLATE_NOOP("velimora::Units", "fl oz US"));
    case UnitSystem::ImperialGallons:
        return language.text(kUnits, QT_TRANSLATE_NOOP("velimora::Units", "fl oz imp."));
    case UnitSystem::Millilitres:
    case UnitSystem::Litres:
        break;
    }
    return "ml";
}

std::string unitName(UnitSystem units, const Translation& language) {
    switch (units) {
    case UnitSystem::Litres:
        return language.text(kUnits, QT_TRANSLATE_NOOP("velimora::Units", "litri"));
    case UnitSystem::UsGallons:
        return language.text(kUnits, QT_TRANSLATE_NOOP("velimora::Units", "galloni US"));
    case UnitSystem::ImperialGallons:
        return language.text(kUnits, QT_TRANSLATE_NOOP("velimora::Units", "galloni imperiali"));
    case UnitSystem::Millilitres:
        break;
    }
    return language.text(kUnits, QT_TRANSLATE_NOOP("velimora::Units", "millilitri"));
}

// For 1000 ml with 4 % castor, 14 % synthetic, 10 % nitromethane and 10 % oil in the alcohol:
// alcohol is 72 * 1000 / 90 = 800, nitromethane 100, and the remaining 100 ml of oil splits 4 to
// 14 into about 22.2 and 77.8.
ExactAmounts exactAmounts(const MixInputs& in, double ml) {
    const double R = in.castor, S = in.synthetic, N = in.nitromethane, O = in.alcoholOil;
    ExactAmounts a;
    // Dividing by 100 - O enlarges the alcohol to make room for the oil it carries; O = 100
    // throws.
    a.alcohol = divide((100.0 - ((R + S) + N)) * ml, 100.0 - O);
    a.nitromethane = divide(N * ml, 100.0);
    // What is left to pour as oil: the oil already inside the alcohol is not counted again.
    const double solute = (ml - a.nitromethane) - a.alcohol;
    // Without oils the split would divide by zero, so both amounts keep their initial 0.
    if (R != 0.0 || S != 0.0) {
        a.castor = divide(R * solute, R + S);
        a.synthetic = divide(S * solute, R + S);
    }
    return a;
}

std::string ouncesText(double ml, UnitSystem units) {
    // 100 ml in US gallons is 100 * 128 / 3785.411784, printed as 3.38 padded to seven characters.
    // Only the gallon systems give a useful figure, since the others have 0 ounces.
    return formatFixed(ml * fluidOuncesPerGallon(units) / millilitresPerUnit(units), 2, 7);
}

std::vector<ReportLine> unitReportLines(const MixInputs& in, UnitSystem units, std::int32_t steps,
                                        const Translation& language) {
    // 250 steps are 2500 ml in litres but 250 ml in millilitres.
    const double ml = millilitresOf(units, steps);
    if (!inHundredths(units))
        return reportLines(in, computeAmounts(in, static_cast<float>(ml)), language);

    std::vector<ReportLine> lines{
        {say(language,
             QT_TRANSLATE_NOOP("velimora::Report",
                               "Preparazione di %1 %2 di miscela al %3 % di olio (%4 ml)"),
             {stepsText(units, steps), unitSymbol(units, language), oilPercentText(in),
              formatFixed(ml, 1)}),
         12, true}};
    for (ReportLine& line : percentLines(in, language))
        lines.push_back(std::move(line));
    // Litres are poured in millilitres, as the same millilitres typed would be.
    if (fluidOuncesPerGallon(units) == 0) {
        for (ReportLine& line :
             amountLines(in, computeAmounts(in, static_cast<float>(ml)), language))
            lines.push_back(std::move(line));
        return lines;
    }

    const ExactAmounts a = exactAmounts(in, ml);
    const std::string ounce = smallUnitSymbol(units, language);
    // Each line: the fluid ounces, their symbol, the millilitres in brackets.
    const auto add = [&](const char* source, double component) {
        lines.push_back({say(language, source,
                             {ouncesText(component, units), ounce, formatFixed(component, 1)}),
                         10, false});
    };
    // The empty line before the amounts belongs to the alcohol's line. Appended, not "\n" + ...:
    // g++ 12 at -O3 reports a false overlap (-Wrestrict) there.
    std::string alcohol = "\n";
    // Oil in the alcohol adds its percentage as %3 and moves the millilitres to %4. This line is
    // present even when the alcohol comes to zero.
    alcohol += in.alcoholOil != 0.0f
                   ? say(language,
                         QT_TRANSLATE_NOOP("velimora::Report",
                                           "%1 %2 di Alcool (impuro) al %3 % di Olio già incluso "
                                           "(%4 ml)"),
                         {ouncesText(a.alcohol, units), ounce, formatWhole(whole(in.alcoholOil)),
                          formatFixed(a.alcohol, 1)})
                   : say(language, QT_TRANSLATE_NOOP("velimora::Report", "%1 %2 di Alcool (%3 ml)"),
                         {ouncesText(a.alcohol, units), ounce, formatFixed(a.alcohol, 1)});
    lines.push_back({std::move(alcohol), 10, false});
    // The tests look at the percentage asked for, not the amount: with 18 % oil, 10 % nitromethane
    // and 20 % oil in the alcohol, nothing is left to add, yet the oil lines still appear with
    // zero.
    if (in.castor != 0.0f)
        add(QT_TRANSLATE_NOOP("velimora::Report", "%1 %2 di Olio di Ricino (%3 ml)"), a.castor);
    if (in.synthetic != 0.0f)
        add(QT_TRANSLATE_NOOP("velimora::Report", "%1 %2 di Olio Sintetico (%3 ml)"), a.synthetic);
    if (in.nitromethane != 0.0f)
        add(QT_TRANSLATE_NOOP("velimora::Report", "%1 %2 di Nitrometano (%3 ml)"), a.nitromethane);
    lines.push_back({"", 10, false});
    return lines;
}

} // namespace velimora
