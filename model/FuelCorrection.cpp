/*
 * Works out how to turn fuel on hand into a wanted mix and writes the result as report lines. A
 * request is first brought to millilitres and to shares by volume, then solved by plain
 * proportions, where the fuel sets a limit for each component it holds. The report takes the
 * solved amounts, words them in the chosen language and units, and can add the weights of
 * everything poured. All arrays of four run in the order alcohol, castor, synthetic, nitromethane,
 * and are matched by index alone.
 */
#include "FuelCorrection.h"

#include "MixWeights.h"
#include "NumberFormat.h"
#include "UnitReport.h"
#include "Units.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velimora {

namespace {

// Must stay equal to the context written in each QT_TRANSLATE_NOOP below, which marks a text for
// extraction but returns it untranslated; the lookup happens in say().
constexpr const char* kContext = "velimora::Correction";
// Less than this is nothing to pour: it would show as 0.0.
constexpr double kNothing = 0.05;

std::string say(const Translation& language, const char* source,
                std::initializer_list<std::string_view> args = {}) {
    return fillIn(language.text(kContext, source), args);
}

std::string shareText(double share, bool converted) {
    // Converted from weight, the shares are no longer the label's figures: one decimal.
    return converted ? formatFixed(share, 1) : formatGeneral(share);
}

// Shares by volume weight the densities, so the result is grams per millilitre: half alcohol at
// 0.8 and half castor at 0.96 give 0.88, and 100 ml weigh 88 g. Shares by weight would give a
// wrong density here.
Pour fuelPour(double ml, const Shares& fuel, const ComponentValues& d) {
    const double density = (fuel[0] * d.alcohol + fuel[1] * d.castor + fuel[2] * d.synthetic +
                            fuel[3] * d.nitromethane) /
                           100.0;
    Pour pour;
    pour.kind = PourKind::FuelOnHand;
    pour.ml = ml;
    pour.grams = ml * density;
    pour.nitroGrams = ml * fuel[3] / 100.0 * d.nitromethane;
    return pour;
}

} // namespace

// The three arguments may come to 100 at most, or the alcohol turns negative.
Shares sharesOf(double castor, double synthetic, double nitromethane) {
    return {100.0 - castor - synthetic - nitromethane, castor, synthetic, nitromethane};
}

// Divides each weight by its density and scales the volumes to 100. With 80 % alcohol at 0.8 and
// 20 % castor at 1.0, the relative volumes are 80 and 16, which gives 83.3 % and 16.7 %. At least
// one share must be above 0, with a positive density, for the sum to be usable as a divisor.
Shares volumeShares(const Shares& byWeight, const ComponentValues& d) {
    const std::array<double, 4> densities = {d.alcohol, d.castor, d.synthetic, d.nitromethane};
    // Volumes relative to that of the lightest component present, so that no density, however
    // far from any liquid's, makes a volume overflow; that one's share keeps the sum above 0.
    double lightest = 0.0;
    // Here 0 means that no component has been found yet, so the first one present is taken
    // whatever its density.
    for (std::size_t i = 0; i < densities.size(); ++i)
        if (byWeight[i] > 0.0 && (lightest == 0.0 || densities[i] < lightest))
            lightest = densities[i];
    Shares volumes{};
    double sum = 0.0;
    for (std::size_t i = 0; i < volumes.size(); ++i) {
        volumes[i] = byWeight[i] > 0.0 ? byWeight[i] * (lightest / densities[i]) : 0.0;
        sum += volumes[i];
    }
    for (double& share : volumes)
        share = share * 100.0 / sum;
    return volumes;
}

// Example: 1000 ml of 80 % alcohol and 20 % castor, wanted as 80 % alcohol, 10 % castor and 10 %
// nitromethane. Without a quantity, castor needs 1000 * 20 / 10 = 2000 ml in total, so 800 ml of
// alcohol and 200 ml of nitromethane are added. With a quantity of 1000 ml, castor limits the fuel
// to 1000 * 10 / 20 = 500 ml, and 400 ml of alcohol and 100 ml of nitromethane complete it.
Correction solveCorrection(double fuelMl, const Shares& fuel, const Shares& wanted,
                           std::optional<double> quantity) {
    Correction c;
    const Component components[] = {Component::Alcohol, Component::Castor, Component::Synthetic,
                                    Component::Nitromethane};
    for (std::size_t i = 0; i < fuel.size(); ++i)
        if (fuel[i] > 0.0 && wanted[i] <= 0.0)
            c.unreachable.push_back(components[i]);

    // The return on an unreachable component leaves all amounts at 0 and must come before the
    // loop, which divides by the wanted shares.
    if (!quantity) {
        if (!c.unreachable.empty())
            return c;
        double volume = 0.0;
        for (std::size_t i = 0; i < fuel.size(); ++i)
            if (fuel[i] > 0.0)
                volume = std::max(volume, fuelMl * fuel[i] / wanted[i]);
        c.fuelUsed = fuelMl;
        c.total = volume;
    } else {
        // Starting from the fuel on hand keeps the result from exceeding it. A component wanted at
        // 0 brings the minimum to 0, so the whole quantity is then made of pure components.
        double used = fuelMl;
        for (std::size_t i = 0; i < fuel.size(); ++i)
            if (fuel[i] > 0.0)
                used = std::min(used, *quantity * wanted[i] / fuel[i]);
        c.fuelUsed = used;
        c.total = *quantity;
    }
    // Never below 0: a difference that is 0 in exact arithmetic may come out a hair below it.
    for (std::size_t i = 0; i < fuel.size(); ++i)
        c.added[i] = std::max(0.0, (c.total * wanted[i] - c.fuelUsed * fuel[i]) / 100.0);
    return c;
}

int componentBit(Component component) {
    switch (component) {
    case Component::Castor:
        return 1;
    case Component::Synthetic:
        return 2;
    case Component::Nitromethane:
        return 4;
    case Component::Alcohol:
        break;
    }
    return 0;
}

// The bits add up to the index in the list: castor (1) and nitromethane (4) give 5. The order of
// the texts therefore depends on componentBit. A component listed twice changes nothing, and
// alcohol, with no bit, is passed over.
std::string componentNames(const std::vector<Component>& components, const Translation& language) {
    static const char* const lists[] = {
        "",
        QT_TRANSLATE_NOOP("velimora::Correction", "Olio di Ricino"),
        QT_TRANSLATE_NOOP("velimora::Correction", "Olio Sintetico"),
        QT_TRANSLATE_NOOP("velimora::Correction", "Olio di Ricino e Olio Sintetico"),
        QT_TRANSLATE_NOOP("velimora::Correction", "Nitrometano"),
        QT_TRANSLATE_NOOP("velimora::Correction", "Olio di Ricino e Nitrometano"),
        QT_TRANSLATE_NOOP("velimora::Correction", "Olio Sintetico e Nitrometano"),
        QT_TRANSLATE_NOOP("velimora::Correction", "Olio di Ricino, Olio Sintetico e Nitrometano")};
    int set = 0;
    for (Component component : components)
        set |= componentBit(component);
    return set == 0 ? std::string() : say(language, lists[set]);
}

// Used by both the solver and the report, so that the two work from the same shares.
Shares fuelByVolume(const CorrectionRequest& r, const ComponentValues& densities) {
    return r.byWeight ? volumeShares(r.fuel, densities) : r.fuel;
}

Correction solveCorrection(const CorrectionRequest& r, const ComponentValues& densities) {
    const Shares wanted = sharesOf(r.wanted.castor, r.wanted.synthetic, r.wanted.nitromethane);
    const std::optional<double> quantity =
        r.quantity ? std::optional<double>(millilitresOf(r.units, *r.quantity)) : std::nullopt;
    return solveCorrection(millilitresOf(r.units, r.fuelOnHand), fuelByVolume(r, densities), wanted,
                           quantity);
}

// The correction must come from this same request, solved with the densities in `weights`: the
// fuel's shares are worked out again here, and other densities would make a label by weight
// disagree with the amounts.
std::vector<ReportLine> correctionReport(const CorrectionRequest& r, const Correction& c,
                                         const WeightOptions& weights,
                                         const Translation& language) {
    const Shares fuel = fuelByVolume(r, weights.densities);
    std::vector<ReportLine> lines;
    const auto add = [&lines](std::string text) { lines.push_back({std::move(text), 10, false}); };
    const auto amount = [](double ml) { return formatFixed(ml, 1, 6); };

    // A label by weight shows in the header as the shares by volume it comes to.
    const std::string fuelFirst = shareText(fuel[1], r.byWeight),
                      fuelSecond = shareText(fuel[2], r.byWeight),
                      fuelThird = shareText(fuel[3], r.byWeight);
    lines.push_back(
        {inHundredths(r.units)
             ? say(language,
                   QT_TRANSLATE_NOOP("velimora::Correction",
                                     "Correzione di %1 %2 di miscela (%3 % Ricino, %4 % "
                                     "Sintetico, %5 % Nitrometano)"),
                   {stepsText(r.units, r.fuelOnHand), unitSymbol(r.units, language), fuelFirst,
                    fuelSecond, fuelThird})
             : say(language,
                   QT_TRANSLATE_NOOP("velimora::Correction",
                                     "Correzione di ml %1 di miscela (%2 % Ricino, %3 % "
                                     "Sintetico, %4 % Nitrometano)"),
                   {formatWhole(r.fuelOnHand), fuelFirst, fuelSecond, fuelThird}),
         12, true});
    lines.push_back({say(language,
                         QT_TRANSLATE_NOOP("velimora::Correction",
                                           "per avere %1 % Ricino, %2 % Sintetico, %3 % "
                                           "Nitrometano:"),
                         {formatWhole(r.wanted.castor), formatWhole(r.wanted.synthetic),
                          formatWhole(r.wanted.nitromethane)}),
                     12, true});

    // In gallons each amount is in fluid ounces, its millilitres after the text (the last
    // argument); otherwise in millilitres as ever.
    const bool inOunces = fluidOuncesPerGallon(r.units) != 0;
    const std::string ounce = smallUnitSymbol(r.units, language);
    // Writes one amount from either of two texts, whose placeholders are numbered differently. In
    // millilitres `more` is %2; in ounces it is %3 and moves the bracketed millilitres from %3 to
    // %4. A new text has to follow the same numbering.
    const auto pour = [&](const char* inMl, const char* inUnits, double ml,
                          std::string_view more = {}) {
        const std::string inBrackets = formatFixed(ml, 1);
        if (!inOunces)
            add(say(language, inMl, {amount(ml), more}));
        else if (more.empty())
            add(say(language, inUnits, {ouncesText(ml, r.units), ounce, inBrackets}));
        else
            add(say(language, inUnits, {ouncesText(ml, r.units), ounce, more, inBrackets}));
    };
    // Without a quantity all of the fuel goes in, and the header already states how much that is.
    // With one, the line is written even at 0 ml, where it names the components that rule the fuel
    // out.
    if (r.quantity) {
        if (c.unreachable.empty())
            pour(QT_TRANSLATE_NOOP("velimora::Correction", "%1 ml della miscela che hai"),
                 QT_TRANSLATE_NOOP("velimora::Correction", "%1 %2 della miscela che hai (%3 ml)"),
                 c.fuelUsed);
        else
            pour(QT_TRANSLATE_NOOP("velimora::Correction",
                                   "%1 ml della miscela che hai (non adatta alla miscela "
                                   "voluta: contiene %2)"),
                 QT_TRANSLATE_NOOP("velimora::Correction",
                                   "%1 %2 della miscela che hai (%4 ml; non adatta alla miscela "
                                   "voluta: contiene %3)"),
                 c.fuelUsed, componentNames(c.unreachable, language));
    }
    const char* const addLines[] = {
        QT_TRANSLATE_NOOP("velimora::Correction", "%1 ml di Alcool da aggiungere"),
        QT_TRANSLATE_NOOP("velimora::Correction", "%1 ml di Olio di Ricino da aggiungere"),
        QT_TRANSLATE_NOOP("velimora::Correction", "%1 ml di Olio Sintetico da aggiungere"),
        QT_TRANSLATE_NOOP("velimora::Correction", "%1 ml di Nitrometano da aggiungere")};
    const char* const addLinesInUnits[] = {
        QT_TRANSLATE_NOOP("velimora::Correction", "%1 %2 di Alcool da aggiungere (%3 ml)"),
        QT_TRANSLATE_NOOP("velimora::Correction", "%1 %2 di Olio di Ricino da aggiungere (%3 ml)"),
        QT_TRANSLATE_NOOP("velimora::Correction", "%1 %2 di Olio Sintetico da aggiungere (%3 ml)"),
        QT_TRANSLATE_NOOP("velimora::Correction", "%1 %2 di Nitrometano da aggiungere (%3 ml)")};
    // Amounts too small to show are left out of the lines, yet they remain part of the total
    // printed below.
    for (std::size_t i = 0; i < c.added.size(); ++i)
        if (c.added[i] >= kNothing)
            pour(addLines[i], addLinesInUnits[i], c.added[i]);
    pour(QT_TRANSLATE_NOOP("velimora::Correction", "%1 ml di miscela in tutto"),
         QT_TRANSLATE_NOOP("velimora::Correction", "%1 %2 di miscela in tutto (%3 ml)"), c.total);
    add("");

    if (!weights.inReport)
        return lines;
    // Everything that goes into the jug, the fuel on hand first; no cost, as the price of the
    // fuel on hand is not known.
    std::vector<Pour> pours;
    if (c.fuelUsed >= kNothing)
        pours.push_back(fuelPour(c.fuelUsed, fuel, weights.densities));
    // Follows the order of `added`, since the same index picks the kind and the amount.
    const PourKind kinds[] = {PourKind::Alcohol, PourKind::Castor, PourKind::Synthetic,
                              PourKind::Nitromethane};
    for (std::size_t i = 0; i < c.added.size(); ++i)
        if (c.added[i] >= kNothing)
            pours.push_back(weighPour(kinds[i], c.added[i], weights));
    for (ReportLine& line :
         weightLines(pours, batchWeight(pours, c.total), false, weights, language))
        lines.push_back(std::move(line));
    return lines;
}

} // namespace velimora
