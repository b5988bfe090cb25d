// The form's calculate command on any field texts, as the fields in memory hold them:
//   quantity NUL alcohol oil NUL castor NUL synthetic NUL nitromethane NUL options
// where options is "append" (or not), then "weights" (or not) for the weights after the report,
// then "usgal" (or not) for the quantity in US gallons, then the number of characters already on
// the page.
// It either writes its report or stops with one of the program's own errors; nothing undefined.
// Inputs starting with "raw" instead take the bytes after it as the captured inputs and the
// quantity, any bit pattern, and compute and report those.

#include "Conversions.h"
#include "Exceptions.h"
#include "FuzzSupport.h"
#include "MemoryFields.h"
#include "MixCalculation.h"
#include "MixForm.h"
#include "MixWeights.h"
#include "NumberFormat.h"
#include "PageRules.h"
#include "TextPage.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using namespace velimora;
using namespace velimora::testing;

namespace {

// Fills the page with up to `characters` characters, as earlier reports would.
void fillPage(TextPage& page, std::size_t characters) {
    characters = std::min(characters, kPageCapacity);
    for (std::size_t filled = 0; filled < characters;) {
        const std::size_t line = std::min<std::size_t>(4095, characters - filled - 1);
        page.appendLine(std::string(line, 'x'));
        filled += line + 1;
    }
}

void calculateFields(const std::vector<std::string_view>& fields) {
    MemoryMixFields mix;
    mix.quantity = std::string(fields[0]);
    mix.alcoholOil.text = std::string(fields[1]);
    mix.castor.text = std::string(fields[2]);
    mix.synthetic.text = std::string(fields[3]);
    mix.nitro.text = std::string(fields[4]);

    MixForm form(mix);
    std::string_view options = fields[5];
    form.options().append = options.substr(0, 6) == "append";
    if (form.options().append)
        options.remove_prefix(6);
    form.weightOptions().inReport = options.substr(0, 7) == "weights";
    if (form.weightOptions().inReport)
        options.remove_prefix(7);
    const bool gallons = options.substr(0, 5) == "usgal";
    if (gallons) {
        options.remove_prefix(5);
        form.options().units = UnitSystem::UsGallons;
        mix.units = UnitSystem::UsGallons;
    }
    const auto onPage = static_cast<std::uint64_t>(fuzz::numberIn(options));

    TextPage page;
    fillPage(page, static_cast<std::size_t>(onPage % (kPageCapacity + 1)));
    const std::size_t linesBefore = form.options().append ? page.lines().size() : 0;

    bool reported = false;
    try {
        form.calculate(page);
        reported = true;
    } catch (const ConvertError&) {
    } catch (const DivisionByZero&) {
    } catch (const OutOfResources&) {
    }
    FUZZ_CHECK(page.text().size() <= kPageCapacity);
    if (!reported)
        return;

    const std::string header =
        "Preparazione di ml " + formatWhole(form.inputs().quantity) + " di miscela";
    FUZZ_CHECK(page.lines().size() > linesBefore);
    const std::string& first = page.lines()[linesBefore].text;
    if (gallons)
        FUZZ_CHECK(first.rfind("Preparazione di ", 0) == 0 &&
                   first.find(" gal US di miscela al ") != std::string::npos);
    else
        FUZZ_CHECK(first.substr(0, header.size()) == header);
    // Percentage fields that held no whole number were put back to their minimum when read.
    for (const MemoryField* field : {&mix.alcoholOil, &mix.castor, &mix.synthetic, &mix.nitro})
        FUZZ_CHECK(parseWholeNumber(field->text).has_value());
}

void calculateRaw(std::string_view bytes) {
    MixInputs inputs;
    inputs.quantity = fuzz::rawValue<std::int32_t>(bytes);
    inputs.alcoholOil = fuzz::rawValue<float>(bytes);
    inputs.castor = fuzz::rawValue<float>(bytes);
    inputs.synthetic = fuzz::rawValue<float>(bytes);
    inputs.nitromethane = fuzz::rawValue<float>(bytes);
    const auto quantity = fuzz::rawValue<float>(bytes);
    TextPage page;
    WeightOptions weights;
    weights.prices = {1, 2, 3, 4};
    try {
        const MixAmounts amounts = computeAmounts(inputs, quantity);
        for (const ReportLine& line : reportLines(inputs, amounts))
            page.appendLine(line.text, line.fontSize, line.underlined);
        for (const ReportLine& line : calculationWeightLines(inputs, quantity, amounts, weights))
            page.appendLine(line.text, line.fontSize, line.underlined);
        (void)withWeightNote("ml 15 di Olio totale", inputs, weights);
    } catch (const DivisionByZero&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (input.substr(0, 3) == "raw")
        calculateRaw(input.substr(3));
    else
        calculateFields(fuzz::splitFields(data, size, 6));
    return 0;
}
