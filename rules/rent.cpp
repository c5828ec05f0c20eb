// The rents of cities, facilities and utilities.
#include "rent.h"

namespace velkaran {

Amount city_rent(int s, int level, bool whole_country) {
    const Amount rent = board_table[s].rent[level];
    // Only a bare city doubles: a table rent of 10 with the whole country gives 20, while any
    // building level returns the table value unchanged.
    return level == 0 && whole_country ? 2 * rent : rent;
}

bool holds_country(const TableState& st, int s, int p) {
    const int first = country_start(s);
    // The span holds five squares; non-city squares in it are skipped, and mortgages are not
    // checked, so a mortgaged city still counts as held.
    for (int q = first; q < first + 5; ++q)
        if (board_table[q].kind == SquareKind::City && st.Owner[q] != p) return false;
    return true;
}

int facilities_held(const TableState& st, int p) {
    int n = 0;
    for (int q : facility_squares)
        if (st.Owner[q] == p) ++n;
    return n;
}

Amount rent_now(const TableState& st, int s) {
    const int owner = st.Owner[s];
    if (owner < 1 || owner > max_players || st.Mortgage[s] != 0) return 0;
    switch (board_table[s].kind) {
    case SquareKind::City: {
        const int b = st.Buildings[s];
        return city_rent(s, b, b == 0 && holds_country(st, s, owner));
    }
    case SquareKind::Facility:
        return facility_rent(facilities_held(st, owner));
    case SquareKind::Utility:
        // Because the square is owned, equal owners of both utilities means this owner holds both,
        // giving 100; otherwise 20.
        return utility_rent(st.Owner[utility_squares[0]] == st.Owner[utility_squares[1]]);
    default:
        return 0;
    }
}

} // namespace velkaran
