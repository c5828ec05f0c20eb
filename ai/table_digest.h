// A digest of the table as everybody there sees it, and the mix every digest of the computer's
// uses: the window asks whether the table changed while the computer thought; the computer keys
// its memory and seeds its futures with them.
#pragma once

#include <cstdint>

#include "state.h"

namespace velkaran::ai {

// A digest of what everybody at the table sees: the board, the money, the tokens, the turn. It
// leaves out the order of the decks and the generator, which nobody sees.
std::uint64_t public_digest(const TableState& s);
// One more value folded into a digest: the futures' seeds, the digest and the computer's memory
// all mix this way.
std::uint64_t hash_mix(std::uint64_t h, std::uint64_t v);

} // namespace velkaran::ai
