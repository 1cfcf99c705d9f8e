// ModelReader: the state of the model-file reader between commands, shared
// by the object, polygon and texture commands.
#pragma once

#include <cstdint>

#include "game/world/load_error.h"
#include "game/world/shape_stream.h"
#include "game/world/text_reader.h"

struct ModelReader {
    TextReader text;
    int32_t object = 0;                 // current object
    const PolyType* polyType = nullptr;  // unset until the first known "PolyType"
    int32_t texture = -1;               // current texture; -1 until set
    int32_t reflectance = -1;           // current reflectance; -1 until set
    uint32_t colour = 0;                // current "Color"
    bool colourSet = false;
    float scale = 1.0f;
    bool texturesStarted = false;  // the stream's end word went in front of the first map
    bool ended = false;            // "End" was read

    // Command arguments. A malformed number leaves its variable as it was, so
    // every argument keeps its own variable for as long as the reader runs;
    // where an argument sets a field directly, the field is the variable.
    int32_t vertexCount = 0;  // "Polygon" n
    float point[3] = {};
    int32_t compactPoint[3] = {};
    int32_t texel[2] = {};
    float texelReal[2] = {};
    float normal[3] = {};
    int32_t shade = 0, discardedShade = 0;
    int32_t colourArgs[4] = {};
    float bboxArgs[8] = {};
    int32_t linkArg = 0, instanceArg = 0, instanceBackupArg = 0, copyArg = 0;
    int32_t mapArgs[4] = {};  // slot, bits, width, height
    int32_t animatedArgs[3] = {};
    int32_t instanceTxtrArgs[2] = {}, instanceRfctArgs[2] = {};
};

// Object commands, polygon commands and texture commands: each reads its
// arguments and runs. A handler returns a refusal or success.
using ModelCommand = LoadError (*)(ModelReader&);
struct ModelKeyword {
    const char* keyword;
    ModelCommand run;
};

// Writes `words` words at the stream cursor if the shape arena has room.
LoadError reserveStreamWords(ModelReader& reader, int64_t words);
// Appends one word (list or stream end) to the stream.
LoadError appendStreamWord(ModelReader& reader, uint32_t word);
// Resolves an object number argument: below 0 it counts back from the
// current object when `relative`; the result must lie in 0..299.
LoadError resolveObject(ModelReader& reader, const char* keyword, int32_t k, bool relative, int32_t* result);

LoadError commandPolygon(ModelReader& reader);
LoadError commandCopy(ModelReader& reader);

extern const ModelKeyword kTextureKeywords[];
extern const int kTextureKeywordCount;
