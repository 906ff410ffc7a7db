#pragma once
#include <string>

namespace fw {

/// One request that reached the audio output, as the null backend records it for tests.
struct AudioEvent {
    enum class Kind { Play, OneShot, Stop, Pause, UnPause };
    Kind kind = Kind::Play;
    std::string clip;     ///< resource path of the clip ("Audios/fight"); empty for Stop/Pause of nothing
    bool loop = false;    ///< for Play
    float volume = 1.0f;  ///< effective volume (0 when muted) for Play and OneShot
    double time = 0.0;    ///< unscaled seconds since the engine started (sound ignores the time scale)
};

}  // namespace fw
