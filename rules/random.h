// The game's one source of chance: uniform numbers in [0, 1).
#pragma once

#include <cstdint>
#include <deque>
#include <random>

namespace velkaran {

class Random {
  public:
    virtual ~Random() = default;
    // A number in [0, 1); never 1.0.
    virtual double next() = 0;
    // Called once at the board reset; the real generator seeds itself from the time of day.
    virtual void seed_from_time() {}
};

// 53 random bits times 2^-53: exactly representable, so the result is always below 1.
inline double unit_from_bits(std::uint64_t bits) {
    return static_cast<double>(bits >> 11) * (1.0 / 9007199254740992.0);
}

// The generator of a real game: seeded from the time of day at the board reset.
class TimeRandom final : public Random {
  public:
    double next() override { return unit_from_bits(engine_()); }
    void seed_from_time() override;

  private:
    std::mt19937_64 engine_{0};
};

// A generator with a fixed seed that ignores the time of day: soak, replay, benchmarks.
class SeededRandom final : public Random {
  public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    double next() override { return unit_from_bits(engine_()); }

  private:
    std::mt19937_64 engine_;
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
