/*
 * Implements the speaker on a Qt audio sink. The sink hands out a stream when it starts; the
 * caller asks for the room left and then writes at most that many samples.
 */
#include "engine/media/speaker.h"

#include <QAudioSink>
#include <QMediaDevices>
#include <QPointer>

#include <memory>

namespace zorvat {

namespace {

// Short enough for a click to feel immediate, long enough to outlast a late refill.
constexpr qint64 bufferMicroseconds = 80'000;

class QtSpeaker final : public Speaker {
public:
    QtSpeaker(const QAudioDevice& device, const QAudioFormat& format) : sink_(device, format) {
        // At 32000 samples a second, 80 ms are 2560 samples or 5120 bytes.
        sink_.setBufferSize(format.bytesForDuration(bufferMicroseconds));
        stream_ = sink_.start();
    }

    // The stream is null after a failed start, and the state turns to stopped when the sink fails
    // later.
    bool open() const { return stream_ && sink_.state() != QAudio::StoppedState; }

    std::size_t room() const override {
        // The sink counts bytes: 1024 free bytes are room for 512 samples.
        return open() ? static_cast<std::size_t>(sink_.bytesFree()) / sizeof(std::int16_t) : 0;
    }

    void write(std::span<const std::int16_t> samples) override {
        if (open())
            stream_->write(reinterpret_cast<const char*>(samples.data()), static_cast<qint64>(samples.size_bytes()));
    }

private:
    QAudioSink sink_;
    // The sink deletes it when the device goes away.
    QPointer<QIODevice> stream_;
};

} // namespace

Speaker* zorvatOpenSpeaker(int sampleRate) {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return nullptr;

    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelConfig(QAudioFormat::ChannelConfigMono);
    format.setSampleFormat(QAudioFormat::Int16);
    auto speaker = std::make_unique<QtSpeaker>(device, format);
    // The caller takes ownership. A speaker that did not open is deleted here.
    return speaker->open() ? speaker.release() : nullptr;
}

} // namespace zorvat
