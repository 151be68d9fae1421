/*
 * Reads WAV data into samples and mixes the voices that are playing. Voices are kept by id, each
 * with its own position in a shared clip. Rendering advances the voices that are heard, and after
 * each change or rendering the ones with nothing left to play are dropped, except that stop()
 * erases its voice directly.
 */
#include "engine/media/mixer.h"

#include <QtEndian>

#include <algorithm>
#include <limits>

namespace zorvat {

namespace {

std::string_view chunkOf(std::string_view wav, std::string_view name) {
    constexpr std::size_t fileHeader = 12;
    constexpr std::size_t chunkHeader = 8;
    for (std::size_t at = fileHeader; at + chunkHeader <= wav.size();) {
        const std::size_t size = qFromLittleEndian<quint32>(wav.data() + at + 4);
        // A size that runs past the end of the data yields only the bytes that are there.
        if (wav.substr(at, 4) == name)
            return wav.substr(at + chunkHeader, size);
        // Chunk bodies are padded to an even length: one of 5 bytes takes 8 + 5 + 1 = 14.
        at += chunkHeader + size + size % 2;
    }
    return {};
}

bool isMixerFormat(std::string_view format) {
    constexpr int pcm = 1;
    const auto word = [format](std::size_t at) { return qFromLittleEndian<quint16>(format.data() + at); };
    // The length is tested first, so a missing or short chunk is never read. The offsets hold
    // encoding, channels, sample rate and bits per sample.
    return format.size() >= 16 && word(0) == pcm && word(2) == 1 && word(14) == 16 &&
           qFromLittleEndian<qint32>(format.data() + 4) == Mixer::sampleRate;
}

} // namespace

Mixer::Samples Mixer::decode(std::string_view wav) {
    const std::string_view data = chunkOf(wav, "data");
    // The division drops an odd last byte: 7 bytes give 3 samples.
    Samples samples(isMixerFormat(chunkOf(wav, "fmt ")) ? data.size() / sizeof(std::int16_t) : 0);
    if (!samples.empty())
        qFromLittleEndian<qint16>(data.data(), std::ssize(samples), samples.data());
    return samples;
}

void Mixer::play(int id, Voice voice) {
    voices_[id] = std::move(voice);
    // An empty clip, or an effect that starts muted or paused, goes at once.
    dropEnded();
}

void Mixer::stop(int id) { voices_.erase(id); }

void Mixer::setMuted(int id, bool muted) {
    if (const auto found = voices_.find(id); found != voices_.end())
        found->second.muted = muted;
    dropEnded();
}

void Mixer::setPaused(bool paused) {
    paused_ = paused;
    dropEnded();
}

bool Mixer::audible() const {
    return std::ranges::any_of(voices_, [this](const auto& entry) { return heard(entry.second); });
}

Mixer::Samples Mixer::render(std::size_t count) {
    // Summed as int, because two voices can already exceed 16 bits: 30000 + 10000 = 40000 is
    // clamped to 32767 below.
    std::vector<int> sum(count);
    for (auto& [id, voice] : voices_) {
        if (!heard(voice))
            continue;
        const Samples& clip = *voice.clip;
        for (std::size_t i = 0; i < count && voice.position < clip.size(); ++i) {
            sum[i] += clip[voice.position++];
            // Wrapping inside the loop lets a short clip repeat several times in one block.
            if (voice.looping && voice.position == clip.size())
                voice.position = 0;
        }
    }
    dropEnded();

    Samples signal(count);
    std::ranges::transform(sum, signal.begin(), [](int sample) {
        using Limits = std::numeric_limits<std::int16_t>;
        return static_cast<std::int16_t>(std::clamp<int>(sample, Limits::min(), Limits::max()));
    });
    return signal;
}

void Mixer::dropEnded() {
    std::erase_if(voices_, [this](const auto& entry) {
        const Voice& voice = entry.second;
        // The clip must not be null here. A loop never rests at its end, so only an empty clip
        // ends it by position.
        return voice.position >= voice.clip->size() || (!voice.looping && !heard(voice));
    });
}

} // namespace zorvat
