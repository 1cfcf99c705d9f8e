// Tanks: off the barge and up the beach, roaming the beach zone, wandering,
// and the attack: stop, train the turret, lay the gun on the emplacement,
// fire, and move off again.
#include <cmath>

#include "game/shell/object_visibility.h"
#include "game/shell/random.h"
#include "game/shell/world_state.h"
#include "game/sim/ground_motion.h"
#include "game/sim/unit_families.h"
#include "game/sim/vehicle_landing.h"
#include "game/world/object_orientation.h"

namespace {

// Tank states start at 4. The lower states belong to the landing, which updateTank tells apart
// with kOntoTheSand. kEvade falls to the default case.
enum TankState {
    kRoam = 4, kTurnToTarget = 5, kDriveBack = 6, kWander = 7, kStopping = 8, kTrainTurret = 9,
    kLayGun = 10, kFire = 11, kMoveOff = 12, kEvade = 13,
};

// Where every tank gunner aims: the emplacement's gun.
constexpr float kAimPoint[3] = {0.0f, 860.0f, 0.0f};
// Only this exact roll (draw >> 6) makes a tank wander. Rolls from 320 up to the tanks' aggression
// start an attack, so an aggression below 320 never attacks.
constexpr int kWanderRoll = 310;
constexpr float kZoneTurn = 24.0f;
// The turret turns at most 1.5 a frame and counts as trained within 0.25. The gun moves 0.5 a
// frame both when aiming and when returning to level, and snaps to level within 1.0.
constexpr float kTurretStep = 1.5f;
constexpr float kTurretAligned = 0.25f;
constexpr float kGunStep = 0.5f;
constexpr float kGunReturnStep = 0.5f;
constexpr float kGunReturnSnap = 1.0f;
constexpr float kGunAligned = 0.9996f;
// Frames from a laid gun to driving off; the shot leaves when 15 remain.
constexpr int kFireCountdown = 75;
constexpr int kFireAt = 15;

int aggressionOfTanks() { return world.aggression[3]; }

void roam(UnitControl& unit) {
    // The roll is kept in world.attackRoll, not in a local.
    world.attackRoll = drawRandom() >> 6;
    if (world.attackRoll == kWanderRoll) {
        unit.turnCommand = float((drawRandom() >> 11) - 7.5);
        unit.counter = (drawRandom() >> 9) + 30;
        unit.state = kWander;
    } else if (world.attackRoll >= 320 && world.attackRoll <= aggressionOfTanks()) {
        // Braking lasts until kStopping sees the speed read exactly 0.
        unit.acceleration = -0.5f;
        unit.state = kStopping;
    }
}

void trainTurret(int tank, const SceneObject& hull, UnitControl& unit) {
    float& turretYaw = world.objects[tank + kTurretOffset].angles[1];
    // The bearing to the target from the hull's heading, minus the turret's own yaw. For a gap of
    // 4 the turret turns 1.5, 1.5 and then 1, and the next frame (gap 0) moves on to laying the
    // gun.
    const float turn =
        turnToward(hull.angles[1], hull.basePosition[0], hull.basePosition[2], unit.target[0], unit.target[2]) -
        turretYaw;
    if (std::fabs(turn) <= kTurretAligned) {
        // layGun reads the sign of the counter to see a change of direction, so it must start at
        // 0.
        unit.counter = 0;
        unit.state = kLayGun;
    } else {
        turretYaw += std::fmax(-kTurretStep, std::fmin(kTurretStep, turn));
    }
}

// Raises or lowers the gun half a degree a frame toward the target, and fires
// once it points within about 1.6 degrees or the correction turns back.
void layGun(int tank, UnitControl& unit) {
    SceneObject& hull = world.objects[tank];
    SceneObject& turret = world.objects[tank + kTurretOffset];
    SceneObject& mount = world.objects[tank + kMountOffset];
    // Rebuilds the hull, turret and mount matrices and chains turret onto hull and mount onto
    // turret in that order. This makes the mount's matrix and position world-space before the aim
    // is measured.
    resetOrientation(hull);
    rotateAboutZ(hull);
    rotateAboutX(hull);
    rotateAboutY(hull);
    for (int i = 0; i < 3; ++i) hull.position[i] = hull.basePosition[i];
    resetOrientation(turret);
    rotateAboutY(turret);
    for (int i = 0; i < 3; ++i) turret.position[i] = turret.basePosition[i];
    resetOrientation(mount);
    rotateAboutX(mount);
    for (int i = 0; i < 3; ++i) mount.position[i] = mount.basePosition[i];
    attachToParent(hull, turret);
    attachToParent(turret, mount);

    const float* m = mount.matrix;
    // The barrel points along the negated third column of the mount matrix; -m[5] is its height
    // component.
    const float barrel[3] = {-m[2], -m[5], -m[8]};
    float u[3];
    for (int i = 0; i < 3; ++i) u[i] = unit.target[i] - mount.position[i];
    const float length = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
    if (length > 0.0f)
        for (float& c : u) c /= length;
    if (u[0] * barrel[0] + u[1] * barrel[1] + u[2] * barrel[2] >= kGunAligned) {
        unit.counter = kFireCountdown;
        unit.state = kFire;
        return;
    }
    const int old = unit.counter;
    // Raises the gun when the line to the target climbs more steeply than the barrel.
    if (u[1] > -m[5]) {
        mount.angles[0] += kGunStep;
        unit.counter += 1;
    } else {
        mount.angles[0] -= kGunStep;
        unit.counter -= 1;
    }
    // The counter is the net number of steps, positive while raising and negative while lowering.
    // A step against the earlier direction means the gun has crossed the target, and it fires
    // anyway. For example, a counter of 3 that falls to 2 fires.
    if ((old > 0 && unit.counter < old) || (old < 0 && unit.counter > old)) {
        unit.counter = kFireCountdown;
        unit.state = kFire;
    }
}

void runState(int tank, SceneObject& hull, UnitControl& unit) {
    switch (unit.state) {
        case kRoam: roam(unit); break;
        case kTurnToTarget:
            // Once the heading lines up with the target (dot above 0.99), the tank stops turning
            // and drives until it is back inside the zone.
            if (headingDot(unit, hull.basePosition[0], hull.basePosition[2], unit.target[0], unit.target[2]) > 0.99f) {
                unit.turnCommand = 0.0f;
                unit.state = kDriveBack;
            }
            break;
        case kDriveBack:
            if (insideBeachZone(hull.basePosition[0], hull.basePosition[2])) unit.state = kRoam;
            break;
        case kWander:
            if (--unit.counter == 0) {
                unit.turnCommand = 0.0f;
                unit.state = kRoam;
            }
            break;
        case kStopping:
            if (unit.speed == 0.0f) {
                // From here on, the turret and gun aim at the emplacement's gun.
                for (int i = 0; i < 3; ++i) unit.target[i] = kAimPoint[i];
                unit.state = kTrainTurret;
            }
            break;
        case kTrainTurret: trainTurret(tank, hull, unit); break;
        case kLayGun: layGun(tank, unit); break;
        case kFire:
            --unit.counter;
            // The barrel is asked to fire 60 frames after the gun is laid, and the tank drives off
            // 15 frames later.
            if (unit.counter == kFireAt) world.units[tank + kBarrelOffset].fireRequest = 1;
            if (unit.counter == 0) unit.state = kMoveOff;
            break;
        case kMoveOff:
            // Speeds the stopped tank back up for one frame's command and returns to roaming.
            unit.acceleration = 0.5f;
            unit.state = kRoam;
            break;
        default: break;  // evading (steered by the avoidance pass), finished
    }
}

// Returns `value` toward 0 by `step`, or to 0 when within `snap`.
float returnToZero(float value, float step, float snap) {
    // For the turret (step 1.5, snap 1.5), 2.0 becomes 0.5 and then 0. For the gun (step 0.5, snap
    // 1.0), 0.8 becomes 0 at once.
    if (value == 0.0f) return value;
    if (std::fabs(value) <= snap) return 0.0f;
    return value > 0.0f ? value - step : value + step;
}

// While roaming: out of the zone, turn toward a random point near the centre;
// the turret and gun come back to straight ahead and level.
void keepRoaming(int tank, SceneObject& hull, UnitControl& unit) {
    const float x = hull.basePosition[0];
    const float z = hull.basePosition[2];
    if (!insideBeachZone(x, z)) {
        // x is (draw >> 3) - 2048 and z is (draw >> 4) - 1024, drawn in that order. The fixed turn
        // of 24 takes the side turnToward gives.
        unit.target[0] = float((drawRandom() >> 3) - 2048);
        unit.target[2] = float((drawRandom() >> 4) - 1024);
        unit.turnCommand = turnToward(hull.angles[1], x, z, unit.target[0], unit.target[2]) < 0.0f ? -kZoneTurn
                                                                                                  : kZoneTurn;
        unit.state = kTurnToTarget;
    }
    float& turretYaw = world.objects[tank + kTurretOffset].angles[1];
    // This still runs in the frame the tank leaves the zone, so the turret and gun keep returning
    // while it turns back.
    turretYaw = returnToZero(turretYaw, kTurretStep, kTurretStep);
    float& gunPitch = world.objects[tank + kMountOffset].angles[0];
    gunPitch = returnToZero(gunPitch, kGunReturnStep, kGunReturnSnap);
}

void updateTank(int tank) {
    SceneObject& hull = world.objects[tank];
    UnitControl& unit = world.units[tank];
    const int barge = tank - kTankBargeOffset;
    // While landing, the tank is handled only by landVehicle. When that succeeds, the tank's
    // shadow appears and it starts roaming at speed 20.
    if (unit.state <= kOntoTheSand) {
        if (landVehicle(tank, barge)) {
            showObject(tank + kTankShadowOffset, true);
            unit.speed = 20.0f;
            unit.state = kRoam;
        }
    } else {
        runState(tank, hull, unit);
    }
    // Motion is applied every frame, whatever the state, before the roaming checks.
    moveGroundVehicle(hull, unit);
    if (unit.state == kRoam) keepRoaming(tank, hull, unit);
    const int parts[4] = {tank, tank + kTurretOffset, tank + kMountOffset, tank + kBarrelOffset};
    // A tank lost with its barge books 5 strength and 5 score, against 1 for a soldier.
    if (lostWithBarge(tank, barge, parts, 4)) {
        world.enemyStrength -= 5.0f;
        world.score += 5;
    }
}

}  // namespace

// Only visible tanks are updated.
void updateTanks() {
    for (int tank = kFirstTank; tank <= kLastTank; ++tank)
        if (world.objects[tank].visible == 1) updateTank(tank);
}
