#pragma once

// The integer spin field's rule, without Qt: how its text reads as a value and what a value
// writes. Shared by the window's spin edit and the fields the tests keep in memory.

#include <string>
#include <string_view>

namespace velimora {

class SpinRule {
public:
    SpinRule(int lowest, int highest) : m_lowest(lowest), m_highest(highest) {}

    void setLowest(int value) { m_lowest = value; }
    void setHighest(int value) { m_highest = value; }
    int lowest() const { return m_lowest; }

    // True while the bounds differ; equal bounds clamp nothing.
    bool bounded() const { return m_lowest != m_highest; }
    // The range a value is clamped into: the whole 32 bits when it is not bounded.
    int minimum() const;
    int maximum() const;

    // The value the text shows, not clamped: the lower bound for a text that is no whole number.
    int value(std::string_view text) const;
    // True when committing the text rewrites it: a text that is no whole number is replaced by
    // the lower bound.
    bool rewritesOnCommit(std::string_view text) const;
    // The text that shows the value, clamped into the bounds.
    std::string textOf(int value) const;
    // True for a value that leaving the field brings back into the bounds.
    bool outOfBounds(int value) const;

private:
    int m_lowest;
    int m_highest;
};

} // namespace velimora
