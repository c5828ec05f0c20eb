// The board's fixed tables as the game fills them at load, and the search of a square by name.
#include "board.h"

#include "game.h"

namespace velkaran {

std::string padded_name(int s) {
    if (!has_contract(s)) return {};
    std::string name(board_table[s].name);
    name.resize(12, ' ');
    return name;
}

void fill_prices(FixedTables& t) {
    for (int s = 1; s <= square_count; ++s) {
        t.House_price[s] = static_cast<std::int16_t>(house_price_of(s));
        t.Price[s] = board_table[s].price;
        for (int level = 0; level <= 5; ++level)
            t.Rent[level][s] = board_table[s].rent[level];
    }
}

void fill_names(FixedTables& t) {
    for (int s = 1; s <= square_count; ++s)
        t.Square_name[s] = padded_name(s);
}

int find_square_by_name(const FixedTables& t, std::string_view text, int first) {
    const std::string wanted = trim(text);
    for (int s = first; s <= square_count; ++s) {
        // A square without a contract has no name at all: it never matches, not even "".
        if (!has_contract(s) || t.Square_name[s].empty()) continue;
        if (trim(t.Square_name[s]) == wanted) return s;
    }
    return 0;
}

} // namespace velkaran
