// Fire control: paces the selected weapon's fire requests, requests missile
// launches and calls the air strike. Requests are only raised here; the
// firing step spawns the shots, counts the ammunition and clears them.
#include <initializer_list>

#include "game/shell/aiming.h"
#include "game/shell/world_state.h"
#include "game/sim/sound.h"

namespace {

void requestShot(int object, int recoil) {
    world.units[object].fireRequest = 1;
    world.units[object].counter = recoil;
}

// Twin automatic gun: barrel 9 on pass 0 of a 7-pass cycle, barrel 10 on
// pass 3. The cycle runs on while the button is up.
void fireWeapon0() {
    if (world.fireButton != 0 && world.units[8].hitPoints == 1 && world.gunAmmo > 0) {
        if (world.fireCadence == 0) requestShot(9, 6);
        else if (world.fireCadence == 3) requestShot(10, 6);
    }
    if (++world.fireCadence > 6) world.fireCadence = 0;
}

// Heavy gun: one shot, then 30 passes before the next.
void fireWeapon1() {
    if (world.fireButton != 0 && world.units[142].hitPoints == 1 && world.fireCadence == 0 &&
        world.weapon1Ammo > 0) {
        requestShot(143, 8);
        world.fireCadence = 1;
    }
    if (world.fireCadence > 0 && ++world.fireCadence > 30) world.fireCadence = 0;
}

// Machine gun: one shot per press, on a pass where the 4-pass cycle is at 0.
void fireWeapon2() {
    if (world.fireButton != 0 && world.weapon2Latch == 0 && world.weapon2Ammo > 0 &&
        world.units[214].hitPoints == 1 && world.fireCadence == 0) {
        requestShot(214, 5);
        world.weapon2Latch = 1;
    }
    if (world.fireButton == 0) world.weapon2Latch = 0;
    if (++world.fireCadence > 3) world.fireCadence = 0;
}

}  // namespace

void updateFireControl() {
    switch (world.weaponMode) {
        case 0: fireWeapon0(); break;
        case 1: fireWeapon1(); break;
        case 2: fireWeapon2(); break;
        default: break;
    }
}

// A hidden missile object is a free launcher; with both busy nothing happens.
void launchMissile() {
    if (world.levelEnded != 0) return;
    for (int missile : {161, 162}) {
        if (world.objects[missile].visible == 0 && world.missiles > 0) {
            world.units[missile].fireRequest = 1;
            return;
        }
    }
}

void callAirSupport() {
    if (world.levelEnded != 0 || world.airSupportReady != 1) return;
    world.airSupportReady = 0;
    world.airSupportTimer = 500;
    // Each strike counts its own 24 bombs.
    world.airSupportBombCount = 0;
    if (world.soundOn == 1) playEffect(kEffectRadio);
}
