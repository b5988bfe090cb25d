#pragma once

// The author's two mail addresses, each opened as a mailto: link.

namespace velimora {

// The help window's first link.
inline constexpr char kContactMail[] = "scrivimi@velimora.example";

// The help window's second link and the credit line under the results page.
inline constexpr char kCreditMail[] = "giulio.ferrante@velimora.example";

} // namespace velimora
