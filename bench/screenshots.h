// The pictures a change to the window's start-up must leave alone, taken for comparison.
#pragma once

namespace velkaran::bench {

// Saves into `dir` the game's window as its first frame was flushed (first.png), then a seeded
// game of the benchmark's player at several points (turns_N.png), the window zoomed (zoom.png)
// and the window icon at several sizes (icon_N.png). Two builds that draw the same pixels write
// the same files.
int child_screenshots(int argc, char** argv, const char* dir);

} // namespace velkaran::bench
