// The transport aircraft: each pass a straight line from far out through a
// point near the gun, a drop released by parachute on the way, and the crash
// when it is shot down.
#include <cmath>

#include "game/shell/object_visibility.h"
#include "game/shell/random.h"
#include "game/shell/world_state.h"
#include "game/sim/crash_sequence.h"
#include "game/sim/flight_model.h"
#include "game/sim/ground_motion.h"
#include "game/sim/unit_families.h"

namespace {

enum TransportState { kNewPass = 0, kInbound = 1, kRelease = 2, kOutbound = 3, kHit = 4, kGoingDown = 5 };

constexpr float kStartDistance = 32000.0f;
// A start point far enough out comes in about three draws of four; after
// this many failed draws the last one is moved out beyond the far side.
constexpr int kStartDraws = 8;
constexpr float kFallbackStartZ = 32768.0f;
constexpr float kReleaseBox = 4296.0f;
constexpr float kPassEnd = 30000.0f;
constexpr float kDropReleasePitch = 75.0f;

constexpr CrashTraits kTransportCrash = {
    /*clampsPitch*/ true, /*pitchFloor*/ -20.0f, /*smokesBeforeTouchDown*/ true, /*smokePeriod*/ 2,
    /*sparesGunSmoke*/ true, /*laysTrail*/ false, /*touchDownLift*/ 100.0f,
    /*partOffsets*/ {1, 2, 3, 4}, /*partCount*/ 4,
    /*explodesOnTheGun*/ true, /*hitsTheGun*/ false, /*shatterPieces*/ 0, /*clearsHitPoints*/ false,
    /*strength*/ 0.0f, /*score*/ 0,
};

void startPass(SceneObject& plane) {
    float* p = plane.basePosition;
    p[1] = float((drawRandom() >> 4) + 4000);
    bool farOut = false;
    for (int draw = 0; draw < kStartDraws && !farOut; ++draw) {
        p[0] = float(drawRandom() * 4 - 65536);
        p[2] = float(drawRandom() * 4 - 32768);
        farOut = p[0] < -kStartDistance || p[0] > kStartDistance || p[2] > kStartDistance;
    }
    if (!farOut) p[2] = kFallbackStartZ;
    const float tx = float((drawRandom() >> 2) - 4096);
    const float tz = float((drawRandom() >> 2) - 4096);
    plane.angles[1] = bearingTo(p[0], p[2], tx, tz);
}

// The drop named by the toggle leaves at the plane's position, swung out to
// 75 degrees; the next release uses the other drop.
void releaseDrop(const SceneObject& plane) {
    int16_t& toggle = world.dropToggle;
    const int number = kFirstDrop + (toggle != 0 ? 1 : 0);
    SceneObject& drop = world.objects[number];
    showObject(number, true);
    for (int i = 0; i < 3; ++i) drop.basePosition[i] = plane.basePosition[i];
    drop.angles[1] = plane.angles[1];
    drop.angles[0] = kDropReleasePitch;
    world.units[number].swingRate = 0.0f;
    toggle ^= 1;
}

void runState(SceneObject& plane, UnitControl& unit) {
    const float* p = plane.basePosition;
    switch (unit.state) {
        case kNewPass:
            startPass(plane);
            unit.state = kInbound;
            break;
        case kInbound:
            if (std::fabs(p[0]) < kReleaseBox && std::fabs(p[2]) < kReleaseBox) {
                unit.counter = drawRandom() >> 9;
                unit.state = kRelease;
            }
            break;
        case kRelease:
            if (--unit.counter < 1) {
                releaseDrop(plane);
                unit.state = kOutbound;
            }
            break;
        case kOutbound:
            if (std::fabs(p[0]) > kPassEnd || std::fabs(p[2]) > kPassEnd)
                for (int n = kTransport; n <= kLastTransportPart; ++n) showObject(n, false);
            break;
        case kHit:
            unit.pitchCommand = -0.5f;
            world.score -= 10;
            unit.state = kGoingDown;
            break;
        case kGoingDown: runCrashSequence(kTransport, kTransportCrash); break;
        default: break;
    }
}

}  // namespace

void updateTransport() {
    SceneObject& plane = world.objects[kTransport];
    UnitControl& unit = world.units[kTransport];
    runState(plane, unit);
    // Roll stays as it is: the transport never banks.
    steerFixedWing(plane, unit);
    flyAlongNose(plane, unit);
}
