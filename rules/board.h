// The fixed tables of the board: names, prices, house prices, rents, and the square codes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace velkaran {

constexpr int square_count = 40;
// A game seats 2 to 6 players.
constexpr int min_players = 2;
constexpr int max_players = 6;

// Owner codes
constexpr int bank = 0;
constexpr int offered = 7;
constexpr int no_contract = 127;

// The countries are groups 1..8; the group codes beyond them.
constexpr int country_count = 8;
constexpr int facility_group = 9;
constexpr int utility_group = 10;

// Squares with a rule of their own.
constexpr int start_square = 1;
constexpr int property_tax_square = 5;
constexpr int jail_square = 11;
constexpr int parking_square = 21;
constexpr int policeman_square = 31;
constexpr int luxury_tax_square = 39;
constexpr std::array<int, 4> facility_squares{6, 16, 26, 36};
constexpr std::array<int, 2> utility_squares{13, 29};

// The board's four sides of ten squares, 1..4 clockwise from the start: a side runs from its
// corner (the start, the jail, the parking, the policeman) to the square before the next one.
// The house price rises from side to side, and the window lays the sides out round the board.
constexpr int side_length = square_count / 4;
constexpr int side_of(int s) {
    return (s - 1) / side_length + 1;
}
constexpr int corner_of_side(int side) {
    return (side - 1) * side_length + 1;
}
constexpr bool is_corner(int s) {
    return (s - 1) % side_length == 0;
}

// What the board pays and charges: passing or reaching the start pays the start bonus; the two
// tax squares charge their taxes.
constexpr int start_bonus = 200;
constexpr int property_tax = 200;
constexpr int luxury_tax = 100;

// A city's objects: one to four houses, then the hotel in their place (Buildings 5), which costs
// as much as five houses. An object sells back to the bank for half of what it cost.
constexpr int hotel_level = 5;
constexpr int hotel_in_houses = 5;
// What the object that raises a city to `level` (1..5) costs, by the city's house price.
constexpr int object_price(int house_price, int level) {
    return level == hotel_level ? hotel_in_houses * house_price : house_price;
}

// A mortgage raises half of a contract's price.
constexpr int mortgage_value(int price) {
    return price / 2;
}

// The country of square s (1..8 for a city): the board's cities lie in runs of five squares.
constexpr int country_of(int s) {
    return (s - 1) / 5 + 1;
}
// The first square of the run of square s's country.
constexpr int country_start(int s) {
    return (country_of(s) - 1) * 5 + 1;
}

enum class SquareKind : std::uint8_t {
    None, // entry 0
    Start,
    City,
    Deck1,
    Deck2,
    Tax,
    Facility,
    Utility,
    Jail,
    Parking,
    Policeman
};

struct SquareRow {
    SquareKind kind;
    std::string_view name; // empty for squares without a contract
    std::int16_t price;
    std::array<std::int16_t, 6> rent;
};

// Rows in square order, entry 0 unused. Reads like the board itself.
constexpr std::array<SquareRow, 41> board_table{{
    {SquareKind::None, "", 0, {}},
    {SquareKind::Start, "", 0, {}},
    {SquareKind::City, "Milano", 60, {2, 10, 30, 90, 160, 250}},
    {SquareKind::Deck2, "", 0, {}},
    {SquareKind::City, "Roma", 60, {4, 20, 60, 180, 320, 450}},
    {SquareKind::Tax, "", 0, {}},
    {SquareKind::Facility, "Highway", 200, {}},
    {SquareKind::City, "Hamburg", 100, {6, 30, 90, 270, 400, 550}},
    {SquareKind::Deck1, "", 0, {}},
    {SquareKind::City, "Berlin", 100, {6, 30, 90, 270, 400, 550}},
    {SquareKind::City, "Bonn", 120, {8, 40, 100, 300, 450, 600}},
    {SquareKind::Jail, "", 0, {}},
    {SquareKind::City, "Lyon", 140, {10, 50, 150, 450, 620, 750}},
    {SquareKind::Utility, "Current", 150, {}},
    {SquareKind::City, "Nice", 140, {10, 50, 150, 450, 620, 750}},
    {SquareKind::City, "Paris", 160, {12, 60, 180, 500, 700, 900}},
    {SquareKind::Facility, "Railway", 200, {}},
    {SquareKind::City, "Liverpool", 180, {14, 70, 200, 550, 750, 950}},
    {SquareKind::Deck2, "", 0, {}},
    {SquareKind::City, "Glasgow", 180, {14, 70, 200, 550, 750, 950}},
    {SquareKind::City, "London", 200, {16, 80, 220, 600, 800, 1000}},
    {SquareKind::Parking, "", 0, {}},
    {SquareKind::City, "Brisbane", 220, {18, 90, 250, 700, 880, 1050}},
    {SquareKind::Deck1, "", 0, {}},
    {SquareKind::City, "Canberra", 220, {18, 90, 250, 700, 880, 1050}},
    {SquareKind::City, "Sydney", 240, {20, 100, 300, 750, 900, 1100}},
    {SquareKind::Facility, "Harbour", 200, {}},
    {SquareKind::City, "Toronto", 260, {22, 110, 330, 800, 1000, 1200}},
    {SquareKind::City, "Montreal", 260, {22, 110, 330, 800, 1000, 1200}},
    {SquareKind::Utility, "Water", 150, {}},
    {SquareKind::City, "Ottawa", 280, {24, 120, 360, 850, 1050, 1250}},
    {SquareKind::Policeman, "", 0, {}},
    {SquareKind::City, "Boston", 300, {26, 130, 400, 900, 1100, 1300}},
    {SquareKind::City, "Chicago", 300, {26, 130, 400, 900, 1100, 1300}},
    {SquareKind::Deck2, "", 0, {}},
    {SquareKind::City, "New York", 320, {28, 150, 450, 1000, 1200, 1400}},
    {SquareKind::Facility, "Airport", 200, {}},
    {SquareKind::Deck1, "", 0, {}},
    {SquareKind::City, "Zadar", 350, {35, 200, 500, 1100, 1300, 1500}},
    {SquareKind::Tax, "", 0, {}},
    {SquareKind::City, "Zagreb", 400, {50, 200, 600, 1400, 1700, 2000}},
}};

constexpr bool has_contract(int s) {
    if (s < 1 || s > square_count) return false;
    const SquareKind k = board_table[s].kind;
    return k == SquareKind::City || k == SquareKind::Facility || k == SquareKind::Utility;
}

// Whether square s is a city.
constexpr bool is_city(int s) {
    return board_table[s].kind == SquareKind::City;
}

// The square of the contract the board table names `name` ("Bonn"); 0 for no such contract.
constexpr int square_named(std::string_view name) {
    for (int s = 1; s <= square_count; ++s)
        if (has_contract(s) && board_table[s].name == name) return s;
    return 0;
}

// A country: its cities in square order, 0 padding the two-city ones.
struct Country {
    int group;
    std::array<int, 3> squares;
    int size;
};
// The countries by group, 1..8 (entry 0 has no cities), read off the board table.
constexpr std::array<Country, 9> country_table = [] {
    std::array<Country, 9> c{};
    for (int s = 1; s <= square_count; ++s) {
        if (!is_city(s)) continue;
        const int g = country_of(s);
        c[g].group = g;
        c[g].squares[c[g].size++] = s;
    }
    return c;
}();
constexpr const std::array<Country, 9>& countries() {
    return country_table;
}

// The square n steps clockwise from s (backward for negative n), round the board.
constexpr int square_after(int s, int n) {
    return ((s - 1 + n) % square_count + square_count) % square_count + 1;
}

// One house: 50 on the first side of the board, 100, 150 and 200 on the following ones.
constexpr int house_price_of(int s) {
    return side_of(s) * 50;
}

// The name of a contract square padded with spaces to 12 characters; "" for the others.
std::string padded_name(int s);

// The fixed tables as the game keeps them (filled at load, never changed).
struct FixedTables {
    std::array<std::string, 41> Square_name{};
    std::array<std::int16_t, 41> Price{};
    std::array<std::int16_t, 41> House_price{};
    std::array<std::array<std::int16_t, 41>, 6> Rent{};
    std::array<std::array<std::int16_t, 41>, 7> Square_x{};
    std::array<std::array<std::int16_t, 41>, 7> Square_y{};
    std::array<std::uint8_t, 123> Axis_table{};
};

// Fills House_price, Price and Rent.
void fill_prices(FixedTables& t);
// Fills Square_name with the 28 padded names; the others stay empty and match no text.
void fill_names(FixedTables& t);

// The square whose trimmed name equals the trimmed text, searched from `first` to 40; 0 if none.
// Squares without a contract never match, the empty text included.
int find_square_by_name(const FixedTables& t, std::string_view text, int first = 1);

} // namespace velkaran
