#pragma once

namespace platform {

// Sets the media system up (its backend, and the look for every audio device of the machine) the
// first time a program needs a sound, a film or the microphone; later calls return at once. The
// set-up takes a moment, once: the busy cursor shows meanwhile. Nothing on the way to a program's
// first window calls it.
void prepareMediaSystem();

// Whether the media system has been set up in this process.
bool mediaSystemReady();

// Shows the busy cursor at once, also when the program does not return to its event loop before
// a long piece of work; restores the cursor before when it goes out of scope.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

}  // namespace platform
