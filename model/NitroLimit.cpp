/*
 * Maps a nitromethane limit to the law it belongs to and back, and words the warning to suit. The
 * number alone decides, so a user's own figure of 16 is treated as the EU limit.
 */
#include "NitroLimit.h"

#include "NumberFormat.h"

namespace velimora {

NitroJurisdiction jurisdictionOf(std::int32_t limit) {
    switch (limit) {
    case kEuNitroLimit:
        return NitroJurisdiction::EuropeanUnion;
    case kUkNitroLimit:
        return NitroJurisdiction::UnitedKingdom;
    default:
        return NitroJurisdiction::Other;
    }
}

// The own figure counts only for Other and is returned unchecked: limitOf(Other, 25) gives 25,
// while with EuropeanUnion the 25 is ignored.
std::int32_t limitOf(NitroJurisdiction jurisdiction, std::int32_t own) {
    switch (jurisdiction) {
    case NitroJurisdiction::EuropeanUnion:
        return kEuNitroLimit;
    case NitroJurisdiction::UnitedKingdom:
        return kUkNitroLimit;
    case NitroJurisdiction::Other:
        break;
    }
    return own;
}

// Looks its text up under the Report context, which the macros here must name too, even when a
// mixing sheet asks for it.
std::string nitroLimitWarning(std::int32_t limit, const Translation& language) {
    const char* source = nullptr;
    switch (jurisdictionOf(limit)) {
    case NitroJurisdiction::EuropeanUnion:
        source = QT_TRANSLATE_NOOP(
            "velimora::Report", "ATTENZIONE: oltre il limite UE del %1 % di Nitrometano in peso");
        break;
    case NitroJurisdiction::UnitedKingdom:
        source = QT_TRANSLATE_NOOP(
            "velimora::Report",
            "ATTENZIONE: oltre il limite del Regno Unito del %1 % di Nitrometano in peso");
        break;
    case NitroJurisdiction::Other:
        source = QT_TRANSLATE_NOOP("velimora::Report",
                                   "ATTENZIONE: oltre il limite del %1 % di Nitrometano in peso");
        break;
    }
    return fillIn(language.text("velimora::Report", source), {formatWhole(limit)});
}

} // namespace velimora
