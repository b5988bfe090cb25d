/*
 * Converts between the spin field's text and its int value, with the lower bound standing in for
 * text that does not parse.
 */
#include "SpinRule.h"

#include "Conversions.h"

#include <algorithm>
#include <limits>

namespace velimora {

int SpinRule::minimum() const {
    return bounded() ? m_lowest : std::numeric_limits<int>::min();
}

int SpinRule::maximum() const {
    return bounded() ? m_highest : std::numeric_limits<int>::max();
}

int SpinRule::value(std::string_view text) const {
    return parseWholeNumber(text).value_or(m_lowest);
}

bool SpinRule::rewritesOnCommit(std::string_view text) const {
    return !parseWholeNumber(text).has_value();
}

std::string SpinRule::textOf(int value) const {
    // With bounds 0 and 100, 130 becomes "100"; with equal bounds it stays "130". The lower bound
    // must not exceed the upper.
    return std::to_string(std::clamp(value, minimum(), maximum()));
}

bool SpinRule::outOfBounds(int value) const {
    return value < minimum() || value > maximum();
}

} // namespace velimora
