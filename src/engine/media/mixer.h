#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace zorvat {

/// Adds the playing clips up to one signal. All sound is 16-bit mono at `sampleRate`.
class Mixer {
public:
    using Samples = std::vector<std::int16_t>;
    static constexpr int sampleRate = 32'000;

    struct Voice {
        std::shared_ptr<const Samples> clip = nullptr;
        bool looping = false;
        bool muted = false;
        std::size_t position = 0;
    };

    /// The samples of a WAV file; none unless it is in the mixer's format.
    static Samples decode(std::string_view wav);

    /// Replaces what played under this id.
    void play(int id, Voice voice);
    void stop(int id);
    /// Muting and pausing hold a loop where it is. They end an effect, which would be stale later.
    void setMuted(int id, bool muted);
    void setPaused(bool paused);

    bool audible() const;
    Samples render(std::size_t count);

private:
    bool heard(const Voice& voice) const { return !paused_ && !voice.muted; }
    void dropEnded();

    std::map<int, Voice> voices_;
    bool paused_ = false;
};

} // namespace zorvat
