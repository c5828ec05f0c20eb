// A long game written as a saved file, and the time its opening takes.
#include "long_game.h"

#include <cstdio>
#include <ctime>

#include "latest_view.h"
#include "saved_game.h"

namespace velkaran::bench {

std::string long_game_file(std::uint64_t seed, int players, int rounds) {
    NullView view;
    SeededRandom rng(seed);
    Game game(view, rng);
    GameLog log;
    log.seeded(*rng.place());
    auto send = [&](const Event& e) {
        const bool taken = game.apply(e);
        if (taken) log.took(e);
        return taken;
    };
    const GameState& s = game.state();
    send({EventKind::Odabir, players});
    send({EventKind::Pocetak});
    while (s.Round <= rounds && !game.standing_still()) {
        if (s.timer_interval != 0) {
            send({EventKind::Timer1});
            continue;
        }
        int debtor = 0;
        for (int p = 1; p <= s.Players && debtor == 0; ++p)
            if (game.Debt_total(p) > 0) debtor = p;
        if (debtor != 0) {
            // Nothing to sell: the debtor leaves the game.
            send({EventKind::Slika_ID, debtor});
            send({EventKind::Posao_op, option_bankruptcy});
            if (!send({EventKind::Prihvati_p})) break;
            continue;
        }
        if (send({EventKind::Baci_kocke})) continue;
        const int current = s.Current;
        if (!send({EventKind::Slijedeci})) break;
        if (s.Current == current && s.Jail_count[current] != jail_free) {
            // The tries are spent: the player pays to leave the jail.
            send({EventKind::Slika_ID, current});
            send({EventKind::Posao_op, option_leave_jail});
            if (!send({EventKind::Prihvati_p})) break;
        }
    }
    if (s.Round <= rounds)
        std::fprintf(stderr, "note: the long game stopped in round %d\n", s.Round);
    return write_saved_game(log, s);
}

namespace {

// The process's CPU time: a machine busy with other work does not lengthen it.
double cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

} // namespace

double open_ms(const std::string& text) {
    const double start = cpu_ms();
    LatestView shown;
    OpenedGame opened(shown);
    const auto error = opened.open(text);
    const double ms = cpu_ms() - start;
    if (error) {
        std::fprintf(stderr, "note: the long game does not open: line %d %s\n", error->line,
                     error->reason.c_str());
        return -1;
    }
    return ms;
}

} // namespace velkaran::bench
