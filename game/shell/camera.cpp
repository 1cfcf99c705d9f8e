// The camera: at the gunner's eye, turned with the gun, jolted when hit.
#include <cmath>

#include "game/shell/aiming.h"
#include "game/shell/world_state.h"

void resetCamera() {
    static constexpr float kIdentity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int i = 0; i < 9; ++i) world.cameraMatrix[i] = kIdentity[i];
    world.cameraPosition[0] = 0.0f;
    world.cameraPosition[1] = 820.0f;
    world.cameraPosition[2] = 0.0f;
}

void updateCamera() {
    constexpr float k = 0.0174532925f;
    const float a = -world.gunPitch * k;
    float b = -world.gunYaw * k;
    // A hit jolts the bearing; the jolt alternates in sign and dies away.
    if (std::fabs(world.cameraShake) < 0.1f) {
        world.cameraShake = 0.0f;
    } else {
        b += world.cameraShake * k;
        world.cameraShake = float(world.cameraShake * -0.85);
    }
    const float ca = std::cos(a), sa = std::sin(a);
    const float cb = std::cos(b), sb = std::sin(b);
    float* m = world.cameraMatrix;
    m[0] = cb;  m[1] = sa * sb;   m[2] = -ca * sb;
    m[3] = 0;   m[4] = ca;        m[5] = sa;
    m[6] = sb;  m[7] = -sa * cb;  m[8] = ca * cb;
}
