// Reading tokens and numbers as formatted input does, with line numbers.
#include <gtest/gtest.h>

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
