// The window's thinking beside the game, without Qt: the computers think on a copy of the game on a
// thread of their own while the game goes on. Built with ThreadSanitizer too (VELKARAN_TSAN), which
// sees every access the two threads make to what the copy shares with the game.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "computer_player.h"
#include "futures.h"
#include "game.h"
#include "player_names.h"
#include "policy.h"
#include "random.h"
#include "thinking_copy.h"

namespace velkaran::ai {
namespace {

// What a think works on: the window's own copy of the game, made on the game's thread.
using Copy = ThinkingCopy;

// The window's pool of one thread: one think at a time, in the order started. A task is destroyed
// on the thread after it has run, as the pool deletes its runnable, and with it the copy it holds.
class Thinker {
  public:
    Thinker() : thread_([this] { run(); }) {}
    ~Thinker() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    void start(std::function<void()> task) {
        {
            std::lock_guard lock(mutex_);
            tasks_.push_back(std::move(task));
        }
        wake_.notify_one();
    }
    // Tasks run and destroyed. Read relaxed: it tells when, and orders nothing.
    int let_go() const { return let_go_.load(std::memory_order_relaxed); }

  private:
    void run() {
        for (;;) {
            std::function<void()> task;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stop_ || !tasks_.empty(); });
                if (tasks_.empty()) return;
                task = std::move(tasks_.front());
                tasks_.pop_front();
            }
            task();
            task = nullptr;
            let_go_.fetch_add(1, std::memory_order_relaxed);
        }
    }
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> tasks_;
    bool stop_ = false;
    std::atomic<int> let_go_{0};
    std::thread thread_;
};

// A think's answer, posted back to the game's thread as the window's queued call is.
struct Answer {
    std::uint64_t version = 0;
    std::uint64_t seen = 0;
    std::optional<Event> event;
};
class Mailbox {
  public:
    void post(Answer a) {
        {
            std::lock_guard lock(mutex_);
            answer_ = std::move(a);
        }
        arrived_.notify_one();
    }
    Answer wait() {
        std::unique_lock lock(mutex_);
        arrived_.wait(lock, [this] { return answer_.has_value(); });
        Answer a = std::move(*answer_);
        answer_.reset();
        return a;
    }

  private:
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::optional<Answer> answer_;
};

// A computer player that reads the whole record at every think before it answers, as the hard
// player does when it weighs a city that completes a country (whether the buyer ever sold), and
// keeps none of it: the think lets go of the record's last chunk with its copy.
class RecordReader final : public Policy {
  public:
    explicit RecordReader(std::unique_ptr<Policy> player) : player_(std::move(player)) {}
    std::optional<Event> next(const Table& table, int seat) override {
        table.state().record.lines.for_each_from(0, [this, seat](const RecordLine& l) {
            if (l.actor == seat) ++own_lines_;
        });
        return player_->next(table, seat);
    }
    long long own_lines() const { return own_lines_; }

  private:
    std::unique_ptr<Policy> player_;
    long long own_lines_ = 0;
};

// The window's computer seats (ui/panels/computer_seats.cpp) step for step, the pace left out: a
// think starts on a copy whenever the game is idle after a taken event, a second waits for the
// first, an answer thought out on a game that has moved on since is thrown away and the computers
// think again, and a fresh one is sent as the window's next event. A person sits at seat 1 and
// clicks while the computers think; its click lands after the think let go of its copy and
// before the window read the think's answer, a moment the window allows (nothing orders a
// person's click after the think's end) and ThreadSanitizer needs to see a write in place that
// no count of holders orders after the think's reads.
class Window {
  public:
    explicit Window(std::uint64_t seed) : rng_(seed) {
        sent_ = {{EventKind::Odabir, 3}};
        // Seat 2 the normal computer, reading the record; seat 3 the hard one, which keeps a copy
        // of the record for the cards it saw drawn.
        for (int k = 0; k < 2; ++k)
            sent_.push_back({EventKind::Razina, 2});
        for (int k = 0; k < 3; ++k)
            sent_.push_back({EventKind::Razina, 3});
        sent_.push_back({EventKind::Pocetak});
        for (const Event& e : sent_)
            game_.apply(e);
        // As the window seats them: their business on their own turn only.
        for (int p = 2; p <= 3; ++p) {
            auto player = std::make_unique<ComputerPlayer>(p == 2 ? level_normal : level_hard);
            player->business_on_own_turn_only(true);
            if (p == 2) {
                auto reader = std::make_unique<RecordReader>(std::move(player));
                reader_ = reader.get();
                players_[p] = std::move(reader);
            } else {
                players_[p] = std::move(player);
            }
            computers_[p] = players_[p].get();
        }
        person_ = players::make_policy("taker");
        people_[1] = person_.get();
    }

    // Plays until the game stands still or `events` events were taken.
    void play(int events) {
        after_event(true);
        while (taken_ < events && !refused_ && !game_.standing_still()) {
            if (game_.state().timer_interval != 0) {
                send({EventKind::Timer1});
            } else if (auto click = next_event(game_.table(), people_)) {
                if (thinking_)
                    while (thinker_.let_go() < started_)
                        std::this_thread::yield();
                ++clicks_during_thinks_;
                send(*click);
            } else if (thinking_) {
                thought(mailbox_.wait());
            } else if (ready_) {
                const Event e = *ready_;
                ready_.reset();
                send(e);
            } else {
                break; // nobody has anything to do
            }
        }
        // The window's end: a think under way ends before the game goes.
        if (thinking_) mailbox_.wait();
    }

    const Game& game() const { return game_; }
    const std::vector<Event>& sent() const { return sent_; }
    int taken() const { return taken_; }
    int clicks_during_thinks() const { return clicks_during_thinks_; }
    int thinks() const { return started_; }
    // Read once the think under way is over.
    long long lines_read() const { return reader_->own_lines(); }

  private:
    void send(const Event& e) {
        const bool taken = game_.apply(e);
        if (!taken) {
            ADD_FAILURE() << "refused: " << to_line(e);
            refused_ = true;
            return;
        }
        sent_.push_back(e);
        ++taken_;
        after_event(taken);
    }
    bool idle() const { return game_.state().timer_interval == 0 && !game_.standing_still(); }
    void after_event(bool taken) {
        if (!taken) return;
        ++version_;
        ready_.reset();
        if (idle()) think();
    }
    void think() {
        if (thinking_) {
            think_again_ = true;
            return;
        }
        think_again_ = false;
        thinking_ = true;
        ++started_;
        auto copy = std::make_shared<Copy>(game_);
        const std::uint64_t version = version_;
        const std::uint64_t seen = public_digest(game_.state());
        const Seats seats = computers_;
        thinker_.start([this, copy, version, seen, seats] {
            std::optional<Event> e = next_event(copy->game.table(), seats);
            mailbox_.post({version, seen, e});
        });
    }
    void thought(const Answer& a) {
        thinking_ = false;
        if (think_again_ || a.version != version_ || a.seen != public_digest(game_.state())) {
            think_again_ = false;
            if (idle()) think();
            return;
        }
        ready_ = a.event;
    }

    NullView view_;
    SeededRandom rng_;
    Game game_{view_, rng_};
    std::array<std::unique_ptr<Policy>, max_players + 1> players_;
    std::unique_ptr<Policy> person_;
    RecordReader* reader_ = nullptr;
    Seats computers_{};
    Seats people_{};
    Mailbox mailbox_;
    std::uint64_t version_ = 0;
    bool thinking_ = false;
    bool think_again_ = false;
    std::optional<Event> ready_;
    int started_ = 0;
    int taken_ = 0;
    bool refused_ = false;
    std::vector<Event> sent_;
    int clicks_during_thinks_ = 0;
    // Last, so that it stops before what its tasks use goes.
    Thinker thinker_;
};

TEST(ThinkingThread, TheGameGoesOnBesideAThinkOnItsCopyAndItsRecordStaysItsOwn) {
    Window window(11);
    window.play(1500);
    const GameState& s = window.game().state();
    // The game went on, the person clicking while the computers thought, the record growing
    // and read by the thinks.
    EXPECT_EQ(window.taken(), 1500);
    EXPECT_GE(window.clicks_during_thinks(), 20);
    EXPECT_GE(window.thinks(), 100);
    EXPECT_GE(s.record.lines.size(), 80u);
    EXPECT_GT(window.lines_read(), 0);
    std::printf("%d clicks during thinks, %d thinks, %zu lines, round %d\n",
                window.clicks_during_thinks(), window.thinks(), s.record.lines.size(), s.Round);
    // Nothing a think did reached the game: the same events on a game nobody copied write the
    // same record, line for line.
    NullView view;
    SeededRandom rng(11);
    Game alone(view, rng);
    for (const Event& e : window.sent())
        ASSERT_TRUE(alone.apply(e)) << to_line(e);
    EXPECT_EQ(alone.state().record.lines.size(), s.record.lines.size());
    EXPECT_TRUE(alone.state().record.extends(s.record));
    EXPECT_EQ(alone.state().Cash, s.Cash);
}

} // namespace
} // namespace velkaran::ai
