/*
 * Tests the mixer on short handmade clips, where each expected sample can be worked out by hand,
 * and then the shipped sound files and the audio source. Each call to render moves the voices on,
 * so the order of the calls in a test decides the samples it sees.
 */
#include "engine/media/audio.h"

#include "engine/core/storage.h"
#include "engine/media/mixer.h"
#include "support/scene_test.h"

namespace zorvat {
namespace {

using testing::ElementsAre;

std::shared_ptr<const Mixer::Samples> clip(Mixer::Samples samples) {
    return std::make_shared<const Mixer::Samples>(std::move(samples));
}

TEST(MixerTest, AddsVoicesWithoutWrappingAndEndsWithThem) {
    Mixer mixer;
    // The first two sums, 60,000 and -60,000, are held at the limits of 16 bits. Then 1 + 2 gives
    // 3, the longer voice goes on alone with 5, and silence follows.
    mixer.play(1, {clip({30'000, -30'000, 1})});
    mixer.play(2, {clip({30'000, -30'000, 2, 5})});
    EXPECT_THAT(mixer.render(5), ElementsAre(32'767, -32'768, 3, 5, 0));
    EXPECT_FALSE(mixer.audible());
}

TEST(MixerTest, ALoopRunsUntilItIsReplacedOrStopped) {
    Mixer mixer;
    mixer.play(1, {.clip = clip({1, 2}), .looping = true});
    EXPECT_THAT(mixer.render(3), ElementsAre(1, 2, 1));
    // Playing under an id in use replaces that voice, so nothing of the old loop is mixed in.
    mixer.play(1, {.clip = clip({7}), .looping = true});
    EXPECT_THAT(mixer.render(2), ElementsAre(7, 7));
    mixer.stop(1);
    // A loop without samples has nothing to repeat and must not count as audible.
    mixer.play(2, {.clip = clip({}), .looping = true});
    EXPECT_FALSE(mixer.audible());
}

TEST(MixerTest, PausingAndMutingHoldLoopsAndDropEffects) {
    Mixer mixer;
    mixer.play(1, {.clip = clip({1, 2, 3}), .looping = true});
    mixer.play(2, {clip({10, 20, 30})});
    // 1 + 10; the loop now stands at its second sample.
    EXPECT_THAT(mixer.render(1), ElementsAre(11));

    mixer.setPaused(true);
    mixer.play(3, {clip({100})});
    EXPECT_FALSE(mixer.audible());
    EXPECT_THAT(mixer.render(1), ElementsAre(0));
    mixer.setPaused(false);
    // The loop goes on at 2. Had either effect outlived the pause, its sample would be added here.
    EXPECT_THAT(mixer.render(1), ElementsAre(2));

    mixer.setMuted(1, true);
    EXPECT_THAT(mixer.render(1), ElementsAre(0));
    mixer.setMuted(1, false);
    // The loop held its place while muted, so 3 comes next and not 1.
    EXPECT_THAT(mixer.render(1), ElementsAre(3));
}

using AudioTest = SceneTest;

TEST_F(AudioTest, EveryShippedSoundDecodes) {
    for (const auto& file : std::filesystem::directory_iterator(Files::assets() / "sounds"))
        EXPECT_FALSE(Mixer::decode(Files::read(file).value()).empty()) << file;
}

TEST_F(AudioTest, ACutOrForeignFileIsReadNoFurtherThanItIsSound) {
    constexpr std::size_t header = 44;
    std::string wav = Files::read(Files::assets() / "sounds/click.wav").value();
    // Each sample takes two bytes after the header: 45 bytes give none, 51 give three. Taking the
    // larger value first keeps the unsigned subtraction from wrapping when the header itself is
    // cut.
    for (std::size_t size = 0; size < header + 8; ++size)
        EXPECT_EQ(Mixer::decode(wav.substr(0, size)).size(), (std::max(size, header) - header) / 2);

    constexpr std::size_t channelCount = 22;
    // The low byte of the channel count in a WAV header. A stereo file is refused whole.
    wav[channelCount] = 2;
    EXPECT_TRUE(Mixer::decode(wav).empty());
}

TEST_F(AudioTest, AnnouncesClipsAndReportsAMisspeltOne) {
    std::vector<std::string> played;
    Owner owner;
    owner.listen(AudioSource::onPlay, [&](const std::string& name) { played.push_back(name); });
    // Has to be said before the clip is played, as the line is logged then.
    expectLogged("clack");

    AudioSource source;
    source.loop("music");
    source.play("clack");
    AudioSource::playOnce("deal");
    EXPECT_THAT(played, ElementsAre("music", "deal"));
    EXPECT_TRUE(logged("clack"));
}

} // namespace
} // namespace zorvat
