// The saved-game reader under libFuzzer: any bytes at all must be refused with a reason or open
// into a sound game; never a crash, a hang or a broken invariant.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "invariants.h"
#include "saved_game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velkaran;
    NullView view;
    OpenedGame opened(view);
    const auto error = opened.open(std::string_view(reinterpret_cast<const char*>(data), size));
    if (error) {
        // A reason is always given, and a line within the file.
        if (error->reason.empty() || error->line < 0 || opened.game()) std::abort();
        return 0;
    }
    // An opened file holds a sound game.
    if (!opened.game() || !check_invariants(*opened.game()).empty()) std::abort();
    // What opened saves again as a file that opens to the same log.
    const std::string again = write_saved_game(opened.log(), opened.game()->state());
    OpenedGame reopened(view);
    if (reopened.open(again)) std::abort();
    if (reopened.log().events != opened.log().events) std::abort();
    return 0;
}
