// A ladder of scales that the zoom keys step along, the window's and the guide's alike.
#pragma once

#include <span>

namespace velkaran::ui {

// One step along `ladder` (ascending): the next scale above `now` (+1) or below it (-1), `now`
// itself past either end, and `home` for step 0.
inline double zoom_step(std::span<const double> ladder, double now, int step, double home) {
    if (step == 0) return home;
    double wanted = now;
    if (step > 0) {
        for (double s : ladder)
            if (s > now + 0.01) return s;
    } else {
        for (double s : ladder)
            if (s < now - 0.01) wanted = s;
    }
    return wanted;
}

} // namespace velkaran::ui
