// The shape data file: collision shapes of the targets as polygon lists in
// parts, written to the front of the shape arena.
#include <cmath>
#include <cstring>

#include "game/shell/world_state.h"
#include "game/world/shape_arena.h"
#include "game/world/text_reader.h"
#include "game/world/world_data.h"

namespace {

// What a shape the file does not define reads as: its end word.
constexpr uint32_t kEmptyCollisionShape[1] = {kShapeEnd};

// State carried from command to command: "Object" resets scale and translation, which then apply
// to every point until the next "Object".
struct ShapeReader {
    TextReader text;
    float scale = 1.0f;
    float translation[3] = {};
    bool shapeOpen = false;  // an "Object" has no "ObjectEnd" yet
    bool ended = false;
    int32_t count = 0;  // arguments keep their previous values when malformed
    float point[3] = {};
};

// Refuses without writing when fewer than count words remain, so a failed write leaves the cursor
// where it was.
LoadError write(ShapeReader& r, const uint32_t* words, int count) {
    if (shapeArenaRoom() < count)
        return r.text.fail("the shape arena (%d bytes, shared with the model file) is full", kShapeArenaBytes);
    std::memcpy(world.shapeStreamCursor, words, size_t(count) * 4);
    world.shapeStreamCursor += count;
    return {};
}

LoadError writeWord(ShapeReader& r, uint32_t word) { return write(r, &word, 1); }

LoadError objectCommand(ShapeReader& r) {
    CollisionShapes& shapes = world.collisionShapes;
    if (shapes.count == kMaxCollisionShapes)
        return r.text.fail("more than %d collision shapes", kMaxCollisionShapes);
    // The entry point is the cursor before any of the shape's words, so the polygons written next
    // belong to it.
    shapes.shapes[shapes.count++] = world.shapeStreamCursor;
    r.scale = 1.0f;
    r.translation[0] = r.translation[1] = r.translation[2] = 0.0f;
    r.shapeOpen = true;
    return {};
}

LoadError polygonCommand(ShapeReader& r) {
    // On a malformed count readInt keeps r.count, so the previous polygon's count is used.
    r.text.readInt(r.count);
    const int n = r.count;
    // The range check keeps the 1 + 3 × 19 = 58-word stack buffer from overflowing.
    if (n < 3 || n > kMaxCollisionPolygonVertices)
        return r.text.fail("a collision polygon has %d points; it needs 3 to %d", n, kMaxCollisionPolygonVertices);
    uint32_t words[1 + 3 * kMaxCollisionPolygonVertices];
    words[0] = uint32_t(n);
    for (int i = 0; i < n; ++i)
        for (int c = 0; c < 3; ++c) {
            r.text.readReal(r.point[c]);
            // Point 2 with scale 0.5 and translation 10 is stored as 11.
            const float value = r.point[c] * r.scale + r.translation[c];
            if (!std::isfinite(value)) return r.text.fail("the point coordinate %g is too large", double(r.point[c]));
            // Coordinates go into the stream as float bit patterns.
            std::memcpy(&words[1 + 3 * i + c], &value, 4);
        }
    // One write for the whole polygon: a triangle writes 1 + 9 = 10 words, or nothing if the arena
    // lacks room.
    return write(r, words, 1 + 3 * n);
}

LoadError partCommand(ShapeReader& r) { return writeWord(r, kShapeNextPart); }

LoadError objectEndCommand(ShapeReader& r) {
    r.shapeOpen = false;
    return writeWord(r, kShapeEnd);
}

LoadError scaleCommand(ShapeReader& r) {
    r.text.readReal(r.scale);
    return {};
}

LoadError translateCommand(ShapeReader& r) {
    for (float& t : r.translation) r.text.readReal(t);
    return {};
}

LoadError endCommand(ShapeReader& r) {
    // A shape without its end word would run on into the model file's polygons.
    if (r.shapeOpen)
        return r.text.fail("collision shape %d has no \"ObjectEnd\"", world.collisionShapes.count - 1);
    // The data-end word is written only once every shape is closed.
    if (LoadError e = writeWord(r, kShapeDataEnd); !e.ok()) return e;
    r.ended = true;
    return {};
}

struct ShapeKeyword {
    const char* keyword;
    LoadError (*run)(ShapeReader&);
};

// Matching is whole-token and case-sensitive; a token absent from this table matches nothing and
// is skipped without refusal.
constexpr ShapeKeyword kShapeKeywords[] = {
    {"Object", objectCommand}, {"P", polygonCommand},         {"Part", partCommand},  {"ObjectEnd", objectEndCommand},
    {"Scale", scaleCommand},   {"Translate", translateCommand}, {"End", endCommand},
};

}  // namespace

LoadError loadShapeData(const char* path) {
    ShapeReader r;
    if (LoadError e = r.text.open(path); !e.ok()) return e;
    // Each load starts at the arena front and resets all entries to the one-word empty shape, so
    // undefined shapes end at once.
    world.shapeStreamCursor = shapeArenaBegin();
    world.collisionShapes = CollisionShapes{};
    for (const uint32_t*& shape : world.collisionShapes.shapes) shape = kEmptyCollisionShape;

    while (!r.ended) {
        // The file must contain "End"; running out of tokens first refuses it.
        if (!r.text.readToken()) return r.text.fail("the file ends without \"End\"");
        for (const ShapeKeyword& k : kShapeKeywords) {
            if (!r.text.tokenIs(k.keyword)) continue;
            if (LoadError e = k.run(r); !e.ok()) return e;
            break;
        }
        // An out-of-range number only sets text.error; checking after each command refuses the
        // file at that command.
        if (!r.text.error.ok()) return r.text.error;
    }
    return {};
}
