// UTF-8 text counted in characters, as the name field and a saved game's names count it.
#pragma once

#include <cstddef>
#include <string_view>

namespace velkaran {

// Whether the text is well-formed UTF-8 (no overlong forms, no surrogates).
bool valid_utf8(std::string_view text);
// How many characters (code points) UTF-8 text holds.
std::size_t utf8_length(std::string_view text);
// How many bytes the first n characters of UTF-8 text take: all of it when it holds no more.
std::size_t utf8_prefix(std::string_view text, std::size_t n);

} // namespace velkaran
