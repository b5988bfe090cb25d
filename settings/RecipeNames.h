#pragma once

// The names of recipes: which names the settings file can keep and which two names are the same
// recipe. Names are UTF-8 here; the file holds them in Windows-1252.

#include "Translation.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velimora {

// The longest name, in characters.
inline constexpr std::size_t kMaxRecipeNameLength = 40;

enum class NameProblem {
    None,
    Empty,            // nothing, or blanks only
    ControlCharacter, // a tab, a line break or another control character
    NotInFile,        // a character Windows-1252 has not
    TooLong,          // more than kMaxRecipeNameLength characters
};

struct NameCheck {
    NameProblem problem = NameProblem::None;
    std::string character;  // the first character the file cannot hold, for NotInFile
    std::size_t length = 0; // in characters
    bool operator==(const NameCheck&) const = default;
};

// Whether the file can keep the name so that it reads back exactly. Any name of 1 to 40
// characters that Windows-1252 holds, with no control character and not only blanks, can: blanks
// at either end, "]", "=", ";" and quotes included.
NameCheck checkRecipeName(std::string_view name);

// What the dialog tells the user of a name it refuses, in the user's language; empty for a name
// without problem.
std::string nameProblemText(const NameCheck& check, const Translation& language = italian());

// Whether two names are the same recipe: compared as the file compares names, without the blanks
// at either end and without regard to case, accented letters included ("Élite" is "élite").
bool sameRecipeName(std::string_view a, std::string_view b);
// The name as sameRecipeName compares it: two names are the same recipe when their keys are
// equal.
std::u32string recipeNameKey(std::string_view name);

// The name in the file's Windows-1252; none when a character has no place there or the text is
// no UTF-8.
std::optional<std::string> toWindows1252(std::string_view utf8);
// Windows-1252 bytes as UTF-8.
std::string fromWindows1252(std::string_view bytes);

} // namespace velimora
