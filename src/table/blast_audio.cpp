/*
 * Plays a random clip after a first delay, then repeats at a longer, steady period.
 */
#include "table/blast_audio.h"

#include "hub/readers.h"

namespace zorvat {

namespace {

constexpr Seconds firstBlast = 1.25s;
constexpr Seconds blastPeriod = 2.5s;

} // namespace

void BlastAudio::onStart() {
    after(firstBlast, [this] {
        PlayClip();
        every(blastPeriod, [this] { PlayClip(); });
    });
}

void BlastAudio::PlayClip() {
    // An empty list yields no entry, and nothing plays.
    if (const std::string* clip = entryAt(blastClips, Chance::range(0, static_cast<int>(blastClips.size()))))
        mainSFX.play(*clip);
}

} // namespace zorvat
