// The 3D model file reader: a keyword interpreter that fills the object
// table, appends polygon records to the ShapeStream and loads the texture
// maps and colour tables into the TextureHeap.
#include <cmath>
#include <cstring>

#include "game/shell/world_state.h"
#include "game/world/model_reader.h"
#include "game/world/object_orientation.h"
#include "game/world/shape_arena.h"
#include "game/world/texture_heap.h"
#include "game/world/world_data.h"

namespace {

// "Object" and "ObjectInc": select the object and reset it to a fresh list
// at the write position; `link` is kept.
void selectObject(ModelReader& r, int32_t k) {
    r.object = k;
    SceneObject& o = world.objects[k];
    o.visible = 1;
    // Both lists start at the write position, so the records appended next form this object's list
    // until another object is selected.
    o.shape = o.backupShape = world.shapeStreamCursor;
    for (int i = 0; i < 3; ++i) o.angles[i] = o.position[i] = o.basePosition[i] = o.angleRates[i] = 0.0f;
    resetOrientation(o);
    r.scale = 1.0f;
}

SceneObject& current(ModelReader& r) { return world.objects[r.object]; }

void readReals(ModelReader& r, float* values, int count) {
    for (int i = 0; i < count; ++i) r.text.readReal(values[i]);
}

LoadError polyTypeCommand(ModelReader& r) {
    // An unknown name leaves the current PolyType as it is.
    if (r.text.readToken() && !r.text.tokenTooLong)
        if (const PolyType* type = findPolyType(r.text.token)) r.polyType = type;
    return {};
}

LoadError colorCommand(ModelReader& r) {
    // The numbers go into the reader's colourArgs, so a malformed one keeps its earlier value;
    // each value shifts the earlier ones up a byte, and one above 255 spills into the next byte.
    for (int32_t& value : r.colourArgs) r.text.readInt(value);
    uint32_t colour = 0;
    for (int32_t value : r.colourArgs) colour = colour * 256 + uint32_t(value);
    r.colour = colour;
    r.colourSet = true;
    return {};
}

LoadError objectCommand(ModelReader& r) {
    int32_t k = r.object;  // a malformed number selects the current object again
    r.text.readInt(k);
    if (k < 0) return r.text.fail("\"Object\" %d is below 0", k);
    // A number past the last slot selects the last slot, so "Object 5000" resets slot kObjectCount
    // - 1.
    selectObject(r, k > kObjectCount - 1 ? kObjectCount - 1 : k);
    return {};
}

LoadError objectIncCommand(ModelReader& r) {
    // At the last slot this selects, and so resets, that same slot again.
    selectObject(r, r.object + 1 > kObjectCount - 1 ? kObjectCount - 1 : r.object + 1);
    return {};
}

LoadError rotateCommand(ModelReader& r) {
    readReals(r, current(r).angles, 3);
    return {};
}

LoadError translateCommand(ModelReader& r) {
    SceneObject& o = current(r);
    readReals(r, o.basePosition, 3);
    for (int i = 0; i < 3; ++i) o.position[i] = o.basePosition[i];
    return {};
}

LoadError rotateIncCommand(ModelReader& r) {
    readReals(r, current(r).angleRates, 3);
    return {};
}

LoadError visibleCommand(ModelReader& r) {
    r.text.readInt(current(r).visible);
    return {};
}

LoadError scaleCommand(ModelReader& r) {
    r.text.readReal(r.scale);
    return {};
}

LoadError backupCommand(ModelReader& r) {
    // Records appended from here on form the backup list, while the main list keeps its start.
    current(r).backupShape = world.shapeStreamCursor;
    return {};
}

// The object whose lists "Instance", "InstanceBackup" and "Copy" take must
// have been defined already.
LoadError sourceObject(ModelReader& r, const char* keyword, int32_t& argument, bool relative, int32_t* k) {
    // The argument is a field of the reader, so a malformed number repeats the last one given to
    // this keyword.
    r.text.readInt(argument);
    if (LoadError e = resolveObject(r, keyword, argument, relative, k); !e.ok()) return e;
    if (!world.objects[*k].shape)
        return r.text.fail("\"%s\" %d: object %d has no polygon list yet", keyword, argument, *k);
    return {};
}

LoadError instanceCommand(ModelReader& r) {
    int32_t k = 0;
    if (LoadError e = sourceObject(r, "Instance", r.instanceArg, true, &k); !e.ok()) return e;
    // The lists are shared, not copied: both objects point at the same records.
    current(r).shape = world.objects[k].shape;
    current(r).backupShape = world.objects[k].backupShape;
    return {};
}

LoadError instanceBackupCommand(ModelReader& r) {
    int32_t k = 0;
    if (LoadError e = sourceObject(r, "InstanceBackup", r.instanceBackupArg, false, &k); !e.ok()) return e;
    // The source's main list becomes this object's backup; the number is absolute, so a negative
    // one is refused.
    current(r).backupShape = world.objects[k].shape;
    return {};
}

LoadError linkCommand(ModelReader& r) {
    r.text.readInt(r.linkArg);
    int32_t k = 0;
    // Relative like Instance, but the linked object does not need a list.
    if (LoadError e = resolveObject(r, "Link", r.linkArg, true, &k); !e.ok()) return e;
    current(r).link = k;
    return {};
}

LoadError bboxCommand(ModelReader& r) {
    readReals(r, r.bboxArgs, 8);
    float* corners = world.units[r.object].bboxCorners;
    for (int i = 0; i < 8; ++i) {
        // The corners take the Scale in force when BBox is read, so Scale must come first; 1e30 at
        // scale 1e10 overflows to infinity and is refused.
        corners[i] = r.bboxArgs[i] * r.scale;
        if (!std::isfinite(corners[i]))
            return r.text.fail("\"BBox\" value %g x scale %g is too large", double(r.bboxArgs[i]), double(r.scale));
    }
    return {};
}

LoadError textureNumberCommand(ModelReader& r, const char* keyword, int32_t* state) {
    // A malformed number leaves the current one in place: no range to check.
    int32_t number = 0;
    if (!r.text.readInt(number)) return {};
    if (number < 0 || number >= kTextureSlotCount)
        return r.text.fail("\"%s\" %d is outside 0..%d", keyword, number, kTextureSlotCount - 1);
    *state = number;
    return {};
}

LoadError textureCommand(ModelReader& r) { return textureNumberCommand(r, "Texture", &r.texture); }
LoadError reflectanceCommand(ModelReader& r) { return textureNumberCommand(r, "Reflectance", &r.reflectance); }

LoadError objectEndCommand(ModelReader& r) { return appendStreamWord(r, kEndOfObject); }

LoadError endCommand(ModelReader& r) {
    // The end-of-stream word stops the record walk of linkShapeStream; setting ended then stops
    // the read loop.
    if (LoadError e = appendStreamWord(r, kEndOfStream); !e.ok()) return e;
    r.ended = true;
    return {};
}

// findCommand tries this table before kTextureKeywords, so a keyword found in both runs the entry
// here.
const ModelKeyword kObjectKeywords[] = {
    {"PolyType", polyTypeCommand},
    {"Polygon", commandPolygon},
    {"Color", colorCommand},
    {"Object", objectCommand},
    {"ObjectInc", objectIncCommand},
    {"Rotate", rotateCommand},
    {"Translate", translateCommand},
    {"RotateInc", rotateIncCommand},
    {"Visible", visibleCommand},
    {"Scale", scaleCommand},
    {"Backup", backupCommand},
    {"Instance", instanceCommand},
    {"InstanceBackup", instanceBackupCommand},
    {"Copy", commandCopy},
    {"Link", linkCommand},
    {"BBox", bboxCommand},
    {"Texture", textureCommand},
    {"Reflectance", reflectanceCommand},
    {"ObjectEnd", objectEndCommand},
    {"End", endCommand},
};

// A token is compared with a keyword only when their first letters match; a token that matches no
// keyword gives nullptr, which the load loop skips.
ModelCommand findCommand(const TextReader& text) {
    // Comparing the first letters first keeps the search cheap.
    const char first = text.token[0];
    for (const ModelKeyword& k : kObjectKeywords)
        if (k.keyword[0] == first && text.tokenIs(k.keyword)) return k.run;
    for (int i = 0; i < kTextureKeywordCount; ++i)
        if (kTextureKeywords[i].keyword[0] == first && text.tokenIs(kTextureKeywords[i].keyword))
            return kTextureKeywords[i].run;
    return nullptr;
}

// Slots the file never defined get the empty list, so that no object ever
// has a null list, whatever later code makes visible.
void giveUndefinedSlotsTheEmptyList() {
    for (SceneObject& o : world.objects) {
        // Every such object shares the single empty list held in the world.
        if (!o.shape) o.shape = &world.emptyPolygonList;
        if (!o.backupShape) o.backupShape = &world.emptyPolygonList;
    }
}

}  // namespace

LoadError reserveStreamWords(ModelReader& r, int64_t words) {
    // Room is counted in 32-bit words, in the arena that also holds the shape data.
    if (shapeArenaRoom() < words)
        return r.text.fail("the shape arena (%d bytes, shared with the shape data) is full", kShapeArenaBytes);
    return {};
}

LoadError appendStreamWord(ModelReader& r, uint32_t word) {
    if (LoadError e = reserveStreamWords(r, 1); !e.ok()) return e;
    *world.shapeStreamCursor++ = word;
    return {};
}

LoadError resolveObject(ModelReader& r, const char* keyword, int32_t k, bool relative, int32_t* result) {
    // Under `relative`, a negative number counts back from the current object: from object 10, -3
    // gives 7, while -12 gives -2, which is refused with both numbers. The sum is taken in 64 bits
    // so it cannot overflow.
    const int64_t n = relative && k < 0 ? int64_t(r.object) + k : int64_t(k);
    if (n < 0 || n >= kObjectCount) {
        if (n != k) return r.text.fail("\"%s\" %d from object %d gives object %lld, outside 0..%d", keyword, k, r.object, (long long)n, kObjectCount - 1);
        return r.text.fail("\"%s\" %d is outside 0..%d", keyword, k, kObjectCount - 1);
    }
    *result = int32_t(n);
    return {};
}

LoadError loadModelFile(const char* path) {
    ModelReader r;
    if (LoadError e = r.text.open(path); !e.ok()) return e;
    // Every object and texture slot is cleared, and the stream for this file starts wherever the
    // cursor stands, after any records already written.
    for (SceneObject& o : world.objects) o = SceneObject{};
    for (TextureSlot& slot : world.textures) slot = TextureSlot{};
    world.colourRampCount = 0;
    world.shapeStreamStart = world.shapeStreamCursor;
    resetTextureHeap();

    while (!r.ended) {
        if (!r.text.readToken()) return r.text.fail("the file ends without \"End\"");
        const ModelCommand command = findCommand(r.text);
        if (!command) continue;  // anything that is not a keyword is skipped
        if (LoadError e = command(r); !e.ok()) return e;
        // A command can succeed even though a number it read failed; the reader records that
        // error, and the load ends here.
        if (!r.text.error.ok()) return r.text.error;
    }
    // Runs only after End, so slots the file defined keep their own lists.
    giveUndefinedSlotsTheEmptyList();
    return {};
}
