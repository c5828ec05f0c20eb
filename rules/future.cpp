// A future: a game made from a table for a computer to play forward, and what only it may take.
#include "game.h"
#include "table.h"

namespace velkaran {

// The delegated constructor copies the table's game first, so the decks given here replace the
// copied ones.
Game::Game(const Table& table, const Deck& deck1, const Deck& deck2, View& view, Random& rng)
    : Game(table.game_, view, rng) {
    s_.Deck1 = deck1;
    s_.Deck2 = deck2;
    own_.future = true;
}

// Outside a future this does nothing. Otherwise it clears the record and declines any waiting
// offer on the answerer's behalf. It then makes every seat a person, and closes an open business
// panel by accepting it with nothing chosen.
void Game::start_future() {
    if (!own_.future) return;
    s_.record = Record{};
    if (offer_waiting()) {
        const int who = offer_answerer();
        apply(Event{EventKind::Ponuda_ne}.by(s_.Computer[who] == 1 ? who : 0));
    }
    for (int p = 1; p <= max_players; ++p) {
        s_.Computer[p] = 0;
        s_.Level[p] = 0;
    }
    if (visible(Control::Posao_podloga, 0) && s_.Dialog_player >= 1 &&
        s_.Dialog_player <= s_.Players) {
        s_.selected_option = 0;
        s_.chosen_square = 0;
        apply(Event{EventKind::Prihvati_p});
    }
}

// Works only in a future. It refuses squares or buyers out of range, a buyer who already owns q,
// and a seller that is neither the bank, an offer nor a player. Any debt the price leaves is
// settled at once.
bool Game::transfer_contract(int buyer, int q, Amount amount) {
    if (!own_.future || q < 1 || q > square_count || buyer < 1 || buyer > s_.Players) return false;
    const int seller = s_.Owner[q];
    const bool from_bank = seller == bank || seller == offered;
    if (seller == buyer || !(from_bank || (seller >= 1 && seller <= s_.Players))) return false;
    buy_contract(buyer, q, amount);
    Settle_debts(buyer);
    return true;
}

} // namespace velkaran
