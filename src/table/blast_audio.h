#pragma once

#include "engine/engine.h"

namespace zorvat {

/// Plays one of its clips after another, at random, whatever the sound setting says.
class BlastAudio : public Component {
public:
    explicit BlastAudio(std::vector<std::string> clips = {"burst"}) : blastClips(std::move(clips)) {}

    void PlayClip();

private:
    void onStart() override;

    std::vector<std::string> blastClips;
    AudioSource mainSFX;
};

} // namespace zorvat
