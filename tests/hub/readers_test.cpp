/*
 * Fixes how loosely typed JSON is read into text, numbers, flags, lists and dates, first by the
 * single readers and then by Config, which takes a whole document. Most unreadable values turn
 * into a zero or a default, while some lists of Config throw instead.
 */
#include "support/game_test.h"

namespace zorvat {
namespace {

using testing::ElementsAre;

TEST(ReadersTest, APresentValueThatDoesNotReadGivesZeroRatherThanTheFallback) {
    // Whole numbers are neither cut nor wrapped: 12.5 gives 0, and -5000000000 fits 64 bits but
    // gives 0 in the narrow type. A number in quotes is read, with spaces and a plus sign around
    // it, but a quoted true is no flag.
    const struct {
        const char* json;
        std::string text;
        std::int64_t wide;
        int narrow;
        double decimal;
        bool flag;
    } cases[] = {
        {"12", "12", 12, 12, 12, false},
        {R"(" +12 ")", " +12 ", 12, 12, 12, false},
        {"12.5", "12.5", 0, 0, 12.5, false},
        {"-5000000000", "-5000000000", -5'000'000'000, 0, -5e9, false},
        {R"("inf")", "inf", 0, 0, 0, false},
        {"true", "true", 0, 0, 0, true},
        {R"("true")", "true", 0, 0, 0, false},
        {"null", "null", 0, 0, 0, false},
        {R"({"b": 1, "a": [2]})", R"({"b":1,"a":[2]})", 0, 0, 0, false},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.json);
        const Json object{{"key", Json::parse(expected.json)}};
        EXPECT_EQ(checkSTRINGParseAndGetValue(object, "key", "fallback"), expected.text);
        // No case expects 7, so a reader that fell back although the key is present would fail.
        EXPECT_EQ(checkLONGParseAndGetValue(object, "key", 7), expected.wide);
        EXPECT_EQ(checkINTParseAndGetValue(object, "key", 7), expected.narrow);
        EXPECT_EQ(checkFLOATParseAndGetValue(object, "key", 7), expected.decimal);
        EXPECT_EQ(checkBOOLParseAndGetValue(object, "key", true), expected.flag);
    }
    // A list or a text that contains the word is not an object with that key, so the key counts as
    // missing.
    for (const Json& without : {"{}"_j, "['key']"_j, "'key'"_j, "null"_j}) {
        EXPECT_EQ(checkINTParseAndGetValue(without, "key", 7), 7);
        EXPECT_TRUE(itemsOf(member(without, "key")).empty());
    }
}

TEST(ReadersTest, SumsStopAtWhatFits) {
    using Limits = std::numeric_limits<std::int64_t>;
    // Sums are held at the limits because overflow of signed numbers is undefined.
    EXPECT_EQ(addClamped(5, -7), -2);
    EXPECT_EQ(addClamped(Limits::max() - 1, 5), Limits::max());
    EXPECT_EQ(addClamped(-1, Limits::min()), Limits::min());
}

TEST(ConfigTest, PlainListsForgiveAndStrictOnesDoNot) {
    // The plain list takes '5' as 5 and turns a word into 0. The strict lists below refuse even
    // '1' and 1.5.
    const Config config(R"({'DAILY_BONUS': ['5', 6, 'word'], 'PRIVATE_WAGER': ['1', 2], 'MAGIC_TIME': ['x']})"_j);
    EXPECT_THAT(config.prize, ElementsAre(5, 6, 0));
    EXPECT_THAT(config.PRIVATE_WAGER.value(), ElementsAre(1, 2));
    EXPECT_THROW(Config("{'MAGIC_BONUS': ['1']}"_j), std::invalid_argument);
    EXPECT_THROW(Config("{'AVATAR_PRICES': [1.5]}"_j), std::invalid_argument);
}

TEST(ConfigTest, DefaultsAndDates) {
    const Config config("{'NRT': 'soon', 'FRONTEND_LOG': true, 'MMED': 'never'}"_j);
    EXPECT_EQ(config.proto, "http");
    EXPECT_EQ(config.STT, 10);
    EXPECT_EQ(config.NRT, 0);
    EXPECT_FALSE(config.FRONTEND_LOG);
    // MMSD is missing and takes the time at which config was built, a moment ago, while MMED is
    // present but no date and becomes earliestDate.
    EXPECT_LT(config.MMSD, Clock::date()) << "now, which lies in the past once anything reads it";
    EXPECT_GT(config.MMSD, Clock::date() - 1s);
    EXPECT_EQ(config.MMED, earliestDate);
}

} // namespace
} // namespace zorvat
