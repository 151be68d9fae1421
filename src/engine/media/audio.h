#pragma once

#include "engine/core/event.h"

#include <string>
#include <string_view>

namespace zorvat {

/// One voice: a new clip cuts off the one still playing. A clip is a file of `assets/sounds`,
/// named without extension. Without a sound device everything here is silent and harmless.
class AudioSource {
public:
    AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource();

    void play(std::string_view clip);
    void loop(std::string_view clip);
    void stop();
    void setMuted(bool muted);
    bool muted() const { return muted_; }

    /// Plays a clip to its end on a voice of its own.
    static void playOnce(std::string_view clip);

    /// Raised with the name of every clip that starts.
    static inline Event<const std::string&> onPlay;

private:
    int voice_;
    bool muted_ = false;
};

} // namespace zorvat
