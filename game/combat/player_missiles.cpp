// The player's guided missiles. Above the gun's height a missile looks for
// the aircraft most nearly ahead of it (within about 37 degrees of its
// direction) every pass and turns towards it by at most 5 degrees a pass in
// pitch and in yaw; it flies 280 units a pass for 65 passes.
#include "game/combat/player_missiles.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "game/combat/collisions.h"
#include "game/combat/effect_spawns.h"
#include "game/combat/ground_area.h"
#include "game/combat/ground_impacts.h"
#include "game/combat/object_axes.h"
#include "game/shell/world_state.h"
#include "game/world/object_orientation.h"

namespace {

constexpr float kStep = 280.0f;
constexpr float kDegreesPerRadian = 57.2957795f;
constexpr float kMaxTurn = 5.0f;

float length(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// asin and acos in degrees; the argument is held to [-1, 1], so rounding in
// a unit vector cannot leave their domain.
float asinDegrees(float s) { return std::asin(std::clamp(s, -1.0f, 1.0f)) * kDegreesPerRadian; }
float acosDegrees(float c) { return std::acos(std::clamp(c, -1.0f, 1.0f)) * kDegreesPerRadian; }

// The bearing of a unit vector: the angle from the -z axis, negative towards +x.
float bearing(Vec3 v) {
    const float a = acosDegrees(-v.z);
    return v.x > 0.0f ? -a : a;
}

bool isCandidate(int c) { return (c >= 73 && c <= 93) || (c >= 106 && c <= 108) || c == 207; }

// The visible aircraft whose direction from the missile lies closest to the
// missile's own (cosine at least 0.8); 0 when there is none.
int findTarget(Vec3 position, Vec3 direction, Vec3* towards) {
    int target = 0;
    float best = 0.0f;
    for (int c = 73; c <= 207; ++c) {
        if (!isCandidate(c) || world.objects[c].visible != 1) continue;
        const Vec3 d = homePosition(world.objects[c]) - position;
        const float distance = length(d);
        if (distance == 0.0f) continue;
        const Vec3 u = d * (1.0f / distance);
        const float k = dot(u, direction);
        if (k >= 0.8f && k > best) {
            best = k;
            target = c;
            *towards = u;
        }
    }
    return target;
}

void steer(SceneObject& missile, Vec3 u, Vec3& direction) {
    const float pitchStep = std::clamp(asinDegrees(u.y) - asinDegrees(direction.y), -kMaxTurn, kMaxTurn);
    missile.angles[0] += pitchStep;
    const float yawStep = std::clamp(bearing(u) - bearing(direction), -kMaxTurn, kMaxTurn);
    missile.angles[1] += yawStep;
    resetOrientation(missile);
    rotateAboutX(missile);
    rotateAboutY(missile);
    direction = forwardAxis(missile);
}

void fly(int n) {
    SceneObject& missile = world.objects[n];
    UnitControl& flight = world.units[n];
    spawnSmoke(missile.basePosition[0], missile.basePosition[1], missile.basePosition[2]);
    Vec3 direction = {flight.headingX, flight.headingY, flight.headingZ};
    if (flight.hitPoints < 120 && missile.basePosition[1] > 800.0f) {
        flight.state = 0;
        Vec3 u;
        if (findTarget(homePosition(missile), direction, &u) != 0) {
            flight.state = 1;
            steer(missile, u, direction);
            flight.headingX = direction.x;
            flight.headingY = direction.y;
            flight.headingZ = direction.z;
        }
    }
    const Vec3 position = homePosition(missile) + direction * kStep;
    setHomePosition(missile, position);
    if (--flight.hitPoints <= 0) missile.visible = 0;

    if (outsideBounds(position.x, position.z) || position.y > 10000.0f) {
        missile.visible = 0;
        return;
    }
    if (!insideGroundArea(position.x, position.z)) {
        if (position.y < 0.0f) missile.visible = 0;
        return;
    }
    const float ground = groundInArea(position.x, position.z);
    if (position.y < ground) {
        missile.visible = 0;
        explodeOnGround(position.x, position.y, position.z, ground, ExplosionSource::kMissileOrBomb);
    }
    const Vec3 origin = position - direction * kStep;
    const float rayOrigin[3] = {origin.x, origin.y, origin.z};
    const float rayDirection[3] = {direction.x, direction.y, direction.z};
    hitTestPlayerMissile(n, rayOrigin, rayDirection);
}

}  // namespace

void movePlayerMissiles() {
    for (int n : {161, 162})
        if (world.objects[n].visible == 1) fly(n);
}
