// The real generator, seeded from the time of day.
#include <chrono>

#include "random.h"

namespace velkaran {

void TimeRandom::seed_from_time() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    engine_.go_to({static_cast<std::uint64_t>(
                       std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
                   0});
}

} // namespace velkaran
