// The emplacement's objects: weapon mounts that follow the gun, the six parts
// shown by the gun's direction, and the object set of the selected weapon.
#include <initializer_list>

#include "game/shell/aiming.h"
#include "game/shell/object_visibility.h"
#include "game/shell/world_state.h"

namespace {

// Which of objects 1-6 are shown for one range of directions.
struct DirectionRow {
    bool shown[6];
};

constexpr DirectionRow kLookingUp = {{false, false, false, false, false, false}};
constexpr DirectionRow kYawUpTo45 = {{true, true, false, false, true, false}};
constexpr DirectionRow kYawFrom315 = {{true, true, false, false, false, true}};
constexpr DirectionRow kYaw45To135 = {{true, false, true, false, true, false}};
constexpr DirectionRow kYaw135To180 = {{false, false, true, true, true, false}};
constexpr DirectionRow kYaw180To225 = {{false, false, true, true, false, true}};
constexpr DirectionRow kYaw225To315 = {{false, true, false, true, false, true}};

const DirectionRow& rowForDirection(float yaw, float pitch) {
    if (pitch > 22.0f) return kLookingUp;
    if (yaw <= 45.0f) return kYawUpTo45;
    if (yaw >= 315.0f) return kYawFrom315;
    if (yaw < 135.0f) return kYaw45To135;
    if (yaw < 180.0f) return kYaw135To180;
    if (yaw <= 225.0f) return kYaw180To225;
    return kYaw225To315;
}

}  // namespace

void updateWeaponObjects() {
    for (int mount : {8, 142}) {
        world.objects[mount].angles[1] = world.gunYaw;
        world.objects[mount].angles[0] = world.gunPitch;
    }
    const DirectionRow& row = rowForDirection(world.gunYaw, world.gunPitch);
    for (int i = 0; i < 6; ++i) showObject(1 + i, row.shown[i]);
}

void selectWeaponObjects(int mode) {
    // Weapon 0: mount 8 with barrels 9 and 10. Weapon 1: mount 142 with
    // barrel 143. Weapon 2: gun 214 and its flash 215 on mount 142.
    showObject(8, mode == 0);
    showObject(9, mode == 0);
    showObject(10, mode == 0);
    showObject(142, mode == 1 || mode == 2);
    showObject(143, mode == 1);
    showObject(214, mode == 2);
    showObject(215, mode == 2);
}
