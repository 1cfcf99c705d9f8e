// Players' names: UTF-8 decoding, the drawable-character test and the cut
// at the table's width.
#include "frontend/player_name.h"

#include <cstring>

namespace {

NameRules rules;

// Decodes the character at `p` into *codePoint and returns its length in
// bytes, or 0 when the bytes there are not one well-formed UTF-8 character
// (overlong forms, surrogates and values past U+10FFFF included).
int decode(const unsigned char* p, uint32_t* codePoint) {
    const unsigned char c = p[0];
    int length;
    uint32_t value, minimum;
    if (c < 0x80) {
        *codePoint = c;
        return 1;
    } else if ((c & 0xE0) == 0xC0) {
        length = 2, value = c & 0x1F, minimum = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        length = 3, value = c & 0x0F, minimum = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        length = 4, value = c & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    for (int i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80) return 0;  // also stops at the terminating 0
        value = (value << 6) | (p[i] & 0x3F);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    *codePoint = value;
    return length;
}

// Control characters (C0, DEL and C1) are never part of a name.
bool printable(uint32_t codePoint) {
    return codePoint >= 0x20 && !(codePoint >= 0x7F && codePoint <= 0x9F);
}

bool drawable(uint32_t codePoint) {
    if (!printable(codePoint)) return false;
    return !rules.drawable || codePoint == ' ' || rules.drawable(codePoint);
}

int characterCount(const char* text) {
    int count = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p)
        if ((*p & 0xC0) != 0x80) ++count;
    return count;
}

int widthOf(const char* name) {
    return rules.width ? rules.width(name) : characterCount(name);
}

// Appends one character of `bytes` bytes to `name` (of `length` bytes) when
// the name stays within its limits; returns the new length, or -1.
int appendCharacter(char* name, int length, const unsigned char* bytes, int count) {
    if (length + count > kNameBytes || characterCount(name) >= kNameMaxCharacters) return -1;
    std::memcpy(name + length, bytes, size_t(count));
    name[length + count] = 0;
    if (widthOf(name) > rules.maxWidth) {
        name[length] = 0;
        return -1;
    }
    return length + count;
}

// Adds the drawable characters of `text` to `name` until one does not fit.
// A space is not added to an empty name.
bool appendText(char* name, const char* text) {
    int length = int(std::strlen(name));
    const int start = length;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        uint32_t codePoint = 0;
        const int count = decode(p, &codePoint);
        if (count == 0) {  // a stray byte: skip it alone
            ++p;
            continue;
        }
        if (drawable(codePoint) && !(codePoint == ' ' && length == 0)) {
            const int grown = appendCharacter(name, length, p, count);
            if (grown < 0) break;
            length = grown;
        }
        p += count;
    }
    return length > start;
}

}  // namespace

void setNameRules(const NameRules& newRules) {
    rules = newRules;
}

bool cleanName(const char* text, char name[kNameBytes + 1]) {
    char kept[kNameBytes + 1] = {};
    appendText(kept, text);
    size_t length = std::strlen(kept);
    while (length > 0 && kept[length - 1] == ' ') kept[--length] = 0;
    std::strcpy(name, length > 0 ? kept : kDefaultName);
    return length > 0;
}

bool appendToName(char name[kNameBytes + 1], const char* text) {
    return appendText(name, text);
}

bool removeLastCharacter(char* name) {
    size_t length = std::strlen(name);
    if (length == 0) return false;
    do --length;
    while (length > 0 && (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80);
    name[length] = 0;
    return true;
}
