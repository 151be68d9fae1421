#pragma once

#include <cstdint>
#include <span>

namespace zorvat {

/// The sound device. It is implemented in a library of its own, so that Qt Multimedia is loaded
/// with the first sound instead of at every start.
class Speaker {
public:
    virtual ~Speaker() = default;

    /// How many samples it can take now.
    virtual std::size_t room() const = 0;
    virtual void write(std::span<const std::int16_t> samples) = 0;
};

/// The library's one entry: a new 16-bit mono speaker, or null when there is no device.
extern "C" [[gnu::visibility("default")]] Speaker* zorvatOpenSpeaker(int sampleRate);

} // namespace zorvat
