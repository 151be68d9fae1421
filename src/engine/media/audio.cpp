/*
 * Turns calls on audio sources into edits of the mixer that runs on the sound thread. A source is
 * little more than a voice number and a muted flag; one shared output checks the clip's file,
 * starts the thread when needed and passes the edits on.
 */
#include "engine/media/audio.h"

#include "engine/core/log.h"
#include "engine/core/storage.h"
#include "engine/media/sound_thread.h"
#include "engine/scene/stage.h"

#include <QGuiApplication>

namespace zorvat {

namespace {

/// The main thread's end of the sound. The sound thread starts with the first clip.
class Output : Owner {
public:
    Output() {
        listen(Stage::onPause, [this](bool paused) { setPaused(paused); });
    }

    // Numbers are not reused, so a source cannot cut off the voice of another.
    int newVoice() { return ++lastVoice_; }

    void play(int id, std::string_view clip, const Mixer::Voice& voice) {
        const std::filesystem::path file = Files::assets() / "sounds" / fmt::format("{}.wav", clip);
        if (std::error_code error; !exists(file, error)) {
            Log::error("There is no sound named \"{}\"", clip);
            return;
        }
        // On the offscreen platform no thread is started, and clips are only announced through
        // onPlay.
        if (!thread_ && QGuiApplication::platformName() != u"offscreen")
            startThread();
        if (thread_)
            thread_->play(id, file, voice);
        // Raised on the caller's side once the file is found, without waiting for the thread to
        // read it.
        AudioSource::onPlay(std::string(clip));
    }

    void change(std::function<void(Mixer&)> edit) {
        // Without a thread nothing has been played, so there is nothing to edit.
        if (thread_)
            thread_->change(std::move(edit));
    }

private:
    void startThread();

    void setPaused(bool paused) {
        paused_ = paused;
        change([paused](Mixer& mixer) { mixer.setPaused(paused); });
    }

    std::unique_ptr<SoundThread> thread_;
    int lastVoice_ = 0;
    bool paused_ = false;
};

Output output;

void Output::startThread() {
    thread_ = std::make_unique<SoundThread>();
    // Hands over a pause that came before the thread existed.
    setPaused(paused_);
    // The device has to be closed while the application object still exists.
    qAddPostRoutine([] { output.thread_.reset(); });
}

} // namespace

AudioSource::AudioSource() : voice_(output.newVoice()) {}

AudioSource::~AudioSource() { stop(); }

// The new voice replaces the old one whole, so the muted flag has to go along.
void AudioSource::play(std::string_view clip) { output.play(voice_, clip, {.muted = muted_}); }

void AudioSource::loop(std::string_view clip) { output.play(voice_, clip, {.looping = true, .muted = muted_}); }

void AudioSource::stop() {
    // The number is copied, since the edit may run after this source is gone.
    output.change([id = voice_](Mixer& mixer) { mixer.stop(id); });
}

void AudioSource::setMuted(bool muted) {
    muted_ = muted;
    output.change([id = voice_, muted](Mixer& mixer) { mixer.setMuted(id, muted); });
}

void AudioSource::playOnce(std::string_view clip) { output.play(output.newVoice(), clip, {}); }

} // namespace zorvat
