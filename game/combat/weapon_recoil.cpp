// Recoil of the player's weapons: the fire control sets each weapon's
// counter with its shot, and every pass moves the gun by the counter's
// value before counting it down to 0.
#include "game/combat/weapon_recoil.h"

#include <initializer_list>

#include "game/shell/world_state.h"

namespace {

void countDown(int32_t& counter) {
    counter = counter > 0 ? counter - 1 : 0;
}

}  // namespace

void animateRecoil() {
    // Weapon 0: two passes 30 out, four passes 15 back.
    for (int barrel : {9, 10}) {
        int32_t& c = world.units[barrel].counter;
        float& z = world.objects[barrel].basePosition[2];
        if (c >= 5 && c <= 6) z += 30.0f;
        else if (c >= 1 && c <= 4) z -= 15.0f;
        countDown(c);
    }
    // Weapon 1: two passes 36 out, six passes 12 back.
    {
        int32_t& c = world.units[143].counter;
        float& z = world.objects[143].basePosition[2];
        if (c >= 7) z += 36.0f;
        else if (c >= 1) z -= 12.0f;
        countDown(c);
    }
    // Weapon 2: the gun tips up and its flash moves out, then both settle.
    {
        int32_t& c = world.units[214].counter;
        static constexpr float kTip[5] = {0.0f, 0.0f, 2.0f, 3.0f, 2.0f};
        static constexpr float kFlashOut[5] = {0.0f, 0.0f, 8.0f, 12.0f, 8.0f};
        if (c >= 1 && c <= 4) {
            world.objects[214].angles[0] = kTip[c];
            world.objects[215].basePosition[2] = kFlashOut[c];
        }
        countDown(c);
    }
}
