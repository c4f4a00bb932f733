#pragma once

// The player of the media plug-in for a program's sounds: a WAVE file of plain samples is read
// whole and written straight into a sound output of its format, so that it is heard within a few
// milliseconds of play() and to its last sample; every other file (films, compressed sound) goes
// to the media framework's player, made when first needed.

#include "common/platform/mediabackend.h"

#include <functional>
#include <memory>

namespace platform::media {

using PlaybackFactory = std::function<std::unique_ptr<MediaPlayback>()>;

std::unique_ptr<MediaPlayback> soundPlayback(PlaybackFactory framework);

}  // namespace platform::media
