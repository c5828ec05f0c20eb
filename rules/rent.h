// The rents: what a visitor pays on a square, as the game charges it on landing there.
#pragma once

#include "state.h"

namespace velkaran {

// The rent a city pays at a building level (0 bare, 5 a hotel); a bare city pays double when its
// owner holds the whole country, mortgaged cities included.
Amount city_rent(int s, int level, bool whole_country);
// A facility's rent by how many of the facilities its owner holds (1..4): 25, doubling with each.
constexpr Amount facility_rent(int held) {
    return held >= 1 ? 25 << (held - 1) : 0;
}
// A utility's rent: 20, or 100 when one owner holds both.
constexpr Amount utility_rent(bool both) {
    return both ? 100 : 20;
}
// Whether player p holds every city of the country of city square s.
bool holds_country(const TableState& st, int s, int p);
// How many of the facilities player p holds.
int facilities_held(const TableState& st, int p);
// The rent a visitor pays on square s now: nothing on a square no player holds, nor on a
// mortgaged one.
Amount rent_now(const TableState& st, int s);

} // namespace velkaran
