#pragma once

// The blends a hobbyist starts from, one for each kind of engine, read-only: the Ricette menu
// loads them as it loads a recipe, and the guide tells where each comes from.

#include "MixTypes.h"

#include <cstdint>
#include <span>

namespace velimora {

struct TypicalBlend {
    // Written in Italian, marked for translation in the context kTypicalBlendsContext.
    const char* name;
    const char* use;
    std::int32_t quantity; // ml, a litre: the user types another quantity after loading
    PercentValues percents;
};

inline constexpr char kTypicalBlendsContext[] = "velimora::TypicalBlends";

// In the menu's order.
std::span<const TypicalBlend> typicalBlends();

} // namespace velimora
