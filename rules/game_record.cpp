// How the game keeps its record as it goes: message lines, rolls and walks, other lines, rounds
// and the end.
#include "game.h"

namespace velkaran {

// Inlined in both callers: every message of the game passes here, and a call more is a cost the
// benchmark's count of instructions sees.
[[gnu::always_inline]] inline RecordLine* Game::note_message(const std::string& text, int actor) {
    caption(Control::Tekst_poruke, 0, text);
    Record& r = s_.record;
    // An empty caption only clears the bar: nothing happened that the story should tell.
    if (text.empty()) {
        r.bar_line = Record::no_line;
        return nullptr;
    }
    if (r.bar_line != Record::no_line && r.lines[r.bar_line].message() == text) return nullptr;
    r.bar_line = r.lines.size();
    RecordLine& line = r.lines.append();
    line.round = s_.Round;
    line.kind = LineKind::Message;
    line.actor = static_cast<std::int8_t>(actor != 0 ? actor : s_.Current);
    return &line;
}

void Game::message(const std::string& text, int actor) {
    if (RecordLine* line = note_message(text, actor)) line->set_message(text);
}

void Game::card_message_shown(int deck, int k, int square) {
    RecordLine* line = note_message(std::string(card_message(deck, k)), 0);
    if (!line) return;
    line->deck = static_cast<std::uint8_t>(deck);
    line->card = static_cast<std::uint8_t>(k);
    line->square = static_cast<std::int8_t>(square);
}

void Game::note(LineKind kind, int actor, int other, int square, Amount amount) {
    RecordLine& line = s_.record.lines.append();
    line.round = s_.Round;
    line.kind = kind;
    line.actor = static_cast<std::int8_t>(actor);
    line.other = static_cast<std::int8_t>(other);
    line.square = static_cast<std::int8_t>(square);
    line.amount = amount;
}

void Game::note_walk(LineKind kind, int square, int die1, int die2, Amount amount) {
    RecordLine& line = s_.record.lines.append();
    line.round = s_.Round;
    line.kind = kind;
    line.actor = static_cast<std::int8_t>(s_.Current);
    line.square = static_cast<std::int8_t>(square);
    line.amount = amount;
    line.die1 = static_cast<std::uint8_t>(die1);
    line.die2 = static_cast<std::uint8_t>(die2);
}

void Game::end_of_round() {
    s_.record.capitals.push_back(s_.Capital);
    ++s_.Round;
}

void Game::end_of_game(int last) {
    int winner = 0;
    int rich = 0;
    for (int p = 1; p <= s_.Players; ++p)
        if (s_.Capital[p] > 0) {
            winner = p;
            ++rich;
        }
    if (rich == 1) {
        s_.record.winner = winner;
        note(LineKind::Won, winner, 0, 0, s_.Capital[winner]);
    } else {
        note(LineKind::NobodyLeft, last);
    }
    // The round the game ends in counts as ended, so that the chart runs to the final capitals.
    s_.record.capitals.push_back(s_.Capital);
}

} // namespace velkaran
