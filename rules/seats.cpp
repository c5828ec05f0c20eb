// Computer seats: who may act for which seat, and the levels a seat is played at.
#include <algorithm>
#include <iterator>
#include <string>

#include "game.h"

namespace velkaran {

namespace {

bool is_business_click(EventKind k) {
    switch (k) {
    case EventKind::Posao_op:
    case EventKind::Cifra_key:
    case EventKind::Cifra_text:
    case EventKind::Prihvati_p:
    case EventKind::Zastava:
    case EventKind::Nezastava:
        return true;
    default:
        return false;
    }
}

std::string default_name(const char* word, int p) {
    std::string name(word);
    name += ' ';
    name += std::to_string(p);
    return name;
}

} // namespace

bool Game::any_computer() const {
    for (int p = 1; p <= s_.Players; ++p)
        if (s_.Computer[p] == 1) return true;
    return false;
}

bool Game::may_act(const Event& e) const {
    const EventKind k = e.kind;
    const bool answer = k == EventKind::Ponuda_da || k == EventKind::Ponuda_ne;
    const bool price = k == EventKind::Ponuda_cijena || k == EventKind::Ponuda_trazi;
    // Nothing moves while an offer waits, but its answer, given by the seller alone, or by the
    // buyer once a price was named or asked.
    if (s_.Offer_buyer != 0) {
        if (price) return may_talk_price(e);
        if (!answer) return false;
        const int who = offer_answerer();
        if (s_.Computer[who] == 1)
            return e.seat == who &&
                   (k == EventKind::Ponuda_ne || offer_price() <= s_.Cash[s_.Offer_buyer]);
        return e.seat == 0 &&
               can_click(k == EventKind::Ponuda_da ? Control::Ponuda_da : Control::Ponuda_ne, 0);
    }
    if (answer || price) return false;

    const int p = e.seat;
    if (p != 0) {
        if (p < 1 || p > s_.Players || s_.Computer[p] != 1 || s_.Bankrupt[p] == 1 ||
            s_.Game_on != 1)
            return false;
        switch (k) {
        case EventKind::Odabir:
        case EventKind::Ime_ID:
        case EventKind::Pocetak:
        case EventKind::Slicica:
        case EventKind::Razina:
            return false;
        case EventKind::Baci_kocke:
        case EventKind::Slijedeci:
            return s_.Current == p;
        case EventKind::Slika_ID:
            return e.index == p;
        default:
            if (is_business_click(k))
                return s_.Dialog_player == p && visible(Control::Posao_podloga, 0);
            return true;
        }
    }

    // A person at the table: everything, but a computer's seat and its open business panel.
    if (!any_computer()) return true;
    switch (k) {
    case EventKind::Slika_ID:
        return e.index < 1 || e.index > max_players || s_.Computer[e.index] != 1;
    case EventKind::Baci_kocke:
    case EventKind::Slijedeci:
        return s_.Computer[s_.Current] != 1;
    default:
        if (is_business_click(k))
            return !(visible(Control::Posao_podloga, 0) && s_.Computer[s_.Dialog_player] == 1);
        return true;
    }
}

void Game::seat_played_by(int p, int level) {
    s_.Computer[p] = level != 0 ? 1 : 0;
    s_.Level[p] = level;
    picture(Control::Slicica, p, {s_.Computer[p] == 1 ? Control::Racunalo : Control::Slika_ID, p});
    // A name nobody typed follows the seat and the computer's level; a typed one stays. Each
    // fits the name field's 8 characters.
    static constexpr const char* words[] = {"Player", "Rookie", "Robot", "Master"};
    const std::string next = default_name(words[s_.Computer[p] == 1 ? level : 0], p);
    const std::string& now = s_.name_field[p];
    const bool untyped =
        trim(now).empty() || std::any_of(std::begin(words), std::end(words), [&](const char* word) {
            return now == default_name(word, p);
        });
    if (untyped) {
        s_.name_field[p] = next;
        caption(Control::Ime_ID, p, next);
    }
}

// The plain switch: a person's seat to the computer at the normal level, a computer's back.
void Game::Slicica_Click(int p) {
    seat_played_by(p, s_.Computer[p] == 1 ? 0 : level_normal);
}

// Through the levels: a person, the computer easy, normal, hard, and the person again.
void Game::Razina_Click(int p) {
    const int now = s_.Computer[p] != 1 ? 0 : s_.Level[p] == 0 ? level_normal : s_.Level[p];
    seat_played_by(p, now >= level_hard ? 0 : now + 1);
}

} // namespace velkaran
