// Level files: which units take part and where they start, their revive and
// delay values, the ammunition, the level clock, the aggression values and
// the air support of one level.
#include <cstdio>

#include "game/shell/world_state.h"
#include "game/world/text_reader.h"
#include "game/world/world_data.h"

namespace {

struct UnitKind {
    const char* name;
    int32_t firstObject;  // the first slot of the kind
};

constexpr UnitKind kUnitKinds[] = {
    {"Barge", 11},   {"Tank", 37},    {"Turret", 43}, {"TMount", 49},      {"TGun", 55},         {"APC", 61},
    {"ARamp", 67},   {"Bomber", 73},  {"Jet", 76},    {"Helicopter1", 88}, {"Helicopter2", 106}, {"C130", 207},
};

struct LevelReader {
    TextReader text;
    int32_t object = 0;
    bool slotAddressed = false;  // a command has addressed the current object
    bool ended = false;
    // A malformed number leaves its variable as it was: the fields the
    // commands set are their own variables, these two keep theirs.
    int32_t aggressionArgs[4] = {};
    int32_t artilleryArg = 0;
};

// The current object, for a command that writes into its slot.
LoadError currentSlot(LevelReader& r, const char* keyword, int32_t* object) {
    r.slotAddressed = true;
    if (r.object < 0 || r.object >= kObjectCount)
        return r.text.fail("\"%s\" addresses object %d, outside 0..%d", keyword, r.object, kObjectCount - 1);
    *object = r.object;
    return {};
}

LoadError objectCommand(LevelReader& r) {
    if (!r.text.readToken()) return r.text.fail("the file ends without \"End\"");
    for (const UnitKind& kind : kUnitKinds)
        if (r.text.tokenIs(kind.name)) {
            r.object = kind.firstObject;
            return {};
        }
    // An unknown kind leaves the current object as it is; before the first
    // slot command that would aim every following command at object 0.
    if (!r.slotAddressed) return r.text.fail("\"Object\": unknown unit kind \"%s\"", r.text.token);
    return {};
}

LoadError objectIncCommand(LevelReader& r) {
    if (r.object < kObjectCount) ++r.object;
    return {};
}

LoadError visibleCommand(LevelReader& r) {
    int32_t k = 0;
    if (LoadError e = currentSlot(r, "Visible", &k); !e.ok()) return e;
    r.text.readInt(world.objects[k].visible);
    return {};
}

LoadError rotateCommand(LevelReader& r) {
    int32_t k = 0;
    if (LoadError e = currentSlot(r, "Rotate", &k); !e.ok()) return e;
    for (float& angle : world.objects[k].angles) r.text.readReal(angle);
    return {};
}

LoadError translateCommand(LevelReader& r) {
    int32_t k = 0;
    if (LoadError e = currentSlot(r, "Translate", &k); !e.ok()) return e;
    SceneObject& o = world.objects[k];
    for (float& value : o.basePosition) r.text.readReal(value);
    for (int i = 0; i < 3; ++i) o.position[i] = o.basePosition[i];
    return {};
}

LoadError ammoCommand(LevelReader& r) {
    r.text.readInt(world.gunAmmo);
    r.text.readInt(world.weapon1Ammo);
    r.text.readInt(world.missiles);
    world.gunAmmoMax = float(world.gunAmmo);
    world.weapon1AmmoMax = float(world.weapon1Ammo);
    world.missilesMax = float(world.missiles);
    world.gunAmmoCap = world.gunAmmo;
    return {};
}

LoadError timeCommand(LevelReader& r) {
    r.text.readInt(world.levelTimer);
    return {};
}

LoadError aggressionCommand(LevelReader& r) {
    static constexpr int32_t kOffsets[4] = {500, 40, 50, 320};
    for (int32_t& value : r.aggressionArgs) r.text.readInt(value);
    // Added in unsigned arithmetic: a value near the integer limit wraps
    // instead of overflowing.
    for (int i = 0; i < 4; ++i) world.aggression[i] = int32_t(uint32_t(r.aggressionArgs[i]) + uint32_t(kOffsets[i]));
    return {};
}

LoadError reviveCommand(LevelReader& r) {
    int32_t k = 0;
    if (LoadError e = currentSlot(r, "Revive", &k); !e.ok()) return e;
    r.text.readInt(world.units[k].revive);
    return {};
}

LoadError delayCommand(LevelReader& r) {
    int32_t k = 0;
    if (LoadError e = currentSlot(r, "Delay", &k); !e.ok()) return e;
    UnitControl& unit = world.units[k];
    r.text.readInt(unit.delay);
    unit.delayCount = unit.delay;
    return {};
}

LoadError artilleryCommand(LevelReader& r) {
    r.text.readInt(r.artilleryArg);
    world.airSupportReady = r.artilleryArg != 0 ? 1 : 0;
    return {};
}

LoadError endCommand(LevelReader& r) {
    r.ended = true;
    return {};
}

struct LevelKeyword {
    const char* keyword;
    LoadError (*run)(LevelReader&);
};

constexpr LevelKeyword kLevelKeywords[] = {
    {"Object", objectCommand},       {"ObjectInc", objectIncCommand}, {"Visible", visibleCommand},
    {"Rotate", rotateCommand},       {"Translate", translateCommand}, {"Ammo", ammoCommand},
    {"Time", timeCommand},           {"Aggression", aggressionCommand}, {"Revive", reviveCommand},
    {"Delay", delayCommand},         {"Artillery", artilleryCommand}, {"End", endCommand},
};

}  // namespace

void levelFileName(int levelNumber, char (&name)[32]) {
    // Levels past 60 cycle through the files of levels 51 to 60.
    const int file = levelNumber > 60 ? 51 + levelNumber % 10 : levelNumber;
    std::snprintf(name, sizeof name, file <= 9 ? "Level_0%d" : "Level_%d", file);
}

LoadError loadLevel(int levelNumber) {
    char name[32];
    levelFileName(levelNumber, name);
    LevelReader r;
    if (LoadError e = r.text.open(name); !e.ok()) return e;
    world.airSupportReady = 0;
    world.airSupportTimer = 0;
    for (UnitControl& unit : world.units) unit.revive = unit.delay = unit.delayCount = 0;

    while (!r.ended) {
        if (!r.text.readToken()) return r.text.fail("the file ends without \"End\"");
        for (const LevelKeyword& k : kLevelKeywords) {
            if (!r.text.tokenIs(k.keyword)) continue;
            if (LoadError e = k.run(r); !e.ok()) return e;
            break;
        }
        if (!r.text.error.ok()) return r.text.error;
    }
    return {};
}
