/*
 * Turns a mix's inputs into the text of a bench sheet, with the wording passed through the
 * translation and the numbers already formatted. The quantity is converted to millilitres,
 * weighBatch gives the pours and the batch totals, and each pour becomes a step in the order it
 * came. Headings and safety notes are filled in before the batch is checked, so a mix that cannot
 * be made still yields a sheet with them. The nitromethane share, the warning and the cost come
 * last, from the same batch as the pours.
 */
#include "MixingSheet.h"

#include "MixCalculation.h"
#include "MixWeights.h"
#include "NitroLimit.h"
#include "NumberFormat.h"
#include "UnitReport.h"
#include "Units.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velimora {

namespace {

constexpr const char* kContext = "velimora::Sheet";

// The views in args may point at temporary strings built in the call: those live until the full
// expression ends, and the result is a string of its own. A view kept beyond that would dangle.
std::string say(const Translation& language, const char* source,
                std::initializer_list<std::string_view> args = {}) {
    // QT_TRANSLATE_NOOP only marks a literal for extraction, so the lookup happens here; the
    // context given to the macro has to match kContext for the entry to be found.
    return fillIn(language.text(kContext, source), args);
}

std::string componentName(const Pour& pour, const Translation& language) {
    switch (pour.kind) {
    case PourKind::AlcoholAsBought:
        // Alcohol without oil falls through to the plain name. Otherwise the percentage is cut,
        // not rounded: 12.7 reads as 12.
        if (pour.alcoholOil != 0.0)
            return say(
                language,
                QT_TRANSLATE_NOOP("velimora::Sheet", "Alcool (impuro) al %1 % di Olio già incluso"),
                {formatWhole(truncateToWhole(pour.alcoholOil))});
        [[fallthrough]];
    case PourKind::Alcohol:
        return say(language, QT_TRANSLATE_NOOP("velimora::Sheet", "Alcool"));
    case PourKind::Castor:
        return say(language, QT_TRANSLATE_NOOP("velimora::Sheet", "Olio di Ricino"));
    case PourKind::Synthetic:
        return say(language, QT_TRANSLATE_NOOP("velimora::Sheet", "Olio Sintetico"));
    case PourKind::Nitromethane:
        return say(language, QT_TRANSLATE_NOOP("velimora::Sheet", "Nitrometano"));
    case PourKind::FuelOnHand:
        break;
    }
    return say(language, QT_TRANSLATE_NOOP("velimora::Sheet", "La miscela che hai"));
}

std::string nitroShareText(double share, std::int32_t limit, const Translation& language) {
    const std::string percent = formatFixed(share, 1);
    if (limit <= 0)
        return say(language, QT_TRANSLATE_NOOP("velimora::Sheet", "Nitrometano: %1 % in peso"),
                   {percent});
    // A limit of 16 picks the EU wording, 30 the UK one and 25, say, the neutral one. Each
    // enumerator has to set the source, or say would receive null.
    const char* source = nullptr;
    switch (jurisdictionOf(limit)) {
    case NitroJurisdiction::EuropeanUnion:
        source =
            QT_TRANSLATE_NOOP("velimora::Sheet", "Nitrometano: %1 % in peso (limite UE: %2 %)");
        break;
    case NitroJurisdiction::UnitedKingdom:
        source = QT_TRANSLATE_NOOP("velimora::Sheet",
                                   "Nitrometano: %1 % in peso (limite del Regno Unito: %2 %)");
        break;
    case NitroJurisdiction::Other:
        source = QT_TRANSLATE_NOOP("velimora::Sheet", "Nitrometano: %1 % in peso (limite: %2 %)");
        break;
    }
    return say(language, source, {percent, formatWhole(limit)});
}

// What the safety data sheets of methanol and of glow fuels sold in the EU say (methanol's
// harmonised classification, Regulation (EC) No 1272/2008, Annex VI, index 603-001-00-X; the
// nitromethane sections on heat, shock and amines), cut to what matters at the bench.
void addSafety(MixingSheet& sheet, const Translation& language) {
    sheet.safetyHeading = say(language, QT_TRANSLATE_NOOP("velimora::Sheet", "Sicurezza"));
    for (const char* line : {
             QT_TRANSLATE_NOOP("velimora::Sheet",
                               "Facilmente infiammabile (H225): la fiamma del metanolo è quasi "
                               "invisibile alla luce del giorno."),
             QT_TRANSLATE_NOOP("velimora::Sheet",
                               "Tossico se ingerito, a contatto con la pelle o se inalato (H301, "
                               "H311, H331); danneggia gli organi, la vista per prima (H370)."),
             QT_TRANSLATE_NOOP("velimora::Sheet",
                               "Miscela all'aperto o con il locale ben aerato, lontano da fiamme "
                               "e scintille; guanti in nitrile e occhiali."),
             QT_TRANSLATE_NOOP("velimora::Sheet", "Nitrometano: lontano da calore, urti e ammine."),
             QT_TRANSLATE_NOOP("velimora::Sheet",
                               "Conserva in recipienti chiusi ed etichettati, al fresco e al buio, "
                               "lontano dai bambini."),
         })
        sheet.safety.push_back(say(language, line));
    sheet.safetySource =
        say(language, QT_TRANSLATE_NOOP("velimora::Sheet",
                                        "Fonte: schede di dati di sicurezza del metanolo e dei "
                                        "carburanti glow (Regolamento CE 1272/2008)."));
}

std::string withoutLeadingSpaces(std::string text) {
    // In a text of spaces alone the search returns npos, and erasing up to that empties it;
    // without a leading space, zero characters are erased.
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

} // namespace

// Hands the inputs' own millilitres on as the steps, so both overloads build the sheet by one
// path.
MixingSheet mixingSheet(const MixInputs& inputs, const WeightOptions& options,
                        std::string_view date, const Translation& language) {
    return mixingSheet(inputs, {UnitSystem::Millilitres, inputs.quantity}, options, date, language);
}

MixingSheet mixingSheet(const MixInputs& inputs, UnitQuantity quantity,
                        const WeightOptions& options, std::string_view date,
                        const Translation& language) {
    const UnitSystem units = quantity.units;
    // The amounts below follow this figure; inputs.quantity is not read here and may differ from
    // it.
    const double ml = millilitresOf(units, quantity.steps);
    MixingSheet sheet;
    sheet.title = say(language, QT_TRANSLATE_NOOP("velimora::Sheet", "Scheda di miscelazione"));
    sheet.date = std::string(date);
    const auto whole = [](float percent) { return formatWhole(truncateToWhole(percent)); };
    // Units held in hundredths name the quantity in their own symbol and add the millilitres to
    // one decimal. Otherwise the steps are themselves the millilitres and are printed as they are.
    if (inHundredths(units))
        sheet.mix =
            say(language,
                QT_TRANSLATE_NOOP("velimora::Sheet",
                                  "%1 %2 di miscela (%3 ml): %4 % Olio di Ricino, %5 % "
                                  "Olio Sintetico, %6 % Nitrometano"),
                {stepsText(units, quantity.steps), unitSymbol(units, language), formatFixed(ml, 1),
                 whole(inputs.castor), whole(inputs.synthetic), whole(inputs.nitromethane)});
    else
        sheet.mix =
            say(language,
                QT_TRANSLATE_NOOP("velimora::Sheet",
                                  "%1 ml di miscela: %2 % Olio di Ricino, %3 % Olio Sintetico, "
                                  "%4 % Nitrometano"),
                {formatWhole(quantity.steps), whole(inputs.castor), whole(inputs.synthetic),
                 whole(inputs.nitromethane)});
    if (inputs.alcoholOil != 0.0f)
        sheet.alcoholNote = say(
            language,
            QT_TRANSLATE_NOOP("velimora::Sheet", "L'Alcool comprato contiene già il %1 % di Olio"),
            {whole(inputs.alcoholOil)});

    // This one flag governs the heading's wording, the two column headings and each step's weight
    // and reading, so the columns and their contents appear or stay empty together.
    const bool weighed = options.inReport;
    sheet.stepsHeading =
        weighed ? say(language, QT_TRANSLATE_NOOP("velimora::Sheet",
                                                  "Versa in quest'ordine nello stesso recipiente "
                                                  "tarato, spuntando ogni dose:"))
                : say(language, QT_TRANSLATE_NOOP("velimora::Sheet",
                                                  "Versa in quest'ordine, spuntando ogni dose:"));
    if (weighed) {
        sheet.weightHeading = say(language, QT_TRANSLATE_NOOP("velimora::Sheet", "Peso"));
        sheet.readingHeading =
            say(language, QT_TRANSLATE_NOOP("velimora::Sheet", "La bilancia segna"));
    }

    // The millilitres and grams of "Calcola"'s report for the same quantity.
    const float q = static_cast<float>(ml);
    const WeighedBatch poured = weighBatch(inputs, q, computeAmounts(inputs, q), options);
    addSafety(sheet, language);
    // Leaves with no steps, nitromethane line, warning or cost, since the batch has no figures to
    // take them from.
    if (!poured.possible) {
        sheet.impossible = say(language, QT_TRANSLATE_NOOP("velimora::Sheet",
                                                           "Miscela impossibile con questi valori: "
                                                           "rivedi le percentuali."));
        return sheet;
    }

    // Gallons are poured by the fluid ounce of the same system, each computed in double for the
    // exact millilitres, as the report in gallons gives them.
    const bool inOunces = fluidOuncesPerGallon(units) != 0;
    const ExactAmounts exact = inOunces ? exactAmounts(inputs, ml) : ExactAmounts{};
    // Running total of the grams poured so far, as all pours go into the same tared vessel.
    double reading = 0.0;
    for (const Pour& pour : poured.pours) {
        SheetStep step;
        if (inOunces) {
            // In ounces only the kind and the grams are taken from the pour. Its millilitres,
            // worked out from the float quantity, give way to the exact figure, which both texts
            // of the step share.
            const double pourMl = componentOf(pour.kind, exact);
            step.amount = withoutLeadingSpaces(ouncesText(pourMl, units)) + ' ' +
                          smallUnitSymbol(units, language);
            step.millilitres = formatFixed(pourMl, 1) + " ml";
        } else {
            step.amount = formatFixed(pour.ml, 1) + " ml";
        }
        step.what = componentName(pour, language);
        if (weighed) {
            // Unrounded grams are added, so rounding does not pile up: two pours of 10.04 g each
            // show 10.0 g, yet the second reading is 20.1 g.
            reading += pour.grams;
            step.weight = formatFixed(pour.grams, 1) + " g";
            step.reading = formatFixed(reading, 1) + " g";
        }
        sheet.steps.push_back(std::move(step));
    }

    const BatchWeight& batch = poured.batch;
    sheet.nitroShare = nitroShareText(batch.nitroPercent, options.maxNitroByWeight, language);
    // The check gets the unrounded share, while the line above it prints one decimal: 16.04 reads
    // as 16.0 there.
    if (overNitroLimit(batch.nitroPercent, options.maxNitroByWeight))
        sheet.warning = nitroLimitWarning(options.maxNitroByWeight, language);

    // Prices are taken from the options as usableWeights returns them, not as the caller passed
    // them; with none set the cost stays empty.
    if (anyPrice(usableWeights(options).prices))
        sheet.cost = costLine(batch, units, language);
    return sheet;
}

} // namespace velimora
