#pragma once

// A report as the calculation writes it, shared by the suites that check pages and printing.

#include "PageRules.h"

#include <array>

namespace velimora::testing {

// Quantity 1000, oil in alcohol 2, castor 10, synthetic 5, nitromethane 0; every blank counts.
inline constexpr std::array<const char*, 8> kWorkedExample1 = {
    "Preparazione di ml 1000 di miscela al 15 % di olio",
    "  10 % Olio di Ricino",
    "   5 % Olio di Sintetico",
    "",
    " 867.3 ml di Alcool (impuro) al 2 % di Olio già incluso",
    "  88.4 ml di Olio di Ricino",
    "  44.2 ml di Olio Sintetico",
    "",
};

// What a report does to a page: a 12-point underlined header, then 10-point lines, one of them
// starting with a line feed, and an empty line to close it.
template <typename Page> void writeSampleReport(Page& page) {
    page.setFontSize(12);
    page.setFontStyles(FontStyles(page.fontStyles()).include(FontStyle::Underline));
    page.appendLine("Preparazione di ml 1000 di miscela al 15 % di olio");
    page.setFontSize(10);
    page.setFontStyles(FontStyles(page.fontStyles()).exclude(FontStyle::Underline));
    page.appendLine("  10 % Olio di Ricino");
    page.appendLine("\n 867.3 ml di Alcool (impuro) al 2 % di Olio già incluso");
    page.appendLine("");
}

} // namespace velimora::testing
