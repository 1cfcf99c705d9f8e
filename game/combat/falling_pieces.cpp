// Debris pieces and thrown soldiers fly under gravity until they fall below
// the sea level. Their velocities are kept in their unit records' target words.
#include "game/combat/collisions.h"
#include "game/combat/shatter.h"
#include "game/shell/world_state.h"

namespace {

constexpr int kFirstFlyingSoldier = 157, kLastFlyingSoldier = 160;

}  // namespace

void moveDebris() {
    for (int a = kFirstDebris; a <= kLastDebris; ++a) {
        SceneObject& piece = world.objects[a];
        if (piece.visible != 1) continue;
        if (!(piece.basePosition[1] >= 0.0f)) {
            piece.visible = 0;
            continue;
        }
        float* velocity = world.units[a].target;
        velocity[0] *= 0.98f;
        velocity[2] *= 0.98f;
        velocity[1] -= 3.0f;
        for (int i = 0; i < 3; ++i) piece.basePosition[i] += velocity[i];
    }
}

void moveFlyingSoldiers() {
    for (int m = kFirstFlyingSoldier; m <= kLastFlyingSoldier; ++m) {
        SceneObject& body = world.objects[m];
        if (body.visible != 1) continue;
        float* velocity = world.units[m].target;
        velocity[1] -= 2.0f;
        for (int i = 0; i < 3; ++i) body.basePosition[i] += velocity[i];
        if (body.basePosition[1] < 0.0f) body.visible = 0;
        // Drawn facing the camera, turned by the record's own offset.
        body.angles[1] = world.gunYaw + float(world.units[m].state);
    }
}
