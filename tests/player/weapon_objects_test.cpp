// The emplacement's objects: parts 1-6 by the gun's direction, the weapon
// mounts following the gun, and the object sets of the three weapons.
#include <string>

#include "game/shell/aiming.h"
#include "game/shell/world_state.h"
#include "tests/player/in_process_world.h"

namespace {

// A part reads '1' only when visible equals 1, so a hidden part (0) and a free slot (-1) both read
// '0'.
std::string shownParts() {
    std::string out;
    for (int n = 1; n <= 6; ++n) out += world.objects[n].visible == 1 ? '1' : '0';
    return out;
}

class WeaponObjects : public InProcessWorld {
protected:
    void SetUp() override {
        InProcessWorld::SetUp();
        // Runs after the base set-up, so each test starts with slots 0 through 227 defined,
        // covering every object these tests read.
        defineObjects(0, 227);
    }
};

}  // namespace

TEST_F(WeaponObjects, PartsOneToSixFollowTheGunsDirection) {
    struct Case {
        float yaw, pitch;
        const char* shown;  // objects 1..6
    };
    // Cases sit on both sides of each yaw boundary: 45 still shows "110010" while 45.01 switches,
    // and 135, 180 and 315 already belong to the next set. A pitch of 22 keeps the yaw's parts,
    // 22.01 or 88 hides all six, and a pitch of -45 still shows its parts.
    const Case cases[] = {
        {0, 0, "110010"},     {45, 0, "110010"},     {45.01f, 0, "101010"},  {134.9f, 0, "101010"},
        {135, 0, "001110"},   {179.9f, 0, "001110"}, {180, 0, "001101"},     {225, 0, "001101"},
        {225.1f, 0, "010101"}, {314.9f, 0, "010101"}, {315, 0, "110001"},    {360, 0, "110001"},
        {100, 22, "101010"},  {100, 22.01f, "000000"}, {0, 88, "000000"},    {300, -45, "010101"},
    };
    // All cases run on one world in turn, so each update must also hide parts that an earlier case
    // showed.
    for (const Case& c : cases) {
        world.gunYaw = c.yaw;
        world.gunPitch = c.pitch;
        updateWeaponObjects();
        EXPECT_EQ(shownParts(), c.shown) << "yaw " << c.yaw << " pitch " << c.pitch;
    }
}

TEST_F(WeaponObjects, MountsTakeTheGunsAngles) {
    world.gunYaw = 123.5f;
    world.gunPitch = -12.25f;
    updateWeaponObjects();
    // Both mounts take pitch in angles[0], yaw in angles[1] and zero in angles[2].
    for (int mount : {8, 142}) {
        EXPECT_EQ(world.objects[mount].angles[0], -12.25f);
        EXPECT_EQ(world.objects[mount].angles[1], 123.5f);
        EXPECT_EQ(world.objects[mount].angles[2], 0.0f);
    }
}

TEST_F(WeaponObjects, EachWeaponShowsItsOwnObjects) {
    struct Case {
        int mode;
        const char* shown;  // objects 8, 9, 10, 142, 143, 214, 215
    };
    // Mode 0 shows 8, 9 and 10; mode 1 shows 142 and 143; mode 2 shows 142, 214 and 215. Each case
    // checks all seven objects, so selecting a weapon also hides the other weapons' objects.
    const Case cases[] = {{0, "1110000"}, {1, "0001100"}, {2, "0001011"}};
    const int objects[] = {8, 9, 10, 142, 143, 214, 215};
    for (const Case& c : cases) {
        selectWeaponObjects(c.mode);
        std::string shown;
        for (int n : objects) shown += world.objects[n].visible == 1 ? '1' : '0';
        EXPECT_EQ(shown, c.shown) << "weapon " << c.mode;
    }
}

TEST_F(WeaponObjects, FreeSlotsStayFree) {
    // A data set that does not define a weapon's objects keeps them free, so
    // the renderer's table still ends there.
    world.objects[214].visible = -1;
    // Part 3 is freed too: yaw 90 would show it ("101010"), so a -1 afterwards shows that the
    // update skips free slots.
    world.objects[3].visible = -1;
    selectWeaponObjects(2);
    world.gunYaw = 90.0f;
    updateWeaponObjects();
    EXPECT_EQ(world.objects[214].visible, -1);
    EXPECT_EQ(world.objects[3].visible, -1);
    // The rest of weapon 2's set is still shown beside the free slot.
    EXPECT_EQ(world.objects[215].visible, 1);
}
