// Writes long real saves for the fuzzer's corpus: seeded games of the soak's random player,
// hundreds of rounds and several new games a file, logged and written as the window does.
// Usage: make_corpus OUT_DIR [FILES] [FIRST_SEED]
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <string>

#include "game.h"
#include "random_player.h"
#include "saved_game.h"

using namespace velkaran;

namespace {

// The window's generator, but its "time of day" is a count: a new board's seed has drawn
// nothing, as a real one's.
class CountedRandom final : public Random {
  public:
    explicit CountedRandom(std::uint64_t seed) : seed_(seed), engine_(seed) {}
    double next() override { return engine_.next(); }
    void seed_from_time() override { engine_.go_to({soak::split_mix(++seed_), 0}); }
    std::optional<RandomPlace> place() const override { return engine_.place(); }

  private:
    std::uint64_t seed_;
    PlacedEngine engine_;
};

bool a_name(const std::string& text) {
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7f) return false;
    return valid_utf8(text) && utf8_length(text) <= 8;
}

std::string saved_game(std::uint64_t seed, int games, std::size_t max_events) {
    NullView view;
    CountedRandom rng(seed);
    Game game(view, rng);
    GameLog log;
    log.seeded(*rng.place());
    soak::Chooser chooser(seed);
    soak::Style style(chooser);
    style.computers = 0; // no computer plays here: a computer's seat would wait for ever
    style.give_up = 0.01;
    std::deque<Event> plan;
    const GameState& s = game.state();
    int played = 1, last_round = 0;
    std::size_t since_round = 0;
    const int rounds = 60 + static_cast<int>(seed % 5) * 20;
    while (log.events.size() < max_events) {
        const Event e = soak::next_event(game, chooser, style, plan);
        // The window's name field takes 8 characters of text at most; new games come below.
        if (e.kind == EventKind::Nova_igra || (e.kind == EventKind::Ime_ID && !a_name(e.text)))
            continue;
        if (game.apply(e)) log.took(e, rng);
        since_round = s.Round != last_round ? 0 : since_round + 1;
        last_round = s.Round;
        if (game.standing_still() || s.Round > rounds || since_round > 4000) {
            if (played == games) break;
            const Event again{EventKind::Nova_igra};
            if (game.apply(again)) {
                log.took(again, rng);
                ++played;
            }
            plan.clear();
        }
    }
    return write_saved_game(log, s);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_corpus OUT_DIR [FILES] [FIRST_SEED]\n");
        return 2;
    }
    const int files = argc > 2 ? std::atoi(argv[2]) : 4;
    const std::uint64_t first = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1;
    for (int i = 0; i < files; ++i) {
        const std::uint64_t seed = first + static_cast<std::uint64_t>(i);
        const std::string text = saved_game(seed, 3 + i % 3, 90'000);
        NullView view;
        OpenedGame opened(view);
        if (const auto error = opened.open(text)) {
            std::fprintf(stderr, "seed %llu does not open: line %d %s\n",
                         static_cast<unsigned long long>(seed), error->line, error->reason.c_str());
            return 1;
        }
        const std::string path =
            std::string(argv[1]) + "/long-" + std::to_string(seed) + ".velkaran";
        std::ofstream(path, std::ios::binary) << text;
        std::printf("%s: %zu bytes, %zu events, %zu new games, round %d\n", path.c_str(),
                    text.size(), opened.log().events.size(), opened.log().seeds.size() - 1,
                    opened.game()->state().Round);
    }
    return 0;
}
