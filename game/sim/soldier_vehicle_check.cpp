// Soldiers and vehicles: a soldier advancing on the gun that runs at a
// parked tank or APC takes cover beside it, and one that finds itself in
// front of a moving one dives aside.
#include <cmath>

#include "game/sim/soldier_steps.h"
#include "game/sim/unit_families.h"

namespace {

// Vehicles nearer than this on both x and z are looked at.
constexpr float kVehicleReach = 400.0f;
// Up to this speed a vehicle counts as parked.
constexpr float kParkedSpeed = 1.0f;
// How far ahead a soldier looks along its way.
constexpr float kLookAhead = 100.0f;
// A moving vehicle's heading against the direction to the soldier above
// this (about 45 degrees either side) means the soldier is in front of it.
constexpr float kInFront = 0.71f;

float squaredDistance(float ax, float az, float bx, float bz) {
    const float dx = ax - bx;
    const float dz = az - bz;
    return dx * dx + dz * dz;
}

// The nearest visible tank or APC within reach on both axes, or -1; on a tie
// the one found first (tanks before APCs) counts.
int nearestVehicle(float x, float z) {
    int nearest = -1;
    float best = 0.0f;
    static constexpr int kRanges[2][2] = {{kFirstTank, kLastTank}, {kFirstApc, kLastApc}};
    for (const auto& range : kRanges) {
        for (int v = range[0]; v <= range[1]; ++v) {
            if (world.objects[v].visible != 1) continue;
            const float* p = world.objects[v].basePosition;
            if (std::fabs(p[0] - x) >= kVehicleReach || std::fabs(p[2] - z) >= kVehicleReach) continue;
            const float d = squaredDistance(x, z, p[0], p[2]);
            if (nearest < 0 || d < best) {
                nearest = v;
                best = d;
            }
        }
    }
    return nearest;
}

}  // namespace

void avoidVehicles(int n) {
    SoldierState& s = soldierState(n);
    if (s.state < kAdvanceFar || s.state > kCloseIn) return;
    const PoolItem& soldier = soldierItem(n);
    const float x = soldier.position[0];
    const float z = soldier.position[2];
    const int v = nearestVehicle(x, z);
    if (v < 0) return;
    const float vx = world.objects[v].basePosition[0];
    const float vz = world.objects[v].basePosition[2];
    const UnitControl& vehicle = world.units[v];
    if (vehicle.speed <= kParkedSpeed) {
        const float aheadX = x + kLookAhead * soldier.velocity[0];
        const float aheadZ = z + kLookAhead * soldier.velocity[2];
        if (squaredDistance(aheadX, aheadZ, vx, vz) < squaredDistance(x, z, vx, vz)) {
            s.timer = 1;
            s.state = kTakeCover;
        }
        return;
    }
    const float dx = x - vx;
    const float dz = z - vz;
    const float length = std::sqrt(dx * dx + dz * dz);
    if (length > 0.0f && (vehicle.headingX * dx + vehicle.headingZ * dz) / length > kInFront) s.state = kDiveAside;
}
