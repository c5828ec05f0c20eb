// What the window's objects are to a screen reader where Qt's own answer misleads it.
#pragma once

namespace velkaran::ui {

// Installs, once for the whole program, Qt's accessibility factory for the game's objects: a
// picture that takes the focus is a button, a panel groups its controls, an announcer is a
// notification.
void install_accessible_objects();

} // namespace velkaran::ui
