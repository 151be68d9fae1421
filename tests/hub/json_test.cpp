/*
 * Checks which texts parseJson refuses, up to its limit of 64 nested levels, and how toText prints
 * key order and bytes that are not UTF-8.
 */
#include "hub/json.h"

#include <gtest/gtest.h>

namespace zorvat {

namespace {

std::string nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(JsonTest, RefusesMalformedAndDeeplyNestedText) {
    // In the last text the backslash is itself escaped, so the quote after it closes the string
    // and the brackets count: 1 + 64 = 65 levels.
    for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string("{} {}"), nested(65),
                                    nested(100'000), R"(["\\",)" + nested(64) + "]"})
        EXPECT_FALSE(parseJson(text)) << text.substr(0, 80);

    EXPECT_TRUE(parseJson(nested(64)));
    EXPECT_TRUE(parseJson(R"(["\")" + nested(100) + R"("])")) << "brackets in a text are no nesting";
}

TEST(JsonTest, PrintsKeysInOrderAndSurvivesBadUtf8) {
    Json value = parseJson(R"({"z": 1, "a": "é"})").value();
    value["bad"] = "\xFF";
    EXPECT_EQ(toText(value), "{\"z\":1,\"a\":\"é\",\"bad\":\"\uFFFD\"}");
}

} // namespace

} // namespace zorvat
