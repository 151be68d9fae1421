/*
 * Holds the helpers for text, dates, colours, curves and random draws against tables of inputs and
 * exact results, and follows the counting chip label on a stepped clock. The cases sit mostly at
 * the edges, where a unit, a word or a format changes.
 */
#include "hub/helpers.h"

#include "support/scene_test.h"

#include <set>

namespace zorvat {
namespace {

using namespace std::chrono;
using testing::ElementsAre;

constexpr DateTime noon = sys_days(2025y / March / 20) + 12h;

// Gathers the distinct results of 500 draws in ascending order, so that a test can name the exact
// set a draw may give.
template <class Draw>
std::set<int> outcomesOf(Draw draw) {
    std::set<int> seen;
    for (int i = 0; i < 500; ++i)
        seen.insert(draw());
    return seen;
}

using HelpersTest = SceneTest;

TEST_F(HelpersTest, FormatsChipAmounts) {
    // The sign is dropped and the unit is chosen before rounding: 99,999.6 is still below 100,000
    // and gets no L, and 9,999,999 stays in L as 100.00 instead of turning into 1.00 Cr.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},
        {-500, "500"},
        {99'999, "99,999"},
        {99'999.6, "100,000"},
        {100'000, "1.00 L"},
        {100'500, "1.01 L"},
        {9'999'999, "100.00 L"},
        {10'000'000, "1.00 Cr"},
        {-12'345'678, "1.23 Cr"},
        {12'345'678'900, "1,234.57 Cr"},
    };
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(NumberFormat::FormatNumber(amount), text);
    // The smallest 64-bit number has no positive counterpart in its own type, so dropping its sign
    // there would overflow.
    EXPECT_EQ(Helpers::FormatNumber(INT64_MIN), "922,337,203,685.48 Cr");
}

TEST_F(HelpersTest, WordsTheAgeOfAMessage) {
    Clock::setDate(noon);
    // Units are cut, not rounded: 3599 s is 59.98 minutes and gives 59. A message dated ahead of
    // the clock has a negative age and counts as new.
    const std::pair<milliseconds, const char*> cases[] = {
        {-5h, "Just now"},     {59'900ms, "Just now"},   {60s, "1 minute(s) ago"}, {3599s, "59 minute(s) ago"},
        {1h, "1 hour(s) ago"}, {90min, "1 hour(s) ago"}, {24h, "1 day(s) ago"},    {days(7) - 1s, "6 day(s) ago"},
    };
    for (const auto& [age, text] : cases)
        EXPECT_EQ(Helpers::GetTimeElapsedString(noon - age), text);
    // The far east of the world is a day ahead.
    EXPECT_THAT(Helpers::GetTimeElapsedString(noon - days(7)), testing::AnyOf("13/03/2025", "14/03/2025"));
    // One text is accepted here, so a time zone behind UTC must not push the date into the year
    // before.
    EXPECT_EQ(Helpers::GetTimeElapsedString(earliestDate), "01/01/0001");
}

TEST_F(HelpersTest, ReadsIsoDates) {
    // A time without an offset is read as UTC, and 17:30 at +05:30 is brought back to 12:00. A day
    // alone means its midnight, and 30 February is refused rather than moved into March.
    const std::pair<const char*, std::optional<DateTime>> cases[] = {
        {"2025-03-20T12:00:00", noon},
        {"2025-03-20T12:00:00.250Z", noon + 250ms},
        {"2025-03-20T17:30:00+05:30", noon},
        {"2025-03-20", noon - 12h},
        // An hour that clocks in New York skip.
        {"2025-03-09T02:30:00", sys_days(2025y / March / 9) + 150min},
        {"2025-02-30T12:00:00Z", std::nullopt},
        {"yesterday", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, date] : cases)
        EXPECT_TRUE(parseDate(text) == date) << text;
}

TEST_F(HelpersTest, FormatsAClock) {
    // 3725.9 s is 1 h, 2 min and 5.9 s, with the fraction cut. Hours start again after a day, so
    // 25 h shows as 01.
    EXPECT_EQ(formatClock(3725.9s), "01:02:05");
    EXPECT_EQ(formatClock(25h + 59s), "01:00:59");
    EXPECT_EQ(formatClock(-3s), "00:00:00");
}

TEST_F(HelpersTest, ReadsOnlyColoursOfEightDigits) {
    // The pairs are red, green, blue and alpha: hexadecimal 33 is 51, and 51 / 255 = 0.2.
    EXPECT_EQ(Helpers::HexToColor("ff3300FF and more"), (Color{1, 0.2F, 0, 1}));
    EXPECT_EQ(Helpers::HexToColor("0000FF00"), (Color{0, 0, 1, 0}));
    EXPECT_FALSE(logged("Something Wrong"));

    // The log is cleared for each text, or the count of one entry would hold for the first alone.
    // A minus sign fills the eight characters but is no digit.
    for (const char* text : {"FF0000", "#FF0000FF", "FF0000FG", "-F0000FF", ""}) {
        Log::clear();
        EXPECT_EQ(Helpers::HexToColor(text), Color()) << text;
        EXPECT_EQ(Log::recent().size(), 1U) << text;
    }
    EXPECT_TRUE(logged("Something Wrong with parse string to Hex !!"));
}

TEST_F(HelpersTest, TidiesNamesAndAddresses) {
    EXPECT_EQ(Helpers::FirstLetterToUpper("bob mcKay"), "Bob mcKay");
    EXPECT_EQ(Helpers::FirstLetterToUpper("é"), "É");
    EXPECT_EQ(Helpers::FirstLetterToUpper("🐯x"), "🐯x");
    EXPECT_EQ(Helpers::FirstLetterToUpper(""), "");
    EXPECT_EQ(Helpers::getStringifyURl(R"(up\/my new é.png?a=%)"), "up/my%20new%20é.png?a=%");
}

TEST_F(HelpersTest, RatesATeamAndCallsAnIdleOneLow) {
    // 3 * 100 / 7 is 42.86, cut to 42. A zero divisor gives 0.
    EXPECT_EQ(Helpers::Calculaterate(3, 7), 42);
    EXPECT_EQ(Helpers::Calculaterate(5, 0), 0);

    const std::pair<int, std::string> cases[] = {{-1, "Low"}, {0, "Low"},  {32, "Low"},
                                                 {33, "Mid"}, {65, "Mid"}, {66, "High"}};
    for (const auto& [rate, word] : cases)
        EXPECT_EQ(Helpers::CalculateActivity(rate).plain(), "Activity: " + word) << rate;
}

TEST_F(HelpersTest, SamplesACurveFromEndToEnd) {
    const std::array<Vec2, 4> points{{{0, 0}, {0, 80}, {160, 40}, {80, 0}}};
    // The middle sample is the cubic Bezier curve at one half: x = (0 + 3 * 0 + 3 * 160 + 80) / 8
    // = 70 and y = (0 + 3 * 80 + 3 * 40 + 0) / 8 = 45.
    EXPECT_THAT(Helpers::AddCurve(points, 3), ElementsAre(points[0], Vec2{70, 45}, points[3]));
    EXPECT_THAT(Helpers::AddCurve(points, 1), ElementsAre(points[0]));
}

TEST_F(HelpersTest, DrawsWithinTheRanges) {
    EXPECT_THAT(outcomesOf([] { return CommonFunc::getRandomInt(0, 3); }), ElementsAre(0, 1));
    EXPECT_THAT(outcomesOf([] { return CommonFunc::getRandomInt(4, 5); }), ElementsAre(4));
    // Draws move in steps of 5 from 10, and the last step may pass the upper bound, as 25 does
    // with 22.
    EXPECT_THAT(outcomesOf([] { return CommonFunc::getRandomNumberForBonusCoins(10, 22, 5); }),
                ElementsAre(10, 15, 20, 25));
}

TEST_F(HelpersTest, CountsChipsWhileTheLabelExists) {
    const auto label = fromQml(R"(Item { Label { objectName: "chips" } })").find<Label>("chips");
    Owner owner;
    owner.start(Helpers::ChipsAnimation(label, 1s, 100, 700));
    step(0.5s);
    // Halfway, the label should read 100 + 600 / 2 = 400. At 600 chips a second, the margin of 11
    // is about 18 ms of counting.
    EXPECT_NEAR(std::stoi(label.text()), 400, 11);
    step(0.6s);
    EXPECT_EQ(label.text(), "700");

    // The task belongs to the owner, which outlives the label, so it has to notice by itself that
    // the label is gone and stop.
    const Task counting = owner.start(Helpers::ChipsAnimation(label, 10s, 0, 100));
    label.destroy();
    step(0.1s);
    EXPECT_FALSE(counting.running());
}

} // namespace
} // namespace zorvat
