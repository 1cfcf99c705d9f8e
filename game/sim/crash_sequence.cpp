// The crash sequence shared by jets, bombers, both helicopter families and
// the transport: unit smoke on the way down, and a big explosion where the
// wreck comes down.
#include "game/sim/crash_sequence.h"

#include <cmath>

#include "game/combat/effect_spawns.h"
#include "game/combat/shatter.h"
#include "game/shell/object_visibility.h"
#include "game/shell/random.h"
#include "game/shell/world_state.h"
#include "game/sim/flight_model.h"
#include "game/sim/sound.h"

namespace {

// The jet trail objects; trailOf accepts a first object only when it and the object after it both
// lie within this range.
constexpr int kFirstTrailObject = 203, kLastTrailObject = 206;

// A puff scattered up to 64 to either side and 32 up or down.
void spawnSmokeAround(const float* p) {
    // The random offsets are centred by the subtraction: a draw of 16384 gives 16384 >> 8 = 64 and
    // so an offset of 0 across, and 16384 >> 9 = 32 gives 0 up or down.
    const float x = float(p[0] + (drawRandom() >> 8) - 64);
    const float y = float(p[1] + (drawRandom() >> 9) - 32);
    const float z = float(p[2] + (drawRandom() >> 8) - 64);
    spawnUnitSmoke(x, y, z);
}

// The jet's trail pair, when its trail object is one of the two pairs.
bool trailOf(const UnitControl& unit, int* first) {
    *first = unit.trailObject;
    return *first >= kFirstTrailObject && *first + 1 <= kLastTrailObject;
}

void smoke(int body, const CrashTraits& traits) {
    // A period of 4 follows frameCounter4 and any other value frameCounter2; a puff comes only on
    // frames where that counter is 0.
    const int phase = traits.smokePeriod == 4 ? world.frameCounter4 : world.frameCounter2;
    if (phase != 0) return;
    const SceneObject& wreck = world.objects[body];
    const float* p = wreck.basePosition;
    // The gun area spares smoke only when all three hold, so a wreck 500 above the gun but within
    // 400 on both axes still smokes.
    const bool spared =
        traits.sparesGunSmoke && std::fabs(p[0]) <= 400.0f && std::fabs(p[2]) <= 400.0f && p[1] <= 1200.0f;
    if (!spared) spawnSmokeAround(p);
    int trail = 0;
    // The trail pair is shown and given the wreck's position and angles on each smoking frame,
    // which is how it follows the wreck down.
    if (traits.laysTrail && trailOf(world.units[body], &trail)) {
        for (int n = trail; n <= trail + 1; ++n) {
            SceneObject& part = world.objects[n];
            showObject(n, true);
            for (int i = 0; i < 3; ++i) {
                part.basePosition[i] = p[i];
                part.angles[i] = wreck.angles[i];
            }
        }
    }
}

void touchDownIfLow(int body, const CrashTraits& traits, float ground) {
    SceneObject& wreck = world.objects[body];
    UnitControl& unit = world.units[body];
    const float* p = wreck.basePosition;
    // With ground 300 and touchDownLift 200, the wreck touches down once its height drops below
    // 500.
    if (!(p[1] < ground + traits.touchDownLift)) return;
    const float ax = std::fabs(p[0]);
    const float az = std::fabs(p[2]);
    if (traits.clearsHitPoints) unit.hitPoints = 0;
    showObject(body, false);
    for (int i = 0; i < traits.partCount; ++i) showObject(body + traits.partOffsets[i], false);
    int trail = 0;
    if (traits.laysTrail && trailOf(unit, &trail)) {
        showObject(trail, false);
        showObject(trail + 1, false);
    }
    // Without explodesOnTheGun, a wreck within 400 of the gun on both axes comes down with no big
    // explosion; (350, -390) gives none, (350, 410) gives one.
    if (traits.explodesOnTheGun || ax > 400.0f || az > 400.0f) spawnBigExplosion(p[0], p[1], p[2]);
    if (traits.hitsTheGun && ax < 300.0f && az < 300.0f) {
        world.cameraShake = 2.0f;
        world.shield -= 5;
    }
    if (traits.shatterPieces > 0) shatterObjectUpward(body, traits.shatterPieces);
    unit.fireRequest = 3;  // the wreck countdown
    unit.counter = 5;
    world.enemyStrength -= traits.strength;
    world.score += traits.score;
    // The sound is placed by the larger of the two distances; a touch-down at (3000, -5000) plays
    // at 5000.
    playEffectAt(kEffectExBig, ax > az ? ax : az);
}

}  // namespace

void runCrashSequence(int body, const CrashTraits& traits) {
    SceneObject& wreck = world.objects[body];
    UnitControl& unit = world.units[body];
    // For a bomber the floor is -30: once the pitch is below it, the pitch command is cleared so
    // the dive stops steepening.
    if (traits.clampsPitch && wreck.angles[0] < traits.pitchFloor) unit.pitchCommand = 0.0f;
    const float ground = groundUnderAircraft(wreck.basePosition[0], wreck.basePosition[2]);
    // With the smoke first, a trail shown by smoke is hidden by the touch-down in the same frame;
    // in the other order smoke would show the trail again right after touchDownIfLow hid it.
    if (traits.smokesBeforeTouchDown) {
        smoke(body, traits);
        touchDownIfLow(body, traits, ground);
    } else {
        touchDownIfLow(body, traits, ground);
        smoke(body, traits);
    }
}
