// Obstacle avoidance of the ground vehicles: a tank swerves from vehicles and
// the emplacement's bollards ahead of it; an APC with a vehicle ahead stops
// and unloads where it is.
#include <cmath>

#include "game/shell/random.h"
#include "game/shell/world_state.h"
#include "game/sim/ground_motion.h"
#include "game/sim/unit_families.h"

namespace {

// Both axes must lie within this distance before the heading test is made.
constexpr float kProbeDistance = 1500.0f;
constexpr float kVehicleAhead = 0.95f;
constexpr float kBollardAhead = 0.9f;
constexpr float kApcAhead = 0.9f;
constexpr float kEvadeTurn = 12.0f;
constexpr float kBollards[4][2] = {{-120, -120}, {-120, 120}, {120, 120}, {120, -120}};
// These state numbers are shared with the tank and APC code: 4 to 7 roam, 8 stops, 13 evades.
enum { kRoam = 4, kWander = 7, kStopping = 8, kEvade = 13 };

bool roaming(int state) { return state >= kRoam && state <= kWander; }

// True when (tx, tz) lies inside the probe box around the unit and within the
// cone `ahead` of its heading.
bool ahead(const SceneObject& self, const UnitControl& unit, float tx, float tz, float threshold) {
    const float x = self.basePosition[0];
    const float z = self.basePosition[2];
    // The cheap box test comes first; headingDot runs only for points inside it.
    if (!(std::fabs(tx - x) < kProbeDistance && std::fabs(tz - z) < kProbeDistance)) return false;
    return headingDot(unit, x, z, tx, tz) > threshold;
}

bool vehicleAhead(int self, int other, float threshold) {
    // A vehicle never blocks itself, and hidden vehicles are ignored.
    if (other == self || world.objects[other].visible != 1) return false;
    const float* p = world.objects[other].basePosition;
    return ahead(world.objects[self], world.units[self], p[0], p[2], threshold);
}

void evadeIfNeeded(int tank) {
    UnitControl& unit = world.units[tank];
    if (!roaming(unit.state) && unit.state != kEvade) return;
    int seen = 0;
    for (int other = kFirstApc; other <= kLastApc; ++other) seen += vehicleAhead(tank, other, kVehicleAhead);
    for (int other = kFirstTank; other <= kLastTank; ++other) seen += vehicleAhead(tank, other, kVehicleAhead);
    // The bollards are tested on every call, whether any vehicle is near or not.
    for (const auto& bollard : kBollards)
        seen += ahead(world.objects[tank], unit, bollard[0], bollard[1], kBollardAhead);
    // The side is drawn only on entering kEvade and kept while anything is seen. When nothing is
    // seen, the tank returns to kRoam, not to the roaming state it had before.
    if (seen > 0 && unit.state != kEvade) {
        unit.turnCommand = drawRandom() < 16384 ? -kEvadeTurn : kEvadeTurn;
        unit.state = kEvade;
    } else if (seen == 0 && unit.state == kEvade) {
        unit.turnCommand = 0.0f;
        unit.state = kRoam;
    }
}

void stopIfBlocked(int apc) {
    UnitControl& unit = world.units[apc];
    // Only a roaming APC is tested; once in kStopping it is never tested here again.
    if (!roaming(unit.state)) return;
    bool blocked = false;
    for (int other = kFirstTank; other <= kLastTank; ++other) blocked |= vehicleAhead(apc, other, kApcAhead);
    for (int other = kFirstApc; other <= kLastApc; ++other) blocked |= vehicleAhead(apc, other, kApcAhead);
    // Any single visible tank or APC ahead is enough: the APC decelerates, stops turning and
    // leaves the roaming states.
    if (blocked) {
        unit.acceleration = -0.5f;
        unit.turnCommand = 0.0f;
        unit.state = kStopping;
    }
}

}  // namespace

void avoidTankObstacles() {
    for (int tank = kFirstTank; tank <= kLastTank; ++tank)
        if (world.objects[tank].visible == 1) evadeIfNeeded(tank);
}

void avoidApcObstacles() {
    for (int apc = kFirstApc; apc <= kLastApc; ++apc)
        if (world.objects[apc].visible == 1) stopIfBlocked(apc);
}
