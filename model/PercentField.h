#pragma once

namespace velimora {

// What the model needs of an integer percentage field. The window's spin edits implement it;
// tests and benchmarks use MemoryField.
class PercentField {
public:
    virtual ~PercentField() = default;

    // Parses the text without clamping. A text that is no whole number is replaced by the
    // minimum (a text change, so the change event fires) and the minimum is returned.
    virtual int value() = 0;
    // Clamps into the bounds (unless both bounds are equal) and replaces the text; the change
    // event fires only when the text differs.
    virtual void setValue(int value) = 0;
    virtual void selectAll() = 0;
};

} // namespace velimora
