// The correction dialog's fields on any texts, under any maxima and densities:
//   fuel ml NUL castor NUL synthetic NUL nitromethane NUL wanted castor NUL wanted synthetic NUL
//   wanted nitromethane NUL quantity NUL options
// where options is "weight" (or not) for a label by weight, "weights" (or not) for the weights
// after the report, then the bytes of the two maxima and the four densities. OK either gives the
// lines of a report in its style, or a message and the field to put right; nothing undefined.

#include "CorrectionForm.h"
#include "FuzzSupport.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace velimora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string_view> fields = fuzz::splitFields(data, size, 9);
    CorrectionTexts texts;
    texts.fuelMl = fields[0];
    texts.fuelCastor = fields[1];
    texts.fuelSynthetic = fields[2];
    texts.fuelNitro = fields[3];
    texts.wantedCastor = fields[4];
    texts.wantedSynthetic = fields[5];
    texts.wantedNitro = fields[6];
    texts.quantity = fields[7];

    std::string_view options = fields[8];
    texts.byWeight = options.substr(0, 6) == "weight" && options.substr(0, 7) != "weights";
    if (texts.byWeight)
        options.remove_prefix(6);
    WeightOptions weights;
    weights.inReport = options.substr(0, 7) == "weights";
    if (weights.inReport)
        options.remove_prefix(7);
    MixOptions mix;
    mix.maxOil = fuzz::rawValue<std::int32_t>(options);
    mix.maxNitro = fuzz::rawValue<std::int32_t>(options);
    // The options page and the settings file let only finite densities above 0 through.
    for (double* density : {&weights.densities.alcohol, &weights.densities.castor,
                            &weights.densities.synthetic, &weights.densities.nitromethane}) {
        const double raw = fuzz::rawValue<double>(options);
        if (raw > 0.0 && std::isfinite(raw))
            *density = raw;
    }

    const CorrectionOutcome outcome = correctFuel(texts, std::nullopt, mix, weights);
    FUZZ_CHECK(outcome.lines.empty() != outcome.message.empty());
    FUZZ_CHECK(outcome.field.has_value() == !outcome.message.empty());
    if (outcome.limitedWanted)
        FUZZ_CHECK(!outcome.message.empty());
    bool millilitres = true; // up to the empty line; the weights follow it
    for (std::size_t i = 0; i < outcome.lines.size(); ++i) {
        const ReportLine& line = outcome.lines[i];
        FUZZ_CHECK(line.fontSize == (i < 2 ? 12 : 10));
        FUZZ_CHECK(line.underlined == (i < 2));
        if (millilitres)
            FUZZ_CHECK(line.text.find('-') == std::string::npos); // nothing below 0
        millilitres = millilitres && !line.text.empty();
    }
    return 0;
}
