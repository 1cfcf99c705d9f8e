// Parsing of the headless runner's input script.
#include "game/platform/host/headless/headless_script.h"

#include <cstdio>
#include <cstring>
#include <cctype>

namespace {

// character 0 marks named keys that type nothing, which is the case for F1..F4.
struct NamedKey {
    const char* name;
    uint32_t virtualKey;
    uint32_t character;
};

constexpr NamedKey kNamedKeys[] = {
    {"Esc", 27, 27},  {"Tab", 9, 9},    {"Enter", 13, 13}, {"Space", 32, 32},
    {"F1", 112, 0},   {"F2", 113, 0},   {"F3", 114, 0},    {"F4", 115, 0},
};

// The virtual-key code of the key that types a printable character on a US
// keyboard (letters by their upper-case code, digits by themselves).
uint32_t virtualKeyOf(char c) {
    // 'g' and 'G' both give 71, and a digit gives its own code, so '4' gives 52.
    if (std::isalpha(static_cast<unsigned char>(c))) return uint32_t(std::toupper(c));
    if (std::isdigit(static_cast<unsigned char>(c))) return uint32_t(c);
    switch (c) {
        case '+': case '=': return 0xBB;
        case '-': case '_': return 0xBD;
        case ',': case '<': return 0xBC;
        case '.': case '>': return 0xBE;
        // Both characters of each pair share one code because one key types both. Any other
        // printable character, such as '~', gets 0xBA.
        default: return 0xBA;
    }
}

// Names are matched exactly and case-sensitively. "esc" is not a named key, and being longer than
// one character it is rejected.
bool parseKey(const char* word, ScriptEvent* event) {
    for (const NamedKey& key : kNamedKeys) {
        if (std::strcmp(word, key.name) == 0) {
            event->virtualKey = key.virtualKey;
            event->character = key.character;
            return true;
        }
    }
    // The character is kept as typed: "A" and "a" share virtualKey 65 but carry characters 65 and
    // 97.
    if (std::strlen(word) == 1 && std::isprint(static_cast<unsigned char>(word[0])) && word[0] != ' ') {
        event->virtualKey = virtualKeyOf(word[0]);
        event->character = static_cast<unsigned char>(word[0]);
        return true;
    }
    return false;
}

}  // namespace

int parseScriptLine(const char* line, ScriptEvent* event, char* error, int errorSize) {
    char text[256];
    // The line is copied, truncated to 255 characters, so that cutting at '#' leaves the caller's
    // line untouched.
    std::snprintf(text, sizeof text, "%s", line);
    if (char* hash = std::strchr(text, '#')) *hash = 0;
    char words[6][64] = {};
    // At most six words of up to 63 characters are read, so a longer line is read as its first six
    // words.
    const int count = std::sscanf(text, "%63s %63s %63s %63s %63s %63s", words[0], words[1],
                                  words[2], words[3], words[4], words[5]);
    // sscanf returns EOF for a blank or comment-only line, which counts as no event.
    if (count <= 0) return 0;

    int frame = 0;
    char extra = 0;
    // "%d%c" yields 1 only when the number fills the whole word: "12" passes, but "12x" yields 2
    // and "x" yields 0, so both fail.
    if (std::sscanf(words[0], "%d%c", &frame, &extra) != 1 || frame < 0) {
        std::snprintf(error, errorSize, "\"%s\" is not a pass number", words[0]);
        return -1;
    }
    *event = ScriptEvent{};
    event->frame = frame;
    // A line holding only a pass number gets an empty verb and ends as unknown event "".
    const char* verb = count > 1 ? words[1] : "";
    // Exactly `needed` integer words must follow the verb, so "5 move 10" and "5 move 10 20 30"
    // both fail.
    auto numbers = [&](int needed, int* a, int* b, int* c) {
        if (count != 2 + needed) return false;
        int* out[3] = {a, b, c};
        for (int i = 0; i < needed; ++i)
            if (std::sscanf(words[2 + i], "%d%c", out[i], &extra) != 1) return false;
        return true;
    };
    int button = 0;
    if (std::strcmp(verb, "key") == 0) {
        event->kind = ScriptEvent::kKey;
        // "key" takes exactly one word after it.
        if (count == 3 && parseKey(words[2], event)) return 1;
        std::snprintf(error, errorSize, "\"key\" needs one printable character or Esc, Tab, Enter, Space, F1..F4");
        return -1;
    }
    if (std::strcmp(verb, "move") == 0) {
        event->kind = ScriptEvent::kMove;
        if (numbers(2, &event->x, &event->y, nullptr)) return 1;
        std::snprintf(error, errorSize, "\"move\" needs X Y");
        return -1;
    }
    if (std::strcmp(verb, "press") == 0 || std::strcmp(verb, "release") == 0) {
        // Only "press" or "release" reach this line, so the first letter tells them apart.
        event->kind = verb[0] == 'p' ? ScriptEvent::kPress : ScriptEvent::kRelease;
        if (count == 2) return 1;
        std::snprintf(error, errorSize, "\"%s\" takes no arguments", verb);
        return -1;
    }
    if (std::strcmp(verb, "joy") == 0) {
        event->kind = ScriptEvent::kJoy;
        if (numbers(3, &event->x, &event->y, &button) && event->x >= 0 && event->x <= 639 &&
            event->y >= 0 && event->y <= 479) {
            // Any nonzero B counts as the button being held.
            event->button = button != 0;
            return 1;
        }
        std::snprintf(error, errorSize, "\"joy\" needs X (0..639) Y (0..479) B");
        return -1;
    }
    std::snprintf(error, errorSize, "unknown event \"%s\"", verb);
    return -1;
}
