// Random input for the soak: a pointer that wanders and sometimes jumps,
// bursts of fire, and a key now and then, weighted toward the weapons.
#include "game/platform/host/headless/random_input.h"

#include <cstdio>
#include <cstring>

#include "game/platform/host/headless/headless_script.h"

namespace {

// xorshift32; a zero state would stay zero, so the seed is mixed first.
class Generator {
public:
    explicit Generator(uint32_t seed) : state_(seed * 2654435761u ^ 0x9E3779B9u) {
        if (state_ == 0) state_ = 1;
    }
    uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // 0 .. count - 1
    int below(int count) { return int(next() % uint32_t(count)); }
    bool chance(int inCount) { return below(inCount) == 0; }
    int between(int low, int high) { return low + below(high - low + 1); }

private:
    uint32_t state_;
};

struct WeightedKey {
    const char* name;  // as the input script names it
    int weight;
};

// Every command but quitting, and a few keys that are no commands (a Caps
// Lock letter, a stray character). F1, F3 and F4 reach the game through the
// code of their key-up; "p" and F1 pause, and a pause is always lifted again.
constexpr WeightedKey kKeys[] = {
    {"Space", 10}, {"g", 8}, {"m", 8}, {"a", 8},  {"p", 3},  {"F1", 1}, {"Tab", 2}, {"Enter", 2}, {"1", 2},
    {"2", 2},      {"3", 2}, {"+", 1}, {"-", 1},  {",", 1},  {".", 1},  {"s", 1},   {"F4", 1},    {"f", 1},
    {"l", 1},      {"i", 1}, {"r", 1}, {"F3", 1}, {"4", 1},  {"A", 1},  {"~", 1},
};

// A key as the input script names it, read by the script's own parser.
ScriptEvent keyEvent(int pass, const char* name) {
    char line[64];
    std::snprintf(line, sizeof line, "%d key %s", pass, name);
    ScriptEvent event;
    char error[160];
    parseScriptLine(line, &event, error, sizeof error);
    return event;
}

int clamp(int value, int low, int high) { return value < low ? low : value > high ? high : value; }

}  // namespace

std::vector<ScriptEvent> makeRandomInput(uint32_t seed, int passes) {
    Generator g(seed);
    int totalWeight = 0;
    for (const WeightedKey& k : kKeys) totalWeight += k.weight;

    std::vector<ScriptEvent> events;
    int x = 320, y = 240;
    int joyX = 320, joyY = 240;
    bool pressed = false, joyButton = false;
    int unpauseAt = -1;  // the pass that lifts the pause in force, -1 for none
    for (int pass = 0; pass < passes; ++pass) {
        // The pointer: a small step most of the time, now and then a jump
        // anywhere on the screen, edges included.
        if (g.chance(4)) {
            if (g.chance(25)) {
                x = g.below(640);
                y = g.below(480);
            } else {
                x = clamp(x + g.between(-40, 40), 0, 639);
                y = clamp(y + g.between(-30, 30), 0, 479);
            }
            ScriptEvent e;
            e.frame = pass;
            e.kind = ScriptEvent::kMove;
            e.x = x;
            e.y = y;
            events.push_back(e);
        }
        // The fire button: held for stretches, tapped in between.
        if (g.chance(pressed ? 40 : 25)) {
            pressed = !pressed;
            ScriptEvent e;
            e.frame = pass;
            e.kind = pressed ? ScriptEvent::kPress : ScriptEvent::kRelease;
            events.push_back(e);
        }
        // The joystick moves the same way; it only counts when the settings
        // choose it.
        if (g.chance(4)) {
            joyX = clamp(joyX + g.between(-60, 60), 0, 639);
            joyY = clamp(joyY + g.between(-40, 40), 0, 479);
            if (g.chance(10)) joyButton = !joyButton;
            ScriptEvent e;
            e.frame = pass;
            e.kind = ScriptEvent::kJoy;
            e.x = joyX;
            e.y = joyY;
            e.button = joyButton;
            events.push_back(e);
        }
        if (pass == unpauseAt) {
            events.push_back(keyEvent(pass, "p"));
            unpauseAt = -1;
            continue;
        }
        if (!g.chance(30)) continue;
        int pick = g.below(totalWeight);
        const WeightedKey* key = kKeys;
        while (pick >= key->weight) pick -= (key++)->weight;
        const auto is = [&](const char* name) { return std::strcmp(key->name, name) == 0; };
        const bool pause = is("p") || is("F1");
        // A pause in force is lifted at its pass: not by another pause key,
        // nor by a weapon key (Space and g also resume play).
        if (unpauseAt >= 0 && (pause || is("Space") || is("g"))) continue;
        if (pause) unpauseAt = pass + g.between(3, 60);
        events.push_back(keyEvent(pass, key->name));
    }
    return events;
}
