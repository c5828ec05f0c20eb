// UTF-8 text counted in characters: a character starts at every byte that does not continue one.
#include "utf8.h"

#include <cstdint>

namespace velkaran {

namespace {

bool starts_character(unsigned char byte) {
    // A continuation byte has 10 in its top two bits. Every other byte counts as the start of a
    // character, whether or not the sequence is valid.
    return (byte & 0xC0) != 0x80;
}

} // namespace

bool valid_utf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        int more = 0;
        std::uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            more = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            more = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            more = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // The last continuation byte must lie inside the text. For "\xC3" alone, i + more is 1,
        // which is not below the size of 1, so the text is rejected.
        if (i + more >= text.size()) return false;
        for (int k = 1; k <= more; ++k) {
            const auto b = static_cast<unsigned char>(text[i + k]);
            if ((b & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (b & 0x3F);
        }
        // This is the smallest code point each length may carry, so overlong forms fail. For
        // example, C0 80 decodes to 0, which is below 0x80.
        static constexpr std::uint32_t least[] = {0, 0x80, 0x800, 0x10000};
        if (cp < least[more] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += more + 1;
    }
    return true;
}

std::size_t utf8_length(std::string_view text) {
    std::size_t n = 0;
    // Only lead bytes are counted, and nothing is validated. "é", stored as C3 A9, counts as one
    // character.
    for (unsigned char c : text)
        n += starts_character(c);
    return n;
}

std::size_t utf8_prefix(std::string_view text, std::size_t n) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (starts_character(static_cast<unsigned char>(text[i])) && ++characters > n) return i;
    return text.size();
}

} // namespace velkaran
