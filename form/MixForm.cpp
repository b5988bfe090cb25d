/*
 * Stands between the form's fields and the calculations. Field texts are read through m_fields and
 * captured into m_inputs, from which the preview and the reports are made; m_typed keeps beside it
 * a quantity typed in litres or gallons, in hundredths of that unit. Reading or writing a
 * percentage can change its field, and each such change comes back as an edit that moves
 * m_lastEdited and m_limitedEdits. That is why the order of reads, writes and captures matters
 * throughout.
 */
#include "MixForm.h"

#include "Conversions.h"
#include "Exceptions.h"
#include "MixCalculation.h"
#include "MixWeights.h"
#include "NumberFormat.h"
#include "QuantityText.h"
#include "ReportPage.h"
#include "UnitReport.h"
#include "Units.h"

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

namespace velimora {

namespace {

void append(ReportPage& page, const ReportLine& line) {
    if (line.warning)
        page.appendWarning(line.text, line.fontSize, line.underlined);
    else
        page.appendLine(line.text, line.fontSize, line.underlined);
}

// Shown for a value of 0 or more; a gauge takes no value below 0.
std::optional<int> gaugeValue(int percent) {
    return percent >= 0 ? std::optional<int>(percent) : std::nullopt;
}

// The caption beside the tube in litres or gallons: the unit and the quantity.
std::string unitCaption(std::string_view quantity, UnitSystem units, const Translation& language) {
    // The quantity is %1 and the unit %2, so the untranslated text puts the unit first.
    return fillIn(
        language.text("velimora::Preview", QT_TRANSLATE_NOOP("velimora::Preview", "%2 %1")),
        {quantity, unitSymbol(units, language)});
}

} // namespace

// Tells whether the edited field is one the limits act on. The alcohol's oil is not, so its edits
// leave both the field edited last and the count alone.
bool MixForm::percentEdited(PercentField field) {
    switch (field) {
    case PercentField::AlcoholOil:
        return false;
    case PercentField::Castor:
        m_lastEdited = LimitedField::Castor;
        break;
    case PercentField::Synthetic:
        m_lastEdited = LimitedField::Synthetic;
        break;
    case PercentField::Nitromethane:
        m_lastEdited = LimitedField::Nitromethane;
        break;
    }
    // load compares this count before and after its writes to learn whether they changed a limited
    // field.
    ++m_limitedEdits;
    return true;
}

// Made from the text as it stands: nothing is checked or captured, so a half-typed quantity shows
// as typed.
std::string MixForm::quantityEdited() const {
    if (inHundredths(m_options.units))
        return unitCaption(trimControls(m_fields.quantityText()), m_options.units, m_language);
    return fillIn(
        m_language.text("velimora::Preview", QT_TRANSLATE_NOOP("velimora::Preview", "ml %1")),
        {m_fields.quantityText()});
}

// Reads m_inputs and not the fields, as tubeDescription does, so both show the last capture;
// refresh calls them after its own.
std::string MixForm::oilTotal() const {
    return withWeightNoteText(oilTotalText(m_inputs, m_language));
}

std::string MixForm::tubeDescription() const {
    return withWeightNoteText(velimora::tubeDescription(m_inputs, m_language));
}

std::string MixForm::withWeightNoteText(std::string shown) const {
    if (!m_weights.inReport)
        return shown;
    return withWeightNote(shown, m_inputs, m_weights, m_language);
}

LimitedResult MixForm::limitFields() {
    // Read in this order: a text that is no number is put back to 0 as it is read, which is an
    // edit of that field.
    LimitedPercents read;
    // All three reads come before applyLimits, because a field put back to 0 here can become the
    // one edited last, and that decides which oil is cut.
    read.castor = m_fields.readPercent(PercentField::Castor);
    read.synthetic = m_fields.readPercent(PercentField::Synthetic);
    read.nitromethane = m_fields.readPercent(PercentField::Nitromethane);
    const LimitedResult limited = applyLimits(read, m_lastEdited, m_options);
    // A rewrite that leaves the text as it was changes nothing, but selects the text all the same.
    for (auto [field, rewritten, value] :
         {std::tuple{PercentField::Castor, limited.castorRewritten, limited.values.castor},
          std::tuple{PercentField::Synthetic, limited.syntheticRewritten, limited.values.synthetic},
          std::tuple{PercentField::Nitromethane, limited.nitromethaneRewritten,
                     limited.values.nitromethane}}) {
        if (rewritten) {
            // This write can itself count as an edit and move m_lastEdited. The limited values are
            // already worked out, so the rest of the loop is not affected, but the next call
            // starts from the field written last.
            m_fields.writePercent(field, value);
            m_fields.selectPercent(field);
        }
    }
    return limited;
}

// The steps depend on their order: the limits settle the percentages, capture stores them in
// m_inputs, and the bands, the caption and the texts are then made from what was captured.
MixPreview MixForm::refresh() {
    const LimitedPercents percents = limitFields().values;
    MixPreview preview;
    // Passing the limited percentages on spares a second reading of the fields. The preview is
    // completed even when a problem comes back, with the quantity captured before.
    preview.quantityProblem = capture(m_fields.quantityText(), percents);
    // The gauges take the limited percentages directly. In millilitres a quantity that gives no
    // number leaves m_inputs as it was, and the gauges still follow the fields.
    preview.castorGauge = gaugeValue(percents.castor);
    preview.syntheticGauge = gaugeValue(percents.synthetic);
    preview.nitroGauge = gaugeValue(percents.nitromethane);
    preview.bands = tubeBands(kTubeTop, m_inputs);
    const UnitQuantity typed = typedQuantity();
    preview.quantityCaption =
        inHundredths(typed.units)
            ? unitCaption(stepsText(typed.units, typed.steps), typed.units, m_language)
            : quantityCaption(m_inputs, m_language);
    preview.oilTotal = oilTotal();
    preview.tubeDescription = tubeDescription();
    return preview;
}

void MixForm::calculate(ReportPage& page) {
    // Done before the quantity is read, so a ConvertError leaves an empty page unless reports are
    // being appended.
    if (!m_options.append)
        page.clearPage();
    const std::string quantityText = m_fields.quantityText();
    const UnitSystem units = m_options.units;
    // Every line is ready before the first goes on the page.
    float q = 0;
    std::vector<ReportLine> lines;
    if (inHundredths(units)) {
        const QuantityReading reading = readHundredths(quantityText, units, m_language);
        if (const auto* message = std::get_if<std::string>(&reading))
            throw ConvertError(*message);
        // Called for its effect on m_inputs and m_typed, which the next two lines use. Without
        // limited percentages it takes those in the fields as they stand; calculate does not apply
        // the limits itself.
        capture(quantityText, std::nullopt);
        // From here q is in millilitres whatever unit was typed, so the weight lines below serve
        // both branches.
        q = static_cast<float>(millilitresOf(units, m_typed.steps));
        lines = unitReportLines(m_inputs, units, m_typed.steps, m_language);
    } else {
        capture(quantityText, std::nullopt);
        q = static_cast<float>(toDecimalNumber(quantityText));
        lines = reportLines(m_inputs, computeAmounts(m_inputs, q), m_language);
    }
    if (m_weights.inReport)
        for (ReportLine& line : calculationWeightLines(m_inputs, q, computeAmounts(m_inputs, q),
                                                       m_weights, m_language, units))
            lines.push_back(std::move(line));
    for (const ReportLine& line : lines)
        append(page, line);
}

// The percentages as the fields hold them, not cut to the maxima. It cannot be const, since
// reading may put a field back to its lowest value.
LimitedPercents MixForm::fieldPercents() {
    LimitedPercents percents;
    percents.castor = m_fields.readPercent(PercentField::Castor);
    percents.synthetic = m_fields.readPercent(PercentField::Synthetic);
    percents.nitromethane = m_fields.readPercent(PercentField::Nitromethane);
    return percents;
}

CorrectionOutcome MixForm::appendCorrection(const CorrectionTexts& texts,
                                            std::optional<LimitedField> lastEdited,
                                            ReportPage& page) {
    CorrectionOutcome outcome = correctFuel(texts, lastEdited, m_options, m_weights, m_language);
    // A refusal changes neither the page nor the remembered texts. The page is cleared only once
    // there are lines to put on it, unlike in calculate.
    if (outcome.lines.empty())
        return outcome;
    m_lastCorrection = texts;
    if (!m_options.append)
        page.clearPage();
    for (const ReportLine& line : outcome.lines)
        append(page, line);
    return outcome;
}

// Puts stored values in the fields and tells which of them the limits will cut. The cuts are only
// worked out here; the fields keep the loaded values until limitFields next runs.
std::vector<LimitCut> MixForm::load(std::int32_t quantity, const PercentValues& percents) {
    const int editsBefore = m_limitedEdits;
    const UnitSystem units = m_options.units;
    if (inHundredths(units)) {
        // Kept in millilitres: shown converted, to the hundredth.
        const std::int32_t hundredths =
            quantity >= 0 && quantity <= kLargestStoredMl ? stepsOf(units, quantity) : 0;
        // A quantity that is negative or too large for the field is shown as 0, as in the
        // millilitre branch.
        m_fields.writeQuantityText(
            stepsText(units, hundredths <= kMostHundredths ? hundredths : 0));
    } else {
        const bool quantityFits = quantity >= 0 && quantity <= kLargestQuantity;
        m_fields.writeQuantity(quantityFits ? quantity : 0);
    }
    m_fields.writePercent(PercentField::AlcoholOil, percents.alcoholOil);
    m_fields.writePercent(PercentField::Castor, percents.castor);
    m_fields.writePercent(PercentField::Synthetic, percents.synthetic);
    m_fields.writePercent(PercentField::Nitromethane, percents.nitromethane);
    capture(m_fields.quantityText(), std::nullopt);
    // A write counts as an edit only when it changes the text, so loading the percentages already
    // shown leaves the count equal and reports no cut.
    if (m_limitedEdits == editsBefore)
        return {};

    // The refresh asked for will read these values, the field edited last as the load left it.
    const LimitedPercents loaded = fieldPercents();
    // The writes above run castor, synthetic, nitromethane, and the last one that changed its text
    // decides here. If castor and synthetic change while nitromethane stays, synthetic is the
    // field edited last.
    const LimitedPercents limited = applyLimits(loaded, m_lastEdited, m_options).values;
    std::vector<LimitCut> cuts;
    for (auto [field, from, to] :
         {std::tuple{LimitedField::Castor, loaded.castor, limited.castor},
          std::tuple{LimitedField::Synthetic, loaded.synthetic, limited.synthetic},
          std::tuple{LimitedField::Nitromethane, loaded.nitromethane, limited.nitromethane}}) {
        if (from != to)
            cuts.push_back({field, from, to});
    }
    return cuts;
}

std::string MixForm::limitCutNotice(std::string_view name,
                                    const std::vector<LimitCut>& cuts) const {
    if (cuts.empty())
        return {};
    const char* const context = "velimora::Recipes";
    auto text = [&](const char* source) { return m_language.text(context, source); };
    std::string notice = fillIn(
        text(QT_TRANSLATE_NOOP("velimora::Recipes",
                               "La ricetta «%1» supera i massimi ammessi ed è stata ridotta:")),
        {name});
    for (const LimitCut& cut : cuts) {
        // Each LimitedField has its case below; a new one needs its own, or a null text would
        // reach the translation.
        const char* field = nullptr;
        switch (cut.field) {
        case LimitedField::Castor:
            field = QT_TRANSLATE_NOOP("velimora::Recipes", "% Olio di Ricino: da %1 a %2");
            break;
        case LimitedField::Synthetic:
            field = QT_TRANSLATE_NOOP("velimora::Recipes", "% Olio Sintetico: da %1 a %2");
            break;
        case LimitedField::Nitromethane:
            field = QT_TRANSLATE_NOOP("velimora::Recipes", "% Nitrometano: da %1 a %2");
            break;
        }
        // A castor cut from 30 to 20 gives "% Olio di Ricino: da 30 a 20". The leading percent
        // sign has no digit after it and is no placeholder.
        notice += '\n' + fillIn(text(field), {std::to_string(cut.from), std::to_string(cut.to)});
    }
    notice += '\n' + fillIn(text(QT_TRANSLATE_NOOP("velimora::Recipes",
                                                   "Massima % di Olio ammessa: %1; massima % di "
                                                   "Nitrometano ammessa: %2 (Opzioni, scheda "
                                                   "«Valori»).")),
                            {std::to_string(m_options.maxOil), std::to_string(m_options.maxNitro)});
    return notice;
}

FieldValues MixForm::fieldValues() {
    FieldValues values;
    const UnitSystem units = m_options.units;
    if (inHundredths(units)) {
        const QuantityReading reading = readHundredths(m_fields.quantityText(), units, m_language);
        if (const auto* message = std::get_if<std::string>(&reading))
            throw ConvertError(*message);
        // Given in whole millilitres whatever the unit on show, the same unit in which load takes
        // its quantity.
        values.quantity =
            stepsOf(UnitSystem::Millilitres, millilitresOf(units, std::get<std::int32_t>(reading)));
    } else {
        // In millilitres a number out of range is brought to the nearest bound and not refused: -5
        // becomes 0.
        values.quantity =
            std::clamp(toWholeNumber(trimControls(m_fields.quantityText())), 0, kLargestQuantity);
    }
    auto read = [this](PercentField field, int highest) {
        // readPercent does not clamp, so the range is applied here.
        return std::clamp(m_fields.readPercent(field), 0, highest);
    };
    values.percents.alcoholOil = read(PercentField::AlcoholOil, kHighestAlcoholOil);
    values.percents.castor = read(PercentField::Castor, kHighestPercent);
    values.percents.synthetic = read(PercentField::Synthetic, kHighestPercent);
    values.percents.nitromethane = read(PercentField::Nitromethane, kHighestPercent);
    return values;
}

SavedInputs MixForm::inputsToSave() {
    SavedInputs saved;
    saved.quantity = m_inputs.quantity;
    saved.alcoholOil = m_inputs.alcoholOil;
    // The two oils are read from the fields as they are now, while the other values come from the
    // last capture.
    saved.castor = m_fields.readPercent(PercentField::Castor);
    saved.synthetic = m_fields.readPercent(PercentField::Synthetic);
    saved.nitromethane = m_inputs.nitromethane;
    return saved;
}

PercentValues MixForm::capturedPercents(const std::optional<LimitedPercents>& limited) {
    // Read in the order of the report; a text that is no number is put back to 0 as it is read.
    PercentValues percents;
    percents.alcoholOil = m_fields.readPercent(PercentField::AlcoholOil);
    // The alcohol's oil is read from its field in both cases, because the limits do not cover it.
    if (limited) {
        percents.castor = limited->castor;
        percents.synthetic = limited->synthetic;
        percents.nitromethane = limited->nitromethane;
    } else {
        percents.castor = m_fields.readPercent(PercentField::Castor);
        percents.synthetic = m_fields.readPercent(PercentField::Synthetic);
        percents.nitromethane = m_fields.readPercent(PercentField::Nitromethane);
    }
    return percents;
}

// Moves the fields' values into m_inputs. Only a litre or gallon text that cannot be read gives a
// message; an empty one, or a millilitre text that gives no quantity, returns an empty string and
// leaves m_inputs as it was.
std::string MixForm::capture(const std::string& quantityText,
                             const std::optional<LimitedPercents>& limited) {
    const UnitSystem units = m_options.units;
    if (!inHundredths(units)) {
        const std::optional<std::int32_t> quantity = capturedQuantity(quantityText);
        if (quantity)
            m_inputs = capturedInputs(*quantity, capturedPercents(limited));
        return {};
    }
    if (trimControls(quantityText).empty())
        return {};
    const QuantityReading reading = readHundredths(quantityText, units, m_language);
    const PercentValues percents = capturedPercents(limited);
    if (const auto* message = std::get_if<std::string>(&reading)) {
        // The new percentages are taken with the old quantity, so the preview can follow them
        // while the quantity is being put right. m_typed keeps its old value too.
        m_inputs = capturedInputs(m_inputs.quantity, percents);
        return *message;
    }
    // Kept as typed beside the whole millilitres in m_inputs, so that captions need no conversion
    // back: 12.34 litres is 1234 here and 12340 there.
    m_typed = {units, std::get<std::int32_t>(reading)};
    m_inputs = capturedInputs(stepsOf(UnitSystem::Millilitres, millilitresOf(units, m_typed.steps)),
                              percents);
    return {};
}

// The unit is an argument because unitsChanged needs the text read in the unit it was typed in,
// when m_options already holds the new one.
std::optional<double> MixForm::quantityMl(UnitSystem units) const {
    const std::string text = m_fields.quantityText();
    if (inHundredths(units)) {
        const QuantityReading reading = readHundredths(text, units, m_language);
        if (const auto* hundredths = std::get_if<std::int32_t>(&reading))
            return millilitresOf(units, *hundredths);
        return std::nullopt;
    }
    const auto ml = parseWholeNumber(trimControls(text));
    return ml && *ml >= 0 ? std::optional<double>(*ml) : std::nullopt;
}

std::string MixForm::unitsChanged(UnitSystem before) {
    const UnitSystem units = m_options.units;
    // Has to come before showUnits, while the field still holds the old unit's text.
    const std::optional<double> ml = quantityMl(before);
    m_fields.showUnits(units);
    if (units == before)
        return {};
    // These two amounts were typed in the old unit and would be misread in the new one. The
    // percentages do not depend on it and stay.
    m_lastCorrection.fuelMl.clear();
    m_lastCorrection.quantity.clear();
    std::string notice;
    if (inHundredths(units)) {
        m_fields.writeQuantityText(ml ? stepsText(units, stepsOf(units, *ml)) : std::string());
    } else if (ml) {
        const std::int32_t whole = stepsOf(units, *ml);
        // 12.5 litres are 12500 ml, too many for a field of four positions. The field then gets 0,
        // and the notice names the amount that was there.
        if (whole > kLargestQuantity)
            notice = fillIn(m_language.text("velimora::Units",
                                            QT_TRANSLATE_NOOP("velimora::Units",
                                                              "La quantità, %1 ml, non sta nel "
                                                              "campo dei millilitri (al più "
                                                              "%2 ml): scrivi quella da "
                                                              "preparare.")),
                            {formatFixed(*ml, 1), formatWhole(kLargestQuantity)});
        m_fields.writeQuantity(notice.empty() ? whole : 0);
    } else {
        m_fields.writeQuantityText(std::string());
    }
    // The quantity captured before, in the new units, until the field gives one (a blank field
    // gives none).
    m_typed = {units, stepsOf(units, m_inputs.quantity)};
    capture(m_fields.quantityText(), std::nullopt);
    return notice;
}

// m_typed counts only while its unit is the one in use. In millilitres capture does not update it,
// so the quantity comes from m_inputs.
UnitQuantity MixForm::typedQuantity() const {
    if (inHundredths(m_options.units) && m_typed.units == m_options.units)
        return m_typed;
    return {UnitSystem::Millilitres, m_inputs.quantity};
}

} // namespace velimora
