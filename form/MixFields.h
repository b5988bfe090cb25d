#pragma once

#include "MixTypes.h"

#include <string>

namespace velimora {

// The four percentage fields of the mix form.
enum class PercentField { AlcoholOil, Castor, Synthetic, Nitromethane };

// The form's five fields as the form reads and writes them: the window's widgets, or fields held
// in memory. Reading a percentage may change its field, and every change of a field's text is an
// edit the form is told of, also when the form itself made it.
class MixFields {
public:
    // The quantity field's text, all four positions of it, blanks included.
    virtual std::string quantityText() const = 0;
    // Shows the quantity as the field's mask places it ("0" as three blanks and a 0).
    virtual void writeQuantity(int quantity) = 0;
    // Shows a quantity of litres or gallons as written ("12.5").
    virtual void writeQuantityText(const std::string& text) = 0;
    // The quantity field takes, and its caption names, quantities in `units`: four positions in
    // millilitres, a number with decimals otherwise. The text is left to the form to write.
    virtual void showUnits(UnitSystem units) = 0;

    // The field's whole number, not clamped. A text that is no whole number is put back to the
    // field's lowest value, and reads as that.
    virtual int readPercent(PercentField field) = 0;
    // Clamps the value into the field's range and shows it; a change only when the text differs.
    virtual void writePercent(PercentField field, int value) = 0;
    // Selects the field's whole text, ready to be typed over.
    virtual void selectPercent(PercentField field) = 0;

protected:
    ~MixFields() = default;
};

} // namespace velimora
