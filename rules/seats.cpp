// Computer seats: who may act for which seat, and the offers between a computer and anybody.
#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string_view>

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

// A message from pieces, without operator+ on a literal (GCC 12 warns there falsely).
std::string joined(std::initializer_list<std::string_view> pieces) {
    std::string text;
    for (std::string_view piece : pieces)
        text += piece;
    return text;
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
    // Nothing moves while an offer waits, but its answer, given by the seller alone.
    if (s_.Offer_buyer != 0) {
        if (!answer) return false;
        const int seller = s_.Offer_seller;
        if (s_.Computer[seller] == 1) return e.seat == seller;
        return e.seat == 0 &&
               can_click(k == EventKind::Ponuda_da ? Control::Ponuda_da : Control::Ponuda_ne, 0);
    }
    if (answer) return false;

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

bool Game::may_offer(int buyer, int s, Amount amount) const {
    if (s_.Game_on != 1 || standing_still_ || s_.Offer_buyer != 0 || !has_contract(s)) return false;
    const int seller = s_.Owner[s];
    if (buyer < 1 || buyer > s_.Players || seller < 1 || seller > s_.Players || seller == buyer)
        return false;
    if (s_.Bankrupt[buyer] == 1 || s_.Bankrupt[seller] == 1) return false;
    if (amount < 0 || amount > s_.Cash[buyer]) return false;
    if (s_.Computer[buyer] != 1 || s_.Computer[seller] == 1) return true;
    // A computer does not nag a person.
    if (s_.Offers_to_people[buyer] > 0) return false;
    return std::none_of(s_.Declined.begin(), s_.Declined.end(), [&](const DeclinedOffer& d) {
        return d.buyer == buyer && d.seller == seller && d.square == s && d.amount >= amount;
    });
}

void Game::make_offer(int buyer, int s, Amount amount) {
    if (!may_offer(buyer, s, amount)) {
        beep();
        return;
    }
    const int seller = s_.Owner[s];
    s_.Offer_buyer = buyer;
    s_.Offer_seller = seller;
    s_.Offer_square = s;
    s_.Offer_amount = amount;
    ++s_.Offers_made[buyer];
    if (s_.Computer[buyer] == 1 && s_.Computer[seller] != 1) ++s_.Offers_to_people[buyer];
    caption(Control::Ponuda_tekst, 0,
            joined({" ", trim(s_.name[buyer]), " offers", number_text(amount), " for ",
                    trim(s_.t.Square_name[s]), " of ", trim(s_.name[seller]), "."}));
    // Only a person answers with the buttons; a computer answers for itself.
    const bool person = s_.Computer[seller] != 1;
    enable(Control::Ponuda_da, 0, person);
    enable(Control::Ponuda_ne, 0, person);
    show(Control::Ponuda, 0, true);
}

void Game::close_offer() {
    s_.Offer_buyer = 0;
    s_.Offer_seller = 0;
    s_.Offer_square = 0;
    s_.Offer_amount = 0;
    show(Control::Ponuda, 0, false);
}

void Game::Ponuda_da_Click() {
    const int buyer = s_.Offer_buyer;
    const int s = s_.Offer_square;
    const Amount amount = s_.Offer_amount;
    if (buyer == 0) return;
    note(LineKind::OfferAccepted, s_.Offer_seller, buyer, s, amount);
    close_offer();
    // The purchase as between two people, now that the seller agreed.
    buy_contract(buyer, s, amount);
    Settle_debts(buyer);
    Show_owners();
    if (s_.Info_square > 0) Vlasnik_Click(s_.Info_square);
    if (s_.timer_interval == 0) Slika_ID_Click(buyer);
}

void Game::Ponuda_ne_Click() {
    const DeclinedOffer d{s_.Offer_buyer, s_.Offer_seller, s_.Offer_square, s_.Offer_amount};
    if (d.buyer == 0) return;
    close_offer();
    // One entry per buyer, seller and square: the highest amount refused.
    auto same = std::find_if(s_.Declined.begin(), s_.Declined.end(), [&](const DeclinedOffer& o) {
        return o.buyer == d.buyer && o.seller == d.seller && o.square == d.square;
    });
    if (same == s_.Declined.end())
        s_.Declined.push_back(d);
    else
        same->amount = std::max(same->amount, d.amount);
    note(LineKind::OfferDeclined, d.seller, d.buyer, d.square, d.amount);
    message(joined({" ", trim(s_.name[d.seller]), " does not sell ",
                    trim(s_.t.Square_name[d.square]), " for", number_text(d.amount), "."}),
            d.seller);
}

} // namespace velkaran
