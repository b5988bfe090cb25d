#include "FuelCorrection.h"

#include "Conversions.h"
#include "MixWeights.h"
#include "NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <tuple>
#include <utility>
#include <variant>

namespace velimora {

namespace {

constexpr const char* kContext = "velimora::Correction";
// Less than this is nothing to pour: it would show as 0.0.
constexpr double kNothing = 0.05;
constexpr std::int32_t kMostMl = 99999;
constexpr double kHighestShare = 99.9;

std::string say(const Translation& language, const char* source,
                std::initializer_list<std::string_view> args = {}) {
    return fillIn(language.text(kContext, source), args);
}

// The fields once read: the fuel's percentages as typed, the wanted ones whole.
struct Request {
    std::int32_t fuelMl = 0;
    double castor = 0, synthetic = 0, nitromethane = 0;
    bool byWeight = false;
    LimitedPercents wanted;
    std::optional<std::int32_t> quantity;
};

std::optional<std::int32_t> wholeIn(std::string_view text, std::int32_t lowest,
                                    std::int32_t highest) {
    const auto value = parseWholeNumber(trimControls(text));
    if (!value || *value < lowest || *value > highest)
        return std::nullopt;
    return value;
}

std::optional<double> shareIn(std::string_view text) {
    const auto value = parseTypedDecimal(text, 1);
    if (!value || *value < 0.0 || *value > kHighestShare)
        return std::nullopt;
    return value;
}

std::string componentName(Component component, const Translation& language) {
    switch (component) {
    case Component::Alcohol:
        return say(language, QT_TRANSLATE_NOOP("velimora::Correction", "Alcool"));
    case Component::Castor:
        return say(language, QT_TRANSLATE_NOOP("velimora::Correction", "Olio di Ricino"));
    case Component::Synthetic:
        return say(language, QT_TRANSLATE_NOOP("velimora::Correction", "Olio Sintetico"));
    case Component::Nitromethane:
        break;
    }
    return say(language, QT_TRANSLATE_NOOP("velimora::Correction", "Nitrometano"));
}

// "Olio di Ricino", "Olio di Ricino e Nitrometano", "Alcool, Olio di Ricino e Nitrometano".
std::string names(const std::vector<Component>& components, const Translation& language) {
    std::string joined;
    for (std::size_t i = 0; i + 1 < components.size(); ++i) {
        if (!joined.empty())
            joined += ", ";
        joined += componentName(components[i], language);
    }
    if (components.empty())
        return joined;
    const std::string last = componentName(components.back(), language);
    return joined.empty() ? last
                          : say(language, QT_TRANSLATE_NOOP("velimora::Correction", "%1 e %2"),
                                {joined, last});
}

CorrectionOutcome refusal(CorrectionField field, std::string message) {
    CorrectionOutcome outcome;
    outcome.field = field;
    outcome.message = std::move(message);
    return outcome;
}

// The fields in their tab order; the first that holds nothing in its range is the one to fix.
std::variant<Request, CorrectionOutcome> readFields(const CorrectionTexts& texts,
                                                    const Translation& language) {
    Request r;
    const auto fuelMl = wholeIn(texts.fuelMl, 1, kMostMl);
    if (!fuelMl)
        return refusal(CorrectionField::FuelMl,
                       say(language, QT_TRANSLATE_NOOP("velimora::Correction",
                                                       "ml di miscela che hai: scrivi un numero "
                                                       "intero da 1 a 99999.")));
    r.fuelMl = *fuelMl;

    const std::tuple<CorrectionField, const std::string*, double*, const char*> fuel[] = {
        {CorrectionField::FuelCastor, &texts.fuelCastor, &r.castor,
         QT_TRANSLATE_NOOP("velimora::Correction", "% Olio di Ricino")},
        {CorrectionField::FuelSynthetic, &texts.fuelSynthetic, &r.synthetic,
         QT_TRANSLATE_NOOP("velimora::Correction", "% Olio Sintetico")},
        {CorrectionField::FuelNitro, &texts.fuelNitro, &r.nitromethane,
         QT_TRANSLATE_NOOP("velimora::Correction", "% Nitrometano")}};
    for (const auto& [field, text, value, label] : fuel) {
        const auto share = shareIn(*text);
        if (!share)
            return refusal(field, say(language,
                                      QT_TRANSLATE_NOOP("velimora::Correction",
                                                        "%1 della miscela che hai: scrivi un "
                                                        "numero da 0 a 99.9, con al più un "
                                                        "decimale."),
                                      {say(language, label)}));
        *value = *share;
    }
    r.byWeight = texts.byWeight;

    const std::tuple<CorrectionField, const std::string*, int*, const char*> wanted[] = {
        {CorrectionField::WantedCastor, &texts.wantedCastor, &r.wanted.castor,
         QT_TRANSLATE_NOOP("velimora::Correction", "% Olio di Ricino")},
        {CorrectionField::WantedSynthetic, &texts.wantedSynthetic, &r.wanted.synthetic,
         QT_TRANSLATE_NOOP("velimora::Correction", "% Olio Sintetico")},
        {CorrectionField::WantedNitro, &texts.wantedNitro, &r.wanted.nitromethane,
         QT_TRANSLATE_NOOP("velimora::Correction", "% Nitrometano")}};
    for (const auto& [field, text, value, label] : wanted) {
        const auto share = wholeIn(*text, 0, kHighestPercent);
        if (!share)
            return refusal(field, say(language,
                                      QT_TRANSLATE_NOOP("velimora::Correction",
                                                        "%1 della miscela voluta: scrivi un "
                                                        "numero intero da 0 a 99."),
                                      {say(language, label)}));
        *value = *share;
    }

    if (!trimControls(texts.quantity).empty()) {
        r.quantity = wholeIn(texts.quantity, 1, kMostMl);
        if (!r.quantity)
            return refusal(CorrectionField::Quantity,
                           say(language, QT_TRANSLATE_NOOP("velimora::Correction",
                                                           "ml da preparare: scrivi un numero "
                                                           "intero da 1 a 99999, o lascialo "
                                                           "vuoto per usare tutta la miscela "
                                                           "che hai.")));
    }
    return r;
}

// The wanted mix held within the maxima; a message naming what the limits changed.
std::optional<CorrectionOutcome> limitWanted(Request& r, std::optional<LimitedField> lastEdited,
                                             const MixOptions& options,
                                             const Translation& language) {
    const LimitedResult limited =
        applyLimits(r.wanted, lastEdited.value_or(LimitedField::Synthetic), options);
    std::string cuts;
    std::optional<CorrectionField> first;
    const std::tuple<CorrectionField, int, int, Component> changes[] = {
        {CorrectionField::WantedCastor, r.wanted.castor, limited.values.castor, Component::Castor},
        {CorrectionField::WantedSynthetic, r.wanted.synthetic, limited.values.synthetic,
         Component::Synthetic},
        {CorrectionField::WantedNitro, r.wanted.nitromethane, limited.values.nitromethane,
         Component::Nitromethane}};
    for (const auto& [field, before, after, component] : changes) {
        if (before == after)
            continue;
        if (!first)
            first = field;
        if (!cuts.empty())
            cuts += ", ";
        cuts += say(language, QT_TRANSLATE_NOOP("velimora::Correction", "%1 al %2 %"),
                    {componentName(component, language), formatWhole(after)});
    }
    if (!first)
        return std::nullopt;
    CorrectionOutcome outcome =
        refusal(*first, say(language,
                            QT_TRANSLATE_NOOP("velimora::Correction",
                                              "I limiti delle Opzioni hanno ridotto la miscela "
                                              "voluta: %1. Controlla i valori e premi di nuovo "
                                              "OK."),
                            {cuts}));
    outcome.limitedWanted = limited.values;
    return outcome;
}

std::string shareText(double share, bool converted) {
    // Converted from weight, the shares are no longer what was typed: one decimal.
    return converted ? formatFixed(share, 1) : formatGeneral(share);
}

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

std::vector<ReportLine> reportLines(const Request& r, const Shares& fuel, const Correction& c,
                                    const WeightOptions& weights, const Translation& language) {
    std::vector<ReportLine> lines;
    const auto add = [&lines](std::string text) { lines.push_back({std::move(text), 10, false}); };
    const auto amount = [](double ml) { return formatFixed(ml, 1, 6); };

    const Shares typed = sharesOf(r.castor, r.synthetic, r.nitromethane);
    const Shares& shown = r.byWeight ? fuel : typed;
    lines.push_back({say(language,
                         QT_TRANSLATE_NOOP("velimora::Correction",
                                           "Correzione di ml %1 di miscela (%2 % Ricino, %3 % "
                                           "Sintetico, %4 % Nitrometano)"),
                         {formatWhole(r.fuelMl), shareText(shown[1], r.byWeight),
                          shareText(shown[2], r.byWeight), shareText(shown[3], r.byWeight)}),
                     12, true});
    lines.push_back({say(language,
                         QT_TRANSLATE_NOOP("velimora::Correction",
                                           "per avere %1 % Ricino, %2 % Sintetico, %3 % "
                                           "Nitrometano:"),
                         {formatWhole(r.wanted.castor), formatWhole(r.wanted.synthetic),
                          formatWhole(r.wanted.nitromethane)}),
                     12, true});

    if (r.quantity) {
        if (c.unreachable.empty())
            add(say(language,
                    QT_TRANSLATE_NOOP("velimora::Correction", "%1 ml della miscela che hai"),
                    {amount(c.fuelUsed)}));
        else
            add(say(language,
                    QT_TRANSLATE_NOOP("velimora::Correction",
                                      "%1 ml della miscela che hai (non adatta alla miscela "
                                      "voluta: contiene %2)"),
                    {amount(c.fuelUsed), names(c.unreachable, language)}));
    }
    const char* const addLines[] = {
        QT_TRANSLATE_NOOP("velimora::Correction", "%1 ml di Alcool da aggiungere"),
        QT_TRANSLATE_NOOP("velimora::Correction", "%1 ml di Olio di Ricino da aggiungere"),
        QT_TRANSLATE_NOOP("velimora::Correction", "%1 ml di Olio Sintetico da aggiungere"),
        QT_TRANSLATE_NOOP("velimora::Correction", "%1 ml di Nitrometano da aggiungere")};
    for (std::size_t i = 0; i < c.added.size(); ++i)
        if (c.added[i] >= kNothing)
            add(say(language, addLines[i], {amount(c.added[i])}));
    add(say(language, QT_TRANSLATE_NOOP("velimora::Correction", "%1 ml di miscela in tutto"),
            {amount(c.total)}));
    add("");

    if (!weights.inReport)
        return lines;
    // Everything that goes into the jug, the fuel on hand first; no cost, as the price of the
    // fuel on hand is not known.
    std::vector<Pour> pours;
    if (c.fuelUsed >= kNothing)
        pours.push_back(fuelPour(c.fuelUsed, fuel, weights.densities));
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

} // namespace

Shares sharesOf(double castor, double synthetic, double nitromethane) {
    return {100.0 - castor - synthetic - nitromethane, castor, synthetic, nitromethane};
}

Shares volumeShares(const Shares& byWeight, const ComponentValues& d) {
    const std::array<double, 4> densities = {d.alcohol, d.castor, d.synthetic, d.nitromethane};
    // Volumes relative to that of the lightest component present, so that no density, however
    // far from any liquid's, makes a volume overflow; that one's share keeps the sum above 0.
    double lightest = 0.0;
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

Correction solveCorrection(double fuelMl, const Shares& fuel, const Shares& wanted,
                           std::optional<double> quantity) {
    Correction c;
    const Component components[] = {Component::Alcohol, Component::Castor, Component::Synthetic,
                                    Component::Nitromethane};
    for (std::size_t i = 0; i < fuel.size(); ++i)
        if (fuel[i] > 0.0 && wanted[i] <= 0.0)
            c.unreachable.push_back(components[i]);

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

CorrectionOutcome correctFuel(const CorrectionTexts& texts, std::optional<LimitedField> lastEdited,
                              const MixOptions& options, const WeightOptions& weights,
                              const Translation& language) {
    auto read = readFields(texts, language);
    if (auto* problem = std::get_if<CorrectionOutcome>(&read))
        return std::move(*problem);
    Request& r = std::get<Request>(read);

    // In tenths, as typed: 33.3 + 33.3 + 33.4 is exactly 100.
    if (std::lround(r.castor * 10) + std::lround(r.synthetic * 10) +
            std::lround(r.nitromethane * 10) >
        1000)
        return refusal(CorrectionField::FuelCastor,
                       say(language, QT_TRANSLATE_NOOP("velimora::Correction",
                                                       "Nella miscela che hai Olio di Ricino, "
                                                       "Olio Sintetico e Nitrometano insieme "
                                                       "superano il 100 %.")));
    if (auto cut = limitWanted(r, lastEdited, options, language))
        return std::move(*cut);
    if (r.wanted.castor + r.wanted.synthetic + r.wanted.nitromethane >= 100)
        return refusal(CorrectionField::WantedCastor,
                       say(language, QT_TRANSLATE_NOOP("velimora::Correction",
                                                       "La miscela voluta non lascia posto "
                                                       "all'Alcool: Olio di Ricino, Olio "
                                                       "Sintetico e Nitrometano insieme devono "
                                                       "restare sotto il 100 %.")));

    const Shares typed = sharesOf(r.castor, r.synthetic, r.nitromethane);
    const Shares fuel = r.byWeight ? volumeShares(typed, weights.densities) : typed;
    const Shares wanted = sharesOf(r.wanted.castor, r.wanted.synthetic, r.wanted.nitromethane);
    const std::optional<double> quantity =
        r.quantity ? std::optional<double>(*r.quantity) : std::nullopt;
    const Correction c = solveCorrection(r.fuelMl, fuel, wanted, quantity);
    if (!quantity && !c.unreachable.empty())
        return refusal(CorrectionField::Quantity,
                       say(language,
                           QT_TRANSLATE_NOOP("velimora::Correction",
                                             "Aggiungendo non si arriva alla miscela voluta: la "
                                             "miscela che hai contiene %1, che la miscela voluta "
                                             "non ha. Scrivi i ml da preparare per usarne solo "
                                             "una parte."),
                           {names(c.unreachable, language)}));

    CorrectionOutcome outcome;
    outcome.lines = reportLines(r, fuel, c, weights, language);
    return outcome;
}

} // namespace velimora
