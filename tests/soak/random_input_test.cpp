// The soak's random input: seeded, in pass order, on the screen, every
// command but quitting, and every pause lifted again.
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/platform/host/headless/random_input.h"

namespace {

constexpr int kPasses = 30000;

bool sameEvents(const std::vector<ScriptEvent>& a, const std::vector<ScriptEvent>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const ScriptEvent& x = a[i];
        const ScriptEvent& y = b[i];
        if (x.frame != y.frame || x.kind != y.kind || x.virtualKey != y.virtualKey || x.character != y.character ||
            x.x != y.x || x.y != y.y || x.button != y.button)
            return false;
    }
    return true;
}

// The command code a key event reaches the game with: its character, or for
// a key without one, the virtual key of its key-up.
int codeOf(const ScriptEvent& e) { return e.character != 0 ? int(e.character) : int(e.virtualKey); }

}  // namespace

TEST(RandomInput, TheSeedDecidesTheInput) {
    EXPECT_TRUE(sameEvents(makeRandomInput(42, 2000), makeRandomInput(42, 2000)));
    EXPECT_FALSE(sameEvents(makeRandomInput(42, 2000), makeRandomInput(43, 2000)));
    // A longer run starts with the input of a shorter one.
    const std::vector<ScriptEvent> shorter = makeRandomInput(9, 500);
    std::vector<ScriptEvent> longer = makeRandomInput(9, 1000);
    longer.resize(shorter.size());
    EXPECT_TRUE(sameEvents(shorter, longer));
}

TEST(RandomInput, EventsStayInTheirPassesAndOnTheScreen) {
    for (uint32_t seed : {0u, 1u, 0xFFFFFFFFu}) {
        const std::vector<ScriptEvent> events = makeRandomInput(seed, kPasses);
        ASSERT_FALSE(events.empty());
        int previous = 0;
        for (const ScriptEvent& e : events) {
            EXPECT_GE(e.frame, previous);
            EXPECT_LT(e.frame, kPasses);
            previous = e.frame;
            if (e.kind == ScriptEvent::kMove || e.kind == ScriptEvent::kJoy) {
                EXPECT_TRUE(e.x >= 0 && e.x <= 639 && e.y >= 0 && e.y <= 479) << e.x << " " << e.y;
            }
        }
    }
}

TEST(RandomInput, EveryCommandButQuittingComesUp) {
    const std::vector<ScriptEvent> events = makeRandomInput(5, kPasses);
    std::map<int, int> characters;
    std::set<uint32_t> functionKeys;
    std::set<ScriptEvent::Kind> kinds;
    for (const ScriptEvent& e : events) {
        kinds.insert(e.kind);
        if (e.kind != ScriptEvent::kKey) continue;
        if (e.character != 0) ++characters[int(e.character)];
        else functionKeys.insert(e.virtualKey);
    }
    EXPECT_EQ(kinds.size(), 5u) << "moves, presses, releases, keys and the joystick";
    // Weapons, missiles, air support, pause, the view sizes, and the options.
    const int commands[] = {' ', 'g', 'm', 'a', 'p', 9,   13,  '1', '2', '3', '+', '-',
                            ',', '.', 's', 'f', 'l', 'i', 'r', '4', 'A', '~'};
    for (int code : commands) EXPECT_GT(characters[code], 0) << "no key with the character " << code;
    // F1, F3 and F4 (pause, pitch inversion, sound); never F2, which quits.
    EXPECT_EQ(functionKeys, (std::set<uint32_t>{112, 114, 115}));
    const int quitting[] = {'q', 'Q', 27};
    for (int code : quitting) EXPECT_EQ(characters[code], 0) << "a quit key, character " << code;
}

TEST(RandomInput, EveryPauseIsLiftedWithinSixtyPassesAndNothingElseResumesPlay) {
    for (uint32_t seed : {3u, 4u, 5u}) {
        const std::vector<ScriptEvent> events = makeRandomInput(seed, kPasses);
        int pausedAt = -1;
        int pauses = 0;
        for (const ScriptEvent& e : events) {
            if (e.kind != ScriptEvent::kKey) continue;
            const int code = codeOf(e);
            if (pausedAt >= 0) {
                EXPECT_NE(code, ' ') << "Space resumes play, pass " << e.frame;
                EXPECT_NE(code, 'g') << "g resumes play, pass " << e.frame;
            }
            if (code != 'p') continue;  // p, or F1 through the code of its key-up
            if (pausedAt < 0) {
                pausedAt = e.frame;
                ++pauses;
            } else {
                EXPECT_LE(e.frame - pausedAt, 60) << "seed " << seed;
                pausedAt = -1;
            }
        }
        EXPECT_GT(pauses, 10) << "seed " << seed;
        // A pause late in the run may still be in force at its end.
        if (pausedAt >= 0) {
            EXPECT_GT(pausedAt, kPasses - 61);
        }
    }
}
