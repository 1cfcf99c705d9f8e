// Lines of the headless runner's input script.
#include <gtest/gtest.h>

#include <string>

#include "game/platform/host/headless/headless_script.h"

// Each line returns 1 and fills the event: a letter gives its upper-case code and the character as
// typed, Esc, Space, Tab and Enter give one code for both, F2 gives 113 with no character, + gives
// code 0xBB, digits give themselves, text after # is ignored, move fills x and y, and joy fills x,
// y and the button.
TEST(ScriptParser, ValidLines) {
    struct Case {
        const char* line;
        int frame;
        ScriptEvent::Kind kind;
        uint32_t virtualKey, character;
        int x, y;
        bool button;
    };
    const Case cases[] = {
        {"5 key q", 5, ScriptEvent::kKey, 'Q', 'q', 0, 0, false},
        {"0 key Q  # quit", 0, ScriptEvent::kKey, 'Q', 'Q', 0, 0, false},
        {"7 key Esc", 7, ScriptEvent::kKey, 27, 27, 0, 0, false},
        {"7 key Space", 7, ScriptEvent::kKey, 32, 32, 0, 0, false},
        {"7 key Tab", 7, ScriptEvent::kKey, 9, 9, 0, 0, false},
        {"7 key Enter", 7, ScriptEvent::kKey, 13, 13, 0, 0, false},
        {"9 key F2", 9, ScriptEvent::kKey, 113, 0, 0, 0, false},
        {"9 key +", 9, ScriptEvent::kKey, 0xBB, '+', 0, 0, false},
        {"3 key 2", 3, ScriptEvent::kKey, '2', '2', 0, 0, false},
        {"12 move 0 479", 12, ScriptEvent::kMove, 0, 0, 0, 479, false},
        {"1 press", 1, ScriptEvent::kPress, 0, 0, 0, 0, false},
        {"2 release", 2, ScriptEvent::kRelease, 0, 0, 0, 0, false},
        {"4 joy 639 0 1", 4, ScriptEvent::kJoy, 0, 0, 639, 0, true},
    };
    for (const Case& c : cases) {
        ScriptEvent e;
        // Zeroed so the failure message prints an empty reason when the parser wrote none.
        char error[160] = {};
        ASSERT_EQ(parseScriptLine(c.line, &e, error, sizeof error), 1) << c.line << ": " << error;
        EXPECT_EQ(e.frame, c.frame) << c.line;
        EXPECT_EQ(e.kind, c.kind) << c.line;
        EXPECT_EQ(e.virtualKey, c.virtualKey) << c.line;
        EXPECT_EQ(e.character, c.character) << c.line;
        EXPECT_EQ(e.x, c.x) << c.line;
        EXPECT_EQ(e.y, c.y) << c.line;
        EXPECT_EQ(e.button, c.button) << c.line;
    }
}

// Blank, whitespace-only and comment lines return 0: neither an event nor an error.
TEST(ScriptParser, BlankAndCommentLinesAreSkipped) {
    for (const char* line : {"", "   \n", "# a comment", "  # indented comment\n"}) {
        ScriptEvent e;
        char error[160];
        EXPECT_EQ(parseScriptLine(line, &e, error, sizeof error), 0) << line;
    }
}

// Refused with -1: a non-numeric or negative frame, a missing or two-letter key, F5, too few or
// non-numeric coordinates, a word after press, a joy x of 640 where 639 passes, a joy line without
// its button, and an unknown word.
TEST(ScriptParser, BadLinesAreRefusedWithAReason) {
    for (const char* line : {"x key q", "-1 key q", "5 key", "5 key qq", "5 key F5", "5 move 1",
                             "5 move a b", "5 press now", "5 joy 640 0 0", "5 joy 1 2", "5 jump"}) {
        ScriptEvent e;
        // Zeroed so that a parser leaving it untouched fails the non-empty check.
        char error[160] = {};
        EXPECT_EQ(parseScriptLine(line, &e, error, sizeof error), -1) << line;
        EXPECT_NE(std::string(error), "") << line;
    }
}
