#pragma once

#include "CorrectionForm.h"
#include "MixFields.h"
#include "MixTypes.h"
#include "PercentLimits.h"
#include "PreviewGeometry.h"
#include "Translation.h"
#include "Units.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velimora {

class ReportPage;

// What the live picture shows after a refresh.
struct MixPreview {
    // The gauges' new values; a gauge keeps its value where the field holds one below 0.
    std::optional<int> castorGauge;
    std::optional<int> syntheticGauge;
    std::optional<int> nitroGauge;
    TubeBands bands;
    std::string quantityCaption; // beside the tube
    std::string oilTotal;        // on the status line
    std::string tubeDescription; // what the tube shows, for a screen reader
    // In litres or gallons, what the quantity field takes when it holds something else; the
    // status line shows it in place of the oil total.
    std::string quantityProblem;
    bool operator==(const MixPreview&) const = default;
};

// The inputs a close saves in the settings file.
struct SavedInputs {
    std::int32_t quantity = 0;
    double alcoholOil = 0;
    double castor = 0;
    double synthetic = 0;
    double nitromethane = 0;
    bool operator==(const SavedInputs&) const = default;
};

// The five inputs as the fields hold them, each within its field's range.
struct FieldValues {
    std::int32_t quantity = 0;
    PercentValues percents;
    bool operator==(const FieldValues&) const = default;
};

// A value the limits cut: the field, the value it held and the value the limits leave in it.
struct LimitCut {
    LimitedField field = LimitedField::Castor;
    int from = 0;
    int to = 0;
    bool operator==(const LimitCut&) const = default;
};

// The mix form: the five fields, the options and the inputs last captured from the fields, and
// what the form does when a field is edited, at the refresh that follows and at "Calcola". It
// reads and writes the fields through MixFields (the window's, or fields in memory) and writes
// reports to a ReportPage; every rule it applies is a function of the model.
class MixForm {
public:
    // Texts in `language`. The inputs start as `captured`, as if captured before: all zero for a
    // new window.
    explicit MixForm(MixFields& fields, const Translation& language = italian(),
                     const MixInputs& captured = {})
        : m_fields(fields), m_language(language), m_inputs(captured) {}

    // The inputs as last captured.
    const MixInputs& inputs() const { return m_inputs; }
    // The quantity as last captured, as its field holds it: the hundredths of the litre or gallon
    // typed, or the millilitres. Hundredths of other units than the options' are never taken for
    // these: the millilitres captured stand in for them.
    UnitQuantity typedQuantity() const;
    // The options the options dialog edits; they act at their next use.
    MixOptions& options() { return m_options; }
    const MixOptions& options() const { return m_options; }
    WeightOptions& weightOptions() { return m_weights; }
    const WeightOptions& weightOptions() const { return m_weights; }

    // A percentage field's text changed, typed or written by the program. True when the change
    // asks for a refresh: the castor, synthetic and nitromethane fields are the limits' to
    // watch, and the one edited last is the one the oil limit cuts.
    bool percentEdited(PercentField field);
    // The caption beside the tube as the quantity field's text changes: the text as typed.
    std::string quantityEdited() const;
    // The status line's oil total and the tube's description of the inputs as last captured, in
    // the language now in use (a change of language shows them again without a refresh).
    std::string oilTotal() const;
    std::string tubeDescription() const;

    // The refresh after a burst of edits: the limits on the castor, synthetic and nitromethane
    // fields (each field they cut is rewritten and selected), a capture, and the picture of the
    // captured mix. Throws ConvertError for a quantity that is no whole number, after the limits.
    MixPreview refresh();

    // "Calcola": clears the page unless appending, captures the inputs and appends their report,
    // with the weights after it when the options ask for them. An error ends it where it occurs:
    // the page stays cleared, and of a report the page cannot take, the lines before stay.
    void calculate(ReportPage& page);

    // The options' units changed from `before`: the quantity field takes the new ones and shows
    // the quantity it held converted, and the correction's quantities, typed in the old ones, are
    // forgotten. Returns a message when the quantity does not fit the millilitres' four
    // positions (the field then shows 0); empty otherwise.
    std::string unitsChanged(UnitSystem before);

    // The castor, synthetic and nitromethane fields' values as they read now: what a correction
    // starts from, and what the limits hold after a load.
    LimitedPercents fieldPercents();
    // OK in the correction dialog: the fields as typed and the wanted oil field edited last.
    // With an outcome that has lines, they go on the page as "Calcola"'s do (after clearing it
    // unless appending) and the texts are kept for the next correction; otherwise the page is
    // left alone.
    CorrectionOutcome appendCorrection(const CorrectionTexts& texts,
                                       std::optional<LimitedField> lastEdited, ReportPage& page);
    // The texts of the last correction appended, which the dialog opens with next time: empty at
    // first.
    const CorrectionTexts& lastCorrection() const { return m_lastCorrection; }

    // Writes stored inputs into the fields, as at start-up, then captures them. A quantity the
    // field cannot show loads as 0; the fields clamp the percentages into their ranges. A
    // percentage that changes its field is an edit, so the refresh it asks for applies the limits.
    // Returns what that refresh will cut, in the order castor, synthetic, nitromethane; nothing
    // when the load asked for no refresh.
    std::vector<LimitCut> load(std::int32_t quantity, const PercentValues& percents);
    // The message that tells the user what the limits cut of the recipe `name` as it loaded: each
    // value and what it became, and the two maxima with where to change them. Empty for no cut.
    std::string limitCutNotice(std::string_view name, const std::vector<LimitCut>& cuts) const;

    // The five inputs as the fields show them now, for a recipe: the quantity as a capture reads
    // it, each percentage read and brought into its field's range as leaving the field would.
    // Throws ConvertError for a quantity that is no whole number, a blank one included.
    FieldValues fieldValues();
    // What a close saves: the quantity, the oil in the alcohol and the nitromethane as last
    // captured, castor and synthetic as their fields show them now.
    SavedInputs inputsToSave();

private:
    LimitedResult limitFields();
    // With the weights in the report: the nitromethane by weight after a live text.
    std::string withWeightNoteText(std::string shown) const;
    // Reads each field once: none for a blank quantity, and not those the limits have just read.
    // In litres or gallons a quantity out of range captures the percentages alone, and the
    // message is returned.
    std::string capture(const std::string& quantityText,
                        const std::optional<LimitedPercents>& limited);
    PercentValues capturedPercents(const std::optional<LimitedPercents>& limited);
    // The quantity field's text as a quantity in millilitres: none when it holds none.
    std::optional<double> quantityMl(UnitSystem units) const;

    MixFields& m_fields;
    const Translation& m_language;
    MixOptions m_options;
    WeightOptions m_weights;
    MixInputs m_inputs;
    UnitQuantity m_typed; // in litres or gallons, the quantity last captured, with its units
    std::optional<LimitedField> m_lastEdited;
    int m_limitedEdits = 0; // edits of the fields the limits watch, each asking for a refresh
    CorrectionTexts m_lastCorrection;
};

} // namespace velimora
