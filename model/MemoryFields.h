#pragma once

// The input fields held in memory, with the spin edit's read and write rules: what the tests and
// the benchmarks calculate with when there is no window.

#include "MixCalculation.h"
#include "PercentField.h"

#include <functional>
#include <string>
#include <utility>

namespace velimora {

class MemoryField : public PercentField {
public:
    MemoryField(int minValue, int maxValue, std::string text = "0");

    int value() override;
    void setValue(int value) override;
    void selectAll() override { selected = true; }

    std::string text;
    bool selected = false;
    // Runs after every change of the text, like the window's change event.
    std::function<void(MemoryField&)> onChange;

private:
    void setText(std::string newText);

    int m_min;
    int m_max;
};

class MemoryMixFields : public MixFields {
public:
    std::string quantity = "    ";
    MemoryField alcoholOil{0, 15};
    MemoryField castor{0, 99};
    MemoryField synthetic{0, 99};
    MemoryField nitro{0, 99};

    // Sets the quantity text and the four percentage texts, without change events.
    void set(std::string quantityText, int alcoholOilPercent, int castorPercent,
             int syntheticPercent, int nitroPercent);

    std::string quantityText() const override { return quantity; }
    PercentField& alcoholOilField() override { return alcoholOil; }
    PercentField& castorField() override { return castor; }
    PercentField& syntheticField() override { return synthetic; }
    PercentField& nitroField() override { return nitro; }
};

} // namespace velimora
