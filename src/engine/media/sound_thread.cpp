/*
 * Runs the mixer and the speaker on a thread with its own event loop. Other threads queue edits to
 * the refill timer, which lives on that thread, so the mixer and the clips need no lock. The timer
 * runs while something is heard and for a short silence afterwards.
 */
#include "engine/media/sound_thread.h"

#include "engine/core/storage.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QTimer>

namespace zorvat {

namespace {

constexpr std::chrono::milliseconds refillPeriod(15);
// Silence follows the last clip for a while, so that the device plays out what it holds.
constexpr int refillsBeforeRest = 30;

thread_local bool onSoundThread = false;

// Qt warns when there is no sound server, which for a game is nothing to report.
void dropDeviceWarnings() {
    static QtMessageHandler next = nullptr;
    next = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        // The handler serves the whole process, so messages of other threads are passed on.
        if (!onSoundThread && next)
            next(type, context, text);
    });
}

std::unique_ptr<Speaker> openSpeaker() {
    const auto open = reinterpret_cast<decltype(&zorvatOpenSpeaker)>(
        QLibrary::resolve(QCoreApplication::applicationDirPath() + "/zorvat-speaker", "zorvatOpenSpeaker"));
    // Null when the library, its entry or the device is missing.
    return std::unique_ptr<Speaker>(open ? open(Mixer::sampleRate) : nullptr);
}

} // namespace

SoundThread::SoundThread() : refill_(std::make_unique<QTimer>()) {
    dropDeviceWarnings();
    refill_->setInterval(refillPeriod);
    refill_->callOnTimeout(refill_.get(), [this] { feed(); });
    // Without the move, queued edits would run on the creating thread.
    refill_->moveToThread(this);
    start();
}

SoundThread::~SoundThread() {
    quit();
    // The members may go only after run() has closed the device.
    wait();
}

void SoundThread::play(int id, std::filesystem::path file, Mixer::Voice voice) {
    change([this, id, file = std::move(file), voice](Mixer& mixer) mutable {
        voice.clip = clipOf(file);
        mixer.play(id, voice);
    });
}

void SoundThread::change(std::function<void(Mixer&)> edit) {
    QMetaObject::invokeMethod(refill_.get(), [this, edit = std::move(edit)] {
        // Tested before the edit, so without a device no clip is even read.
        if (!speaker_)
            return;
        edit(mixer_);
        if (mixer_.audible() && !refill_->isActive()) {
            refill_->start();
            // The first samples go out now instead of 15 ms later.
            feed();
        }
    });
}

void SoundThread::run() {
    onSoundThread = true;
    speaker_ = openSpeaker();
    // Edits queued earlier wait until here, when the speaker is already settled.
    exec();
    // A timer has to be stopped on its own thread.
    refill_->stop();
    speaker_.reset();
}

void SoundThread::feed() {
    // Thirty silent refills, 30 x 15 = 450 ms, are still written; the next one stops the timer.
    silentRefills_ = mixer_.audible() ? 0 : silentRefills_ + 1;
    if (silentRefills_ > refillsBeforeRest)
        refill_->stop();
    else if (const std::size_t room = speaker_->room())
        speaker_->write(mixer_.render(room));
}

std::shared_ptr<const Mixer::Samples> SoundThread::clipOf(const std::filesystem::path& file) {
    auto& clip = clips_[file];
    // Each file is decoded once. One that cannot be read is kept as an empty clip, which the mixer
    // drops.
    if (!clip)
        clip = std::make_shared<const Mixer::Samples>(Mixer::decode(Files::read(file).value_or("")));
    return clip;
}

} // namespace zorvat
