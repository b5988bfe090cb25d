#include "RecipeNames.h"

#include "ProfileText.h"

#include <algorithm>

namespace velimora {

namespace {

// The characters of a UTF-8 text; none for a text that is no UTF-8 (overlong forms, surrogates
// and code points past U+10FFFF included).
std::optional<std::u32string> decodeUtf8(std::string_view text) {
    std::u32string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80   ? 1
                                   : lead < 0xC2 ? 0
                                   : lead < 0xE0 ? 2
                                   : lead < 0xF0 ? 3
                                   : lead < 0xF5 ? 4
                                                 : 0;
        if (length == 0 || i + length > text.size())
            return std::nullopt;
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            c = (c << 6) | (next & 0x3F);
        }
        const bool overlong = (length == 3 && c < 0x800) || (length == 4 && c < 0x10000);
        if (overlong || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return std::nullopt;
        decoded += c;
        i += length;
    }
    return decoded;
}

void appendUtf8(std::string& text, char32_t c) {
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool isBlank(char32_t c) {
    return c == U' ' || c == U'\u00A0';
}

bool isControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// Small letters for capitals, the accented ones of Windows-1252 included.
char32_t foldCase(char32_t c) {
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return c + 0x20;
    switch (c) {
    case U'Š':
    case U'Œ':
    case U'Ž':
        return c + 1;
    case U'Ÿ':
        return U'ÿ';
    default:
        return c;
    }
}

// A text that is no UTF-8 as its bytes, beyond every character, so it is the same as no name.
std::u32string charactersOf(std::string_view text) {
    if (auto decoded = decodeUtf8(text))
        return *decoded;
    std::u32string bytes;
    for (const char c : text)
        bytes += char32_t(0x110000 + static_cast<unsigned char>(c));
    return bytes;
}

} // namespace

NameCheck checkRecipeName(std::string_view name) {
    NameCheck check;
    const std::optional<std::u32string> characters = decodeUtf8(name);
    if (!characters) {
        check.problem = NameProblem::NotInFile;
        check.character = "\uFFFD";
        return check;
    }
    check.length = characters->size();
    if (std::all_of(characters->begin(), characters->end(), isBlank)) {
        check.problem = NameProblem::Empty;
    } else if (std::any_of(characters->begin(), characters->end(), isControl)) {
        check.problem = NameProblem::ControlCharacter;
    } else if (const auto missing =
                   std::find_if(characters->begin(), characters->end(),
                                [](char32_t c) { return !unicodeToWindows1252(c); });
               missing != characters->end()) {
        check.problem = NameProblem::NotInFile;
        appendUtf8(check.character, *missing);
    } else if (check.length > kMaxRecipeNameLength) {
        check.problem = NameProblem::TooLong;
    }
    return check;
}

std::string nameProblemText(const NameCheck& check, const Translation& language) {
    const char* const context = "velimora::Recipes";
    switch (check.problem) {
    case NameProblem::None:
        return {};
    case NameProblem::Empty:
        return language.text(
            context, QT_TRANSLATE_NOOP("velimora::Recipes", "Scrivere un nome per la ricetta."));
    case NameProblem::ControlCharacter:
        return language.text(context,
                             QT_TRANSLATE_NOOP("velimora::Recipes",
                                               "Il nome contiene un carattere di controllo (una "
                                               "tabulazione, un a capo o simili): toglierlo."));
    case NameProblem::NotInFile:
        return fillIn(language.text(context, QT_TRANSLATE_NOOP("velimora::Recipes",
                                                               "Il file delle impostazioni non può "
                                                               "conservare il carattere «%1»: "
                                                               "sostituirlo con un altro.")),
                      {check.character});
    case NameProblem::TooLong:
        return fillIn(language.text(context, QT_TRANSLATE_NOOP("velimora::Recipes",
                                                               "Il nome è lungo %1 caratteri: "
                                                               "al massimo %2.")),
                      {std::to_string(check.length), std::to_string(kMaxRecipeNameLength)});
    }
    return {};
}

std::u32string recipeNameKey(std::string_view name) {
    std::u32string characters = charactersOf(name);
    const std::size_t first = characters.find_first_not_of(U' ');
    if (first == std::u32string::npos)
        return {};
    characters = characters.substr(first, characters.find_last_not_of(U' ') - first + 1);
    std::transform(characters.begin(), characters.end(), characters.begin(), foldCase);
    return characters;
}

bool sameRecipeName(std::string_view a, std::string_view b) {
    return recipeNameKey(a) == recipeNameKey(b);
}

std::optional<std::string> toWindows1252(std::string_view utf8) {
    const std::optional<std::u32string> characters = decodeUtf8(utf8);
    if (!characters)
        return std::nullopt;
    std::string bytes;
    bytes.reserve(characters->size());
    for (const char32_t c : *characters) {
        const std::optional<char> byte = unicodeToWindows1252(c);
        if (!byte)
            return std::nullopt;
        bytes += *byte;
    }
    return bytes;
}

std::string fromWindows1252(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const char byte : bytes)
        appendUtf8(text, windows1252ToUnicode(byte));
    return text;
}

} // namespace velimora
