#pragma once

// The main window's calculate command and the limits of its refresh, step by step as the window
// runs them, on fields and a page in memory: the oracle the window is checked against, and what
// the benchmarks and fuzz targets run where there is no window.

#include "MemoryFields.h"
#include "MixCalculation.h"
#include "PercentLimits.h"
#include "TextPage.h"

#include <cstdint>
#include <optional>
#include <string>

namespace velimora::testing {

// Captures into `inputs` as the window does: nothing for a blank quantity, whose percentage
// fields are then not read.
inline void captureInputs(MemoryMixFields& fields, MixInputs& inputs) {
    const std::optional<std::int32_t> quantity = capturedQuantity(fields.quantity);
    if (!quantity)
        return;
    PercentValues percents;
    percents.alcoholOil = fields.alcoholOil.value();
    percents.castor = fields.castor.value();
    percents.synthetic = fields.synthetic.value();
    percents.nitromethane = fields.nitro.value();
    inputs = capturedInputs(*quantity, percents);
}

// Clear unless appending, capture, report; an error ends it where it occurs.
inline void calculate(MemoryMixFields& fields, TextPage& page, const MixOptions& options,
                      MixInputs& inputs) {
    if (!options.append)
        page.clearPage();
    captureInputs(fields, inputs);
    for (const ReportLine& line : calculationReport(inputs, fields.quantity))
        page.appendLine(line);
}

// Reads the three fields, applies the limits and writes back what they rewrote.
inline void applyLimits(MemoryField& castor, MemoryField& synthetic, MemoryField& nitro,
                        const MemoryField* lastChanged, const MixOptions& options) {
    const LimitedPercents read{castor.value(), synthetic.value(), nitro.value()};
    std::optional<LimitedField> last;
    if (lastChanged == &castor)
        last = LimitedField::Castor;
    else if (lastChanged == &synthetic)
        last = LimitedField::Synthetic;
    else if (lastChanged == &nitro)
        last = LimitedField::Nitromethane;
    const LimitedResult limited = velimora::applyLimits(read, last, options);
    const auto rewrite = [](MemoryField& field, bool rewritten, int value) {
        if (rewritten) {
            field.setValue(value);
            field.selectAll();
        }
    };
    rewrite(castor, limited.castorRewritten, limited.values.castor);
    rewrite(synthetic, limited.syntheticRewritten, limited.values.synthetic);
    rewrite(nitro, limited.nitromethaneRewritten, limited.values.nitromethane);
}

} // namespace velimora::testing
