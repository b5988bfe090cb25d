#pragma once

#include "MixTypes.h"
#include "PercentField.h"
#include "ResultsPage.h"

#include <string>

namespace velimora {

// The main window's input fields, as the calculation reads them.
class MixFields {
public:
    virtual ~MixFields() = default;
    // The quantity field's four positions, digits or blanks.
    virtual std::string quantityText() const = 0;
    virtual PercentField& alcoholOilField() = 0;
    virtual PercentField& castorField() = 0;
    virtual PercentField& syntheticField() = 0;
    virtual PercentField& nitroField() = 0;
};

// Copies the fields into `inputs`. A blank quantity changes nothing; a quantity that is no whole
// number throws ConvertError and changes nothing.
void captureInputs(MixFields& fields, MixInputs& inputs);

// The five amounts for quantity q. Each is its formula evaluated in double over the stored
// single-precision values, then rounded once to single precision. Throws DivisionByZero when a
// divisor is zero (only reachable from out-of-range values typed into a focused field).
MixAmounts computeAmounts(const MixInputs& inputs, float q);

// Appends the report lines with their attributes (12-point underlined header, then 10-point).
void writeReport(ResultsPage& page, const MixInputs& inputs, const MixAmounts& amounts);

// The calculate command: clear unless appending, capture, convert the quantity, compute, report.
// An error ends it where it occurs and leaves what was done before.
void calculate(MixFields& fields, ResultsPage& page, const MixOptions& options, MixInputs& inputs);

} // namespace velimora
