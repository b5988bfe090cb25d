/*
 * Turns the millilitres of a computed mix into grams, cost and nitromethane share by weight, then
 * words them as report lines or a status note. The amounts become a list of pours, batchWeight
 * sums them, and the line builders read both the list and the sum. calculationWeightLines and
 * withWeightNote run that chain from captured inputs to text. The functions share no mutable
 * state, and weighing replaces unusable densities and prices with defaults, so options can be
 * passed in unchecked.
 */
#include "MixWeights.h"

#include "Exceptions.h"
#include "NitroLimit.h"
#include "NumberFormat.h"
#include "Units.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <utility>

namespace velimora {

namespace {

// Has to equal the context in each QT_TRANSLATE_NOOP handed to say(), because a translation is
// looked up by context and source text together. The Preview texts therefore call fillIn directly.
constexpr const char* kContext = "velimora::Report";

// A batch of nothing has the density, nitromethane and price per litre of a litre of the same mix.
constexpr float kReferenceQuantity = 1000.0f;

std::string say(const Translation& language, const char* source,
                std::initializer_list<std::string_view> args = {}) {
    return fillIn(language.text(kContext, source), args);
}

std::string grams(double value) {
    return formatFixed(value, 1, 6);
}

double density(PourKind kind, const ComponentValues& d, double alcoholOil) {
    // This kind has to be caught before componentOf, which would give it the pure alcohol's
    // density and ignore the oil it holds.
    if (kind == PourKind::AlcoholAsBought)
        return alcoholAsBoughtDensity(alcoholOil, d);
    return componentOf(kind, d);
}

// What the user paid for a mix of their own is not known: it costs 0.
double pricePerLitre(PourKind kind, const ComponentValues& prices) {
    // Alcohol as bought takes the alcohol price whole: unlike its density, its price is not
    // blended with the oil's.
    return componentOf(kind, prices);
}

std::string pourLine(const Pour& pour, const Translation& language) {
    const std::string g = grams(pour.grams);
    switch (pour.kind) {
    case PourKind::AlcoholAsBought:
        if (pour.alcoholOil != 0.0)
            return say(language,
                       QT_TRANSLATE_NOOP("velimora::Report",
                                         "%1 g di Alcool (impuro) al %2 % di Olio già incluso"),
                       {g, formatWhole(truncateToWhole(pour.alcoholOil))});
        // Bought alcohol that holds no oil is worded like pure alcohol.
        [[fallthrough]];
    case PourKind::Alcohol:
        return say(language, QT_TRANSLATE_NOOP("velimora::Report", "%1 g di Alcool"), {g});
    case PourKind::Castor:
        return say(language, QT_TRANSLATE_NOOP("velimora::Report", "%1 g di Olio di Ricino"), {g});
    case PourKind::Synthetic:
        return say(language, QT_TRANSLATE_NOOP("velimora::Report", "%1 g di Olio Sintetico"), {g});
    case PourKind::Nitromethane:
        return say(language, QT_TRANSLATE_NOOP("velimora::Report", "%1 g di Nitrometano"), {g});
    case PourKind::FuelOnHand:
        break;
    }
    // FuelOnHand arrives here through its break. With this return after the switch every path
    // yields a line, and without a default label compilers can warn about a kind that has no case.
    return say(language, QT_TRANSLATE_NOOP("velimora::Report", "%1 g della miscela che hai"), {g});
}

std::string readingLine(PourKind kind, double reading, const Translation& language) {
    const std::string g = grams(reading);
    switch (kind) {
    case PourKind::AlcoholAsBought:
    case PourKind::Alcohol:
        return say(language, QT_TRANSLATE_NOOP("velimora::Report", "%1 g dopo l'Alcool"), {g});
    case PourKind::Castor:
        return say(language, QT_TRANSLATE_NOOP("velimora::Report", "%1 g dopo l'Olio di Ricino"),
                   {g});
    case PourKind::Synthetic:
        return say(language, QT_TRANSLATE_NOOP("velimora::Report", "%1 g dopo l'Olio Sintetico"),
                   {g});
    case PourKind::Nitromethane:
        return say(language, QT_TRANSLATE_NOOP("velimora::Report", "%1 g dopo il Nitrometano"),
                   {g});
    case PourKind::FuelOnHand:
        break;
    }
    return say(language, QT_TRANSLATE_NOOP("velimora::Report", "%1 g dopo la miscela che hai"),
               {g});
}

bool anyBelowZero(const std::vector<Pour>& pours) {
    // Strictly below zero, so a pour of 0 ml passes. A batch of nothing therefore looks possible
    // here whatever its percentages, and weighBatch has to test a litre as well.
    return std::any_of(pours.begin(), pours.end(), [](const Pour& p) { return p.ml < 0.0; });
}

std::string withNitroText(std::string_view shown, const BatchWeight& batch, int limit,
                          const Translation& language) {
    // Rounded to one decimal just as overNitroLimit rounds it, so the figure shown and the wording
    // about the limit cannot disagree.
    const std::string share = formatFixed(batch.nitroPercent, 1);
    if (overNitroLimit(batch.nitroPercent, limit))
        return fillIn(language.text("velimora::Preview",
                                    QT_TRANSLATE_NOOP("velimora::Preview",
                                                      "%1 - Nitrometano %2 % in peso - oltre il "
                                                      "%3 %")),
                      {shown, share, formatWhole(limit)});
    return fillIn(
        language.text("velimora::Preview",
                      QT_TRANSLATE_NOOP("velimora::Preview", "%1 - Nitrometano %2 % in peso")),
        {shown, share});
}

} // namespace

std::string costLine(const BatchWeight& batch, UnitSystem units, const Translation& language) {
    const std::string cost = formatFixed(batch.cost, 2);
    const std::string perLitre = formatFixed(batch.costPerLitre, 2);
    const auto perGallon = [&] {
        // Price per litre times the litres in a gallon: at 2.00 € per litre, a US gallon of about
        // 3785 ml gives 7.57 €.
        return formatFixed(batch.costPerLitre * millilitresPerUnit(units) / 1000.0, 2);
    };
    switch (units) {
    case UnitSystem::UsGallons:
        return say(language,
                   QT_TRANSLATE_NOOP("velimora::Report",
                                     "Costo: %1 € (%2 € al litro, %3 € al gallone US)"),
                   {cost, perLitre, perGallon()});
    case UnitSystem::ImperialGallons:
        return say(language,
                   QT_TRANSLATE_NOOP("velimora::Report",
                                     "Costo: %1 € (%2 € al litro, %3 € al gallone imperiale)"),
                   {cost, perLitre, perGallon()});
    case UnitSystem::Millilitres:
    case UnitSystem::Litres:
        break;
    }
    return say(language, QT_TRANSLATE_NOOP("velimora::Report", "Costo: %1 € (%2 € al litro)"),
               {cost, perLitre});
}

bool isDensity(double value) {
    // A value that is no number fails both comparisons, so it is refused along with zero,
    // negatives and infinity.
    return value >= kLeastFigure && value <= kGreatestFigure;
}

bool isPrice(double value) {
    // Zero needs its own test because it lies below kLeastFigure; as a price it means the
    // component adds no cost.
    return value == 0.0 || isDensity(value);
}

WeightOptions usableWeights(const WeightOptions& options) {
    const WeightOptions d;
    WeightOptions usable = options;
    // Each figure is judged alone, so one bad density leaves the others as the user set them. The
    // defaults pass their own tests, which makes a second call on the result change nothing;
    // inReport and maxNitroByWeight are copied as given.
    const auto keep = [](double& value, double def, bool (*taken)(double)) {
        if (!taken(value))
            value = def;
    };
    keep(usable.densities.alcohol, d.densities.alcohol, isDensity);
    keep(usable.densities.castor, d.densities.castor, isDensity);
    keep(usable.densities.synthetic, d.densities.synthetic, isDensity);
    keep(usable.densities.nitromethane, d.densities.nitromethane, isDensity);
    keep(usable.prices.alcohol, d.prices.alcohol, isPrice);
    keep(usable.prices.castor, d.prices.castor, isPrice);
    keep(usable.prices.synthetic, d.prices.synthetic, isPrice);
    keep(usable.prices.nitromethane, d.prices.nitromethane, isPrice);
    return usable;
}

double alcoholAsBoughtDensity(double alcoholOil, const ComponentValues& d) {
    // The oil percentage is by volume, so the densities are averaged by volume: 10 % of oil with
    // the default densities gives (90 * 0.7918 + 10 * 0.99) / 100 = 0.81162 g/ml.
    return ((100.0 - alcoholOil) * d.alcohol + alcoholOil * d.synthetic) / 100.0;
}

Pour weighPour(PourKind kind, double ml, const WeightOptions& given, double alcoholOil) {
    const WeightOptions options = usableWeights(given);
    Pour pour;
    pour.kind = kind;
    pour.ml = ml;
    pour.alcoholOil = alcoholOil;
    // FuelOnHand has no density or price in these tables and would come out at 0 g and 0 €, so
    // this serves only the components and the alcohol as bought.
    pour.grams = ml * density(kind, options.densities, alcoholOil);
    if (kind == PourKind::Nitromethane)
        pour.nitroGrams = pour.grams;
    // Prices are per litre and ml is in millilitres: 250 ml at 8 € per litre costs 2.00 €.
    pour.cost = ml * pricePerLitre(kind, options.prices) / 1000.0;
    return pour;
}

std::vector<Pour> calculationPours(const MixInputs& in, const MixAmounts& a,
                                   const WeightOptions& options) {
    std::vector<Pour> pours;
    pours.push_back(weighPour(PourKind::AlcoholAsBought, a.mlAlcohol, options, in.alcoholOil));
    // The test is on the percentage asked for, not on the amount, as in amountLines. The weights
    // then list the same components as the millilitres, even when the quantity is 0 and each
    // amount with it.
    if (in.castor != 0.0f)
        pours.push_back(weighPour(PourKind::Castor, a.mlCastor, options));
    if (in.synthetic != 0.0f)
        pours.push_back(weighPour(PourKind::Synthetic, a.mlSynthetic, options));
    if (in.nitromethane != 0.0f)
        pours.push_back(weighPour(PourKind::Nitromethane, a.mlNitromethane, options));
    return pours;
}

BatchWeight batchWeight(const std::vector<Pour>& pours, double ml) {
    BatchWeight batch;
    double nitroGrams = 0.0;
    for (const Pour& pour : pours) {
        batch.grams += pour.grams;
        nitroGrams += pour.nitroGrams;
        batch.cost += pour.cost;
    }
    // Without a positive volume the density and price per litre stay 0 instead of dividing by
    // zero; weighBatch fills them in afterwards.
    if (ml > 0.0) {
        batch.density = batch.grams / ml;
        batch.costPerLitre = batch.cost * 1000.0 / ml;
    }
    // The share is by weight, so it differs from the percentage by volume: 100 ml of nitromethane
    // at 1.1371 g/ml is 113.71 g, which in a litre weighing 850 g makes 13.4 %, not 10 %.
    if (batch.grams > 0.0)
        batch.nitroPercent = nitroGrams * 100.0 / batch.grams;
    return batch;
}

bool overNitroLimit(double nitroPercent, int limit) {
    if (limit <= 0)
        return false;
    // As shown: a share printed as 16.0 is not above 16.
    const std::string shown = formatFixed(nitroPercent, 1);
    // Stays 0 if the text cannot be read, which counts as within the limit. With a limit of 16, a
    // share of 16.06 is shown as 16.1 and exceeds it.
    double value = 0.0;
    std::from_chars(shown.data(), shown.data() + shown.size(), value);
    return value > limit;
}

std::vector<ReportLine> weightLines(const std::vector<Pour>& pours, const BatchWeight& batch,
                                    bool withCost, const WeightOptions& options,
                                    const Translation& language, UnitSystem units) {
    std::vector<ReportLine> lines;
    const auto add = [&lines](std::string text) { lines.push_back({std::move(text), 10, false}); };
    // Taken through usableWeights so that the heading shows the densities the pours were weighed
    // with, not a refused figure from the options.
    const ComponentValues d = usableWeights(options).densities;
    add(say(language,
            QT_TRANSLATE_NOOP("velimora::Report",
                              "Pesi (g/ml: Alcool %1, Ricino %2, Sintetico %3, Nitrometano %4)"),
            {formatGeneral(d.alcohol), formatGeneral(d.castor), formatGeneral(d.synthetic),
             formatGeneral(d.nitromethane)}));
    for (const Pour& pour : pours)
        add(pourLine(pour, language));
    add(say(
        language,
        QT_TRANSLATE_NOOP("velimora::Report",
                          "%1 g di miscela: %2 g/ml, Nitrometano al %3 % in peso"),
        {grams(batch.grams), formatFixed(batch.density, 3), formatFixed(batch.nitroPercent, 1)}));
    if (overNitroLimit(batch.nitroPercent, options.maxNitroByWeight))
        lines.push_back({nitroLimitWarning(options.maxNitroByWeight, language), 10, false, true});
    add(say(language, QT_TRANSLATE_NOOP("velimora::Report",
                                        "Sulla bilancia, versando tutto nello stesso recipiente "
                                        "tarato:")));
    double reading = 0.0;
    for (const Pour& pour : pours) {
        // Sums unrounded grams and rounds only for display, so a reading can differ from the sum
        // of the printed weights: pours of 320.04 g and 50.04 g print as 320.0 and 50.0, but the
        // second reading is 370.1.
        reading += pour.grams;
        add(readingLine(pour.kind, reading, language));
    }
    if (withCost)
        add(costLine(batch, units, language));
    add("");
    return lines;
}

bool anyPrice(const ComponentValues& prices) {
    // Expects prices that went through usableWeights: an infinite price would count as set here,
    // although weighing replaces it with 0.
    return prices.alcohol > 0 || prices.castor > 0 || prices.synthetic > 0 ||
           prices.nitromethane > 0;
}

WeighedBatch weighBatch(const MixInputs& inputs, float q, const MixAmounts& amounts,
                        const WeightOptions& options) {
    WeighedBatch weighed;
    weighed.pours = calculationPours(inputs, amounts, options);
    weighed.batch = batchWeight(weighed.pours, q);
    weighed.possible = !anyBelowZero(weighed.pours);
    // Written as a negation so that a q that is no number also comes this way.
    if (!(q > 0.0f)) {
        // Same divisors as the amounts given: this computes without error.
        const std::vector<Pour> litre =
            calculationPours(inputs, computeAmounts(inputs, kReferenceQuantity), options);
        const BatchWeight shape = batchWeight(litre, kReferenceQuantity);
        // Only the ratios come from the reference litre; grams and cost remain those of the actual
        // pours, 0 for a quantity of 0.
        weighed.batch.density = shape.density;
        weighed.batch.nitroPercent = shape.nitroPercent;
        weighed.batch.costPerLitre = shape.costPerLitre;
        // With 0 ml poured, only the litre can reveal an impossible mix: 60 % castor and 50 %
        // synthetic in oil-free alcohol need (100 - 110) * 1000 / 100 = -100 ml of alcohol.
        weighed.possible = weighed.possible && !anyBelowZero(litre);
    }
    return weighed;
}

std::vector<ReportLine> calculationWeightLines(const MixInputs& inputs, float q,
                                               const MixAmounts& amounts,
                                               const WeightOptions& options,
                                               const Translation& language, UnitSystem units) {
    const WeighedBatch weighed = weighBatch(inputs, q, amounts, options);
    // Nothing is itemised for an impossible mix, but the closing empty line is kept, as
    // weightLines does.
    if (!weighed.possible)
        return {{say(language, QT_TRANSLATE_NOOP("velimora::Report",
                                                 "Pesi: miscela impossibile con questi valori")),
                 10, false},
                {"", 10, false}};
    return weightLines(weighed.pours, weighed.batch, anyPrice(usableWeights(options).prices),
                       options, language, units);
}

std::string withWeightNote(std::string_view shown, const MixInputs& inputs,
                           const WeightOptions& options, const Translation& language) {
    // The share by weight does not depend on the size of the batch, so a litre stands in when no
    // positive quantity is captured; at 0 ml there would be no grams to divide by.
    const float q = inputs.quantity > 0 ? static_cast<float>(inputs.quantity) : kReferenceQuantity;
    MixAmounts amounts;
    try {
        // Throws when the alcohol's oil is 100 %, or when the two oils cancel out, such as 5 and
        // -5.
        amounts = computeAmounts(inputs, q);
    } catch (const DivisionByZero&) {
        return std::string(shown); // values typed far out of range, which "Calcola" reports
    }
    const std::vector<Pour> pours = calculationPours(inputs, amounts, options);
    // A negative pour would be subtracted from the total grams and distort the share, so the note
    // is left off.
    if (anyBelowZero(pours))
        return std::string(shown);
    return withNitroText(shown, batchWeight(pours, q), options.maxNitroByWeight, language);
}

} // namespace velimora
