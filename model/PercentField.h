#pragma once

#include <string>

namespace velimora {

// What the model needs of an integer percentage field. The window's spin edits implement it;
// tests use a plain in-memory field.
class PercentField {
public:
    virtual ~PercentField() = default;

    // Parses the text without clamping. A text that is no whole number is replaced by the
    // minimum (a text change, so the change event fires) and the minimum is returned.
    virtual int Value() = 0;
    // Clamps into the bounds (unless both bounds are equal) and replaces the text; the change
    // event fires only when the text differs.
    virtual void SetValue(int value) = 0;
    virtual void SelectAll() = 0;
    virtual std::string Name() const = 0;
};

} // namespace velimora
