#pragma once

// Shared by the fuzz targets: how an input is cut into the texts and numbers a target needs, and
// the check that turns a broken property into a finding.

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A failed check is a finding: libFuzzer saves the input that caused it.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);     \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

namespace velimora::fuzz {

// The input cut at NUL bytes into `count` fields, so that seeds stay readable; the last field
// takes the rest, NUL bytes included, and fields the input does not reach are empty.
inline std::vector<std::string_view> splitFields(const std::uint8_t* data, std::size_t size,
                                                 std::size_t count) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> fields;
    while (fields.size() + 1 < count) {
        const std::size_t nul = rest.find('\0');
        fields.push_back(rest.substr(0, nul));
        rest = nul == std::string_view::npos ? std::string_view() : rest.substr(nul + 1);
    }
    fields.push_back(rest);
    return fields;
}

// The bytes of a value taken from the front of the input, zero where the input is too short:
// every bit pattern is reachable, NaN and infinities included.
template <class T> T rawValue(std::string_view& input) {
    unsigned char bytes[sizeof(T)] = {};
    const std::size_t taken = input.size() < sizeof(T) ? input.size() : sizeof(T);
    if (taken > 0) // an empty view may have no data at all
        std::memcpy(bytes, input.data(), taken);
    input.remove_prefix(taken);
    T value;
    std::memcpy(&value, bytes, sizeof(T));
    return value;
}

// Blanks, an optional sign, decimal digits and nothing else: the decimal integer form.
inline bool isDecimalInteger(std::string_view text) {
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string_view::npos)
        return false;
    if (text[i] == '+' || text[i] == '-')
        ++i;
    if (i == text.size())
        return false;
    for (; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return true;
}

// A decimal integer text as the C library reads it, when that fits in 32 bits: a second opinion.
inline std::optional<std::int32_t> cLibraryInt32(std::string_view text) {
    const std::string copy(text);
    errno = 0;
    const long long value = std::strtoll(copy.c_str(), nullptr, 10);
    if (errno != 0 || value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// A whole number written in a field ("-12"), wrapping beyond 64 bits; 0 when there is none.
inline std::int64_t numberIn(std::string_view text) {
    std::uint64_t magnitude = 0;
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+'))
        i = 1;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(text[i] - '0');
    return static_cast<std::int64_t>(negative ? 0 - magnitude : magnitude);
}

} // namespace velimora::fuzz
