/*
 * Lets code written against MixFields and PercentField run without a window. FakeMixFields hands
 * out its four FakeFields by reference, and a test sets their texts beforehand and reads text,
 * selected and changes afterwards.
 */
#pragma once

// In-memory stand-ins for the window's fields, with the spin edit's read/write rules.

#include "Conversions.h"
#include "MixCalculation.h"
#include "PercentField.h"

#include <algorithm>
#include <functional>
#include <string>

namespace velimora::testing {

class FakeField : public PercentField {
public:
    FakeField(std::string name, int minValue, int maxValue, std::string text = "0")
        : text(std::move(text)), m_name(std::move(name)), m_min(minValue), m_max(maxValue) {}

    // Reading can write: text that is no integer is replaced by the minimum, which counts as a
    // change. A number outside the range is returned as it is.
    int Value() override {
        if (const auto v = ParseInteger(text))
            return *v;
        SetText(std::to_string(m_min));
        return m_min;
    }
    void SetValue(int value) override {
        // Equal bounds mean no limits. With 0 to 15, setting 20 stores "15".
        if (m_min != m_max)
            value = std::clamp(value, m_min, m_max);
        SetText(std::to_string(value));
    }
    void SelectAll() override { selected = true; }
    std::string Name() const override { return m_name; }

    // Typing: the text changes, with no clamping.
    void Type(std::string t) { SetText(std::move(t)); }

    std::string text;
    bool selected = false;
    int changes = 0;
    std::function<void(FakeField&)> onChange;

private:
    void SetText(std::string t) {
        // The same text again is no change, which also ends a chain of callbacks that set the
        // field.
        if (t == text)
            return;
        text = std::move(t);
        ++changes;
        if (onChange)
            onChange(*this);
    }
    std::string m_name;
    int m_min;
    int m_max;
};

struct FakeMixFields : MixFields {
    std::string quantity = "    ";
    FakeField olio{"CSEOlioAlcool", 0, 15};
    FakeField ricino{"CSERicino", 0, 99};
    FakeField sintetico{"CSESintetico", 0, 99};
    FakeField nitrometano{"CSENitrometano", 0, 99};

    // Sets the quantity text and the four percentage texts.
    void Set(std::string qta, int o, int r, int s, int n) {
        // Assigned directly, so neither changes nor onChange notices.
        quantity = std::move(qta);
        olio.text = std::to_string(o);
        ricino.text = std::to_string(r);
        sintetico.text = std::to_string(s);
        nitrometano.text = std::to_string(n);
    }

    std::string QuantityText() const override { return quantity; }
    PercentField& OlioAlcool() override { return olio; }
    PercentField& Ricino() override { return ricino; }
    PercentField& Sintetico() override { return sintetico; }
    PercentField& Nitrometano() override { return nitrometano; }
};

} // namespace velimora::testing
