/*
 * Turns the texts typed in the correction dialog into a report, or into one message with the field
 * it concerns. The texts pass a row of checks: each field in tab order, the sum of the fuel's
 * shares, the options' maxima and the room left for alcohol in the wanted mix. The first check
 * that fails ends the work, so the solver is given only numbers that passed them all. Nothing is
 * kept between calls; all that a call needs comes in its arguments.
 */
#include "CorrectionForm.h"

#include "Conversions.h"
#include "NumberFormat.h"
#include "QuantityText.h"
#include "Units.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

namespace velimora {

namespace {

// The QT_TRANSLATE_NOOP calls below repeat this context as a literal, because Qt's lupdate takes
// it from the source text while the macro itself yields only the message. The two have to stay
// equal, or a look-up will not find its translation.
constexpr const char* kContext = "velimora::Correction";
constexpr std::int32_t kMostMl = 99999;
constexpr double kHighestShare = 99.9;

// The text is translated before its arguments go in, so a translation can put %1 and %2 in an
// order of its own.
std::string say(const Translation& language, const char* source,
                std::initializer_list<std::string_view> args = {}) {
    return fillIn(language.text(kContext, source), args);
}

// Both bounds are allowed. With 1 and 99999, "1" is taken while "0" and "100000" give nothing,
// just as a text that is no whole number does; the caller's message covers all these cases.
std::optional<std::int32_t> wholeIn(std::string_view text, std::int32_t lowest,
                                    std::int32_t highest) {
    const auto value = parseWholeNumber(trimControls(text));
    if (!value || *value < lowest || *value > highest)
        return std::nullopt;
    return value;
}

// The highest share is 99.9, so "100" is refused here, before any sum is made.
std::optional<double> shareIn(std::string_view text) {
    const auto value = parseTypedDecimal(text, 1);
    if (!value || *value < 0.0 || *value > kHighestShare)
        return std::nullopt;
    return value;
}

// Leaves the lines empty, which is how MixForm::appendCorrection tells a refusal from a report.
CorrectionOutcome refusal(CorrectionField field, std::string message) {
    CorrectionOutcome outcome;
    outcome.field = field;
    outcome.message = std::move(message);
    return outcome;
}

// The fields in their tab order; the first that holds nothing in its range is the one to fix.
std::variant<CorrectionRequest, CorrectionOutcome>
readFields(const CorrectionTexts& texts, UnitSystem units, const Translation& language) {
    CorrectionRequest r;
    r.units = units;
    // The unit of fuelOnHand follows r.units: hundredths of a litre or gallon in this branch,
    // whole millilitres in the other. The reader of hundredths brings its own message, while the
    // millilitre branch has a fixed one that names its range.
    if (inHundredths(units)) {
        const QuantityReading fuel = readFuelHundredths(texts.fuelMl, units, language);
        if (const auto* message = std::get_if<std::string>(&fuel))
            return refusal(CorrectionField::FuelMl, *message);
        r.fuelOnHand = std::get<std::int32_t>(fuel);
    } else {
        const auto fuelMl = wholeIn(texts.fuelMl, 1, kMostMl);
        if (!fuelMl)
            return refusal(CorrectionField::FuelMl,
                           say(language, QT_TRANSLATE_NOOP("velimora::Correction",
                                                           "ml di miscela che hai: scrivi un "
                                                           "numero intero da 1 a 99999.")));
        r.fuelOnHand = *fuelMl;
    }

    // Held here until all three are read, because sharesOf takes them together.
    double castor = 0, synthetic = 0, nitromethane = 0;
    // Each row ties a field to its text, to the variable that receives the number and to the label
    // for the message. The label is only marked for translation here and is translated when a
    // refusal needs it.
    const std::tuple<CorrectionField, const std::string*, double*, const char*> fuel[] = {
        {CorrectionField::FuelCastor, &texts.fuelCastor, &castor,
         QT_TRANSLATE_NOOP("velimora::Correction", "% Olio di Ricino")},
        {CorrectionField::FuelSynthetic, &texts.fuelSynthetic, &synthetic,
         QT_TRANSLATE_NOOP("velimora::Correction", "% Olio Sintetico")},
        {CorrectionField::FuelNitro, &texts.fuelNitro, &nitromethane,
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
    r.fuel = sharesOf(castor, synthetic, nitromethane);
    r.byWeight = texts.byWeight;

    // These rows write straight into the request. The wanted shares are whole numbers, unlike the
    // fuel's, since the limits work on whole percentages.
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

    // An empty field leaves r.quantity unset, which correctFuel takes as a wish to use all of the
    // fuel on hand.
    if (!trimControls(texts.quantity).empty() && inHundredths(units)) {
        const QuantityReading quantity = readHundredths(texts.quantity, units, language);
        if (const auto* message = std::get_if<std::string>(&quantity))
            return refusal(CorrectionField::Quantity,
                           say(language,
                               QT_TRANSLATE_NOOP("velimora::Correction",
                                                 "%1 Oppure lascialo vuoto per usare tutta la "
                                                 "miscela che hai."),
                               {*message}));
        r.quantity = std::get<std::int32_t>(quantity);
    } else if (!trimControls(texts.quantity).empty()) {
        // A text that cannot be read also leaves the optional unset, the same state as an empty
        // field. It has to be refused on the next line, or a slip of the keyboard would pass for
        // "use all the fuel".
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
std::optional<CorrectionOutcome> limitWanted(const CorrectionRequest& r,
                                             std::optional<LimitedField> lastEdited,
                                             const MixOptions& options,
                                             const Translation& language) {
    const LimitedResult limited =
        applyLimits(r.wanted, lastEdited.value_or(LimitedField::Synthetic), options);
    // One text for each set of values the limits changed, their new values in order.
    static const char* const cutLists[] = {
        "",
        QT_TRANSLATE_NOOP("velimora::Correction", "Olio di Ricino al %1 %"),
        QT_TRANSLATE_NOOP("velimora::Correction", "Olio Sintetico al %1 %"),
        QT_TRANSLATE_NOOP("velimora::Correction", "Olio di Ricino al %1 %, Olio Sintetico al %2 %"),
        QT_TRANSLATE_NOOP("velimora::Correction", "Nitrometano al %1 %"),
        QT_TRANSLATE_NOOP("velimora::Correction", "Olio di Ricino al %1 %, Nitrometano al %2 %"),
        QT_TRANSLATE_NOOP("velimora::Correction", "Olio Sintetico al %1 %, Nitrometano al %2 %"),
        QT_TRANSLATE_NOOP("velimora::Correction",
                          "Olio di Ricino al %1 %, Olio Sintetico al %2 %, Nitrometano al %3 %")};
    // The index into cutLists, built from one bit for each value changed. The order of the list
    // needs castor to be 1, synthetic 2 and nitromethane 4: castor and nitromethane cut together
    // make 5, the text with those two names.
    int set = 0;
    std::vector<std::string> values;
    std::optional<CorrectionField> first;
    // The row order matters twice: the new values are collected in the order in which the texts
    // name them, and the first changed row gives the field to put right.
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
        set |= componentBit(component);
        values.push_back(formatWhole(after));
    }
    // With nothing changed the wanted mix equals the limited one, so correctFuel can go on with
    // the request as it was read.
    if (!first)
        return std::nullopt;
    // Filled up with empty strings so that all three can be indexed. A text for fewer cuts has no
    // placeholder for the extra ones.
    values.resize(3);
    const std::string cuts = say(language, cutLists[set], {values[0], values[1], values[2]});
    CorrectionOutcome outcome =
        refusal(*first, say(language,
                            QT_TRANSLATE_NOOP("velimora::Correction",
                                              "I limiti delle Opzioni hanno ridotto la miscela "
                                              "voluta: %1. Controlla i valori e premi di nuovo "
                                              "OK."),
                            {cuts}));
    // Holds all three values, those left unchanged too, so the fields can be filled from it as a
    // set.
    outcome.limitedWanted = limited.values;
    return outcome;
}

} // namespace

CorrectionOutcome correctFuel(const CorrectionTexts& texts, std::optional<LimitedField> lastEdited,
                              const MixOptions& options, const WeightOptions& weights,
                              const Translation& language) {
    auto read = readFields(texts, options.units, language);
    // A request and a refusal are told apart by the variant's type, so the request below is
    // fetched only when there is no refusal.
    if (auto* problem = std::get_if<CorrectionOutcome>(&read))
        return std::move(*problem);
    const CorrectionRequest& r = std::get<CorrectionRequest>(read);

    // In tenths, as typed: 33.3 + 33.3 + 33.4 is exactly 100.
    if (std::lround(r.fuel[1] * 10) + std::lround(r.fuel[2] * 10) + std::lround(r.fuel[3] * 10) >
        1000)
        return refusal(CorrectionField::FuelCastor,
                       say(language, QT_TRANSLATE_NOOP("velimora::Correction",
                                                       "Nella miscela che hai Olio di Ricino, "
                                                       "Olio Sintetico e Nitrometano insieme "
                                                       "superano il 100 %.")));
    // Comes before the sum below, so that a mix above the maxima is reported as cut, with its new
    // values, and the sum is checked only on values the limits leave alone.
    if (auto cut = limitWanted(r, lastEdited, options, language))
        return std::move(*cut);
    // Stricter than the check on the fuel, which may reach exactly 100 and so hold no alcohol. The
    // wanted mix has to leave at least 1 %: 60 + 20 + 19 passes, 60 + 20 + 20 is refused.
    if (r.wanted.castor + r.wanted.synthetic + r.wanted.nitromethane >= 100)
        return refusal(CorrectionField::WantedCastor,
                       say(language, QT_TRANSLATE_NOOP("velimora::Correction",
                                                       "La miscela voluta non lascia posto "
                                                       "all'Alcool: Olio di Ricino, Olio "
                                                       "Sintetico e Nitrometano insieme devono "
                                                       "restare sotto il 100 %.")));

    const Correction c = solveCorrection(r, weights.densities);
    // Adding can thin out a component but never take it away, so a fuel with castor cannot become
    // a mix with 0 % castor while all of it is used. With a quantity given this is no refusal,
    // since only a part of the fuel may then go in, and the report is made.
    if (!r.quantity && !c.unreachable.empty())
        return refusal(CorrectionField::Quantity,
                       say(language,
                           QT_TRANSLATE_NOOP("velimora::Correction",
                                             "Aggiungendo non si arriva alla miscela voluta: la "
                                             "miscela che hai contiene %1, che la miscela voluta "
                                             "non ha. Scrivi i ml da preparare per usarne solo "
                                             "una parte."),
                           {componentNames(c.unreachable, language)}));

    CorrectionOutcome outcome;
    outcome.lines = correctionReport(r, c, weights, language);
    return outcome;
}

} // namespace velimora
