// A view that keeps only the latest of what it was told about each control: a game replayed on it
// is shown afterwards in one go, without drawing each of its steps.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "view.h"

namespace velkaran {

class LatestView final : public View {
  public:
    static constexpr int max_index = 41;

    struct Shown {
        std::optional<bool> visible;
        std::optional<bool> enabled;
        std::optional<std::string> caption;
        std::optional<bool> value;
        std::optional<Picture> picture;
    };
    struct Token {
        bool moved = false;
        int x = 0;
        int y = 0;
    };

    void set_visible(Control c, int index, bool on) override { at(c, index).visible = on; }
    void set_enabled(Control c, int index, bool on) override { at(c, index).enabled = on; }
    void set_caption(Control c, int index, const std::string& text) override {
        at(c, index).caption = text;
    }
    void set_value(Control c, int index, bool selected) override { at(c, index).value = selected; }
    void set_picture(Control c, int index, Picture p) override { at(c, index).picture = p; }
    void move_token(int player, int x, int y) override {
        if (player >= 1 && player < static_cast<int>(tokens_.size()))
            tokens_[player] = {true, x, y};
    }
    void place_window(int, int) override {}
    void set_timer_interval(int ms) override { timer_ms_ = ms; }
    void beep() override {}

    // What the game last told of control c(index); an index out of range reads as never told.
    const Shown& shown(Control c, int index) const {
        static const Shown none{};
        if (index < 0 || index >= max_index) return none;
        return shown_[static_cast<int>(c) * max_index + index];
    }
    const Token& token(int player) const { return tokens_[player]; }
    int timer_ms() const { return timer_ms_; }

  private:
    Shown& at(Control c, int index) {
        // The rules never name an index past the board's squares; a stray one goes nowhere.
        if (index < 0 || index >= max_index) return spare_;
        return shown_[static_cast<int>(c) * max_index + index];
    }
    std::array<Shown, control_count * max_index> shown_{};
    Shown spare_;
    std::array<Token, 7> tokens_{};
    int timer_ms_ = 0;
};

} // namespace velkaran
