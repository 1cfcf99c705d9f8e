// Reading tokens and numbers as formatted input does, with line numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/world/text_reader.h"
#include "tests/world/world_fixture.h"

TEST_F(WorldData, NumbersReadLikeFormattedInput) {
    write("t", "12 -7 +3 x 2.5 -.5 1e2 1e 7 3abc\n\n  word");
    TextReader r;
    expectLoaded(r.open("t"));
    int32_t i = 99;
    float f = 9.0f;
    EXPECT_TRUE(r.readInt(i));
    EXPECT_EQ(i, 12);
    EXPECT_TRUE(r.readInt(i));
    EXPECT_EQ(i, -7);
    EXPECT_TRUE(r.readInt(i));
    EXPECT_EQ(i, 3);
    EXPECT_FALSE(r.readInt(i));  // "x": the value stays, the reader stops in front of it
    EXPECT_EQ(i, 3);
    EXPECT_FALSE(r.readReal(f));
    EXPECT_TRUE(r.readToken());
    EXPECT_STREQ(r.token, "x");
    EXPECT_TRUE(r.readReal(f));
    EXPECT_EQ(f, 2.5f);
    EXPECT_TRUE(r.readReal(f));
    EXPECT_EQ(f, -0.5f);
    EXPECT_TRUE(r.readReal(f));
    EXPECT_EQ(f, 100.0f);
    EXPECT_FALSE(r.readReal(f));  // "1e" without exponent digits is no number
    EXPECT_EQ(f, 100.0f);
    EXPECT_TRUE(r.readInt(i));
    EXPECT_EQ(i, 7);
    EXPECT_TRUE(r.readInt(i));   // "3abc": 3, then "abc" is the next token
    EXPECT_TRUE(r.readToken());
    EXPECT_STREQ(r.token, "abc");
    EXPECT_EQ(r.tokenLine, 1);
    EXPECT_TRUE(r.readToken());
    EXPECT_STREQ(r.token, "word");
    EXPECT_EQ(r.tokenLine, 3);
    EXPECT_FALSE(r.readToken());
    EXPECT_EQ(r.tokenLine, 3);
    EXPECT_TRUE(r.error.ok());
}

TEST_F(WorldData, LongTokensMatchNoKeyword) {
    write("t", std::string(63, 'a') + " " + std::string(64, 'b') + "End End");
    TextReader r;
    expectLoaded(r.open("t"));
    EXPECT_TRUE(r.readToken());
    EXPECT_FALSE(r.tokenTooLong);
    EXPECT_TRUE(r.readToken());
    EXPECT_TRUE(r.tokenTooLong);
    EXPECT_EQ(std::string(r.token), std::string(63, 'b'));
    EXPECT_FALSE(r.tokenIs(std::string(63, 'b').c_str()));
    EXPECT_TRUE(r.readToken());
    EXPECT_TRUE(r.tokenIs("End"));
}

TEST_F(WorldData, NumbersOfAnyLengthAreRead) {
    // The 63-character limit holds for keywords and file names, not numbers.
    struct Case {
        std::string text;
        float value;
    };
    // prefix, then `count` copies of `digit`, then suffix.
    const auto run = [](const char* prefix, int count, char digit, const char* suffix) {
        return std::string(prefix).append(size_t(count), digit).append(suffix);
    };
    const Case cases[] = {
        {run("", 100, '0', "1.5"), 1.5f},
        {run("2.", 100, '5', ""), 2.5555555555f},
        {run("-0.", 80, '0', "125e81"), -1.25f},
        {run("1", 70, '0', "e-70"), 1.0f},
        {run("0.", 70, '0', ""), 0.0f},
        // Digits far beyond what a float holds still round as the whole text:
        // 1 + 2^-24 is exactly halfway (rounds to even, 1), anything above it rounds up.
        {"1.000000059604644775390625", 1.0f},
        {run("1.000000059604644775390625", 250, '0', "1"), 1.00000011920928955078125f},
    };
    for (const Case& c : cases) {
        write("t", c.text + " 7");
        TextReader r;
        expectLoaded(r.open("t"));
        float f = 9.0f;
        EXPECT_TRUE(r.readReal(f)) << c.text;
        EXPECT_EQ(f, c.value) << c.text;
        int32_t i = 0;
        EXPECT_TRUE(r.readInt(i));
        EXPECT_EQ(i, 7);
        EXPECT_TRUE(r.error.ok()) << r.error.message;
    }
    write("t", run("", 90, '0', "42 ") + std::string(90, '9'));
    TextReader r;
    expectLoaded(r.open("t"));
    int32_t i = 0;
    EXPECT_TRUE(r.readInt(i));
    EXPECT_EQ(i, 42);
    EXPECT_FALSE(r.readInt(i));  // all nines: out of range, not "too long"
    EXPECT_NE(std::string(r.error.message).find("is out of range"), std::string::npos) << r.error.message;
}

TEST_F(WorldData, NumbersAcrossTheReadersBlocksAndAtTheEndsOfTheRealRange) {
    // The reader takes the file in blocks of 16384 bytes. Numbers of every
    // kind end up across a block boundary, and line numbers keep counting
    // past it: line breaks in front of the numbers move the boundary through
    // them one character at a time.
    // A zero without a sign is +0 wherever it lies: its leading zeros leave
    // no digit behind.
    const std::string numbers = "-12.75 1e3 0.000030517578125 -0 0 0.0 65535 -2147483648 2.5e-3 7";
    const std::vector<float> reals = {-12.75f, 1000.0f, 0.000030517578125f, -0.0f, 0.0f, 0.0f};
    for (size_t shift = 0; shift <= numbers.size(); ++shift) {
        SCOPED_TRACE(shift);
        const size_t lines = 16384 - shift;
        write("t", std::string(lines, '\n') + numbers + "\nlast");
        TextReader r;
        expectLoaded(r.open("t"));
        for (float expected : reals) {
            float f = 9.0f;
            ASSERT_TRUE(r.readReal(f));
            EXPECT_EQ(f, expected);
            EXPECT_EQ(std::signbit(f), std::signbit(expected));
        }
        int32_t i = 0;
        ASSERT_TRUE(r.readInt(i));
        EXPECT_EQ(i, 65535);
        ASSERT_TRUE(r.readInt(i));
        EXPECT_EQ(i, INT32_MIN);
        float f = 0.0f;
        ASSERT_TRUE(r.readReal(f));
        EXPECT_EQ(f, 0.0025f);
        ASSERT_TRUE(r.readInt(i));
        EXPECT_EQ(i, 7);
        EXPECT_EQ(r.tokenLine, int(lines) + 1);
        ASSERT_TRUE(r.readToken());
        EXPECT_STREQ(r.token, "last");
        EXPECT_EQ(r.tokenLine, int(lines) + 2);
        EXPECT_TRUE(r.error.ok()) << r.error.message;
    }
}

TEST_F(WorldData, RealsBeyondTheFloatRangeRoundAsFormattedInputDoes) {
    struct Case {
        const char* text;
        float value;
    };
    const Case cases[] = {
        {"3.4028234663852886e38", 3.4028234663852886e38f},  // the largest float
        {"1.1754943508222875e-38", 1.1754943508222875e-38f},  // the smallest normal float
        {"1e-40", 1e-40f},                                    // below it: subnormal
        {"1.401298464324817e-45", 1.401298464324817e-45f},   // the smallest subnormal
        {"7.1e-46", 1.401298464324817e-45f},                  // rounds up to it
        {"7e-46", 0.0f},                                      // rounds down to 0
        {"-1e-50", -0.0f},
        {"0.1", 0.1f},
        {"16777217", 16777216.0f},  // halfway between two floats: to even
        {"16777219", 16777220.0f},
    };
    for (const Case& c : cases) {
        write("t", std::string(c.text) + " 7");
        TextReader r;
        expectLoaded(r.open("t"));
        float f = 9.0f;
        EXPECT_TRUE(r.readReal(f)) << c.text;
        EXPECT_EQ(f, c.value) << c.text;
        EXPECT_EQ(std::signbit(f), std::signbit(c.value)) << c.text;
        EXPECT_TRUE(r.error.ok()) << r.error.message;
    }
    write("t", "3.4028236e38");
    TextReader r;
    expectLoaded(r.open("t"));
    float f = 9.0f;
    EXPECT_FALSE(r.readReal(f));
    EXPECT_EQ(f, 9.0f);
    EXPECT_NE(std::string(r.error.message).find("is too large for a real"), std::string::npos) << r.error.message;
}
