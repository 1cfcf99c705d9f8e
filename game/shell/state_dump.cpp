// The game state as JSON and the per-pass trace line. Floats are printed with
// nine significant digits, enough to read back the same single-precision value.
#include "game/shell/state_dump.h"

#include <cinttypes>
#include <cmath>

#include "game/shell/world_state.h"

namespace {

// JsonWriter streams JSON straight to the file and keeps only two flags: whether the next item
// opens its container, and whether a key is waiting for its value. Nothing checks that opens and
// closes pair up, and key names are printed without escaping.
class JsonWriter {
public:
    explicit JsonWriter(std::FILE* out) : out_(out) {}

    // Sets pendingValue_ so that the value or container that follows the colon gets no comma of
    // its own.
    void key(const char* name) {
        separate();
        std::fprintf(out_, "\"%s\":", name);
        pendingValue_ = true;
    }
    void open(char bracket) {
        separate();
        std::fputc(bracket, out_);
        first_ = true;
    }
    // Close writes no separator. Clearing first_ makes the next sibling after the closed container
    // start with a comma.
    void close(char bracket) {
        std::fputc(bracket, out_);
        first_ = false;
    }
    void value(int64_t v) { separate(); std::fprintf(out_, "%" PRId64, v); }
    void value(uint32_t v) { separate(); std::fprintf(out_, "%" PRIu32, v); }
    void value(int32_t v) { value(int64_t(v)); }
    void value(int16_t v) { value(int64_t(v)); }
    void value(uint16_t v) { value(int64_t(v)); }
    // JSON has no literal for non-finite numbers, so NaN and the infinities are written as the
    // strings "nan", "inf" and "-inf". A reader must accept a string where a number usually
    // stands.
    void value(float v) {
        separate();
        if (std::isfinite(v)) std::fprintf(out_, "%.9g", double(v));
        else std::fprintf(out_, "\"%s\"", std::isnan(v) ? "nan" : v > 0 ? "inf" : "-inf");
    }
    void values(const float* v, int count) {
        open('[');
        for (int i = 0; i < count; ++i) value(v[i]);
        close(']');
    }
    // The value overload is picked from T, so a field whose type matches no overload, or matches
    // several equally, does not compile.
    template <typename T>
    void field(const char* name, T v) { key(name); value(v); }
    void field(const char* name, const float* v, int count) { key(name); values(v, count); }

private:
    // Writes the comma between siblings; a value right after its key needs none.
    void separate() {
        // Trace for open('{') key("a") value(1) key("b"): open sets first_, so key "a" writes no
        // comma. value(1) finds pendingValue_ set and clears both flags. Key "b" then sees first_
        // false and writes the comma, giving {"a":1,"b".
        if (pendingValue_) { pendingValue_ = false; first_ = false; return; }
        if (!first_) std::fputc(',', out_);
        first_ = false;
    }
    std::FILE* out_;
    bool first_ = true;
    bool pendingValue_ = false;
};

// The X-macro writes one field per scalar, in list order and under the scalar's own name; the
// start value is ignored. Every scalar type in the list needs a value overload above.
void writeWorldScalars(JsonWriter& json) {
    json.key("world");
    json.open('{');
#define TIDEWALL_DUMP_SCALAR(type, name, start) json.field(#name, world.name);
    TIDEWALL_WORLD_SCALARS(TIDEWALL_DUMP_SCALAR)
#undef TIDEWALL_DUMP_SCALAR
    json.field("spinAngles", world.spinAngles, 4);
    json.field("cameraMatrix", world.cameraMatrix, 9);
    json.field("cameraPosition", world.cameraPosition, 3);
    json.key("aggression");
    json.open('[');
    // The aggression values are written as stored, with their offsets still added.
    for (int32_t a : world.aggression) json.value(a);
    json.close(']');
    json.close('}');
}

// Objects whose visible is -1 are skipped, so an object's place in this array is not its table
// index; "n" carries that index. Shapes and matrices are not written.
void writeObjects(JsonWriter& json) {
    json.key("objects");
    json.open('[');
    for (int n = 0; n < kObjectCount; ++n) {
        const SceneObject& o = world.objects[n];
        if (o.visible == -1) continue;
        json.open('{');
        json.field("n", n);
        json.field("visible", o.visible);
        json.field("link", o.link);
        json.field("basePosition", o.basePosition, 3);
        json.field("position", o.position, 3);
        json.field("angles", o.angles, 3);
        json.field("angleRates", o.angleRates, 3);
        json.close('}');
    }
    json.close(']');
}

void writeUnits(JsonWriter& json) {
    json.key("units");
    json.open('[');
    // Every unit is written, including the units of objects that the objects section skips.
    for (int n = 0; n < kObjectCount; ++n) {
        const UnitControl& u = world.units[n];
        json.open('{');
        json.field("n", n);
        json.field("state", u.state);
        json.field("counter", u.counter);
        json.field("headingX", u.headingX);
        json.field("headingY", u.headingY);
        json.field("headingZ", u.headingZ);
        json.field("speed", u.speed);
        json.field("acceleration", u.acceleration);
        json.field("maxSpeed", u.maxSpeed);
        json.field("bboxCorners", u.bboxCorners, 8);
        json.field("groundCorners", u.groundCorners, 10);
        json.field("previousYaw", u.previousYaw);
        json.field("target", u.target, 3);
        json.field("turnRate", u.turnRate);
        json.field("turnCommand", u.turnCommand);
        json.field("pitchRate", u.pitchRate);
        json.field("pitchCommand", u.pitchCommand);
        json.field("climbRate", u.climbRate);
        json.field("climbCommand", u.climbCommand);
        json.field("swingRate", u.swingRate);
        json.field("stopLine", u.stopLine);
        json.field("fireRequest", u.fireRequest);
        json.field("hitPoints", u.hitPoints);
        json.field("ammo", u.ammo);
        json.field("trailObject", u.trailObject);
        json.field("revive", u.revive);
        json.field("delay", u.delay);
        json.field("delayCount", u.delayCount);
        json.close('}');
    }
    json.close(']');
}

void writeItem(JsonWriter& json, const PoolItem& item) {
    json.field("active", item.active);
    json.field("scaleX", item.scaleX);
    json.field("scaleY", item.scaleY);
    json.field("position", item.position, 3);
    json.field("velocity", item.velocity, 3);
}

void writeSoldiers(JsonWriter& json) {
    json.key("soldiers");
    json.open('[');
    // Each soldier joins its SoldierState with the soldierPool item of the same index. Its frame
    // comes from texture slot 247 + n, so soldier 0 reads slot 247 and soldier 83 reads slot 330.
    for (int n = 0; n < kSoldierCount; ++n) {
        const SoldierState& s = world.soldierStates[n];
        const PoolItem& item = world.soldierPool.items[n];
        json.open('{');
        json.field("n", n);
        json.field("active", item.active);
        json.field("state", s.state);
        json.field("nextState", s.nextState);
        json.field("timer", s.timer);
        json.field("markIndex", s.markIndex);
        json.field("frame", world.textures[247 + n].frame);
        json.field("position", item.position, 3);
        json.field("velocity", item.velocity, 3);
        json.close('}');
    }
    json.close(']');
}

// Writes the spawn cursor, then all N items, whether active or not.
template <int N>
void writePool(JsonWriter& json, const char* name, const ItemPool<N>& pool) {
    json.key(name);
    json.open('{');
    json.field("cursor", pool.spawnCursor);
    json.key("items");
    json.open('[');
    for (const PoolItem& item : pool.items) {
        json.open('{');
        writeItem(json, item);
        json.close('}');
    }
    json.close(']');
    json.close('}');
}

void writePools(JsonWriter& json) {
    json.key("pools");
    json.open('{');
    writePool(json, "shellPool", world.shellPool);
    writePool(json, "muzzleFlashPool", world.muzzleFlashPool);
    writePool(json, "soldierPool", world.soldierPool);
    writePool(json, "heavyShellPool", world.heavyShellPool);
    writePool(json, "bigExplosionPool", world.bigExplosionPool);
    writePool(json, "shellBurstPool", world.shellBurstPool);
    writePool(json, "groundBlastPool", world.groundBlastPool);
    writePool(json, "splashPool", world.splashPool);
    writePool(json, "dirtPool", world.dirtPool);
    writePool(json, "soldierHitPool", world.soldierHitPool);
    writePool(json, "impactPool", world.impactPool);
    writePool(json, "smokePool", world.smokePool);
    writePool(json, "trailPool", world.trailPool);
    writePool(json, "unitSmokePool", world.unitSmokePool);
    writePool(json, "soldierMarkPool", world.soldierMarkPool);
    writePool(json, "soldierShotPool", world.soldierShotPool);
    json.close('}');
}

// Only slots with a base are written, and "n" keeps the slot index.
void writeTextures(JsonWriter& json) {
    json.key("textures");
    json.open('[');
    for (int n = 0; n < kTextureSlotCount; ++n) {
        if (!world.textures[n].base) continue;
        json.open('{');
        json.field("n", n);
        json.field("frame", world.textures[n].frame);
        json.close('}');
    }
    json.close(']');
}

}  // namespace

// The whole dump is one JSON object followed by a newline, so a file of dumps holds one object per
// line.
void writeStateDump(std::FILE* out, int frame) {
    JsonWriter json(out);
    json.open('{');
    json.field("frame", frame);
    writeWorldScalars(json);
    writeObjects(json);
    writeUnits(json);
    writeSoldiers(json);
    writePools(json);
    writeTextures(json);
    json.close('}');
    std::fputc('\n', out);
}

// The column names follow the order of writeTraceLine's arguments, so the two must change
// together.
void writeTraceHeader(std::FILE* out) {
    std::fputs("# frame gameState levelNumber levelEnded endCountdown score shield enemyStrength "
               "weaponMode gunAmmo weapon1Ammo weapon2Ammo missiles gunYaw gunPitch screenHash\n",
               out);
}

// The screen hash prints as 16 zero-padded hex digits. The 16-bit fields reach %d promoted to int.
void writeTraceLine(std::FILE* out, int frame, uint64_t screenHash) {
    std::fprintf(out, "%d %d %d %d %d %d %d %.9g %d %d %d %d %d %.9g %.9g %016" PRIx64 "\n", frame,
                 world.gameState, world.levelNumber, world.levelEnded, world.endCountdown, world.score,
                 world.shield, double(world.enemyStrength), world.weaponMode, world.gunAmmo,
                 world.weapon1Ammo, world.weapon2Ammo, world.missiles, double(world.gunYaw),
                 double(world.gunPitch), screenHash);
}
