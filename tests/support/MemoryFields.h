#pragma once

// The mix form's fields held in memory, with the spin edit's rule: what the storm's model, the
// form tests and the fuzz targets drive the form through when there is no window.

#include "MixFields.h"
#include "SpinRule.h"

#include <array>
#include <functional>
#include <string>
#include <utility>

namespace velimora::testing {

class MemoryField {
public:
    MemoryField(int minValue, int maxValue, std::string text = "0")
        : text(std::move(text)), m_rule(minValue, maxValue) {}

    // As the spin edit commits its value: a text that is no whole number is put back to the
    // minimum (a change).
    int value() {
        const int read = m_rule.value(text);
        if (m_rule.rewritesOnCommit(text))
            setValue(read);
        return read;
    }
    // A change only when the text differs.
    void setValue(int newValue) { setText(m_rule.textOf(newValue)); }
    void selectAll() { selected = true; }

    std::string text;
    bool selected = false;
    // Runs after every change of the text, like the window's change event.
    std::function<void()> onChange;

private:
    void setText(std::string newText) {
        if (newText == text)
            return;
        text = std::move(newText);
        if (onChange)
            onChange();
    }

    velimora::SpinRule m_rule;
};

class MemoryMixFields : public MixFields {
public:
    std::string quantity = "    ";
    UnitSystem units = UnitSystem::Millilitres;
    MemoryField alcoholOil{0, 15};
    MemoryField castor{0, 99};
    MemoryField synthetic{0, 99};
    MemoryField nitro{0, 99};

    // Every change of a percentage field's text, as the window's panel reports it.
    void onPercentEdited(std::function<void(PercentField)> handler) {
        for (PercentField field : kPercentFields)
            percent(field).onChange = [handler, field] { handler(field); };
    }

    MemoryField& percent(PercentField field) {
        switch (field) {
        case PercentField::AlcoholOil:
            return alcoholOil;
        case PercentField::Castor:
            return castor;
        case PercentField::Synthetic:
            return synthetic;
        case PercentField::Nitromethane:
            break;
        }
        return nitro;
    }

    std::string quantityText() const override { return quantity; }
    // As the quantity field's mask places a number: right-aligned in four positions.
    void writeQuantity(int value) override {
        quantity = std::to_string(value);
        quantity.insert(0, quantity.size() < 4 ? 4 - quantity.size() : 0, ' ');
    }
    void writeQuantityText(const std::string& text) override {
        if (units == UnitSystem::Millilitres) {
            quantity = text.substr(0, 4);
            quantity.insert(0, 4 - quantity.size(), ' ');
        } else {
            quantity = text;
        }
    }
    void showUnits(UnitSystem shown) override { units = shown; }
    int readPercent(PercentField field) override { return percent(field).value(); }
    void writePercent(PercentField field, int value) override { percent(field).setValue(value); }
    void selectPercent(PercentField field) override { percent(field).selectAll(); }

    static constexpr std::array<PercentField, 4> kPercentFields = {
        PercentField::AlcoholOil, PercentField::Castor, PercentField::Synthetic,
        PercentField::Nitromethane};
};

} // namespace velimora::testing
