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
    virtual std::string QuantityText() const = 0;
    virtual PercentField& OlioAlcool() = 0;
    virtual PercentField& Ricino() = 0;
    virtual PercentField& Sintetico() = 0;
    virtual PercentField& Nitrometano() = 0;
};

// Copies the fields into `inputs`. A blank quantity changes nothing; a quantity that is no whole
// number throws EConvertError and changes nothing.
void CaptureInputs(MixFields& fields, TMixInputs& inputs);

// The five amounts for quantity q. Each is its formula evaluated in double over the stored
// single-precision values, then rounded once to single precision. Throws EZeroDivide when a
// divisor is zero (only reachable from out-of-range values typed into a focused field).
TMixAmounts ComputeAmounts(const TMixInputs& inputs, float q);

// Appends the report lines with their attributes (12-point underlined header, then 10-point).
void WriteReport(ResultsPage& page, const TMixInputs& inputs, const TMixAmounts& amounts);

// The calculate command: clear unless appending, capture, convert the quantity, compute, report.
// An error ends it where it occurs and leaves what was done before.
void Calculate(MixFields& fields, ResultsPage& page, const TMixOptions& options,
               TMixInputs& inputs);

} // namespace velimora
