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
    // What is at stake comes before the offer itself, so that whoever hears the offer hears it.
    caption(Control::Ponuda_ulog, 0, offer_stakes(s_, buyer, seller, s));
    caption(Control::Ponuda_da, 0, "Sell");
    caption(Control::Ponuda_ne, 0, "Keep");
    // A person asked to sell to a computer may ask a price of it instead.
    const bool ask = s_.Computer[buyer] == 1 && s_.Computer[seller] != 1;
    caption(Control::Ponuda_cifra, 0, "");
    show(Control::Ponuda_trazi, 0, ask);
    show(Control::Ponuda_cifra, 0, ask);
    enable(Control::Ponuda_trazi, 0, ask);
    enable(Control::Ponuda_cifra, 0, ask);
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
    s_.Offer_named = 0;
    s_.Offer_asked = 0;
    show(Control::Ponuda, 0, false);
}

void Game::Ponuda_da_Click() {
    const int buyer = s_.Offer_buyer;
    const int seller = s_.Offer_seller;
    const int s = s_.Offer_square;
    const Amount amount = offer_price();
    if (buyer == 0) return;
    if (s_.Offer_named != 0)
        note(LineKind::PriceTaken, buyer, seller, s, amount);
    else if (s_.Offer_asked != 0)
        note(LineKind::AskPaid, buyer, seller, s, amount);
    else
        note(LineKind::OfferAccepted, seller, buyer, s, amount);
    close_offer();
    // The purchase as between two people, now that both agree.
    buy_contract(buyer, s, amount);
    Settle_debts(buyer);
    Show_owners();
    if (s_.Info_square > 0) Vlasnik_Click(s_.Info_square);
    if (s_.timer_interval == 0) Slika_ID_Click(buyer);
}

// One entry per buyer, seller and square: the highest amount refused.
void Game::remember_declined(const DeclinedOffer& d) {
    auto same = std::find_if(s_.Declined.begin(), s_.Declined.end(), [&](const DeclinedOffer& o) {
        return o.buyer == d.buyer && o.seller == d.seller && o.square == d.square;
    });
    if (same == s_.Declined.end())
        s_.Declined.push_back(d);
    else
        same->amount = std::max(same->amount, d.amount);
}

void Game::Ponuda_ne_Click() {
    const DeclinedOffer d{s_.Offer_buyer, s_.Offer_seller, s_.Offer_square, s_.Offer_amount};
    if (d.buyer == 0) return;
    const Amount named = s_.Offer_named;
    const Amount asked = s_.Offer_asked;
    // A person leaving a computer's price only closes the offer.
    if (named != 0) {
        close_offer();
        note(LineKind::PriceLeft, d.buyer, d.seller, d.square, named);
        return;
    }
    close_offer();
    // A computer that would not pay the price asked does not offer as little again either.
    remember_declined(d);
    const std::string square = trim(s_.t.Square_name[d.square]);
    if (asked != 0) {
        note(LineKind::WontPay, d.buyer, d.seller, d.square, asked);
        message(joined({" ", trim(s_.name[d.buyer]), " won't pay", number_text(asked), " for ",
                        square, "."}),
                d.buyer);
        return;
    }
    note(LineKind::OfferDeclined, d.seller, d.buyer, d.square, d.amount);
    message(joined({" ", trim(s_.name[d.seller]), " does not sell ", square, " for",
                    number_text(d.amount), "."}),
            d.seller);
}

// The price is talked over once an offer: the computer seller names its least, above the amount
// offered, to a person buyer; a person seller asks the computer buyer more than it offered.
bool Game::may_talk_price(const Event& e) const {
    const int buyer = s_.Offer_buyer;
    const int seller = s_.Offer_seller;
    if (s_.Offer_named != 0 || s_.Offer_asked != 0) return false;
    // A computer seller's price 0: it sells at no price.
    const bool none = e.kind == EventKind::Ponuda_cijena && e.index == 0;
    if (!none && e.index <= s_.Offer_amount) return false;
    if (e.kind == EventKind::Ponuda_cijena)
        return e.seat == seller && s_.Computer[seller] == 1 && s_.Computer[buyer] != 1;
    return e.seat == 0 && s_.Computer[buyer] == 1 && s_.Computer[seller] != 1 &&
           can_click(Control::Ponuda_trazi, 0);
}

void Game::Ponuda_cijena_Click(Amount price) {
    const int buyer = s_.Offer_buyer;
    const int seller = s_.Offer_seller;
    const int s = s_.Offer_square;
    if (buyer == 0) return;
    if (price == 0) {
        // It sells at no price: the offer closes, as a refusal does, and says so.
        const DeclinedOffer d{buyer, seller, s, s_.Offer_amount};
        close_offer();
        remember_declined(d);
        note(LineKind::WontSell, seller, buyer, s, d.amount);
        message(joined({" ", trim(s_.name[seller]), " won't sell ", trim(s_.t.Square_name[s]),
                        "."}),
                seller);
        return;
    }
    s_.Offer_named = price;
    note(LineKind::PriceNamed, seller, buyer, s, price);
    const std::string amount = number_text(price);
    caption(Control::Ponuda_da, 0, joined({"Buy for", amount}));
    caption(Control::Ponuda_ne, 0, "No");
    caption(Control::Ponuda_tekst, 0,
            joined({" ", trim(s_.name[seller]), " would sell ", trim(s_.t.Square_name[s]), " for",
                    amount, "."}));
    // Now the person buyer answers; a price beyond the buyer's cash can only be left.
    enable(Control::Ponuda_da, 0, price <= s_.Cash[buyer]);
    enable(Control::Ponuda_ne, 0, true);
}

void Game::Ponuda_trazi_Click(Amount price) {
    const int buyer = s_.Offer_buyer;
    const int seller = s_.Offer_seller;
    const int s = s_.Offer_square;
    if (buyer == 0) return;
    s_.Offer_asked = price;
    note(LineKind::PriceAsked, seller, buyer, s, price);
    caption(Control::Ponuda_tekst, 0,
            joined({" ", trim(s_.name[seller]), " asks", number_text(price), " for ",
                    trim(s_.t.Square_name[s]), " of ", trim(s_.name[buyer]), "."}));
    // The computer buyer answers once; the person waits for it.
    for (Control c : {Control::Ponuda_da, Control::Ponuda_ne, Control::Ponuda_trazi,
                      Control::Ponuda_cifra})
        enable(c, 0, false);
}

} // namespace velkaran
