// "Polygon" and "Copy" of the model file: building PolygonRecords in the
// exact form the renderer reads, and copying an object's records.
#include <cmath>
#include <cstring>

#include "game/shell/world_state.h"
#include "game/world/model_reader.h"
#include "game/world/shape_arena.h"

namespace {

constexpr double kNormalLength = 125.0;

uint32_t floatWord(float value) {
    uint32_t word;
    std::memcpy(&word, &value, 4);
    return word;
}

bool usesTexture(PolyFamily family) {
    return family != PolyFamily::Smooth && family != PolyFamily::BoundingVolume;
}

// x y z of one vertex, multiplied by scale.
LoadError readPoint(ModelReader& r, uint32_t* out) {
    for (int i = 0; i < 3; ++i) {
        r.text.readReal(r.point[i]);
        const float value = r.point[i] * r.scale;
        if (!std::isfinite(value))
            return r.text.fail("coordinate %g x scale %g is too large", double(r.point[i]), double(r.scale));
        out[i] = floatWord(value);
    }
    return {};
}

// u v as integer texel coordinates, stored as (v << 16) | u.
LoadError readUv(ModelReader& r, uint32_t* out) {
    r.text.readInt(r.texel[0]);
    r.text.readInt(r.texel[1]);
    const int32_t u = r.texel[0], v = r.texel[1];
    if (u < 0 || u > 0xFFFF || v < 0 || v > 0xFFFF)
        return r.text.fail("texel coordinates (%d, %d) are outside 0..65535", u, v);
    *out = uint32_t(v) << 16 | uint32_t(u);
    return {};
}

// nx ny nz scaled to length 125. The length is taken in double precision,
// as the square root and the 125.0 of the formula are: any nonzero normal of
// float components has a length there, however large or small its components.
LoadError readNormal(ModelReader& r, uint32_t* out) {
    float* n = r.normal;
    for (int i = 0; i < 3; ++i) r.text.readReal(n[i]);
    const double squared = double(n[0]) * n[0] + double(n[1]) * n[1] + double(n[2]) * n[2];
    if (!(squared > 0.0))
        return r.text.fail("the normal (%g, %g, %g) has no usable length", double(n[0]), double(n[1]), double(n[2]));
    const double inverse = 1.0 / std::sqrt(squared);
    for (int i = 0; i < 3; ++i) out[i] = floatWord(float(n[i] * inverse * kNormalLength));
    return {};
}

// One vertex group: coordinates into `coordinates`, per-vertex data into `data`.
LoadError readVertex(ModelReader& r, PolyFamily family, int i, uint32_t* coordinates, uint32_t* data) {
    if (family == PolyFamily::Compact) {
        // Integers, not scaled, as 16-bit halves two to a word, low half first.
        for (int c = 0; c < 3; ++c) {
            r.text.readInt(r.compactPoint[c]);
            const int half = 3 * i + c;
            const uint32_t value = uint16_t(r.compactPoint[c]);
            uint32_t& word = coordinates[half / 2];
            word = half % 2 == 0 ? (word & 0xFFFF0000u) | value : (word & 0xFFFFu) | value << 16;
        }
        return readUv(r, data + i);
    }
    if (LoadError e = readPoint(r, coordinates + 3 * i); !e.ok()) return e;
    switch (family) {
        case PolyFamily::Smooth:
            r.text.readInt(r.shade);
            if (r.shade < 0 || r.shade > 255) return r.text.fail("shade %d is outside 0..255", r.shade);
            data[i] = uint32_t(r.shade);
            return {};
        case PolyFamily::Textured: return readUv(r, data + i);
        case PolyFamily::TexturedShade:
            if (LoadError e = readUv(r, data + i); !e.ok()) return e;
            r.text.readInt(r.discardedShade);
            return {};
        case PolyFamily::Perspective:
            // Reals, not scaled.
            r.text.readReal(r.texelReal[0]);
            r.text.readReal(r.texelReal[1]);
            data[2 * i] = floatWord(r.texelReal[0]);
            data[2 * i + 1] = floatWord(r.texelReal[1]);
            return {};
        case PolyFamily::Reflective: return readNormal(r, data + 3 * i);
        case PolyFamily::Lit:
            if (LoadError e = readNormal(r, data + 4 * i); !e.ok()) return e;
            return readUv(r, data + 4 * i + 3);
        case PolyFamily::BoundingVolume:
        case PolyFamily::Compact: return {};
    }
    return {};
}

LoadError refuseGeometryBehindTheEnd(ModelReader& r, const char* keyword) {
    if (r.texturesStarted)
        return r.text.fail("\"%s\" after the first texture map: the linking pass stops at the stream end "
                           "word written there and would never reach it", keyword);
    return {};
}

}  // namespace

LoadError commandPolygon(ModelReader& r) {
    r.text.readInt(r.vertexCount);
    if (LoadError e = refuseGeometryBehindTheEnd(r, "Polygon"); !e.ok()) return e;
    if (!r.polyType) return r.text.fail("\"Polygon\" before any \"PolyType\"");
    const PolyFamily family = r.polyType->family;
    const int n = r.vertexCount;
    if (n < 1 || n > kMaxPolygonVertices)
        return r.text.fail("vertex count %d is outside 1..%d", n, kMaxPolygonVertices);
    if (family == PolyFamily::Compact && n != 3 && n != 4)
        return r.text.fail("a Textured8Zx polygon has 3 or 4 vertices, not %d", n);
    if (family == PolyFamily::Smooth && !r.colourSet) return r.text.fail("a SmoothZ polygon before any \"Color\"");
    if (usesTexture(family) && r.texture < 0)
        return r.text.fail("a %s polygon before any texture number was set", r.polyType->name);

    const int words = recordWords(family, n);
    if (LoadError e = reserveStreamWords(r, words); !e.ok()) return e;
    uint32_t* record = world.shapeStreamCursor;
    std::memset(record, 0, size_t(words) * 4);
    record[0] = r.polyType->code;
    record[1] = uint32_t(words * 4) << 16 | uint32_t(n);
    uint32_t* coordinates = record + 2;
    uint32_t* data = coordinates + coordinateWords(family, n);
    for (int i = 0; i < n; ++i)
        if (LoadError e = readVertex(r, family, i, coordinates, data); !e.ok()) return e;
    if (family == PolyFamily::Smooth) record[words - 1] = r.colour;
    else if (usesTexture(family)) record[words - 1] = uint32_t(r.texture);
    world.shapeStreamCursor += words;
    return {};
}

LoadError commandCopy(ModelReader& r) {
    r.text.readInt(r.copyArg);
    if (LoadError e = refuseGeometryBehindTheEnd(r, "Copy"); !e.ok()) return e;
    int32_t k = 0;
    if (LoadError e = resolveObject(r, "Copy", r.copyArg, true, &k); !e.ok()) return e;
    const uint32_t* source = world.objects[k].shape;
    if (!source) return r.text.fail("\"Copy\" %d: object %d has no polygon list yet", r.copyArg, k);
    // Records up to the list's end word; the walk never passes the records
    // that stood before this copy began (a copy of the current object).
    const uint32_t* stop = world.shapeStreamCursor;
    for (const uint32_t* p = source; p < stop && isRecordStart(*p);) {
        if (recordLengthBytes(p) < 8) break;  // never written by this reader
        const int words = int(1 + ((recordLengthBytes(p) - 1) >> 2));
        if (LoadError e = reserveStreamWords(r, words); !e.ok()) return e;
        std::memcpy(world.shapeStreamCursor, p, size_t(words) * 4);
        world.shapeStreamCursor += words;
        p += words;
    }
    return {};
}
