#pragma once

#include <cstdint>

namespace velimora {

// The inputs as last captured from the fields. Percentages are whole numbers.
struct TMixInputs {
    std::int32_t Qta = 0;     // millilitres of finished mix
    float Olio = 0.0f;        // % of oil already in the alcohol bought
    float Ricino = 0.0f;      // % castor oil wanted
    float Sintetico = 0.0f;   // % synthetic oil wanted
    float Nitrometano = 0.0f; // % nitromethane wanted
};

struct TMixOptions {
    bool Loaded = true;        // save options and inputs on exit
    bool Aggiungi = false;     // append reports instead of replacing the page
    std::int32_t MaxOlio = 20; // cap on castor + synthetic
    std::int32_t MaxNitro = 10;
};

// Millilitres to pour, in the order they are computed.
struct TMixAmounts {
    float MlAlcool = 0.0f;
    float MlNitrometano = 0.0f;
    float MlSoluto = 0.0f; // castor + synthetic still to add; only used for the split
    float MlRicino = 0.0f;
    float MlSintetico = 0.0f;
};

} // namespace velimora
