// The offers between a computer and anybody: made, answered, and their price talked over.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "game.h"

namespace velkaran {

namespace {

// A message from pieces, without operator+ on a literal (GCC 12 warns there falsely).
std::string joined(std::initializer_list<std::string_view> pieces) {
    std::string text;
    for (std::string_view piece : pieces)
        text += piece;
    return text;
}

} // namespace

bool Game::may_offer(int buyer, int s, Amount amount) const {
    if (s_.Game_on != 1 || own_.standing_still || s_.Offer_buyer != 0 || !has_contract(s)) return false;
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
        message(
            joined({" ", trim(s_.name[seller]), " won't sell ", trim(s_.t.Square_name[s]), "."}),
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
    for (Control c :
         {Control::Ponuda_da, Control::Ponuda_ne, Control::Ponuda_trazi, Control::Ponuda_cifra})
        enable(c, 0, false);
}

} // namespace velkaran
