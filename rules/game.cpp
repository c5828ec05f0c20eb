// The game object: the one entry point for events, and the window primitives the handlers use.
#include "game.h"

#include "table.h"

namespace velkaran {

namespace {

// The control that holds a clickable control, if any: a click reaches the game only when the
// control and its container are both shown and enabled.
std::optional<std::pair<Control, int>> container_of(Control c, int index) {
    switch (c) {
    case Control::Slika_ID:
        return std::pair{Control::Picture1, index};
    case Control::Baci_kocke:
    case Control::Slijedeci:
        return std::pair{Control::Picture2, 0};
    case Control::Odabir:
    case Control::Slicica:
    case Control::Ime_ID:
    case Control::Pocetak:
        return std::pair{Control::Picture3, 0};
    case Control::Ponuda_da:
    case Control::Ponuda_ne:
    case Control::Ponuda_trazi:
    case Control::Ponuda_cifra:
        return std::pair{Control::Ponuda, 0};
    case Control::Posao_op:
    case Control::Cifra:
    case Control::Prihvati_p:
        return std::pair{Control::Posao_podloga, 0};
    default:
        return std::nullopt;
    }
}

bool index_valid(Control c, int index) {
    switch (c) {
    case Control::Picture1:
    case Control::Slika_ID:
    case Control::Slicica:
    case Control::Ime_ID:
    case Control::Posao_op:
        return index >= 1 && index <= 6;
    case Control::Odabir:
        return index >= 2 && index <= 6;
    case Control::Zastava:
        return index >= 1 && index <= square_count && board_table[index].kind == SquareKind::City;
    case Control::Nezastava:
        return index >= 1 && index <= square_count &&
               (board_table[index].kind == SquareKind::Facility ||
                board_table[index].kind == SquareKind::Utility);
    case Control::Vlasnik:
        return has_contract(index);
    default:
        return index == 0;
    }
}

} // namespace

Game::Game(View& view, Random& rng, Unloaded) : view_(view), rng_(rng) {
    // Every control starts as the window is built: shown and enabled, until the load hides it.
    own_.shown.fill(true);
    own_.enabled.fill(true);
    for (int p = 1; p <= max_players; ++p)
        s_.name_field[p] = "Player " + std::to_string(p);
}

Game::Game(View& view, Random& rng) : Game(view, rng, Unloaded{}) {
    Form_Load();
}

Game::Game(View& view, Random& rng, Loader& loader) : Game(view, rng, Unloaded{}) {
    // A loader that has a game already loads no second one: this one is loaded at once.
    if (loader.game_ == nullptr)
        loader.game_ = this;
    else
        Form_Load();
}

bool Game::Loader::load() {
    if (game_ == nullptr) return false;
    Game& game = *game_;
    game_ = nullptr;
    game.Form_Load();
    return true;
}

// The copy and the take-over copy the state and the game's own record, and the game holds
// nothing else but its view and its generator: a member added beside them would be left out of
// both, and of every comparison of two games.
namespace {
struct Holds {
    GameState s;
    GameOwn own;
    View* view;
    Random* rng;
};
} // namespace
static_assert(sizeof(Game) == sizeof(Holds), "a game holds something its copy leaves out");

Table Game::table() const {
    return Table(*this);
}

bool Game::can_click(Control c, int index) const {
    if (!index_valid(c, index)) return false;
    if (!visible(c, index) || !enabled(c, index)) return false;
    if (auto holder = container_of(c, index))
        return visible(holder->first, holder->second) && enabled(holder->first, holder->second);
    return true;
}

bool Game::apply_other(const Event& e) {
    const int i = e.index;
    // A person at the table may always start again, even with an offer waiting; a computer never.
    if (e.kind == EventKind::Nova_igra) {
        if (e.seat != 0 || s_.Game_on != 1) return false;
        Nova_igra();
        return true;
    }
    if (!may_act(e)) return false;
    switch (e.kind) {
    case EventKind::Odabir:
        if (!can_click(Control::Odabir, i)) return false;
        Odabir_Click(i);
        return true;
    case EventKind::Ime_ID:
        if (!can_click(Control::Ime_ID, i)) return false;
        Ime_ID_Change(i, e.text);
        return true;
    case EventKind::Pocetak:
        if (!can_click(Control::Pocetak, 0)) return false;
        Pocetak_Click();
        return true;
    case EventKind::Baci_kocke:
        if (!can_click(Control::Baci_kocke, 0)) return false;
        Baci_kocke_Click();
        return true;
    case EventKind::Slijedeci:
        if (!can_click(Control::Slijedeci, 0)) return false;
        Slijedeci_Click();
        return true;
    case EventKind::Timer1:
        return apply(e);
    case EventKind::Slika_ID:
        if (!can_click(Control::Slika_ID, i)) return false;
        Slika_ID_Click(i);
        return true;
    case EventKind::Zastava:
        if (!can_click(Control::Zastava, i)) return false;
        Zastava_Click(i);
        return true;
    case EventKind::Nezastava:
        if (!can_click(Control::Nezastava, i)) return false;
        Nezastava_Click(i);
        return true;
    case EventKind::Vlasnik:
        if (!can_click(Control::Vlasnik, i)) return false;
        Vlasnik_Click(i);
        return true;
    case EventKind::Posao_op:
        if (!can_click(Control::Posao_op, i)) return false;
        Posao_op_Click(i);
        return true;
    case EventKind::Cifra_key: {
        if (!can_click(Control::Cifra, 0)) return false;
        if (!Cifra_KeyPress(i)) return true; // dropped without a sound
        std::string text = s_.cifra_text;
        if (i == 8) {
            if (!text.empty()) text.pop_back();
        } else if (text.size() < 10) {
            text += static_cast<char>(i);
        }
        if (text != s_.cifra_text) {
            s_.cifra_text = text;
            caption(Control::Cifra, 0, text);
            Cifra_Change(text);
        }
        return true;
    }
    case EventKind::Cifra_text:
        if (!can_click(Control::Cifra, 0)) return false;
        Cifra_Change(e.text);
        return true;
    case EventKind::Prihvati_p:
        if (!can_click(Control::Prihvati_p, 0)) return false;
        Prihvati_p_Click();
        return true;
    case EventKind::Slicica:
        if (!can_click(Control::Slicica, i)) return false;
        Slicica_Click(i);
        return true;
    case EventKind::Razina:
        if (!can_click(Control::Slicica, i)) return false;
        Razina_Click(i);
        return true;
    case EventKind::Ponuda_da:
        Ponuda_da_Click();
        return true;
    case EventKind::Ponuda_ne:
        Ponuda_ne_Click();
        return true;
    case EventKind::Ponuda_cijena:
        Ponuda_cijena_Click(i);
        return true;
    case EventKind::Ponuda_trazi:
        Ponuda_trazi_Click(i);
        return true;
    case EventKind::Nova_igra:
        return false; // decided above
    }
    return false;
}

void Game::show(Control c, int index, bool on) {
    own_.shown[slot(c, index)] = on;
    view_.set_visible(c, index, on);
}

void Game::enable(Control c, int index, bool on) {
    bool& now = own_.enabled[slot(c, index)];
    if ((c == Control::Picture2 && index == 0) ||
        (c == Control::Picture1 && index >= 1 && index <= max_players))
        own_.panels_on += static_cast<int>(on) - static_cast<int>(now);
    now = on;
    view_.set_enabled(c, index, on);
}

void Game::caption(Control c, int index, const std::string& text) {
    view_.set_caption(c, index, text);
}

void Game::set_timer(int ms) {
    s_.timer_interval = ms;
    view_.set_timer_interval(ms);
}

void Game::show_capital(int p) {
    caption(Control::Kapital_l, p, number_text(s_.Capital[p]));
}

} // namespace velkaran
