// The linking pass: SmoothZ colours become colour ramps, texture numbers
// become slot references, and the row size of every slot in use becomes its
// base-2 logarithm. It also refuses polygons that would make a fill routine
// read outside its texture.
#include <cmath>
#include <cstring>

#include "game/shell/world_state.h"
#include "game/world/colour_ramp.h"
#include "game/world/linked_trailer.h"
#include "game/world/shape_arena.h"
#include "game/world/shape_stream.h"
#include "game/world/world_data.h"

namespace {

// Environment and light maps are indexed by the normal of length 125 turned
// by the view: u, v = 128 + round(-125..125), so 3..253.
constexpr int kEnvironmentMapSize = 254;
constexpr int64_t kLightMapBytes = 254 * 256;  // rows of 256 texels

uint8_t* rampHead(int k) { return world.renderContext.colourRamps + k * kColourRampStride; }

uint32_t rampKey(int k) {
    uint32_t key;
    std::memcpy(&key, rampHead(k), 4);
    return key;
}

// Steps over the model file's records from `start` to its end word and calls
// visit(record) for each record; the walk never leaves the written stream.
template <typename Visit>
LoadError walkRecords(uint32_t* start, Visit visit) {
    const uint32_t* limit = world.shapeStreamCursor;
    for (uint32_t* p = start; p < limit && *p != kEndOfStream;) {
        if (*p == kEndOfObject) {
            ++p;
            continue;
        }
        const uint32_t length = recordLengthBytes(p);
        if (length < 8 || length % 4 != 0 || p + length / 4 > limit)
            return loadError("%s: the polygon stream is damaged at word %lld", kModelFile, (long long)(p - shapeArenaBegin()));
        if (LoadError e = visit(p); !e.ok()) return e;
        p += length / 4;
    }
    return {};
}

LoadError linkColour(uint32_t* record) {
    uint32_t* trailer = recordTrailer(record);
    const uint32_t key = *trailer & 0xFFFFFF;
    int k = 0;
    while (k < world.colourRampCount && rampKey(k) != key) ++k;
    if (k == world.colourRampCount) {
        if (k == kColourRampCount)
            return loadError("%s: more than %d SmoothZ colours (the next is %06X)", kModelFile, kColourRampCount, unsigned(key));
        std::memcpy(rampHead(k), &key, 4);
        ++world.colourRampCount;
    }
    *trailer = uint32_t(k * kColourRampStride + kColourRampValuesOffset);
    return {};
}

bool supportedRow(uint32_t rowBytes) {
    return rowBytes == 64 || rowBytes == 128 || rowBytes == 256 || rowBytes == 512 || rowBytes == 1024;
}

LoadError texelOutside(int slotNumber, const TextureSlot& slot, double u, double v) {
    return loadError("%s: a polygon with texture %d uses texel (%g, %g) outside its %d x %d map", kModelFile,
                     slotNumber, u, v, slot.width, slot.height);
}

// The texel coordinates a record carries must lie on its map (its far edge
// included).
LoadError checkTexels(const uint32_t* record, int slotNumber, const TextureSlot& slot) {
    const uint32_t code = record[0];
    const int n = int(recordVertexCount(record));
    const uint32_t* data = record + 2 + 3 * n;
    switch (polyLowByte(code)) {
        case 0x1C:  // Textured8PP: (u, v) reals
            for (int i = 0; i < n; ++i) {
                float u, v;
                std::memcpy(&u, data + 2 * i, 4);
                std::memcpy(&v, data + 2 * i + 1, 4);
                if (!(u >= 0.0f && u <= slot.width && v >= 0.0f && v <= slot.height))
                    return texelOutside(slotNumber, slot, u, v);
            }
            return {};
        case 0x20:  // Reflect: environment map
            if (slot.width < kEnvironmentMapSize || slot.height < kEnvironmentMapSize)
                return loadError("%s: texture %d is %d x %d; an environment map needs %d x %d", kModelFile, slotNumber,
                                 slot.width, slot.height, kEnvironmentMapSize, kEnvironmentMapSize);
            return {};
        case 0x28: data = record + 2 + (3 * n + 1) / 2; break;  // Compact
        case 0x2C: {                                              // Lit: normal, then uv
            const int64_t lightBytes = int64_t(slot.reflectanceWidth) * slot.reflectanceHeight * slot.reflectanceBits / 8;
            if (!slot.reflectancePixels || lightBytes < kLightMapBytes)
                return loadError("%s: a TRHLight16Z polygon uses texture %d, which has no light map of 254 rows of 256 "
                                 "texels", kModelFile, slotNumber);
            for (int i = 0; i < n; ++i) {
                const uint32_t uv = data[4 * i + 3];
                if ((uv & 0xFFFF) > slot.width || (uv >> 16) > slot.height)
                    return texelOutside(slotNumber, slot, uv & 0xFFFF, uv >> 16);
            }
            return {};
        }
        default: break;
    }
    for (int i = 0; i < n; ++i)
        if ((data[i] & 0xFFFF) > slot.width || (data[i] >> 16) > slot.height)
            return texelOutside(slotNumber, slot, data[i] & 0xFFFF, data[i] >> 16);
    return {};
}

LoadError checkTexture(uint32_t* record, int slotCount) {
    const uint32_t number = *recordTrailer(record);
    if (number >= uint32_t(slotCount))
        return loadError("%s: a polygon uses texture %u, outside 0..%d", kModelFile, number, slotCount - 1);
    const TextureSlot& slot = world.textures[number];
    if (!slot.base) return loadError("%s: texture %u is used by a polygon but has no map", kModelFile, number);
    if (!supportedRow(slot.rowSize))
        return loadError("%s: texture %u, used by a polygon, has rows of %u bytes; the fill routines take 64, 128, "
                         "256, 512 or 1024", kModelFile, number, unsigned(slot.rowSize));
    return checkTexels(record, int(number), slot);
}

uint16_t highestBit(uint16_t value) {
    uint16_t index = 0;
    while (value >>= 1) ++index;
    return index;
}

}  // namespace

LoadError linkShapeStream(uint32_t* start, int slotCount) {
    if (slotCount > kTextureSlotCount) slotCount = kTextureSlotCount;
    // 1. Colour ramps for SmoothZ records, shared by equal colour keys.
    LoadError e = walkRecords(start, [](uint32_t* record) {
        return isSmoothCode(record[0]) ? linkColour(record) : LoadError{};
    });
    if (!e.ok()) return e;
    // 2. The ramps' pixels.
    for (int k = 0; k < world.colourRampCount; ++k)
        buildColourRamp(rampKey(k), reinterpret_cast<uint16_t*>(rampHead(k) + kColourRampValuesOffset));
    // 3. Texture references: the trailer is the slot number; every slot a
    // fill routine reads must have a map with rows the routine supports and
    // hold the polygon's texel coordinates. Records that never read texels
    // are left as they are.
    e = walkRecords(start, [slotCount](uint32_t* record) {
        return readsTexels(record[0]) ? checkTexture(record, slotCount) : LoadError{};
    });
    if (!e.ok()) return e;
    // 4. Row sizes become their logarithm.
    for (int s = 0; s < slotCount; ++s)
        if (world.textures[s].base) world.textures[s].rowSize = highestBit(world.textures[s].rowSize);
    return {};
}
