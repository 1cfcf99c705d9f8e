// Players' names for the score table: any character the menu's font can
// draw, kept as UTF-8, cut where the name would no longer fit the table's
// name column (never inside a character).
#pragma once

#include <cstdint>

constexpr int kNameMaxCharacters = 24;
constexpr int kNameBytes = kNameMaxCharacters * 4;  // the longest name in UTF-8
constexpr const char* kDefaultName = "Gunner";

// What decides which characters a name keeps and how long it may grow. The
// menu installs its font's answers; without them every printable character
// counts and a name holds at most `maxWidth` characters.
struct NameRules {
    bool (*drawable)(uint32_t codePoint) = nullptr;  // null: any printable character
    int (*width)(const char* utf8) = nullptr;        // null: the number of characters
    int maxWidth = 15;
};
void setNameRules(const NameRules& rules);

// Copies `text` into a name: characters that are not valid UTF-8 or cannot
// be drawn are dropped, spaces at both ends too, and the name ends before
// the first character that would make it too wide. Returns false (and
// leaves the default name) when nothing is left.
bool cleanName(const char* text, char name[kNameBytes + 1]);

// Typing: appends the characters of `text` that can be drawn, without a
// leading space, until the name is as wide as it may be. Returns whether
// anything was added.
bool appendToName(char name[kNameBytes + 1], const char* text);
// Removes the last character (all of its bytes); false when empty.
bool removeLastCharacter(char* name);
