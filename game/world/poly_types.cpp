// The PolyTypes of the model file: names, polyCodes and payload layouts.
#include <cstring>

#include "game/world/shape_stream.h"

// Entries are found by name, so names may share a polyCode (Textured8Z, TxtrSShade8Z and
// Textured8PZ do); the family, not the code, chooses the payload layout in recordWords.
const PolyType kPolyTypes[kPolyTypeCount] = {
    {"Textured8Zx", 0x04040428, PolyFamily::Compact},
    {"SmoothZ", 0x04040010, PolyFamily::Smooth},
    {"Textured8", 0x04040414, PolyFamily::Textured},
    {"Textured16", 0x04040814, PolyFamily::Textured},
    {"Textured8Z", 0x04040418, PolyFamily::Textured},
    {"Textured16Z", 0x04040818, PolyFamily::Textured},
    {"Textured8CZ", 0x04041418, PolyFamily::Textured},
    {"Textured32TZ", 0x04042C18, PolyFamily::Textured},
    {"TxtrSShade8Z", 0x04040418, PolyFamily::TexturedShade},
    {"Darken8X", 0x04043C18, PolyFamily::Textured},
    {"Lighten8X", 0x04044C18, PolyFamily::Textured},
    {"Merge8X", 0x04045C18, PolyFamily::Textured},
    {"BoundingVol", 0x00000044, PolyFamily::BoundingVolume},
    {"TBiLinear8Z", 0x04046030, PolyFamily::Textured},
    {"Textured8PP", 0x040C041C, PolyFamily::Perspective},
    {"Textured8PZ", 0x04040418, PolyFamily::Textured},
    {"Reflect8Z", 0x040C0420, PolyFamily::Reflective},
    {"Reflect16Z", 0x040C0820, PolyFamily::Reflective},
    {"Reflect32TZ", 0x040C2C20, PolyFamily::Reflective},
    {"TRHLight16Z", 0x04101C2C, PolyFamily::Lit},
    {"SortTxtr32TZ", 0x04042C38, PolyFamily::Textured},
    {"SortDarken8X", 0x04043C38, PolyFamily::Textured},
    {"SortLighten8", 0x04044C38, PolyFamily::Textured},
    {"SortMerge8X", 0x04045C38, PolyFamily::Textured},
    {"SortRfct32TZ", 0x040C2C3C, PolyFamily::Reflective},
};

// Linear strcmp search over all 25 entries: names must match whole and with the same case, so
// "textured8" finds nothing.
const PolyType* findPolyType(const char* name) {
    for (const PolyType& type : kPolyTypes)
        if (std::strcmp(type.name, name) == 0) return &type;
    // Callers must check for null before using the entry.
    return nullptr;
}

// Compact packs 3n int16 values two to a word: n=3 gives 9 values, (9+1)/2 = 5 words with the last
// half padded; n=4 gives exactly 6. Other families take one word per coordinate.
int coordinateWords(PolyFamily family, int n) {
    // Compact coordinates are 3n 16-bit values, two to a word.
    return family == PolyFamily::Compact ? (3 * n + 1) / 2 : 3 * n;
}

int recordWords(PolyFamily family, int n) {
    // The polyCode word and the length/vertex-count header.
    const int head = 2;
    const int coordinates = coordinateWords(family, n);
    switch (family) {
        case PolyFamily::Smooth:
        case PolyFamily::Textured:
        case PolyFamily::TexturedShade:
        // One shade or uv word per vertex plus the trailer, e.g. Textured with n=4: 2 + 12 + 4 + 1
        // = 19 words.
        case PolyFamily::Compact: return head + coordinates + n + 1;
        // Two reals (u, v) per vertex.
        case PolyFamily::Perspective: return head + coordinates + 2 * n + 1;
        // Three normal components per vertex.
        case PolyFamily::Reflective: return head + coordinates + 3 * n + 1;
        // Three normal words and one uv word per vertex.
        case PolyFamily::Lit: return head + coordinates + 4 * n + 1;
        // No per-vertex data and no trailer word.
        case PolyFamily::BoundingVolume: return head + coordinates;
    }
    // Reached only for a value outside the enumerators.
    return head;
}
