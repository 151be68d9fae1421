#pragma once

#include "engine/media/mixer.h"
#include "engine/media/speaker.h"

#include <QThread>

#include <filesystem>
#include <functional>

class QTimer;

namespace zorvat {

/// Opens the device, reads clips and feeds the speaker, all away from the frame loop. Its calls
/// return at once, and come to nothing when there is no device.
class SoundThread final : private QThread {
public:
    SoundThread();
    ~SoundThread() override;

    void play(int id, std::filesystem::path file, Mixer::Voice voice);
    void change(std::function<void(Mixer&)> edit);

private:
    void run() override;
    void feed();
    std::shared_ptr<const Mixer::Samples> clipOf(const std::filesystem::path& file);

    // These belong to the thread. The timer also receives the calls that are queued for it.
    std::unique_ptr<QTimer> refill_;
    std::unique_ptr<Speaker> speaker_;
    Mixer mixer_;
    std::map<std::filesystem::path, std::shared_ptr<const Mixer::Samples>> clips_;
    int silentRefills_ = 0;
};

} // namespace zorvat
