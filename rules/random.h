// The game's one source of chance: uniform numbers in [0, 1).
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <random>

namespace velkaran {

// 53 random bits times 2^-53: exactly representable, so the result is always below 1.
inline double unit_from_bits(std::uint64_t bits) {
    return static_cast<double>(bits >> 11) * (1.0 / 9007199254740992.0);
}

// Where a generator stands: the seed it last took and how many numbers it has given since. A
// saved game carries it for every new game, so that its dice and decks come again on opening.
struct RandomPlace {
    std::uint64_t seed = 0;
    std::uint64_t drawn = 0;
    friend bool operator==(const RandomPlace&, const RandomPlace&) = default;
};

class Random {
  public:
    virtual ~Random() = default;
    // A number in [0, 1); never 1.0.
    virtual double next() = 0;
    // Called once at the board reset; the real generator seeds itself from the time of day.
    virtual void seed_from_time() {}
    // Where the generator stands; none for a scripted one, which has no seed to go back to.
    virtual std::optional<RandomPlace> place() const { return std::nullopt; }
    // Goes to a place another generator of its kind stood at: an opened game draws on from
    // where the saved one stood. False where that cannot be done.
    virtual bool go_to(const RandomPlace&) { return false; }
};

// A Mersenne twister that knows where it stands.
class PlacedEngine {
  public:
    explicit PlacedEngine(std::uint64_t seed) : engine_(seed), place_{seed, 0} {}
    double next() {
        ++place_.drawn;
        return unit_from_bits(engine_());
    }
    void go_to(const RandomPlace& p) {
        engine_.seed(p.seed);
        engine_.discard(p.drawn);
        place_ = p;
    }
    const RandomPlace& place() const { return place_; }

  private:
    std::mt19937_64 engine_;
    RandomPlace place_;
};

// The generator of a real game: seeded from the time of day at the board reset.
class TimeRandom final : public Random {
  public:
    double next() override { return engine_.next(); }
    void seed_from_time() override;
    std::optional<RandomPlace> place() const override { return engine_.place(); }
    bool go_to(const RandomPlace& p) override {
        engine_.go_to(p);
        return true;
    }

  private:
    PlacedEngine engine_{0};
};

// A generator with a fixed seed that ignores the time of day: soak, replay, benchmarks.
class SeededRandom final : public Random {
  public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    double next() override { return engine_.next(); }
    std::optional<RandomPlace> place() const override { return engine_.place(); }
    bool go_to(const RandomPlace& p) override {
        engine_.go_to(p);
        return true;
    }

  private:
    PlacedEngine engine_;
};

// A generator that yields exactly the numbers it is given, then a fallback: for tests.
class ScriptedRandom final : public Random {
  public:
    // The number that makes a die show face d (1..6).
    static double die(int d) { return (d - 1) / 6.0 + 1.0 / 12.0; }
    // The number that makes the shuffle pick slot k (1..14).
    static double slot(int k) { return (k - 1) / 14.0 + 1.0 / 28.0; }

    void push(double r) { queue_.push_back(r); }
    void dice(int d1, int d2) {
        push(die(d1));
        push(die(d2));
    }
    // Slots that deal the cards 1..14 in order: deck position i holds card i.
    void identity_deck() {
        for (int k = 1; k <= 14; ++k)
            push(slot(k));
    }
    double next() override {
        if (queue_.empty()) return fallback_;
        double r = queue_.front();
        queue_.pop_front();
        return r;
    }
    std::size_t pending() const { return queue_.size(); }
    void set_fallback(double r) { fallback_ = r; }

  private:
    std::deque<double> queue_;
    double fallback_ = 0.0;
};

} // namespace velkaran
