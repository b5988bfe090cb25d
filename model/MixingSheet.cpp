#include "MixingSheet.h"

#include "MixCalculation.h"
#include "MixWeights.h"
#include "NitroLimit.h"
#include "NumberFormat.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velimora {

namespace {

constexpr const char* kContext = "velimora::Sheet";

std::string say(const Translation& language, const char* source,
                std::initializer_list<std::string_view> args = {}) {
    return fillIn(language.text(kContext, source), args);
}

std::string componentName(const Pour& pour, const Translation& language) {
    switch (pour.kind) {
    case PourKind::AlcoholAsBought:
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

} // namespace

MixingSheet mixingSheet(const MixInputs& inputs, const WeightOptions& options,
                        std::string_view date, const Translation& language) {
    MixingSheet sheet;
    sheet.title = say(language, QT_TRANSLATE_NOOP("velimora::Sheet", "Scheda di miscelazione"));
    sheet.date = std::string(date);
    const auto whole = [](float percent) { return formatWhole(truncateToWhole(percent)); };
    sheet.mix = say(language,
                    QT_TRANSLATE_NOOP("velimora::Sheet",
                                      "%1 ml di miscela: %2 % Olio di Ricino, %3 % Olio Sintetico, "
                                      "%4 % Nitrometano"),
                    {formatWhole(inputs.quantity), whole(inputs.castor), whole(inputs.synthetic),
                     whole(inputs.nitromethane)});
    if (inputs.alcoholOil != 0.0f)
        sheet.alcoholNote = say(
            language,
            QT_TRANSLATE_NOOP("velimora::Sheet", "L'Alcool comprato contiene già il %1 % di Olio"),
            {whole(inputs.alcoholOil)});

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

    const float q = static_cast<float>(inputs.quantity);
    const std::vector<Pour> pours = calculationPours(inputs, computeAmounts(inputs, q), options);
    // A batch of nothing has the share and the price per litre of a litre of the same mix, as the
    // report gives them; a mix that needs less than nothing of something cannot be made.
    const std::vector<Pour> litre =
        calculationPours(inputs, computeAmounts(inputs, 1000.0f), options);
    const auto belowZero = [](const std::vector<Pour>& some) {
        return std::any_of(some.begin(), some.end(), [](const Pour& p) { return p.ml < 0.0; });
    };
    addSafety(sheet, language);
    if (belowZero(pours) || belowZero(litre)) {
        sheet.impossible = say(language, QT_TRANSLATE_NOOP("velimora::Sheet",
                                                           "Miscela impossibile con questi valori: "
                                                           "rivedi le percentuali."));
        return sheet;
    }

    double reading = 0.0;
    for (const Pour& pour : pours) {
        SheetStep step;
        step.amount = formatFixed(pour.ml, 1) + " ml";
        step.what = componentName(pour, language);
        if (weighed) {
            reading += pour.grams;
            step.weight = formatFixed(pour.grams, 1) + " g";
            step.reading = formatFixed(reading, 1) + " g";
        }
        sheet.steps.push_back(std::move(step));
    }

    BatchWeight batch = batchWeight(pours, q);
    if (!(q > 0.0f)) {
        const BatchWeight shape = batchWeight(litre, 1000.0);
        batch.nitroPercent = shape.nitroPercent;
        batch.costPerLitre = shape.costPerLitre;
    }
    sheet.nitroShare = nitroShareText(batch.nitroPercent, options.maxNitroByWeight, language);
    if (overNitroLimit(batch.nitroPercent, options.maxNitroByWeight))
        sheet.warning = nitroLimitWarning(options.maxNitroByWeight, language);

    const WeightOptions usable = usableWeights(options);
    const ComponentValues& p = usable.prices;
    if (p.alcohol > 0 || p.castor > 0 || p.synthetic > 0 || p.nitromethane > 0)
        sheet.cost = fillIn(
            language.text("velimora::Report",
                          QT_TRANSLATE_NOOP("velimora::Report", "Costo: %1 € (%2 € al litro)")),
            {formatFixed(batch.cost, 2), formatFixed(batch.costPerLitre, 2)});
    return sheet;
}

} // namespace velimora
