#pragma once

// The results page's one rule on what it takes, shared by the window's page and the page the
// tests keep in memory.

#include <cstddef>
#include <string_view>
#include <vector>

namespace velimora {

// The most characters the results page holds (line breaks count as one). Far beyond any run of
// reports a user makes, small enough for the view to stay responsive.
inline constexpr std::size_t kPageCapacity = 256 * 1024;

// The lines that appending `text` adds to a page already holding `held` characters: a line feed
// inside the text breaks the line there, and the text ends with a break. Throws OutOfResources
// "RichEdit line insertion error" when the page cannot take it, so nothing of it is added.
std::vector<std::string_view> linesToAppend(std::size_t held, std::string_view text);

} // namespace velimora
