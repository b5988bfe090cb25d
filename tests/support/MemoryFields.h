#pragma once

// The main window's input fields held in memory, with the spin edit's read and write rules: what
// the oracles, the benchmarks and the fuzz targets read values from when there is no window.

#include "Conversions.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

namespace velimora::testing {

class MemoryField {
public:
    MemoryField(int minValue, int maxValue, std::string text = "0")
        : text(std::move(text)), m_min(minValue), m_max(maxValue) {}

    // Parses the text without clamping; a text that is no whole number is put back to the
    // minimum (a change) and reads as the minimum.
    int value() {
        if (const auto parsed = parseWholeNumber(text))
            return *parsed;
        setText(std::to_string(m_min));
        return m_min;
    }
    // Clamps into the bounds unless both are equal; a change only when the text differs.
    void setValue(int newValue) {
        if (m_min != m_max)
            newValue = std::clamp(newValue, m_min, m_max);
        setText(std::to_string(newValue));
    }
    void selectAll() { selected = true; }

    std::string text;
    bool selected = false;
    // Runs after every change of the text, like the window's change event.
    std::function<void(MemoryField&)> onChange;

private:
    void setText(std::string newText) {
        if (newText == text)
            return;
        text = std::move(newText);
        if (onChange)
            onChange(*this);
    }

    int m_min;
    int m_max;
};

struct MemoryMixFields {
    std::string quantity = "    ";
    MemoryField alcoholOil{0, 15};
    MemoryField castor{0, 99};
    MemoryField synthetic{0, 99};
    MemoryField nitro{0, 99};

    // Sets the quantity text and the four percentage texts, without change events.
    void set(std::string quantityText, int alcoholOilPercent, int castorPercent,
             int syntheticPercent, int nitroPercent) {
        quantity = std::move(quantityText);
        alcoholOil.text = std::to_string(alcoholOilPercent);
        castor.text = std::to_string(castorPercent);
        synthetic.text = std::to_string(syntheticPercent);
        nitro.text = std::to_string(nitroPercent);
    }
};

} // namespace velimora::testing
