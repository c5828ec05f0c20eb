// The narrow, write-only interface through which the game drives its window.
#pragma once

#include <string>

namespace velkaran {

// Every control of the window that the game touches, named as the window names it. A control that
// exists once per square or per player is addressed with its index (the square or the player
// number); single controls take index 0.
enum class Control {
    // player panels, index p = 1..6
    Picture1,
    Slika_ID,
    Ime,
    Kapital_l,
    Igrac, // the token of player p (Igrac11 .. Igrac61)
    // dice panel
    Picture2,
    Baci_kocke,
    Slijedeci,
    Prva_kocka,
    Druga_kocka,
    Slika_tekuceg,
    Ime_tekuceg,
    // setup panel
    Picture3,
    Odabir,  // 2..6
    Slicica, // 1..6
    Ime_ID,  // 1..6
    Pocetak,
    // message bar
    Poruke,
    Tekst_poruke,
    // business panel
    Posao_podloga,
    Vlasnik_p,
    Ime_l,
    Odabir_terena,
    Gotovina_l,
    Dug_l,
    Posao_op, // 1..6
    Cifra,
    Prihvati_p,
    // info panels
    Info_terena,
    Grad_ID,
    Vlasnik_ID,
    Hipoteka_ID,
    Teren_v,
    Kuca_v,
    Hotel_v,
    Teren_r,
    Grupa_r,
    Kuca1_r,
    Kuca2_r,
    Kuca3_r,
    Kuca4_r,
    Hotel_r,
    Info_sredstva,
    Sredstvo_SR,
    Vlasnik_SR,
    Hipoteka_SR,
    Info_VS,
    Naziv_VS,
    Vlasnik_VS,
    Hipoteka_VS,
    // board squares, index s = 1..40
    Zastava,
    Nezastava,
    Vlasnik,
    Hipoteka,
    Objekti,
    // hidden picture sources
    Objekti_h,   // 0..5
    Objekti_v,   // 0..5
    Vlasnik_im,  // 0..6
    Hipot_im,    // 0..1
    Zuta_kocka,  // 1..6
    Plava_kocka, // 1..6
    Prazna_kocka,
    // computer seats and offers
    Racunalo,     // hidden picture source: the computer's face in seat p's colour, 1..6
    Ponuda,       // the offer panel: a contract offered between a computer and anybody
    Ponuda_tekst, // what is offered, by whom, to whom
    Ponuda_da,    // the seller sells
    Ponuda_ne,    // the seller keeps the contract
    Ponuda_trazi, // "Ask for": a person seller asks a computer buyer the amount in Ponuda_cifra
    Ponuda_cifra, // the amount a person asks
    Ponuda_ulog,  // what is at stake: what the contract means to the players, as all can see
    Count_
};

constexpr int control_count = static_cast<int>(Control::Count_);

// A picture is named by the control that holds it: the face of player p is the picture of
// Slika_ID(p), a yellow die face the picture of Zuta_kocka(d), and so on.
struct Picture {
    Control source;
    int index = 0;
    friend bool operator==(const Picture&, const Picture&) = default;
};

class View {
  public:
    virtual ~View() = default;
    virtual void set_visible(Control c, int index, bool visible) = 0;
    virtual void set_enabled(Control c, int index, bool enabled) = 0;
    // Caption of a label or button, text of a text field; UTF-8.
    virtual void set_caption(Control c, int index, const std::string& text) = 0;
    // Value of an option button (selected or not). Never reported back as a click.
    virtual void set_value(Control c, int index, bool selected) = 0;
    virtual void set_picture(Control c, int index, Picture picture) = 0;
    // Token p's top-left corner at (x, y) twips in the window's client area.
    virtual void move_token(int player, int x, int y) = 0;
    // Window's top-left corner on the screen, twips.
    virtual void place_window(int left, int top) = 0;
    // 0 stops the animation timer.
    virtual void set_timer_interval(int ms) = 0;
    virtual void beep() = 0;
};

// A view that ignores everything: for headless runs and benchmarks.
class NullView final : public View {
  public:
    void set_visible(Control, int, bool) override {}
    void set_enabled(Control, int, bool) override {}
    void set_caption(Control, int, const std::string&) override {}
    void set_value(Control, int, bool) override {}
    void set_picture(Control, int, Picture) override {}
    void move_token(int, int, int) override {}
    void place_window(int, int) override {}
    void set_timer_interval(int) override {}
    void beep() override {}
};

const char* control_name(Control c);

} // namespace velkaran
