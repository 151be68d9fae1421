/*
 * Checks the shipped pictures and sounds as sets, so that a missing, doubled or silent file fails
 * here. Pictures are listed by folder, drawn at a small size and compared pair by pair. Sounds are
 * decoded to samples and compared by their loudness.
 */
#include "engine/media/mixer.h"
#include "hub/sfx.h"
#include "support/scene_test.h"

#include <QImage>

namespace zorvat {
namespace {

using testing::IsSupersetOf;
using testing::SizeIs;

/// Pixels in which two pictures of one size differ plainly.
int differentPixels(const QImage& a, const QImage& b) {
    // Both pictures must have the same size, as the bounds come from the first alone.
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            // The largest change in any one channel decides, alpha included. A shift of 40 in all
            // four does not count, while 41 in one does.
            const int change = std::max({std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                                         std::abs(p.blue() - q.blue()), std::abs(p.alpha() - q.alpha())});
            count += change > 40;
        }
    }
    return count;
}

// Keeps the order of the folder, which lets a failure below name a picture by its index.
std::vector<std::string> namesIn(std::string_view folder) {
    std::vector<std::string> names;
    for (const Sprite& sprite : Sprite::folder(folder))
        names.push_back(sprite.name());
    return names;
}

using AssetsTest = SceneTest;

TEST_F(AssetsTest, EverySetIsCompleteAndNoTwoPicturesInItLookAlike) {
    // Both bounds are inclusive, and equal ones ask for an exact number. The size is the one at
    // which the pictures are drawn for comparison.
    struct Set {
        std::string_view folder;
        std::size_t least;
        std::size_t most;
        QSize drawn;
    };
    const Set sets[] = {
        {"Cards", 52, 52, {40, 60}},    {"Backs", 2, 99, {40, 60}},   {"Avatars", 100, 100, {40, 40}},
        {"AdAvatars", 1, 99, {40, 40}}, {"Robots", 1, 99, {40, 40}},  {"Gifts", 12, 12, {40, 40}},
        {"Emoji", 36, 999, {40, 40}},   {"Badges", 29, 29, {40, 40}}, {"Finish", 6, 6, {40, 40}},
        {"Suits", 4, 4, {40, 40}},      {"Icons", 2, 999, {40, 40}},  {"Tables", 2, 2, {80, 40}},
        {"Particles", 2, 99, {40, 40}}, {"Wheel", 2, 99, {60, 60}},
    };
    for (const Set& set : sets) {
        SCOPED_TRACE(set.folder);
        std::vector<QImage> drawn;
        for (const Sprite& sprite : Sprite::folder(set.folder))
            drawn.push_back(sprite.render(set.drawn.width(), set.drawn.height()));
        EXPECT_GE(drawn.size(), set.least);
        EXPECT_LE(drawn.size(), set.most);
        // One pixel in a hundred: pictures of 40 by 60 must differ in more than 24 pixels, those
        // of 40 by 40 in more than 16.
        const int plainly = set.drawn.width() * set.drawn.height() / 100;
        const auto names = namesIn(set.folder);
        // Starting the second index after the first takes each pair once and never compares a
        // picture with itself.
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            for (std::size_t j = i + 1; j < drawn.size(); ++j)
                EXPECT_GT(differentPixels(drawn[i], drawn[j]), plainly) << names[i] << " and " << names[j];
        }
    }
}

TEST_F(AssetsTest, TheDeckHasEveryCardAndTheEmojiComeInPacksOfTwelve) {
    // Four suits of 13 values give 52 names, from "l-1" to "k-13".
    std::vector<std::string> deck;
    for (const char* suit : {"l", "c", "f", "k"}) {
        for (int value = 1; value <= 13; ++value)
            deck.push_back(fmt::format("{}-{}", suit, value));
    }
    EXPECT_THAT(namesIn("Cards"), IsSupersetOf(deck));
    EXPECT_EQ(Sprite::folder("Emoji").size() % 12, 0U);
    EXPECT_THAT(namesIn("Suits"), IsSupersetOf({"l", "c", "f", "k"}));

    for (const char* single : {"coin", "icon", "logo"})
        EXPECT_GT(Sprite::named(single).size().x, 0) << single;
}

TEST_F(AssetsTest, EveryEffectHasItsSoundAndTheMusicIsQuieterThanThem) {
    // The root mean square of the samples. A clip without samples gives 0, which avoids a division
    // by zero and fails the check for sound.
    const auto loudness = [](std::string_view clip) {
        const auto samples =
            Mixer::decode(Files::read(Files::assets() / "sounds" / fmt::format("{}.wav", clip)).value());
        double sum = 0;
        // The product is taken as a double, since the sum of squares of 16-bit samples soon
        // outgrows an int.
        for (const std::int16_t sample : samples)
            sum += double(sample) * sample;
        return samples.empty() ? 0 : std::sqrt(sum / double(samples.size()));
    };
    // Above what 16-bit samples can reach, so the first clip replaces it.
    double quietestEffect = 1e9;
    std::vector<std::string_view> effects(globalClips.begin(), globalClips.end());
    effects.insert(effects.end(), {"deal", "throw"});
    for (const std::string_view clip : effects) {
        EXPECT_GT(loudness(clip), 0) << clip;
        quietestEffect = std::min(quietestEffect, loudness(clip));
    }
    EXPECT_GT(loudness("music"), 0);
    // Being below the quietest effect puts the music below them all.
    EXPECT_LT(loudness("music"), quietestEffect);
}

} // namespace
} // namespace zorvat
