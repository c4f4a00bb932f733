#pragma once

class QEventLoop;

namespace platform {

// While an InputBlock lives, user input to every window of the program is dropped: mouse buttons,
// moves and the wheel, keys and shortcuts, and closes asked for by the window system. Painting,
// timers and media reports go on. Blocks nest; input flows again when the last one ends.
//
// Every wait of the programs (a pause, playing and waiting for the end, opening a media file)
// runs under one, so that a click or a key pressed meanwhile never runs a handler against a state
// that has moved on by the time the wait returns.
class InputBlock {
public:
    InputBlock();
    ~InputBlock();
    InputBlock(const InputBlock &) = delete;
    InputBlock &operator=(const InputBlock &) = delete;

    static bool active();
};

// Runs the loop until it quits, with user input dropped meanwhile.
void execBlockingInput(QEventLoop &loop);

// Waits ms milliseconds, handling everything but user input meanwhile.
void waitMs(int ms);

}  // namespace platform
