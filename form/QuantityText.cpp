/*
 * Turns a typed quantity into whole hundredths, or into a translated message when the text does
 * not qualify. Both public readers go through one shared function, so they accept the same texts
 * and differ only in the message.
 */
#include "QuantityText.h"

#include "Conversions.h"
#include "UnitReport.h"
#include "Units.h"

#include <cmath>
#include <optional>

namespace velimora {

namespace {

// Hundredths within the field's range; none for anything else.
std::optional<std::int32_t> hundredthsIn(std::string_view text) {
    const auto value = parseTypedDecimal(text, 2);
    // Written as a negated >= so that a NaN is refused too. This coarse bound keeps the product
    // below small enough for the cast.
    if (!value || !(*value >= 0.0) || *value > 100.0)
        return std::nullopt;
    // At most two decimals were typed: the nearest hundredth is the one typed.
    const auto hundredths = static_cast<std::int32_t>(std::lround(*value * 100.0));
    // The exact limits are tested on the integer, after rounding: 0 and 100 pass the test above
    // and stop here.
    if (hundredths < kLeastHundredths || hundredths > kMostHundredths)
        return std::nullopt;
    return hundredths;
}

QuantityReading read(std::string_view text, UnitSystem units, const Translation& language,
                     const char* message) {
    if (const auto hundredths = hundredthsIn(text))
        return *hundredths;
    // The lookup needs the same context and source text as the marked literals; %1 is filled in
    // after translation.
    return fillIn(language.text("velimora::Units", message), {unitName(units, language)});
}

} // namespace

QuantityReading readHundredths(std::string_view text, UnitSystem units,
                               const Translation& language) {
    // The macro only marks the literal for extraction and yields it unchanged.
    return read(text, units, language,
                QT_TRANSLATE_NOOP("velimora::Units",
                                  "%1 di miscela da preparare: scrivi un numero da 0.01 a 99.99, "
                                  "con al più due decimali (il punto o la virgola)."));
}

QuantityReading readFuelHundredths(std::string_view text, UnitSystem units,
                                   const Translation& language) {
    return read(text, units, language,
                QT_TRANSLATE_NOOP("velimora::Units",
                                  "%1 di miscela che hai: scrivi un numero da 0.01 a 99.99, con "
                                  "al più due decimali (il punto o la virgola)."));
}

} // namespace velimora
