// Ground vehicles on the terrain: world corner points, the tilt and height
// from the ground under the corners (also off the map's edge), and shadows
// laid on the ground under their owners.
#include <cmath>
#include <cstring>

#include <gtest/gtest.h>

#include "game/sim/unit_families.h"
#include "game/world/height_map.h"
#include "tests/sim/ground_war_fixture.h"

namespace {

class Terrain : public GroundWar {
protected:
    // Ground rising evenly toward +z from z = -1500 to z = 3600, 8 up per
    // row of 20 (0.4 up per unit of z), flat before and after.
    static void slopeAlongZ() {
        for (int row = 0; row < 751; ++row)
            std::memset(world.heightMap + row * 1501, row < 300 ? 0 : row > 555 ? 255 : row - 300, 1501);
    }
};

TEST_F(Terrain, CornersTurnWithTheYaw) {
    putVehicle(37, 1000.0f, 2000.0f, 90.0f, 4, 0.0f);  // facing -x
    placeVehicleCorners();
    const float* c = unit(37).groundCorners;
    // Local (100, -200) with yaw 90: (lx c + lz s + x, lz c - lx s + z).
    EXPECT_NEAR(c[0], 1000.0f - 200.0f, 1e-3);
    EXPECT_NEAR(c[1], 2000.0f - 100.0f, 1e-3);
    EXPECT_NEAR(c[6], 1000.0f + 200.0f, 1e-3);  // corner 4: (-100, 200)
    EXPECT_NEAR(c[7], 2000.0f + 100.0f, 1e-3);
    EXPECT_EQ(c[8], c[0]);
    EXPECT_EQ(c[9], c[1]);
}

TEST_F(Terrain, AVehicleClimbingASlopePitchesAndSitsOnTheGround) {
    flattenGround(10);  // 80 up everywhere
    putVehicle(61, 0.0f, 0.0f, 180.0f, 6, 0.0f);
    placeVehicleCorners();
    conformVehiclesToGround();
    EXPECT_EQ(object(61).angles[0], 0.0f);
    EXPECT_EQ(object(61).angles[2], 0.0f);
    EXPECT_EQ(object(61).basePosition[1], 80.0f);
    EXPECT_EQ(object(61).position[1], 80.0f);

    slopeAlongZ();
    putVehicle(62, 0.0f, 1000.0f, 180.0f, 6, 0.0f);  // facing up the slope
    placeVehicleCorners();
    conformVehiclesToGround();
    // Front and back 400 apart, 160 apart in height.
    const double pitch = std::atan2(160.0, 400.0) * 180.0 / M_PI;
    EXPECT_NEAR(object(62).angles[0], pitch, 0.3);
    EXPECT_NEAR(unit(62).headingY, std::sin(pitch * M_PI / 180.0), 0.005);
    EXPECT_NEAR(object(62).angles[2], 0.0f, 1e-3);
    EXPECT_NEAR(object(62).basePosition[1], groundHeightBlended(0.0f, 1000.0f), 1.0);
    // Facing down the slope pitches the other way.
    object(62).angles[1] = 0.0f;
    placeVehicleCorners();
    conformVehiclesToGround();
    EXPECT_NEAR(object(62).angles[0], -pitch, 0.3);
}

TEST_F(Terrain, VehiclesStillAboardKeepTheirOwnTilt) {
    slopeAlongZ();
    putVehicle(37, 0.0f, 0.0f, 180.0f, 2, 0.0f);
    object(37).angles[0] = -6.0f;
    object(37).basePosition[1] = 28.0f;
    placeVehicleCorners();
    conformVehiclesToGround();
    EXPECT_EQ(object(37).angles[0], -6.0f);
    EXPECT_EQ(object(37).position[1], 28.0f);
}

TEST_F(Terrain, AVehicleOffTheMapReadsTheMapsEdge) {
    slopeAlongZ();
    const float far[][2] = {{40000, 0}, {-40000, 0}, {0, 20000}, {0, -20000}, {15000, 7500}, {NAN, 0}};
    for (const auto& p : far) {
        putVehicle(38, p[0], p[1], 30.0f, 4, 0.0f);
        placeVehicleCorners();
        conformVehiclesToGround();
        EXPECT_TRUE(std::isfinite(object(38).angles[2])) << p[0] << " " << p[1];
    }
    EXPECT_EQ(groundHeightBlended(0.0f, 90000.0f), 255 * 8.0f);  // the last row
    EXPECT_EQ(groundHeightBlended(0.0f, -90000.0f), 0.0f);
}

TEST_F(Terrain, ShadowsLieOnTheGroundUnderTheirOwners) {
    // A smooth-shaded shadow quad: code, header, 4 x (x, y, z), four shade
    // words, the colour trailer, then the list's end word.
    uint32_t* shape = world.shapeStreamStart;
    const float quad[4][3] = {{-50, 0, -50}, {50, 0, -50}, {50, 0, 50}, {-50, 0, 50}};
    shape[0] = 0x00000410;
    shape[1] = (4u * 19 << 16) | 4;
    std::memcpy(shape + 2, quad, sizeof quad);
    for (int i = 14; i < 18; ++i) shape[i] = 0;
    shape[18] = 7;
    shape[19] = 0x01000000;
    world.shapeStreamCursor = shape + 20;
    object(119).shape = shape;
    object(119).visible = 1;

    slopeAlongZ();
    putVehicle(38, 300.0f, 1000.0f, 90.0f, 4, 0.0f);
    drapeShadows();
    EXPECT_EQ(object(119).basePosition[0], 300.0f);
    EXPECT_EQ(object(119).basePosition[1], 0.0f);
    EXPECT_EQ(object(119).basePosition[2], 1000.0f);
    EXPECT_EQ(object(119).angles[1], 90.0f);
    const float* v = reinterpret_cast<const float*>(shape + 2);
    for (int i = 0; i < 4; ++i) {
        // Turned by the yaw: local (x, z) lands at world (300 + z, 1000 - x).
        const float worldZ = 1000.0f - quad[i][0];
        EXPECT_EQ(v[3 * i + 1], groundHeightAt(300.0f + quad[i][2], worldZ) + 12.0f) << i;
    }
    EXPECT_EQ(shape[18], 7u);  // the trailer is left alone

    // A hidden shadow is not touched.
    object(119).visible = 0;
    object(38).basePosition[2] = -3000.0f;
    drapeShadows();
    EXPECT_EQ(object(119).basePosition[2], 1000.0f);
}

}  // namespace
