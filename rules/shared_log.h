// An append-only list whose copies share what they hold in common: the game's record.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace velkaran {

// The computer player copies the whole game many times a decision to look ahead, and every copy
// carries the record of everything that happened. Copying a log of thousands of lines each time
// would cost more than the look-ahead itself, so the log is a chain of chunks shared by every
// copy (a copy costs two pointers). Full chunks never change again. The last chunk is shared
// until one of the copies appends to it, which then takes a private copy of its few items.
//
// Copies are read on other threads: the window thinks on a copy of its game beside the window,
// and destroys it there, while the window goes on appending. Whether the last chunk may be
// written in place is therefore never judged by how many logs hold it now (a count that drops to
// one tells nothing of what the other thread read before letting go), but by whether any other
// log ever held it: copying a log marks its last chunk shared, and a chunk once marked is never
// written again. A log is copied only by a thread that may use it, so the mark is set before the
// copy can reach another thread, and whatever hands the copy over (starting a thread, a queue's
// lock) makes every later user of the chunk see it; a copy of that copy finds it already set. An
// unmarked chunk has only ever been reached through one log, which one thread at a time uses, so
// writing it races with nothing. The mark is atomic only because two threads may each set it on
// a chunk they both hold; it carries no order of its own, so every access to it is relaxed. The
// cost is a chunk's copy at the first append after the log was copied, even when the copy is
// already gone.
template <class T, std::size_t chunk_size = 16> class SharedLog {
  public:
    std::size_t size() const { return frozen_count_ + (open_ ? open_->count : 0); }
    bool empty() const { return size() == 0; }

    // Recent items are found at once, older ones by walking back the chunks.
    const T& operator[](std::size_t i) const {
        if (i >= frozen_count_) return open_->items[i - frozen_count_];
        const Chunk* c = frozen_.get();
        while (c->first > i)
            c = c->previous.get();
        return c->items[i - c->first];
    }
    const T& back() const { return (*this)[size() - 1]; }

    // A new item at the end, default-constructed, for the caller to fill in at once: an item is
    // written where it stays, never built elsewhere and copied.
    T& append() {
        if (open_ && open_->count < chunk_size && !open_->shared()) [[likely]]
            return open_->items[open_->count++];
        return append_to_new_chunk();
    }
    void push_back(const T& item) { append() = item; }

    // Calls f(item) for the items from `first` to the end, in order.
    template <class F> void for_each_from(std::size_t first, F f) const {
        std::vector<const Chunk*> chunks;
        if (open_) chunks.push_back(open_.get());
        for (const Chunk* c = frozen_.get(); c && c->first + chunk_size > first;
             c = c->previous.get())
            chunks.push_back(c);
        for (auto it = chunks.rbegin(); it != chunks.rend(); ++it) {
            const Chunk* c = *it;
            for (std::size_t k = first > c->first ? first - c->first : 0; k < c->count; ++k)
                f(c->items[k]);
        }
    }

    // Whether `earlier` is a start of this log: everything it holds is here, in its place and
    // unchanged. A full chunk both logs share is the same memory and is never compared item by
    // item; anything else is.
    bool extends(const SharedLog& earlier) const {
        const std::size_t n = earlier.size();
        if (n > size()) return false;
        std::size_t checked = 0;
        if (earlier.frozen_) {
            const Chunk* mine =
                open_ && open_->first == earlier.frozen_->first ? open_.get() : frozen_.get();
            while (mine && mine->first > earlier.frozen_->first)
                mine = mine->previous.get();
            // A shared full chunk holds the same items, and so do all the chunks before it.
            if (mine == earlier.frozen_.get()) checked = earlier.frozen_count_;
        }
        for (std::size_t i = checked; i < n; ++i)
            if (!((*this)[i] == earlier[i])) return false;
        return true;
    }

    SharedLog() = default;
    SharedLog(const SharedLog& other)
        : frozen_(other.frozen_), frozen_count_(other.frozen_count_), open_(other.share_open()) {}
    SharedLog& operator=(const SharedLog& other) {
        if (this != &other) {
            open_ = other.share_open();
            frozen_ = other.frozen_;
            frozen_count_ = other.frozen_count_;
        }
        return *this;
    }
    SharedLog(SharedLog&&) noexcept = default;
    SharedLog& operator=(SharedLog&&) noexcept = default;
    ~SharedLog() {
        // Chunks are released one by one: a long game's chain would otherwise be freed by as
        // many nested destructor calls. The count only chooses how the chain is freed (a stale
        // count frees the rest by nesting), and `previous` is written only when a chunk is made.
        open_.reset();
        std::shared_ptr<const Chunk> c = std::move(frozen_);
        while (c && c.use_count() == 1) {
            std::shared_ptr<const Chunk> previous = c->previous;
            c = std::move(previous);
        }
    }

  private:
    // A full chunk is frozen, a missing one made, a shared one copied for this log alone.
    T& append_to_new_chunk() {
        if (open_ && open_->count == chunk_size) {
            frozen_count_ += chunk_size;
            frozen_ = std::move(open_);
        }
        if (!open_)
            open_ = std::make_shared<Chunk>(frozen_, frozen_count_);
        else if (open_->shared())
            open_ = std::make_shared<Chunk>(*open_);
        return open_->items[open_->count++];
    }

    struct Chunk {
        Chunk(std::shared_ptr<const Chunk> before, std::size_t first_index)
            : previous(std::move(before)), first(first_index) {}
        // A private copy of a shared chunk, itself not shared yet.
        Chunk(const Chunk& other)
            : previous(other.previous), first(other.first), count(other.count), items(other.items) {
        }
        Chunk& operator=(const Chunk&) = delete;

        bool shared() const { return shared_flag.load(std::memory_order_relaxed); }
        // Loaded first: a chunk copied again and again is written once, not at every copy.
        void mark_shared() {
            if (!shared()) shared_flag.store(true, std::memory_order_relaxed);
        }

        std::shared_ptr<const Chunk> previous;
        std::size_t first = 0; // index of items[0] in the log
        std::size_t count = 0; // items written; chunk_size once full
        std::array<T, chunk_size> items;
        std::atomic<bool> shared_flag{false}; // another log holds or held it: never written again
    };

    // The last chunk, for a copy of this log to hold too.
    std::shared_ptr<Chunk> share_open() const {
        if (open_) open_->mark_shared();
        return open_;
    }

    std::shared_ptr<const Chunk> frozen_; // the newest full chunk; it links to the older ones
    std::size_t frozen_count_ = 0;
    std::shared_ptr<Chunk> open_; // the chunk written now, or none
};

} // namespace velkaran
