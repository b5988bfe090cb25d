/*
 * Keeps a field's number only as text and parses it on each read, so even value() can rewrite the
 * text and fire onChange when nothing parses.
 */
#include "MemoryFields.h"

#include "Conversions.h"

#include <algorithm>

namespace velimora {

MemoryField::MemoryField(int minValue, int maxValue, std::string text)
    : text(std::move(text)), m_min(minValue), m_max(maxValue) {}

int MemoryField::value() {
    // A number that parses is returned as it stands, without clamping to m_min and m_max.
    if (const auto parsed = parseWholeNumber(text))
        return *parsed;
    setText(std::to_string(m_min));
    return m_min;
}

void MemoryField::setValue(int newValue) {
    // Equal bounds mean no limit; with 0 and 15, 20 is stored as 15.
    if (m_min != m_max)
        newValue = std::clamp(newValue, m_min, m_max);
    setText(std::to_string(newValue));
}

void MemoryField::setText(std::string newText) {
    if (newText == text)
        return;
    text = std::move(newText);
    if (onChange)
        onChange(*this);
}

void MemoryMixFields::set(std::string quantityText, int alcoholOilPercent, int castorPercent,
                          int syntheticPercent, int nitroPercent) {
    quantity = std::move(quantityText);
    alcoholOil.text = std::to_string(alcoholOilPercent);
    castor.text = std::to_string(castorPercent);
    synthetic.text = std::to_string(syntheticPercent);
    nitro.text = std::to_string(nitroPercent);
}

} // namespace velimora
