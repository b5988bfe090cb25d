#include "TypicalBlends.h"

#include "Translation.h"

#include <array>

namespace velimora {

namespace {

// Percentages of the finished mix, from alcohol without oil. Where the two oils are given as one
// figure, the split is the usual one of sport fuels sold ready-made: a little castor as a
// safeguard against a lean run, the rest synthetic.
const std::array kBlends = {
    TypicalBlend{QT_TRANSLATE_NOOP("velimora::TypicalBlends", "Rodaggio"),
                 QT_TRANSLATE_NOOP("velimora::TypicalBlends",
                                   "Per le prime ore di un motore nuovo: molto ricino, poco nitro"),
                 1000,
                 {0, 20, 0, 5}},
    TypicalBlend{QT_TRANSLATE_NOOP("velimora::TypicalBlends", "Aereo sport 10/18"),
                 QT_TRANSLATE_NOOP("velimora::TypicalBlends",
                                   "Per i motori degli aerei da volo sportivo e da scuola"),
                 1000,
                 {0, 4, 14, 10}},
    TypicalBlend{
        QT_TRANSLATE_NOOP("velimora::TypicalBlends", "Elicottero 30/18"),
        QT_TRANSLATE_NOOP("velimora::TypicalBlends",
                          "Per i motori degli elicotteri, che girano a lungo sotto carico"),
        1000,
        {0, 4, 14, 30}},
    TypicalBlend{QT_TRANSLATE_NOOP("velimora::TypicalBlends", "Automodello 16/10"),
                 QT_TRANSLATE_NOOP("velimora::TypicalBlends",
                                   "Per i motori delle auto radiocomandate, quasi tutto sintetico"),
                 1000,
                 {0, 2, 8, 16}},
    TypicalBlend{QT_TRANSLATE_NOOP("velimora::TypicalBlends", "FAI 80/20"),
                 QT_TRANSLATE_NOOP("velimora::TypicalBlends",
                                   "Per le gare FAI: 80 % alcool e 20 % ricino, senza nitro"),
                 1000,
                 {0, 20, 0, 0}},
    TypicalBlend{QT_TRANSLATE_NOOP("velimora::TypicalBlends", "UE 16 % in peso"),
                 QT_TRANSLATE_NOOP("velimora::TypicalBlends",
                                   "Il nitro più alto sotto il limite UE del 16 % in peso"),
                 1000,
                 {0, 4, 14, 12}},
};

} // namespace

std::span<const TypicalBlend> typicalBlends() {
    return kBlends;
}

} // namespace velimora
