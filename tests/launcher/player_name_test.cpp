// Players' names: UTF-8 kept whole, characters the font cannot draw dropped,
// and the cut where the name would grow too wide for the table.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "frontend/player_name.h"

namespace {

// Rules as the menu's font gives them, with made-up answers: 'W' and the
// Euro sign are three units wide, everything else one; U+2603 (a snowman)
// has no glyph.
bool drawableExceptSnowman(uint32_t codePoint) {
    return codePoint != 0x2603;
}

int wideW(const char* name) {
    int width = 0;
    for (const char* p = name; *p; ++p) {
        if ((static_cast<unsigned char>(*p) & 0xC0) == 0x80) continue;
        width += (*p == 'W' || std::strncmp(p, "\xe2\x82\xac", 3) == 0) ? 3 : 1;
    }
    return width;
}

class PlayerName : public ::testing::Test {
protected:
    void TearDown() override { setNameRules(NameRules{}); }
    void useFontRules(int maxWidth) {
        NameRules rules;
        rules.drawable = drawableExceptSnowman;
        rules.width = wideW;
        rules.maxWidth = maxWidth;
        setNameRules(rules);
    }
};

TEST_F(PlayerName, CleaningKeepsWholeCharacters) {
    struct Case {
        const char* in;
        const char* out;
        bool kept;
    };
    const Case cases[] = {
        {"Anna", "Anna", true},
        {"  Anna  ", "Anna", true},
        {"A\tB\nC\x7f", "ABC", true},
        {"\xc3\xa9t\xc3\xa9", "\xc3\xa9t\xc3\xa9", true},                      // été
        {"\xd0\x9e\xd0\xbb\xd1\x8f", "\xd0\x9e\xd0\xbb\xd1\x8f", true},        // Оля
        {"a\xc2\x85" "b", "ab", true},                                          // a C1 control
        {"a\xc3" "b", "ab", true},                                              // a lone lead byte
        {"a\xc0\xaf" "b", "ab", true},                                          // an overlong '/'
        {"a\xed\xa0\x80" "b", "ab", true},                                      // a surrogate
        {"a\xf4\x90\x80\x80" "b", "ab", true},                                  // past U+10FFFF
        {"a-very-long-name-indeed", "a-very-long-nam", true},                  // 15 characters by default
        {"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9x\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9",
         "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9x\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9", true},
        {"", "Gunner", false},
        {"   ", "Gunner", false},
        {"\x01\x02", "Gunner", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        char name[kNameBytes + 1];
        EXPECT_EQ(cleanName(c.in, name), c.kept);
        EXPECT_STREQ(name, c.out);
    }
}

TEST_F(PlayerName, TheFontDecidesWhatIsKeptAndWhereTheNameEnds) {
    useFontRules(10);
    char name[kNameBytes + 1];
    // The snowman has no glyph; "WW" is 6 units, "€" 3 more makes 9, "abc"
    // would pass 10: only "a" fits after it.
    EXPECT_TRUE(cleanName("W\xe2\x98\x83W\xe2\x82\xac" "abc", name));
    EXPECT_STREQ(name, "WW\xe2\x82\xac" "a");
    // A character that does not fit ends the name, even if a narrower one follows.
    EXPECT_TRUE(cleanName("aaaaaaaaaW" "b", name));
    EXPECT_STREQ(name, "aaaaaaaaa");
}

TEST_F(PlayerName, TypingAndBackspaceWorkOnCharacters) {
    useFontRules(8);
    char name[kNameBytes + 1] = "";
    EXPECT_FALSE(appendToName(name, "  "));  // no leading space
    EXPECT_TRUE(appendToName(name, "Z\xc3\xb6"));
    EXPECT_TRUE(appendToName(name, " \xe2\x82\xac"));
    EXPECT_STREQ(name, "Z\xc3\xb6 \xe2\x82\xac");  // 6 units
    EXPECT_FALSE(appendToName(name, "W"));          // 9 would be too wide
    EXPECT_TRUE(appendToName(name, "xyz"));         // two of them fit
    EXPECT_STREQ(name, "Z\xc3\xb6 \xe2\x82\xacxy");
    const char* expected[] = {"Z\xc3\xb6 \xe2\x82\xacx", "Z\xc3\xb6 \xe2\x82\xac", "Z\xc3\xb6 ", "Z\xc3\xb6", "Z", ""};
    for (const char* e : expected) {
        EXPECT_TRUE(removeLastCharacter(name));
        EXPECT_STREQ(name, e);
    }
    EXPECT_FALSE(removeLastCharacter(name));
}

TEST_F(PlayerName, NoNameOutgrowsItsBuffer) {
    // With a font that makes every character narrow, the character limit
    // holds: four-byte characters fill the buffer exactly.
    NameRules rules;
    rules.maxWidth = 1000;
    setNameRules(rules);
    std::string many;
    for (int i = 0; i < 40; ++i) many += "\xf0\x9f\x8c\x8a";  // U+1F30A
    char name[kNameBytes + 1];
    ASSERT_TRUE(cleanName(many.c_str(), name));
    EXPECT_EQ(std::strlen(name), size_t(kNameBytes));
    char typed[kNameBytes + 1] = "";
    appendToName(typed, many.c_str());
    EXPECT_STREQ(typed, name);
}

}  // namespace
