// The rents: what a visitor pays on a square, as the game charges it on landing there.
#pragma once

#include "state.h"

namespace velkaran {

// The rent a city pays at a building level (0 bare, 5 a hotel); a bare city pays double when its
// owner holds the whole country, mortgaged cities included.
Amount city_rent(int s, int level, bool whole_country);
// Whether player p holds every city of the country of city square s.
bool holds_country(const TableState& st, int s, int p);
// How many of the facilities player p holds.
int facilities_held(const TableState& st, int p);
// The rent a visitor pays on square s now: nothing on a square no player holds, nor on a
// mortgaged one.
Amount rent_now(const TableState& st, int s);

} // namespace velkaran
