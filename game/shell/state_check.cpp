// The check of the game state: ranges of the flow values, the object table's
// end and links, the pools' cursors, the ammunition, and that every position,
// angle and speed is a finite number.
#include "game/shell/state_check.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "game/platform/display.h"
#include "game/shell/world_state.h"
#include "game/world/shape_arena.h"

namespace {

// The wrapping cursors of the enemy missiles (objects 163 to 174), the bombs
// (175 to 190) and the jets' smoke-trail pairs (203 to 206, two at a time).
constexpr int kEnemyMissileSlots = 12;
// Each cursor must stay below its slot count: the bomb cursor in 0..15, the missile cursor in
// 0..11.
constexpr int kBombSlots = 16;
// The last allowed value of the jet trail cursor itself, so it may take 0..3.
constexpr int kJetTrailCursorLast = 3;
// Every soundCopyIndex entry must lie in 0..9.
constexpr int kMaxSoundCopies = 10;

// Collects problems into the caller's buffer as one line, separated by "; ". It counts every
// problem, even those that no longer fit.
class Report {
public:
    // With a size of 0 or less the buffer is never touched: every later add returns before
    // writing.
    Report(char* text, int size) : text_(text), size_(size) {
        if (size_ > 0) text_[0] = 0;
    }
    // The count goes up before the room test, so count() stays exact when the text is cut short.
    // Writing stops once only the terminator's byte is left; for example, size 10 and used 9 gives
    // 10 >= 10, so nothing is added.
    void add(const char* format, ...) __attribute__((format(printf, 2, 3))) {
        ++count_;
        if (used_ + 1 >= size_) return;
        // The separator goes before every problem but the first, so a single problem has no
        // leading "; ".
        if (count_ > 1) append("; ");
        va_list args;
        va_start(args, format);
        const int written = std::vsnprintf(text_ + used_, size_t(size_ - used_), format, args);
        va_end(args);
        // vsnprintf returns the length it wanted, not the length it wrote. Clamping keeps used_ on
        // the terminator: with size 20, used 15 and 10 wanted, used_ becomes 19.
        if (written > 0) used_ = used_ + written < size_ ? used_ + written : size_ - 1;
    }
    int count() const { return count_; }

private:
    void append(const char* part) {
        const int written = std::snprintf(text_ + used_, size_t(size_ - used_), "%s", part);
        if (written > 0) used_ = used_ + written < size_ ? used_ + written : size_ - 1;
    }
    char* text_;
    int size_;
    int used_ = 0;
    int count_ = 0;
};

// Reports only the first non-finite element of an array. An index of -1 selects the
// "owner.field[i]" form for fields of the world itself.
void finite(Report& r, const char* owner, int index, const char* field, const float* values, int count) {
    for (int i = 0; i < count; ++i) {
        if (std::isfinite(values[i])) continue;
        if (index >= 0) r.add("%s[%d].%s[%d] is %g", owner, index, field, i, double(values[i]));
        else r.add("%s.%s[%d] is %g", owner, field, i, double(values[i]));
        return;
    }
}

// Values are widened to long long, so int16 and int32 fields are compared without loss.
void inRange(Report& r, const char* name, long long value, long long low, long long high) {
    if (value < low || value > high) r.add("%s is %lld, outside %lld..%lld", name, value, low, high);
}

void checkFlow(Report& r) {
    const int16_t state = world.gameState;
    // Only 0, 1 and 3 pass; 2 is reported like any other value.
    if (state != 0 && state != 1 && state != 3) r.add("gameState is %d, not 0, 1 or 3", state);
    const int16_t mode = world.weaponMode;
    if (mode < 0 || mode > 6 || mode == 3) r.add("weaponMode is %d, not 0..2 or 4..6", mode);
    inRange(r, "levelEnded", world.levelEnded, 0, 1);
    inRange(r, "levelNumber", world.levelNumber, 1, 0x7FFFFFFF);
    inRange(r, "shield", world.shield, 0, 100);
    inRange(r, "viewSize", world.viewSize, 0, 2);
    inRange(r, "frameCounter2", world.frameCounter2, 0, 1);
    inRange(r, "frameCounter4", world.frameCounter4, 0, 3);
    const struct {
        const char* name;
        int32_t value;
    } ammunition[] = {{"gunAmmo", world.gunAmmo},
                      {"weapon1Ammo", world.weapon1Ammo},
                      {"weapon2Ammo", world.weapon2Ammo},
                      {"missiles", world.missiles}};
    for (const auto& a : ammunition)
        if (a.value < 0) r.add("%s is %d, below 0", a.name, a.value);
    const struct {
        const char* name;
        float value;
    } reals[] = {{"gunYaw", world.gunYaw},
                 {"gunPitch", world.gunPitch},
                 {"cameraShake", world.cameraShake},
                 {"enemyStrength", world.enemyStrength},
                 {"enemyStrengthTotal", world.enemyStrengthTotal},
                 {"mouseSensitivity", world.mouseSensitivity}};
    for (const auto& f : reals)
        if (!std::isfinite(f.value)) r.add("%s is %g", f.name, double(f.value));
    finite(r, "world", -1, "cameraMatrix", world.cameraMatrix, 9);
    finite(r, "world", -1, "cameraPosition", world.cameraPosition, 3);
    // The test is written as "not inside", so a NaN angle also fails: every comparison with NaN is
    // false.
    for (int i = 0; i < 4; ++i)
        if (!(world.spinAngles[i] >= 0.0f && world.spinAngles[i] <= 360.0f))
            r.add("spinAngles[%d] is %g, outside 0..360", i, double(world.spinAngles[i]));
    // Dividing the array's size by its element's size gives the element count, so the loop follows
    // the array's declared length.
    for (int i = 0; i < int(sizeof world.soundCopyIndex / sizeof world.soundCopyIndex[0]); ++i)
        if (world.soundCopyIndex[i] < 0 || world.soundCopyIndex[i] >= kMaxSoundCopies)
            r.add("soundCopyIndex[%d] is %d, outside 0..%d", i, world.soundCopyIndex[i], kMaxSoundCopies - 1);
    inRange(r, "missileCursor", world.missileCursor, 0, kEnemyMissileSlots - 1);
    inRange(r, "bombCursor", world.bombCursor, 0, kBombSlots - 1);
    inRange(r, "jetTrailCursor", world.jetTrailCursor, 0, kJetTrailCursorLast);
}

// A polygon list lies in the shape arena, or is the shared empty list.
bool validList(const uint32_t* list) {
    // The shared empty list is accepted even when no work area exists. Any other list needs the
    // arena and must lie in its half-open range.
    if (list == &world.emptyPolygonList) return true;
    if (!world.workArea) return false;
    return list >= shapeArenaBegin() && list < shapeArenaEnd();
}

// The table's end is the first slot whose low byte is negative. Only a slot whose whole visible
// value is -1 skips the link, shape and number checks.
void checkObjects(Report& r) {
    // The renderer stops at the first slot whose visible byte is negative;
    // a slot shown after it would never be drawn.
    int end = kObjectCount;
    for (int n = 0; n < kObjectCount; ++n) {
        const SceneObject& o = world.objects[n];
        const int8_t visible = int8_t(o.visible & 0xFF);
        if (visible < 0 && end == kObjectCount) end = n;
        // Only slots after the end are reported; the end slot itself is the terminator.
        if (visible > 0 && n > end)
            r.add("objects[%d] is shown (visible %d) past the end of the table at objects[%d]", n, o.visible, end);
        if (o.visible == -1) continue;
        // -1 is accepted as a link, but a link to the object itself is not.
        if (o.link < -1 || o.link >= kObjectCount || o.link == n)
            r.add("objects[%d].link is %d, outside -1..%d or itself", n, o.link, kObjectCount - 1);
        // A null shape is not checked; only set pointers must be valid lists.
        if (o.shape && !validList(o.shape)) r.add("objects[%d].shape points outside the shape arena", n);
        if (o.backupShape && !validList(o.backupShape))
            r.add("objects[%d].backupShape points outside the shape arena", n);
        finite(r, "objects", n, "matrix", o.matrix, 9);
        finite(r, "objects", n, "position", o.position, 3);
        finite(r, "objects", n, "angles", o.angles, 3);
        finite(r, "objects", n, "basePosition", o.basePosition, 3);
        finite(r, "objects", n, "angleRates", o.angleRates, 3);
    }
}

// Every unit record is checked, including those of free object slots.
void checkUnits(Report& r) {
    for (int n = 0; n < kObjectCount; ++n) {
        const UnitControl& u = world.units[n];
        const struct {
            const char* name;
            float value;
        } motion[] = {{"headingX", u.headingX},       {"headingY", u.headingY},
                      {"headingZ", u.headingZ},       {"speed", u.speed},
                      {"acceleration", u.acceleration}, {"maxSpeed", u.maxSpeed},
                      {"previousYaw", u.previousYaw}, {"turnRate", u.turnRate},
                      {"turnCommand", u.turnCommand}, {"pitchRate", u.pitchRate},
                      {"pitchCommand", u.pitchCommand}, {"climbRate", u.climbRate},
                      {"climbCommand", u.climbCommand}, {"swingRate", u.swingRate},
                      {"stopLine", u.stopLine}};
        for (const auto& f : motion)
            if (!std::isfinite(f.value)) r.add("units[%d].%s is %g", n, f.name, double(f.value));
        finite(r, "units", n, "target", u.target, 3);
        finite(r, "units", n, "bboxCorners", u.bboxCorners, 8);
        finite(r, "units", n, "groundCorners", u.groundCorners, 10);
        // Unlike link, -1 is refused here: trailObject must always be an object index.
        if (u.trailObject < 0 || u.trailObject >= kObjectCount)
            r.add("units[%d].trailObject is %d, outside 0..%d", n, u.trailObject, kObjectCount - 1);
    }
}

// N is the pool's size, so the cursor bound and the item loop follow each pool's own length.
template <int N>
void checkPool(Report& r, const char* name, const ItemPool<N>& pool) {
    if (pool.spawnCursor < 0 || pool.spawnCursor >= N)
        r.add("%s cursor is %d, outside 0..%d", name, pool.spawnCursor, N - 1);
    for (int i = 0; i < N; ++i) {
        const PoolItem& item = pool.items[i];
        // The two scales are copied into an array so that finite() can test them and report them
        // as a field.
        const float scale[2] = {item.scaleX, item.scaleY};
        finite(r, name, i, "scale", scale, 2);
        finite(r, name, i, "position", item.position, 3);
        finite(r, name, i, "velocity", item.velocity, 3);
    }
}

void checkPools(Report& r) {
    checkPool(r, "shellPool", world.shellPool);
    checkPool(r, "muzzleFlashPool", world.muzzleFlashPool);
    checkPool(r, "soldierPool", world.soldierPool);
    checkPool(r, "heavyShellPool", world.heavyShellPool);
    checkPool(r, "bigExplosionPool", world.bigExplosionPool);
    checkPool(r, "shellBurstPool", world.shellBurstPool);
    checkPool(r, "groundBlastPool", world.groundBlastPool);
    checkPool(r, "splashPool", world.splashPool);
    checkPool(r, "dirtPool", world.dirtPool);
    checkPool(r, "soldierHitPool", world.soldierHitPool);
    checkPool(r, "impactPool", world.impactPool);
    checkPool(r, "smokePool", world.smokePool);
    checkPool(r, "trailPool", world.trailPool);
    checkPool(r, "unitSmokePool", world.unitSmokePool);
    checkPool(r, "soldierMarkPool", world.soldierMarkPool);
    checkPool(r, "soldierShotPool", world.soldierShotPool);
    // The bound comes from the mark pool's type, so it follows that pool's size; -1 is accepted
    // for markIndex.
    constexpr int kMarks = decltype(world.soldierMarkPool)::kSize;
    for (int s = 0; s < kSoldierCount; ++s)
        if (world.soldierStates[s].markIndex < -1 || world.soldierStates[s].markIndex >= kMarks)
            r.add("soldierStates[%d].markIndex is %d, outside -1..%d", s, world.soldierStates[s].markIndex,
                  kMarks - 1);
}

// An animated texture's current frame lies inside the texture heap.
void checkTextures(Report& r) {
    // Without a heap nothing is checked, and slots without a base are skipped.
    if (!world.textureHeap) return;
    for (int n = 0; n < kTextureSlotCount; ++n) {
        const TextureSlot& t = world.textures[n];
        if (!t.base) continue;
        if (t.pixels < world.textureHeap || t.pixels >= world.textureHeap + kTextureHeapBytes)
            r.add("textures[%d].pixels (frame %d) points outside the texture heap", n, t.frame);
    }
}

}  // namespace

// Runs the checks in a fixed order, so problems appear in the report in that order. Returns the
// number of problems, 0 when every rule holds; the text may be cut short while the count stays
// whole.
int checkWorldState(char* report, int size) {
    Report r(report, size);
    checkFlow(r);
    checkObjects(r);
    checkUnits(r);
    checkPools(r);
    checkTextures(r);
    return r.count();
}
