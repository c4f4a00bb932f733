#pragma once

#include <QString>

namespace platform {

class MediaBackend;

// Sets the media system up the first time a program needs a sound, a film or the microphone:
// loads the media plug-in (orl_media.so beside the executable, or the file ORL_MEDIA_PLUGIN
// names), which brings the media libraries in, and has it look at every audio device of the
// machine. Later calls return at once. The set-up takes a moment, once: the busy cursor shows
// meanwhile. Nothing on the way to a program's first window calls it. When the plug-in cannot be
// loaded, or the media framework lacks what its players are built of, the learner is told once,
// and the program goes on without sound, films or recording.
void prepareMediaSystem();

// Whether the media system has been set up (or tried) in this process.
bool mediaSystemReady();

// The media plug-in, set up first if need be; null when it could not be loaded or is not ready.
MediaBackend *mediaBackend();
// Why there is no media plug-in; empty when there is one.
QString mediaSystemError();
// Whether the media system was set up and is not there: the learner has been told once, and a
// sound that cannot be played for that reason needs no message of its own.
bool mediaSystemMissing();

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
