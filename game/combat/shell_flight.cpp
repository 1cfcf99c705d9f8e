// Shells and heavy shells move their whole step at once; the hit tests sweep
// the segment from the old position along the unit flight direction (every
// shot leaves at speed 400, so velocity x 0.0025 is that direction, taken
// before gravity bends the path).
#include "game/combat/shell_flight.h"

#include <cmath>

#include "game/combat/collisions.h"
#include "game/combat/effect_spawns.h"
#include "game/combat/ground_area.h"
#include "game/combat/ground_impacts.h"
#include "game/shell/world_state.h"

namespace {

constexpr float kGravity = 0.16f;
constexpr float kDirectionPerVelocity = 0.0025f;

// Moves the item one pass: keeps its old position in `origin` and its ray
// direction in `direction`, then applies gravity.
void step(PoolItem& item, float origin[3], float direction[3]) {
    for (int i = 0; i < 3; ++i) {
        origin[i] = item.position[i];
        item.position[i] += item.velocity[i];
        direction[i] = item.velocity[i] * kDirectionPerVelocity;
    }
    item.velocity[1] -= kGravity;
}

}  // namespace

void moveShells() {
    for (PoolItem& shell : world.shellPool.items) {
        if (shell.active != 1) continue;
        float origin[3], direction[3];
        step(shell, origin, direction);
        const float x = shell.position[0], y = shell.position[1], z = shell.position[2];
        if (outsideBounds(x, z) || y > 10000.0f) {
            shell.active = 0;
        } else if (std::fabs(x) >= 15000.0f || std::fabs(z) >= 7500.0f) {
            // Off the height map: no burst, gone below sea level.
            if (y < 0.0f) shell.active = 0;
        } else {
            const float ground = groundHeightAt(x, z);
            if (y < ground) {
                shell.active = 0;
                spawnShellBurst(x, ground, z);
            }
        }
        // Also for a shell spent on the ground or the bounds in this pass.
        hitTestShell(shell, origin, direction);
    }
}

void moveHeavyShells() {
    for (PoolItem& shell : world.heavyShellPool.items) {
        if (shell.active != 1) continue;
        float origin[3], direction[3];
        step(shell, origin, direction);
        const float x = shell.position[0], y = shell.position[1], z = shell.position[2];
        if (outsideBounds(x, z) || y > 8000.0f) {
            shell.active = 0;
            continue;
        }
        if (!insideGroundArea(x, z)) {
            if (y < 0.0f) shell.active = 0;
            continue;
        }
        const float ground = groundInArea(x, z);
        if (y < ground) {
            shell.active = 0;
            explodeOnGround(x, y, z, ground, ExplosionSource::kHeavyShell);
        }
        hitTestHeavyShell(shell, origin, direction);
    }
}
