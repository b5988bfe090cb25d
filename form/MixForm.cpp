#include "MixForm.h"

#include "Conversions.h"
#include "MixCalculation.h"
#include "MixWeights.h"
#include "ReportPage.h"

#include <tuple>
#include <utility>
#include <vector>

namespace velimora {

namespace {

// The quantity field holds four digits; anything else stored there loads as 0.
constexpr std::int32_t kLargestQuantity = 9999;

// Shown for a value of 0 or more; a gauge takes no value below 0.
std::optional<int> gaugeValue(int percent) {
    return percent >= 0 ? std::optional<int>(percent) : std::nullopt;
}

} // namespace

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
    return true;
}

std::string MixForm::quantityEdited() const {
    return fillIn(
        m_language.text("velimora::Preview", QT_TRANSLATE_NOOP("velimora::Preview", "ml %1")),
        {m_fields.quantityText()});
}

LimitedResult MixForm::limitFields() {
    // Read in this order: a text that is no number is put back to 0 as it is read, which is an
    // edit of that field.
    LimitedPercents read;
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
            m_fields.writePercent(field, value);
            m_fields.selectPercent(field);
        }
    }
    return limited;
}

MixPreview MixForm::refresh() {
    const LimitedPercents percents = limitFields().values;
    capture(m_fields.quantityText(), percents);
    MixPreview preview;
    preview.castorGauge = gaugeValue(percents.castor);
    preview.syntheticGauge = gaugeValue(percents.synthetic);
    preview.nitroGauge = gaugeValue(percents.nitromethane);
    preview.bands = tubeBands(kTubeTop, m_inputs);
    preview.quantityCaption = quantityCaption(m_inputs, m_language);
    preview.oilTotal = oilTotalText(m_inputs, m_language);
    preview.tubeDescription = tubeDescription(m_inputs, m_language);
    if (m_weights.inReport)
        if (const auto note = weightNote(m_inputs, m_weights, m_language)) {
            preview.oilTotal += *note;
            preview.tubeDescription += *note;
        }
    return preview;
}

void MixForm::calculate(ReportPage& page) {
    if (!m_options.append)
        page.clearPage();
    const std::string quantityText = m_fields.quantityText();
    capture(quantityText, std::nullopt);
    // Every line is ready before the first goes on the page.
    const float q = static_cast<float>(toDecimalNumber(quantityText));
    const MixAmounts amounts = computeAmounts(m_inputs, q);
    std::vector<ReportLine> lines = reportLines(m_inputs, amounts, m_language);
    if (m_weights.inReport)
        for (ReportLine& line : calculationWeightLines(m_inputs, q, amounts, m_weights, m_language))
            lines.push_back(std::move(line));
    for (const ReportLine& line : lines)
        page.appendLine(line.text, line.fontSize, line.underlined);
}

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
    if (outcome.lines.empty())
        return outcome;
    m_lastCorrection = texts;
    if (!m_options.append)
        page.clearPage();
    for (const ReportLine& line : outcome.lines)
        page.appendLine(line.text, line.fontSize, line.underlined);
    return outcome;
}

void MixForm::load(std::int32_t quantity, const PercentValues& percents) {
    const bool quantityFits = quantity >= 0 && quantity <= kLargestQuantity;
    m_fields.writeQuantity(quantityFits ? quantity : 0);
    m_fields.writePercent(PercentField::AlcoholOil, percents.alcoholOil);
    m_fields.writePercent(PercentField::Castor, percents.castor);
    m_fields.writePercent(PercentField::Synthetic, percents.synthetic);
    m_fields.writePercent(PercentField::Nitromethane, percents.nitromethane);
    capture(m_fields.quantityText(), std::nullopt);
}

SavedInputs MixForm::inputsToSave() {
    SavedInputs saved;
    saved.quantity = m_inputs.quantity;
    saved.alcoholOil = m_inputs.alcoholOil;
    saved.castor = m_fields.readPercent(PercentField::Castor);
    saved.synthetic = m_fields.readPercent(PercentField::Synthetic);
    saved.nitromethane = m_inputs.nitromethane;
    return saved;
}

void MixForm::capture(const std::string& quantityText,
                      const std::optional<LimitedPercents>& limited) {
    const std::optional<std::int32_t> quantity = capturedQuantity(quantityText);
    if (!quantity)
        return;
    // Read in the order of the report; a text that is no number is put back to 0 as it is read.
    PercentValues percents;
    percents.alcoholOil = m_fields.readPercent(PercentField::AlcoholOil);
    if (limited) {
        percents.castor = limited->castor;
        percents.synthetic = limited->synthetic;
        percents.nitromethane = limited->nitromethane;
    } else {
        percents.castor = m_fields.readPercent(PercentField::Castor);
        percents.synthetic = m_fields.readPercent(PercentField::Synthetic);
        percents.nitromethane = m_fields.readPercent(PercentField::Nitromethane);
    }
    m_inputs = capturedInputs(*quantity, percents);
}

} // namespace velimora
