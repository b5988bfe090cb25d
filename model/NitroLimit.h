#pragma once

// Whose law the limit on nitromethane by weight is. The settings file keeps the limit alone
// (MaxNitroPeso), so the jurisdiction is read from the figure: the two laws' figures name them,
// any other figure is the user's own.

#include "Translation.h"

#include <cstdint>
#include <string>

namespace velimora {

enum class NitroJurisdiction {
    EuropeanUnion, // Regulation (EU) 2019/1148, Annex I: 16 % w/w
    UnitedKingdom, // Poisons Act 1972 as amended in 2015, Schedule 1A: 30 % w/w
    Other,         // a figure of the user's (0 or less checks nothing)
};

inline constexpr std::int32_t kEuNitroLimit = 16;
inline constexpr std::int32_t kUkNitroLimit = 30;

NitroJurisdiction jurisdictionOf(std::int32_t limit);

// The limit a jurisdiction sets; `own` for Other.
std::int32_t limitOf(NitroJurisdiction jurisdiction, std::int32_t own);

// The warning for a share above `limit`, naming whose limit it is:
// "ATTENZIONE: oltre il limite UE del 16 % di Nitrometano in peso".
std::string nitroLimitWarning(std::int32_t limit, const Translation& language = italian());

} // namespace velimora
