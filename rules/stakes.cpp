// What an offered contract means at the table, told from what every player can see.
#include <string>

#include "game.h"

namespace velkaran {

namespace {

constexpr const char* country_names[] = {
    "",          "Italy",  "Germany",           "France", "the United Kingdom",
    "Australia", "Canada", "the United States", "Croatia"};

// "Berlin", "Berlin and Bonn", "Lyon, Nice and Paris".
std::string listed(const std::vector<int>& squares) {
    std::string text;
    for (std::size_t i = 0; i < squares.size(); ++i) {
        if (i > 0) text += i + 1 == squares.size() ? " and " : ", ";
        text += board_table[squares[i]].name;
    }
    return text;
}

} // namespace

std::string country_name(int group) {
    return group >= 1 && group <= 8 ? country_names[group] : std::string();
}

std::string offer_stakes(const TableState& s, int buyer, int seller, int q) {
    if (!has_contract(q) || buyer < 1 || buyer > max_players || seller < 1 || seller > max_players)
        return {};
    const int group = s.Group[q];
    const std::string name = board_table[q].name.data();
    std::vector<int> members;
    for (int r = 1; r <= square_count; ++r)
        if (has_contract(r) && s.Group[r] == group) members.push_back(r);
    auto holds_all_but = [&](int p, int except) {
        for (int r : members)
            if (r != except && s.Owner[r] != p) return false;
        return true;
    };
    std::vector<std::string> said;
    // What the sale does to whole groups: the rent doubles on a whole country, and a facility's
    // or a utility's rent grows with each one its holder has.
    if (holds_all_but(buyer, q)) {
        const std::string whole = group == facility_group  ? "all four facilities"
                                  : group == utility_group ? "both utilities"
                                                           : country_name(group);
        said.push_back(name +
                       (group <= 8 ? " would complete " + whole + " for "
                                   : " would give " + trim(s.name[buyer]) + " " + whole) +
                       (group <= 8 ? trim(s.name[buyer]) : std::string()));
    }
    if (group <= 8 && holds_all_but(seller, 0))
        said.push_back("Without " + name + ", " + trim(s.name[seller]) +
                       " no longer holds all of " + country_name(group));
    // Who holds the rest of the group, in seat order, and what is still for sale.
    for (int k = 1; k <= max_players + 1; ++k) {
        const int p = k % (max_players + 1); // the bank's last
        std::vector<int> held;
        for (int r : members)
            if (r != q && (p == 0 ? s.Owner[r] == bank || s.Owner[r] == offered : s.Owner[r] == p))
                held.push_back(r);
        if (held.empty()) continue;
        if (p == 0)
            said.push_back(listed(held) + (held.size() == 1 ? " is" : " are") + " still for sale");
        else
            said.push_back(trim(s.name[p]) + " holds " + listed(held));
    }
    std::string text;
    for (const std::string& sentence : said) {
        if (!text.empty()) text += ' ';
        text += sentence;
        text += '.';
    }
    return text;
}

} // namespace velkaran
