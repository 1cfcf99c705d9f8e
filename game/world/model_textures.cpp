// The texture commands of the model file: texture and reflectance maps,
// animation and instance slots, colour tables and texel conversions, all
// into the TextureHeap and the TextureTable.
#include <cstdio>
#include <cstring>

#include "game/shell/world_state.h"
#include "game/world/colour_conversions.h"
#include "game/world/data_file.h"
#include "game/world/model_reader.h"
#include "game/world/texture_heap.h"

namespace {

constexpr int kPaletteEntries = 256;
constexpr int kPaletteFileBytes = 3 * kPaletteEntries;
constexpr int kMapHeaderBytes = 128;
constexpr int kRgbMapHeaderBytes = 12;

// Closes its file when it goes out of scope, so each early return from the reading helpers below
// closes whatever file they opened.
struct OpenFile {
    std::FILE* file = nullptr;
    ~OpenFile() {
        if (file) std::fclose(file);
    }
};

// Both helpers write through memcpy, so the heap address needs no alignment; the bytes land in the
// host's own byte order.
void store16(uint8_t* at, uint16_t value) { std::memcpy(at, &value, 2); }
void store32(uint8_t* at, uint32_t value) { std::memcpy(at, &value, 4); }

// The file name argument of a texture command.
LoadError readFileName(ModelReader& r, const char* keyword, char (&name)[kTokenChars + 1]) {
    // A missing token means the text ran out. An overlong name is refused rather than cut, and the
    // copy takes the full kTokenChars + 1 bytes of the token buffer.
    if (!r.text.readToken()) return r.text.fail("the file ends without \"End\"");
    if (r.text.tokenTooLong) return r.text.fail("\"%s\": the file name %s... is longer than %d characters", keyword, r.text.token, kTokenChars);
    std::memcpy(name, r.text.token, sizeof name);
    return {};
}

// Every index into world.textures passes through here first, or comes from r.texture or
// r.reflectance, which are only set after this check has passed.
LoadError checkSlot(ModelReader& r, const char* keyword, int32_t slot) {
    if (slot < 0 || slot >= kTextureSlotCount)
        return r.text.fail("\"%s\": texture slot %d is outside 0..%d", keyword, slot, kTextureSlotCount - 1);
    return {};
}

// Opens a file named by a command and checks that it holds `needed` bytes.
LoadError openNamedFile(ModelReader& r, const char* keyword, const char* name, int64_t needed, OpenFile& out) {
    int64_t size = 0;
    // On success `out` keeps the file open for the caller. When the size check then fails, the
    // OpenFile destructor still closes it.
    if (const char* reason = openDataFile(name, &out.file, &size))
        return r.text.fail("\"%s\" %s: cannot open the file (%s) in the folder %s", keyword, name, reason,
                           dataFolder());
    if (size < needed)
        return r.text.fail("\"%s\" %s: the file holds %lld bytes, %lld needed", keyword, name, (long long)size, (long long)needed);
    return {};
}

LoadError checkHeapRoom(ModelReader& r, const char* keyword, const char* name, int64_t bytes) {
    // Aligning first means the room compared is the room after alignment. It also means the
    // caller's write at world.textureHeapCursor starts on an aligned address.
    alignTextureHeap();
    if (textureHeapRoom() < bytes)
        return r.text.fail("\"%s\" %s: %lld bytes do not fit in the texture heap (%lld of %d bytes left)", keyword, name,
                           (long long)bytes, (long long)textureHeapRoom(), kTextureHeapBytes);
    return {};
}

// The first texture or reflectance map writes the stream's end word: the
// linking pass stops there.
LoadError startTextures(ModelReader& r) {
    // Only the first map command appends the end word; each later one returns here.
    if (r.texturesStarted) return {};
    r.texturesStarted = true;
    return appendStreamWord(r, kEndOfStream);
}

// The product is taken in 64 bits. For example, 256 x 256 at 16 bits gives 131072 bytes. At 4 bits
// an odd texel count rounds down: 3 x 1 gives 1 byte.
int64_t mapBytes(int64_t width, int64_t height, int bits) { return width * height * bits / 8; }

struct MapArguments {
    char file[kTokenChars + 1];
    int32_t slot, bits, width, height;
};

// file s b w h, checked; `reflectance` allows only 8, 16 and 32 bits.
LoadError readMapArguments(ModelReader& r, const char* keyword, bool reflectance, MapArguments& a) {
    if (LoadError e = readFileName(r, keyword, a.file); !e.ok()) return e;
    // The numbers are read into r.mapArgs rather than into `a`, because a malformed number leaves
    // its variable unchanged and each argument keeps its own variable.
    for (int32_t& value : r.mapArgs) r.text.readInt(value);
    a.slot = r.mapArgs[0];
    a.bits = r.mapArgs[1];
    a.width = r.mapArgs[2];
    a.height = r.mapArgs[3];
    // This runs before the slot and bits checks, so the first map command writes the end word
    // whatever its arguments are.
    if (LoadError e = startTextures(r); !e.ok()) return e;
    if (LoadError e = checkSlot(r, keyword, a.slot); !e.ok()) return e;
    const bool bitsKnown = reflectance ? a.bits == 8 || a.bits == 16 || a.bits == 32
                                       : a.bits == 4 || a.bits == 8 || a.bits == 16 || a.bits == 32 || a.bits == 48 || a.bits == 64;
    if (!bitsKnown)
        return r.text.fail("\"%s\" %s: %d bits per texel; the loader takes %s", keyword, a.file, a.bits,
                           reflectance ? "8, 16 or 32" : "4, 8, 16, 32, 48 or 64");
    // The width and height are stored as uint16_t in TextureSlot, so they must fit in 16 bits.
    if (a.width < 0 || a.width > 0xFFFF || a.height < 0 || a.height > 0xFFFF)
        return r.text.fail("\"%s\" %s: size %d x %d is outside 0..65535", keyword, a.file, a.width, a.height);
    // rowSize is a uint16_t, so a row must fit in 65535 bytes. At 64 bits the widest map is
    // therefore 8191 texels (65528 bytes), and 8192 is refused. Reflectance maps store no row
    // size, so they skip this check.
    if (!reflectance && mapBytes(a.width, 1, a.bits) > 0xFFFF)
        return r.text.fail("\"%s\" %s: a row of %lld bytes is too long", keyword, a.file, (long long)mapBytes(a.width, 1, a.bits));
    return {};
}

// Reads `bytes` texel bytes behind the header into the heap at the cursor.
LoadError readMapIntoHeap(ModelReader& r, const char* keyword, const char* name, int64_t header, int64_t bytes) {
    OpenFile f;
    // The file's size is checked against header plus texels before heap room is checked. The
    // texels are then read straight to the cursor, and advancing the cursor is left to the caller.
    if (LoadError e = openNamedFile(r, keyword, name, header + bytes, f); !e.ok()) return e;
    if (LoadError e = checkHeapRoom(r, keyword, name, bytes); !e.ok()) return e;
    if (std::fseek(f.file, long(header), SEEK_SET) != 0 ||
        std::fread(world.textureHeapCursor, 1, size_t(bytes), f.file) != size_t(bytes))
        return r.text.fail("\"%s\" %s: cannot read the file", keyword, name);
    return {};
}

LoadError textureMap(ModelReader& r, const char* keyword, bool rgbHeader) {
    MapArguments a;
    if (LoadError e = readMapArguments(r, keyword, false, a); !e.ok()) return e;
    // From here on, Polygon and the FixTMap commands use this slot.
    r.texture = a.slot;
    // Slot 0's map has no header; "TextureMapRGB" maps always a 12-byte one.
    const int64_t header = rgbHeader ? kRgbMapHeaderBytes : a.slot > 0 ? kMapHeaderBytes : 0;
    const int64_t bytes = mapBytes(a.width, a.height, a.bits);
    if (LoadError e = readMapIntoHeap(r, keyword, a.file, header, bytes); !e.ok()) return e;
    TextureSlot& slot = world.textures[a.slot];
    // base and pixels both start at the new texels. fixCommand converts from base, which is frame
    // 0.
    slot.base = slot.pixels = world.textureHeapCursor;
    slot.bits = uint16_t(a.bits);
    slot.width = uint16_t(a.width);
    slot.height = uint16_t(a.height);
    slot.rowSize = uint16_t(mapBytes(a.width, 1, a.bits));
    // The cursor moves only after the read succeeds, so a refused map leaves the heap cursor where
    // it was.
    world.textureHeapCursor += bytes;
    return {};
}

LoadError textureMapCommand(ModelReader& r) { return textureMap(r, "TextureMap", false); }
LoadError textureMapRgbCommand(ModelReader& r) { return textureMap(r, "TextureMapRGB", true); }

LoadError reflectanceMapCommand(ModelReader& r) {
    MapArguments a;
    if (LoadError e = readMapArguments(r, "ReflectanceMap", true, a); !e.ok()) return e;
    r.reflectance = a.slot;
    const int64_t bytes = mapBytes(a.width, a.height, a.bits);
    // Reflectance maps always skip the 128-byte header, whatever their slot.
    if (LoadError e = readMapIntoHeap(r, "ReflectanceMap", a.file, kMapHeaderBytes, bytes); !e.ok()) return e;
    TextureSlot& slot = world.textures[a.slot];
    slot.reflectancePixels = world.textureHeapCursor;
    slot.reflectanceBits = uint16_t(a.bits);
    slot.reflectanceWidth = uint16_t(a.width);
    slot.reflectanceHeight = uint16_t(a.height);
    world.textureHeapCursor += bytes;
    return {};
}

// The arguments are slot, frame stride and frame limit. The frame restarts at 0, the limit is cut
// to 16 bits, and the slot becomes the current texture.
LoadError animatedCommand(ModelReader& r) {
    int32_t* a = r.animatedArgs;
    for (int i = 0; i < 3; ++i) r.text.readInt(a[i]);
    if (LoadError e = checkSlot(r, "Animated", a[0]); !e.ok()) return e;
    r.texture = a[0];
    TextureSlot& slot = world.textures[r.texture];
    slot.frameStride = a[1];
    slot.frame = 0;
    slot.frameLimit = uint16_t(a[2]);
    return {};
}

// Both slots are checked before anything changes, so a refusal leaves both untouched. The first
// slot is the destination and becomes the current texture.
LoadError instancePair(ModelReader& r, const char* keyword, int32_t (&args)[2], TextureSlot** destination,
                       const TextureSlot** source) {
    r.text.readInt(args[0]);
    r.text.readInt(args[1]);
    if (LoadError e = checkSlot(r, keyword, args[0]); !e.ok()) return e;
    if (LoadError e = checkSlot(r, keyword, args[1]); !e.ok()) return e;
    r.texture = args[0];
    *destination = &world.textures[args[0]];
    *source = &world.textures[args[1]];
    return {};
}

LoadError instanceTxtrCommand(ModelReader& r) {
    TextureSlot* d;
    const TextureSlot* s;
    if (LoadError e = instancePair(r, "InstanceTxtr", r.instanceTxtrArgs, &d, &s); !e.ok()) return e;
    // The pointers are shared, not the texels, so a later Fix on either slot converts the map both
    // slots show.
    d->base = s->base;
    d->pixels = s->pixels;
    d->rowSize = s->rowSize;
    d->bits = s->bits;
    d->width = s->width;
    d->height = s->height;
    d->frameStride = s->frameStride;
    d->frame = s->frame;
    d->frameLimit = s->frameLimit;
    return {};
}

LoadError instanceRfctCommand(ModelReader& r) {
    TextureSlot* d;
    const TextureSlot* s;
    if (LoadError e = instancePair(r, "InstanceRfct", r.instanceRfctArgs, &d, &s); !e.ok()) return e;
    d->reflectancePixels = s->reflectancePixels;
    d->reflectanceRow = s->reflectanceRow;
    d->reflectanceBits = s->reflectanceBits;
    d->reflectanceWidth = s->reflectanceWidth;
    d->reflectanceHeight = s->reflectanceHeight;
    return {};
}

// Colour tables: 256 (r, g, b) entries, appended converted to the heap.
enum class Clut { Plain, GenAlpha, GenAlpha2, Expand, Expand555, Shaded };

// The sizes follow from 256 entries each. Plain uses 2 bytes per entry (512), GenAlpha uses 8
// (2048), and the other three single-word kinds use 4 (1024). Shaded uses 32 levels of 512 bytes
// (16384).
int64_t clutBytes(Clut kind) {
    switch (kind) {
        case Clut::Plain: return 512;
        case Clut::GenAlpha: return 2048;
        case Clut::GenAlpha2:
        case Clut::Expand:
        case Clut::Expand555: return 1024;
        case Clut::Shaded: return 16384;
    }
    return 0;
}

LoadError clutCommand(ModelReader& r, const char* keyword, Clut kind) {
    char name[kTokenChars + 1];
    if (LoadError e = readFileName(r, keyword, name); !e.ok()) return e;
    uint8_t palette[kPaletteFileBytes];
    {
        OpenFile f;
        if (LoadError e = openNamedFile(r, keyword, name, kPaletteFileBytes, f); !e.ok()) return e;
        if (std::fread(palette, 1, kPaletteFileBytes, f.file) != kPaletteFileBytes)
            return r.text.fail("\"%s\" %s: cannot read the file", keyword, name);
    }
    const int64_t bytes = clutBytes(kind);
    if (LoadError e = checkHeapRoom(r, keyword, name, bytes); !e.ok()) return e;
    uint8_t* out = world.textureHeapCursor;
    // Shaded entries are left to the level loop below, so its case does nothing here.
    for (int i = 0; i < kPaletteEntries; ++i) {
        const int red = palette[3 * i], green = palette[3 * i + 1], blue = palette[3 * i + 2];
        switch (kind) {
            case Clut::Plain: store16(out + 2 * i, clutPixel(red, green, blue)); break;
            case Clut::GenAlpha:
                store32(out + 8 * i, clutGenAlphaMultiplier(red, green, blue));
                store32(out + 8 * i + 4, clutGenAlphaColour(red, green, blue));
                break;
            case Clut::GenAlpha2: store32(out + 4 * i, clutGenAlpha2Word(red, green, blue)); break;
            case Clut::Expand: store32(out + 4 * i, clutExpandWord(red, green, blue)); break;
            case Clut::Expand555: store32(out + 4 * i, clutExpand555Word(red, green, blue)); break;
            case Clut::Shaded: break;
        }
    }
    if (kind == Clut::Shaded) {
        // 32 levels; entries two at a time, the first in the high half.
        for (int level = 1; level <= 32; ++level)
            for (int i = 0; i < kPaletteEntries; i += 2) {
                const uint8_t* p = palette + 3 * i;
                const uint32_t first = clutShadedEntry(p[0], p[1], p[2], level);
                const uint32_t second = clutShadedEntry(p[3], p[4], p[5], level);
                // Each level takes 512 bytes, 2 per entry. For example, level 3 with i = 10 writes
                // at 2 * 512 + 20 = 1044.
                store32(out + (level - 1) * 512 + 2 * i, first << 16 | second);
            }
    }
    // The cursor advances by the table's full size, as counted by clutBytes.
    world.textureHeapCursor += bytes;
    return {};
}

LoadError clutPlainCommand(ModelReader& r) { return clutCommand(r, "Clut", Clut::Plain); }
LoadError clutGenAlphaCommand(ModelReader& r) { return clutCommand(r, "ClutGenAlpha", Clut::GenAlpha); }
LoadError clutGenAlpha2Command(ModelReader& r) { return clutCommand(r, "ClutGenAlpha2", Clut::GenAlpha2); }
LoadError clutExpandCommand(ModelReader& r) { return clutCommand(r, "ClutExpand", Clut::Expand); }
LoadError clutExpand555Command(ModelReader& r) { return clutCommand(r, "ClutExpand555", Clut::Expand555); }
LoadError clutShadedCommand(ModelReader& r) { return clutCommand(r, "ClutShaded", Clut::Shaded); }

// Texel conversions of frame 0 (width x height elements from the first texel)
// of the current texture's or the current reflectance's map.
enum class Fix { Intensity8, Colour16, Alpha32 };

LoadError fixCommand(ModelReader& r, const char* keyword, bool reflectance, Fix kind) {
    // Only frame 0 of the current map is converted, in place. A number below 0 means no
    // TextureMap, Animated, Instance or ReflectanceMap command has set one yet.
    const int32_t number = reflectance ? r.reflectance : r.texture;
    const char* what = reflectance ? "reflectance" : "texture";
    if (number < 0) return r.text.fail("\"%s\" before any %s number was set", keyword, what);
    const TextureSlot& slot = world.textures[number];
    uint8_t* texels = reflectance ? slot.reflectancePixels : slot.base;
    if (!texels) return r.text.fail("\"%s\": %s %d has no map", keyword, what, number);
    const int64_t width = reflectance ? slot.reflectanceWidth : slot.width;
    const int64_t height = reflectance ? slot.reflectanceHeight : slot.height;
    const int bits = reflectance ? slot.reflectanceBits : slot.bits;
    const int elementBytes = kind == Fix::Intensity8 ? 1 : kind == Fix::Colour16 ? 2 : 4;
    const int64_t elements = width * height;
    // This only checks that the map is big enough. A 64 x 64 map at 8 bits (4096 bytes) is refused
    // for Colour16, which needs 8192. A 32-bit map passes Intensity8, and only its first width x
    // height bytes are converted.
    if (elements * elementBytes > mapBytes(width, height, bits))
        return r.text.fail("\"%s\": %s %d has %d bits per texel; the conversion needs %d", keyword, what, number,
                           bits, elementBytes * 8);
    switch (kind) {
        case Fix::Intensity8:
            for (int64_t i = 0; i < elements; ++i) texels[i] = intensityFactor(texels[i]);
            break;
        case Fix::Colour16:
            for (uint8_t* t = texels; t < texels + elements * 2; t += 2) {
                uint16_t stored;
                // Each stored value is read through memcpy, because texels need not be 2-byte
                // aligned.
                std::memcpy(&stored, t, 2);
                store16(t, texel16(stored));
            }
            break;
        case Fix::Alpha32:
            for (uint8_t* t = texels; t < texels + elements * 4; t += 4)
                store32(t, texel32Alpha(t[0], t[1], t[2], t[3]));
            break;
    }
    return {};
}

LoadError fixTMap8Command(ModelReader& r) { return fixCommand(r, "FixTMap8", false, Fix::Intensity8); }
LoadError fixRMap8Command(ModelReader& r) { return fixCommand(r, "FixRMap8", true, Fix::Intensity8); }
LoadError fixTMap16Command(ModelReader& r) { return fixCommand(r, "FixTMap16", false, Fix::Colour16); }
LoadError fixRMap16Command(ModelReader& r) { return fixCommand(r, "FixRMap16", true, Fix::Colour16); }
LoadError fixTMap32ACommand(ModelReader& r) { return fixCommand(r, "FixTMap32A", false, Fix::Alpha32); }
LoadError fixRMap32ACommand(ModelReader& r) { return fixCommand(r, "FixRMap32A", true, Fix::Alpha32); }

}  // namespace

// Each entry pairs a keyword with its handler. Many share one worker function and differ only by
// their constant arguments.
const ModelKeyword kTextureKeywords[] = {
    {"TextureMap", textureMapCommand},
    {"TextureMapRGB", textureMapRgbCommand},
    {"ReflectanceMap", reflectanceMapCommand},
    {"Animated", animatedCommand},
    {"InstanceTxtr", instanceTxtrCommand},
    {"InstanceRfct", instanceRfctCommand},
    {"Clut", clutPlainCommand},
    {"ClutGenAlpha", clutGenAlphaCommand},
    {"ClutGenAlpha2", clutGenAlpha2Command},
    {"ClutExpand", clutExpandCommand},
    {"ClutExpand555", clutExpand555Command},
    {"ClutShaded", clutShadedCommand},
    {"FixTMap8", fixTMap8Command},
    {"FixRMap8", fixRMap8Command},
    {"FixTMap16", fixTMap16Command},
    {"FixRMap16", fixRMap16Command},
    {"FixTMap32A", fixTMap32ACommand},
    {"FixRMap32A", fixRMap32ACommand},
};
// The count is taken from the array itself, so adding an entry updates it.
const int kTextureKeywordCount = int(sizeof kTextureKeywords / sizeof kTextureKeywords[0]);
