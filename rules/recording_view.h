// A view that remembers what the game last showed: for tests, the soak and replays.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "view.h"

namespace velkaran {

// Each setter keeps only the last value per control and index, and the getters read it back with a
// default, so an untouched control reports what it would show when built. The counters and window
// are public fields a test reads directly.
class RecordingView final : public View {
  public:
    using Key = std::pair<Control, int>;

    void set_visible(Control c, int i, bool on) override { visible_[{c, i}] = on; }
    void set_enabled(Control c, int i, bool on) override { enabled_[{c, i}] = on; }
    void set_caption(Control c, int i, const std::string& text) override {
        captions_[{c, i}] = text;
    }
    void set_value(Control c, int i, bool on) override { values_[{c, i}] = on; }
    void set_picture(Control c, int i, Picture p) override { pictures_[{c, i}] = p; }
    // Only the last position per token is kept, but token_moves counts every call, including a
    // move to the same spot.
    void move_token(int p, int x, int y) override {
        tokens_[p] = {x, y};
        ++token_moves;
    }
    void place_window(int left, int top) override { window = {left, top}; }
    void set_timer_interval(int ms) override { timer_interval = ms; }
    void beep() override { ++beeps; }

    // Controls start shown and enabled, as the window builds them.
    bool visible(Control c, int i = 0) const { return lookup(visible_, Key{c, i}, true); }
    bool enabled(Control c, int i = 0) const { return lookup(enabled_, Key{c, i}, true); }
    bool value(Control c, int i = 0) const { return lookup(values_, Key{c, i}, false); }
    std::string caption(Control c, int i = 0) const {
        return lookup(captions_, Key{c, i}, std::string());
    }
    // Picture{Count_, -1} when nothing was ever shown there.
    Picture picture(Control c, int i = 0) const {
        return lookup(pictures_, Key{c, i}, Picture{Control::Count_, -1});
    }
    // A token never moved reads as {-1, -1}.
    std::pair<int, int> token(int p) const { return lookup(tokens_, p, std::pair{-1, -1}); }

    int beeps = 0;
    int token_moves = 0;
    int timer_interval = 0;
    std::pair<int, int> window{0, 0};

  private:
    // It uses find rather than operator[], so reading never inserts an entry and leaves the maps
    // as the setters left them.
    template <class M, class K, class V> static V lookup(const M& m, const K& k, V fallback) {
        auto it = m.find(k);
        return it == m.end() ? fallback : it->second;
    }
    std::map<Key, bool> visible_;
    std::map<Key, bool> enabled_;
    std::map<Key, bool> values_;
    std::map<Key, std::string> captions_;
    std::map<Key, Picture> pictures_;
    std::map<int, std::pair<int, int>> tokens_;
};

} // namespace velkaran
