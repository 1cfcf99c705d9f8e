// Troop helicopters: in from the sea to a landing place of their own on the
// beach, braking and settling, the door opened while the six soldiers jump
// out, closed again, lift-off, the turn back out to sea, and the crash.
#include <cmath>
#include <initializer_list>

#include "game/shell/object_visibility.h"
#include "game/shell/random.h"
#include "game/shell/world_state.h"
#include "game/sim/crash_sequence.h"
#include "game/sim/flight_model.h"
#include "game/sim/ground_motion.h"
#include "game/sim/unit_families.h"

namespace {

// Only states 1 and 8 to 17 are driven here; any other value, 0 included, falls to the default
// case and takes no step of its own.
enum TroopHelicopterState {
    kInbound = 1, kApproach = 8, kDescent = 9, kOpenDoor = 10, kUnload = 11, kCloseDoor = 12, kLiftOff = 13,
    kTurnAway = 14, kOutbound = 15, kHit = 16, kGoingDown = 17,
};

// Part numbers are these offsets from the hull's number and must match the +3, +6 and +9 parts
// that reviveTroopHelicopters shows.
constexpr int kDoorOffset = 3, kRotorOffset = 6, kFourthPartOffset = 9;
// The door opens and closes in steps of 2: from 0 it needs 18 frames to pass 35 (ending at 36),
// and 18 more to close again.
constexpr float kDoorOpen = 35.0f;
constexpr float kDoorStep = 2.0f;
// Landing places keep this far apart on x.
constexpr float kLandingSeparation = 4000.0f;
// Braking from 140 at 2 a frame covers about this distance.
constexpr float kBrakingDistance = 4830.0f;
// Below this height above ground near the landing place the approach gives way to the descent, and
// the descent sinks slowly.
constexpr float kLowFlight = 700.0f;
// The descent ends by pinning the helicopter at exactly this height above the ground under it.
constexpr float kHoverHeight = 338.0f;
// kUnload counts this down, so the door stays open 90 frames.
constexpr int kUnloadFrames = 90;
// The crash slows the rotor by 0.25 a frame; from the 25 that reviveTroopHelicopters sets, it
// reaches this floor after 20 frames.
constexpr float kRotorSpinFloor = 20.0f;

// Used each frame of kGoingDown; the part list adds the shadow to the three parts that
// hideHelicopter hides.
constexpr CrashTraits kTroopHelicopterCrash = {
    /*clampsPitch*/ false, /*pitchFloor*/ 0.0f, /*smokesBeforeTouchDown*/ false, /*smokePeriod*/ 4,
    /*sparesGunSmoke*/ false, /*laysTrail*/ false, /*touchDownLift*/ 300.0f,
    /*partOffsets*/ {kDoorOffset, kRotorOffset, kFourthPartOffset, kTroopHelicopterShadowOffset}, /*partCount*/ 4,
    /*explodesOnTheGun*/ true, /*hitsTheGun*/ false, /*shatterPieces*/ 40, /*clearsHitPoints*/ true,
    /*strength*/ 0.0f, /*score*/ 2,
};

// Returns a reference, so the door steps write straight into the door part's pitch.
float& doorAngle(int heli) { return world.objects[heli + kDoorOffset].angles[0]; }

float heightAboveGround(const SceneObject& heli) {
    return heli.basePosition[1] - groundUnderAircraft(heli.basePosition[0], heli.basePosition[2]);
}

// Only the horizontal distance; height is ignored.
float distanceToLandingPlace(const SceneObject& heli, const UnitControl& unit) {
    const float dx = unit.target[0] - heli.basePosition[0];
    const float dz = unit.target[2] - heli.basePosition[2];
    return std::sqrt(dx * dx + dz * dz);
}

// True while `x` lies within the separation of another helicopter's place.
bool placeTaken(int heli, float x) {
    // Every other helicopter's stored target counts, whether or not that helicopter is in play,
    // and only x is compared.
    for (int other = kFirstTroopHelicopter; other <= kLastTroopHelicopter; ++other)
        if (other != heli && std::fabs(world.units[other].target[0] - x) < kLandingSeparation) return true;
    return false;
}

// Off the beach: a landing place clear of the others'. Two places can never
// block the whole stretch from -8192 to 8191, so the draw always ends.
void chooseLandingPlace(int heli, const SceneObject& body, UnitControl& unit) {
    float x;
    do x = float((drawRandom() >> 1) - 8192);
    while (placeTaken(heli, x));
    unit.target[0] = x;
    // The z of the place depends on which side of x = 4000 it falls.
    unit.target[2] = x < 4000.0f ? float((drawRandom() >> 5) + 1024) : float(drawRandom() >> 4);
    const float t = turnToward(body.angles[1], body.basePosition[0], body.basePosition[2], unit.target[0], unit.target[2]);
    // The turn starts at a fixed rate of 2 toward the place; approach then shapes turnRate.
    unit.turnCommand = t < 0.0f ? -2.0f : 2.0f;
    // Counter 1 arms brakeOnce, which fires once and clears it.
    unit.counter = 1;
    unit.state = kApproach;
}

// Once, near the landing place: brake with the nose up and start down.
void brakeOnce(UnitControl& unit) {
    // Both approach and descend call this, so whichever first comes within braking distance
    // brakes, and only once.
    if (unit.counter != 1) return;
    unit.acceleration = -2.0f;
    unit.pitchCommand = 25.0f;
    unit.climbCommand = -2.3f;
    unit.counter = 0;
}

void approach(SceneObject& heli, UnitControl& unit) {
    const float x = heli.basePosition[0];
    const float z = heli.basePosition[2];
    if (distanceToLandingPlace(heli, unit) < kBrakingDistance) {
        brakeOnce(unit);
        // Near the place and already low: descend at once with turning stopped, without snapping
        // the heading.
        if (heightAboveGround(heli) < kLowFlight) {
            unit.climbCommand = -0.25f;
            unit.turnCommand = unit.turnRate = 0.0f;
            unit.state = kDescent;
            return;
        }
    }
    const float t = turnToward(heli.angles[1], x, z, unit.target[0], unit.target[2]);
    // For t between 0.5 and 32, turnRate eases toward t/16 by at most 0.125 a frame: t = 8 from
    // rate 0 asks for 0.5 and gets 0.125. For larger t, turnRate is left unchanged.
    if (std::fabs(t) >= 0.5f && std::fabs(t) < 32.0f) {
        const float step = float(t * 0.0625) - unit.turnRate;
        unit.turnRate += std::fmax(-0.125f, std::fmin(0.125f, step));
    }
    if (std::fabs(t) < 0.5f) {
        unit.turnCommand = unit.turnRate = 0.0f;
        // Snapping onto the exact bearing lets the descent fly straight at the place.
        heli.angles[1] = bearingTo(x, z, unit.target[0], unit.target[2]);
        unit.state = kDescent;
    }
}

void descend(SceneObject& heli, UnitControl& unit) {
    // Needed when a heading snap entered the descent before braking distance was reached.
    if (distanceToLandingPlace(heli, unit) < kBrakingDistance) brakeOnce(unit);
    const float h = heightAboveGround(heli);
    if (h < kHoverHeight) {
        heli.basePosition[1] = groundUnderAircraft(heli.basePosition[0], heli.basePosition[2]) + kHoverHeight;
        unit.counter = kUnloadFrames;
        // Speed and climb are zeroed so the helicopter hangs still; the counter set here is
        // consumed by kUnload after the door opens.
        unit.speed = 0.0f;
        unit.climbCommand = 0.0f;
        unit.climbRate = 0.0f;
        unit.state = kOpenDoor;
    } else if (h < kLowFlight) {
        unit.climbCommand = -0.25f;
    }
}

void hideHelicopter(int heli) {
    // The shadow is not hidden here.
    for (int part : {heli, heli + kDoorOffset, heli + kRotorOffset, heli + kFourthPartOffset}) showObject(part, false);
}

void runState(int number, SceneObject& heli, UnitControl& unit) {
    // Read before this frame's step, so the lift-off and turn tests use the heading the frame
    // began with.
    const float yaw = heli.angles[1];
    switch (unit.state) {
        case kInbound:
            if (heli.basePosition[2] > -10000.0f) chooseLandingPlace(number, heli, unit);
            break;
        case kApproach: approach(heli, unit); break;
        case kDescent: descend(heli, unit); break;
        case kOpenDoor:
            doorAngle(number) += kDoorStep;
            if (doorAngle(number) >= kDoorOpen) unit.state = kUnload;
            break;
        case kUnload:
            // The soldiers' carrier step sees this state and lets them jump.
            if (--unit.counter <= 0) unit.state = kCloseDoor;
            break;
        case kCloseDoor:
            doorAngle(number) -= kDoorStep;
            if (doorAngle(number) <= 0.0f) {
                unit.climbCommand = 1.0f;
                unit.state = kLiftOff;
            }
            break;
        case kLiftOff:
            // An absolute height, not height above ground. The turn goes against the sign of yaw:
            // yaw 170 gives -1, and the turn ends once yaw is below 20.
            if (heli.basePosition[1] > 1500.0f) {
                unit.turnCommand = yaw > 0.0f ? -1.0f : 1.0f;
                unit.acceleration = 2.0f;
                unit.pitchCommand = -25.0f;
                unit.state = kTurnAway;
            }
            break;
        case kTurnAway:
            if (heli.basePosition[1] > 4000.0f) unit.climbCommand = 0.0f;
            if ((unit.turnCommand > 0.0f && yaw > -20.0f) || (unit.turnCommand < 0.0f && yaw < 20.0f)) {
                unit.turnCommand = 0.0f;
                unit.climbCommand = 0.0f;
                unit.state = kOutbound;
            }
            break;
        case kOutbound:
            // Once hidden, the family loop skips it, so it stays in kOutbound.
            if (heli.basePosition[2] < -30000.0f) hideHelicopter(number);
            break;
        case kHit:
            unit.acceleration = -1.0f;
            unit.climbCommand = -1.0f;
            unit.turnCommand = float(drawRandom() >> 13);
            unit.pitchCommand = float((drawRandom() >> 10) - 16);
            // swingRate grows by -1 each frame, so the fall goes 1, 2, 3 and totals 6 after three
            // frames.
            unit.swingRate = 0.0f;  // the fall speed
            unit.state = kGoingDown;
            break;
        case kGoingDown: {
            float& spin = world.objects[number + kRotorOffset].angleRates[1];
            spin -= 0.25f;
            if (spin < kRotorSpinFloor) spin = kRotorSpinFloor;
            unit.swingRate -= 1.0f;
            heli.basePosition[1] += unit.swingRate;
            runCrashSequence(number, kTroopHelicopterCrash);
            break;
        }
        default: break;  // waiting
    }
}

void updateTroopHelicopter(int number) {
    runState(number, world.objects[number], world.units[number]);
    // The state step comes first, so commands set this frame act in this frame's flight.
    flyHelicopter(number, Rotor::kTroop);
}

}  // namespace

void updateTroopHelicopters() {
    for (int heli = kFirstTroopHelicopter; heli <= kLastTroopHelicopter; ++heli)
        if (world.objects[heli].visible == 1) updateTroopHelicopter(heli);
}
