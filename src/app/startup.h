#pragma once

namespace rivod {

class Game;

// How start-up ended, so the entry point knows whether to run the event loop.
enum class StartupOutcome {
    MainWindowShown, // the pet's window is on screen
    PetDied,         // start-up ended with a dead pet: the hidden main window opens the death screen
    Ended,           // start-up ended quietly; no window is left
};

namespace mdlMain {
// The start-up sequence: single copy, pet kind and version, profile (or first-profile form),
// saved state, counters, titles, checksum, word file, absence, and the main window.
StartupOutcome Main(Game& game);
} // namespace mdlMain

// The version as the record keeps it: major "." minor revision, as a number (1.5.2 -> 1.52).
float versionNumber(int major, int minor, int revision);

} // namespace rivod
