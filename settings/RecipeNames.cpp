/*
 * Checks recipe names held as UTF-8, compares and sorts them, and converts them to and from the
 * Windows-1252 of the settings file. Names are decoded to whole characters first, and the rules
 * then work on those. Checking and conversion to Windows-1252 refuse malformed UTF-8, while
 * comparing and sorting give its bytes values of their own, so that they have an answer for any
 * text. Sameness and order are separate rules: names differing only in capitals are the same name,
 * yet they sort one after the other.
 */
#include "RecipeNames.h"

#include "ProfileText.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace velimora {

namespace {

// The characters of a UTF-8 text; none for a text that is no UTF-8 (overlong forms, surrogates
// and code points past U+10FFFF included).
std::optional<std::u32string> decodeUtf8(std::string_view text) {
    std::u32string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte alone gives the length. 80-BF only continue a character, C0 and C1 could
        // only start overlong two-byte forms, and F5 upward would pass U+10FFFF; all of these give
        // 0.
        const std::size_t length = lead < 0x80   ? 1
                                   : lead < 0xC2 ? 0
                                   : lead < 0xE0 ? 2
                                   : lead < 0xF0 ? 3
                                   : lead < 0xF5 ? 4
                                                 : 0;
        // A character cut off by the end of the text is refused here, which also keeps the reads
        // of text[i + k] below within bounds.
        if (length == 0 || i + length > text.size())
            return std::nullopt;
        // The mask leaves the lead's payload bits: 1F, 0F or 07 for lengths 2, 3 and 4. For C3 A8,
        // C3 gives 3, and 3 << 6 | 28 is E8, "è".
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            c = (c << 6) | (next & 0x3F);
        }
        // Two-byte forms need no test, as leads C0 and C1 are already refused. E0 80 80 would give
        // 0 and F4 90 80 80 would give 110000.
        const bool overlong = (length == 3 && c < 0x800) || (length == 4 && c < 0x10000);
        if (overlong || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return std::nullopt;
        decoded += c;
        i += length;
    }
    return decoded;
}

// The lead byte takes the top bits and each following byte six more: U+20AC becomes E2 82 AC.
// Nothing here refuses surrogates or values past U+10FFFF, so callers must pass real characters.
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

// A tab is no blank here, so a name made of tabs is reported for its control characters and not as
// empty.
bool isBlank(char32_t c) {
    return c == U' ' || c == U'\u00A0';
}

// Has to be asked apart from the Windows-1252 test, which lets these through: U+0009 and U+0081,
// for instance, both have a byte there.
bool isControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// Small letters for capitals, the accented ones of Windows-1252 included.
char32_t foldCase(char32_t c) {
    // Small letters stand 20 hex above their capitals in both ranges. D7 is the sign "×", which
    // would otherwise turn into "÷".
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

// --- Italian alphabetical order ------------------------------------------------------------------
//
// Each character becomes one or more collation elements of three weights, as the Unicode
// collation algorithm with its default table (which Italian takes unchanged) has them for the
// characters of Windows-1252: the letter (or sign, or digit), its accent, its case. Names compare
// by letters first, then by accents, then by case, and last character by character.

struct Element {
    std::uint32_t primary;
    std::uint8_t secondary; // the accent: 0 none, then acute, grave, circumflex, ring, diaeresis,
                            // tilde, any other
    std::uint8_t tertiary;  // 0 small, 1 capital, 2 and 3 their variants (ª, ß, æ, Æ, ¹, ...)
};

// The order of the values is the order in which accents sort, with the bare letter first.
enum Accent : std::uint8_t {
    kNone,
    kAcute,
    kGrave,
    kCircumflex,
    kRing,
    kDiaeresis,
    kTilde,
    kOther
};

// Blanks and signs in their collation order, each its own weight but the no-break space, which
// weighs as a space.
constexpr std::u32string_view kSigns =
    U" _-–—,;:!¡?¿.…·'‘’‚‹›\"“”„«»()[]{}§¶@*/\\&#%‰†‡•`´˜^¯¨¸ˆ°©®+±÷×<=>¬|¦~¤¢$£¥€";

// The bands must not overlap: signs stay below 1000, digits take 1000-1009, letters 2000-2025 with
// "þ" and "µ" just after, and other characters start at 3000. So signs sort before digits, and
// digits before letters.
constexpr std::uint32_t kDigitWeight = 1000;
constexpr std::uint32_t kLetterWeight = 2000;
constexpr std::uint32_t kOtherWeight = 3000;

constexpr std::uint32_t digit(char32_t c) {
    return kDigitWeight + (c - U'0');
}

// Takes small letters a to z only; a capital would land below the letter band.
constexpr std::uint32_t letter(char32_t c) {
    return kLetterWeight + (c - U'a');
}

// A letter with an accent, as small letter, accent, capital.
struct Accented {
    char32_t small;
    char32_t capital;
    char32_t base;
    Accent accent;
};

// The size must equal the number of rows: a spare row would be all zeros and match the character
// U+0000.
constexpr std::array<Accented, 31> kAccented = {{
    {U'á', U'Á', U'a', kAcute},      {U'à', U'À', U'a', kGrave},
    {U'â', U'Â', U'a', kCircumflex}, {U'å', U'Å', U'a', kRing},
    {U'ä', U'Ä', U'a', kDiaeresis},  {U'ã', U'Ã', U'a', kTilde},
    {U'ç', U'Ç', U'c', kOther},      {U'ð', U'Ð', U'd', kOther},
    {U'é', U'É', U'e', kAcute},      {U'è', U'È', U'e', kGrave},
    {U'ê', U'Ê', U'e', kCircumflex}, {U'ë', U'Ë', U'e', kDiaeresis},
    {U'í', U'Í', U'i', kAcute},      {U'ì', U'Ì', U'i', kGrave},
    {U'î', U'Î', U'i', kCircumflex}, {U'ï', U'Ï', U'i', kDiaeresis},
    {U'ñ', U'Ñ', U'n', kTilde},      {U'ó', U'Ó', U'o', kAcute},
    {U'ò', U'Ò', U'o', kGrave},      {U'ô', U'Ô', U'o', kCircumflex},
    {U'ö', U'Ö', U'o', kDiaeresis},  {U'õ', U'Õ', U'o', kTilde},
    {U'ø', U'Ø', U'o', kOther},      {U'š', U'Š', U's', kOther},
    {U'ú', U'Ú', U'u', kAcute},      {U'ù', U'Ù', U'u', kGrave},
    {U'û', U'Û', U'u', kCircumflex}, {U'ü', U'Ü', U'u', kDiaeresis},
    {U'ý', U'Ý', U'y', kAcute},      {U'ÿ', U'Ÿ', U'y', kDiaeresis},
    {U'ž', U'Ž', U'z', kOther},
}};

// The space, first in kSigns, weighs 1 and "_" weighs 2. The index must be one found in kSigns,
// not npos.
std::uint32_t signWeight(std::size_t index) {
    return 1 + static_cast<std::uint32_t>(index);
}

// Adds no element for the soft hyphen, one for most characters, and two or three for those that
// stand for several. "è" becomes 2004, kGrave, 0.
void appendElements(std::vector<Element>& elements, char32_t c) {
    auto add = [&](std::uint32_t primary, std::uint8_t secondary, std::uint8_t tertiary) {
        elements.push_back({primary, secondary, tertiary});
    };
    // What a character stands for when it weighs as letters, digits and "/".
    auto weighsAs = [&](std::u32string_view standsFor, std::uint8_t tertiary) {
        // The text may hold only small letters, digits and "/". Each of its elements gets the same
        // third weight, which sets the character apart from the plain spelling only at the last
        // level.
        for (const char32_t b : standsFor)
            add(b == U'/'                ? signWeight(kSigns.find(U'/'))
                : b >= U'0' && b <= U'9' ? digit(b)
                                         : letter(b),
                kNone, tertiary);
    };
    if (c >= U'a' && c <= U'z')
        return add(letter(c), kNone, 0);
    if (c >= U'A' && c <= U'Z')
        return add(letter(c + 0x20), kNone, 1);
    if (c >= U'0' && c <= U'9')
        return add(digit(c), kNone, 0);
    for (const Accented& a : kAccented)
        if (c == a.small || c == a.capital)
            return add(letter(a.base), a.accent, c == a.small ? 0 : 1);
    switch (c) {
    case U'\u00AD': // the soft hyphen weighs nothing
        return;
    // Ties with a space on letters and accents, and sorts after it only at the third level.
    case U'\u00A0':
        return add(signWeight(kSigns.find(U' ')), kNone, 2);
    case U'ƒ':
        return add(letter(U'f'), kOther, 0);
    case U'þ':
        // One past "z", so "þ" follows all the letters a to z; "µ" comes next with two past.
        return add(letter(U'z') + 1, kNone, 0);
    case U'Þ':
        return add(letter(U'z') + 1, kNone, 1);
    case U'µ':
        return add(letter(U'z') + 2, kNone, 0);
    case U'ª':
        return weighsAs(U"a", 2);
    case U'º':
        return weighsAs(U"o", 2);
    case U'ß':
        // "Strasse" and "Straße" thus tie on letters and accents, and the plain spelling comes
        // first by its lower third weight.
        return weighsAs(U"ss", 2);
    case U'æ':
        return weighsAs(U"ae", 2);
    case U'Æ':
        return weighsAs(U"ae", 3);
    case U'œ':
        return weighsAs(U"oe", 2);
    case U'Œ':
        return weighsAs(U"oe", 3);
    case U'™':
        return weighsAs(U"tm", 2);
    case U'¹':
        return weighsAs(U"1", 2);
    case U'²':
        return weighsAs(U"2", 2);
    case U'³':
        return weighsAs(U"3", 2);
    case U'¼':
        // Three elements, "1", "/" and "2" or the like, so "½" sorts right after a typed "1/2".
        return weighsAs(U"1/4", 2);
    case U'½':
        return weighsAs(U"1/2", 2);
    case U'¾':
        return weighsAs(U"3/4", 2);
    default:
        break;
    }
    // What is in no list, such as control characters, characters outside Windows-1252 and the byte
    // values of charactersOf, sorts after the letters by its number.
    const std::size_t sign = kSigns.find(c);
    add(sign != std::u32string_view::npos ? signWeight(sign) : kOtherWeight + c, kNone, 0);
}

std::vector<Element> collationElements(const std::u32string& text) {
    std::vector<Element> elements;
    elements.reserve(text.size());
    for (const char32_t c : text)
        appendElements(elements, c);
    return elements;
}

// The first differing weight decides; if there is none, the shorter list comes first, as "pan"
// before "pane". The lengths can decide only at the letter level, since a tie there means equally
// long lists.
template <class Weight>
int compareLevel(const std::vector<Element>& a, const std::vector<Element>& b, Weight weight) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i)
        if (weight(a[i]) != weight(b[i]))
            return weight(a[i]) < weight(b[i]) ? -1 : 1;
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

// A text that is no UTF-8 sorts as its bytes, after every name.
std::u32string charactersOf(std::string_view text) {
    if (auto decoded = decodeUtf8(text))
        return *decoded;
    std::u32string bytes;
    // Values from 110000 up equal no decoded character, so a malformed text never matches a valid
    // name. Neither foldCase nor the trimming of spaces touches them.
    for (const char c : text)
        bytes += char32_t(0x110000 + static_cast<unsigned char>(c));
    return bytes;
}

} // namespace

// Reports one problem, the first in the order of the tests below.
NameCheck checkRecipeName(std::string_view name) {
    NameCheck check;
    const std::optional<std::u32string> characters = decodeUtf8(name);
    if (!characters) {
        check.problem = NameProblem::NotInFile;
        // There is no character to show from a malformed text, so the replacement character takes
        // its place.
        check.character = "\uFFFD";
        return check;
    }
    // Counts characters, not UTF-8 bytes: "è" is one. For a name that passes the tests this is
    // also its length in Windows-1252.
    check.length = characters->size();
    // Also true for an empty text, which has no character that is not blank.
    if (std::all_of(characters->begin(), characters->end(), isBlank)) {
        check.problem = NameProblem::Empty;
    } else if (std::any_of(characters->begin(), characters->end(), isControl)) {
        check.problem = NameProblem::ControlCharacter;
    } else if (const auto missing =
                   std::find_if(characters->begin(), characters->end(),
                                [](char32_t c) { return !unicodeToWindows1252(c); });
               missing != characters->end()) {
        check.problem = NameProblem::NotInFile;
        // Only the first such character is named; another may turn up once it is replaced.
        appendUtf8(check.character, *missing);
    } else if (check.length > kMaxRecipeNameLength) {
        check.problem = NameProblem::TooLong;
    }
    return check;
}

std::string nameProblemText(const NameCheck& check, const Translation& language) {
    // The macros below need the context as a literal of their own for Qt's translation tools, and
    // it must stay equal to this one for the lookup to find the texts.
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

// " Pane " and "pane" are the same name, "Caffè" and "Caffe" are not. Only plain spaces at the
// ends are dropped; inner ones and no-break spaces count.
bool sameRecipeName(std::string_view a, std::string_view b) {
    auto folded = [](std::string_view name) {
        std::u32string characters = charactersOf(name);
        const std::size_t first = characters.find_first_not_of(U' ');
        // Empty and all-space names become the empty text and so match each other. Without this
        // return, substr would throw on npos.
        if (first == std::u32string::npos)
            return std::u32string();
        characters = characters.substr(first, characters.find_last_not_of(U' ') - first + 1);
        std::transform(characters.begin(), characters.end(), characters.begin(), foldCase);
        return characters;
    };
    return folded(a) == folded(b);
}

// Each level is asked only when the ones before it tie, which gives "pane", "Pane", "panè",
// "panel": case decides the first pair, the accent the second, the extra letter the third.
int collateRecipeNames(std::string_view a, std::string_view b) {
    const std::u32string aCharacters = charactersOf(a);
    const std::u32string bCharacters = charactersOf(b);
    const std::vector<Element> aElements = collationElements(aCharacters);
    const std::vector<Element> bElements = collationElements(bCharacters);
    if (const int byLetter =
            compareLevel(aElements, bElements, [](const Element& e) { return e.primary; }))
        return byLetter;
    if (const int byAccent =
            compareLevel(aElements, bElements, [](const Element& e) { return e.secondary; }))
        return byAccent;
    if (const int byCase =
            compareLevel(aElements, bElements, [](const Element& e) { return e.tertiary; }))
        return byCase;
    // Names can tie on all three levels and still differ, for instance by a soft hyphen. Comparing
    // the characters makes 0 mean identical and keeps the order of a sorted list definite.
    return aCharacters.compare(bCharacters) < 0 ? -1 : aCharacters == bCharacters ? 0 : 1;
}

// All or nothing: one character without a byte refuses the whole text, so nothing is replaced or
// dropped. Length and control characters are not looked at here.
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

// Cannot fail, as each of the 256 byte values has a character, and toWindows1252 turns the result
// back into the same bytes.
std::string fromWindows1252(std::string_view bytes) {
    std::string text;
    // An estimate, not a limit: the byte 80, "€", takes three bytes in UTF-8, and the string grows
    // when needed.
    text.reserve(bytes.size() * 2);
    for (const char byte : bytes)
        appendUtf8(text, windows1252ToUnicode(byte));
    return text;
}

} // namespace velimora
