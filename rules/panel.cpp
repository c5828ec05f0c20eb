// Carrying out business through the business panel, click by click.
#include "panel.h"

namespace velkaran {

namespace {

// A purchase's amount as the field holds it.
bool amount_typed(const TableState& s, Amount amount) {
    return s.cifra_text == number_text(amount);
}

// No plan needs more clicks than this: open, choose, select, type, OK.
constexpr int max_clicks = 6;

} // namespace

bool panel_open(const Table& table, int seat) {
    return table.visible(Control::Posao_podloga, 0) && table.state().Dialog_player == seat;
}

Event step_toward(const Table& table, int seat, const Intent& intent) {
    const TableState& s = table.state();
    if (!panel_open(table, seat)) return Event{EventKind::Slika_ID, seat}.by(seat);
    const int q = intent.square;
    // Closing the panel must not carry out an option left selected: opening it again clears it.
    if (intent.option == 0 && s.selected_option != 0)
        return Event{EventKind::Slika_ID, seat}.by(seat);
    if (q != 0 && s.chosen_square != q) {
        const bool city = board_table[q].kind == SquareKind::City;
        return Event{city ? EventKind::Zastava : EventKind::Nezastava, q}.by(seat);
    }
    if (intent.option != 0 && s.selected_option != intent.option)
        return Event{EventKind::Posao_op, intent.option}.by(seat);
    if (intent.option == option_buy && table.enabled(Control::Cifra, 0) &&
        !amount_typed(s, intent.amount))
        return Event{EventKind::Cifra_text, 0, number_text(intent.amount)}.by(seat);
    return Event{EventKind::Prihvati_p}.by(seat);
}

bool PanelClicks::click_for(int p, EventKind k, int i) {
    Event e{k, i};
    if (p >= 1 && p <= max_players && game_.state().Computer[p] == 1) e.seat = p;
    return send(e);
}

bool PanelClicks::open(int p) {
    if (game_.visible(Control::Posao_podloga, 0) && game_.state().Dialog_player == p) return true;
    return reopen(p) && game_.state().Dialog_player == p;
}

bool PanelClicks::choose(int p, int q) {
    if (!open(p)) return false;
    const bool city = board_table[q].kind == SquareKind::City;
    if (game_.state().chosen_square != q)
        click_for(p, city ? EventKind::Zastava : EventKind::Nezastava, q);
    return game_.state().chosen_square == q;
}

bool PanelClicks::transact(int option) {
    if (!game_.can_click(Control::Posao_op, option)) return false;
    const int p = game_.state().Dialog_player;
    click_for(p, EventKind::Posao_op, option);
    return click_for(p, EventKind::Prihvati_p);
}

void PanelClicks::close() {
    if (game_.visible(Control::Posao_podloga, 0))
        click_for(game_.state().Dialog_player, EventKind::Prihvati_p);
}

bool feasible(const Table& table, int seat, const Intent& intent) {
    NullView view;
    ScriptedRandom rng;
    // The copy's decks lie in any order: no business draws a card.
    Deck in_order{};
    for (int i = 1; i <= 14; ++i)
        in_order[i] = i;
    Game copy(table, in_order, in_order, view, rng);
    for (int i = 0; i < max_clicks; ++i) {
        const Event e = step_toward(copy.table(), seat, intent);
        if (e.kind == EventKind::Prihvati_p) {
            const GameState& s = copy.state();
            if (intent.square != 0 && s.chosen_square != intent.square) return false;
            if (s.selected_option != intent.option) return false;
            if (intent.option == option_buy && copy.enabled(Control::Cifra, 0) &&
                !amount_typed(s, intent.amount))
                return false;
            return copy.can_click(Control::Prihvati_p, 0) && copy.apply(e);
        }
        if (!copy.apply(e)) return false;
        // A square that cannot be chosen only beeps; an option switched off is refused above.
        if ((e.kind == EventKind::Zastava || e.kind == EventKind::Nezastava) &&
            copy.state().chosen_square != intent.square)
            return false;
    }
    return false;
}

} // namespace velkaran
