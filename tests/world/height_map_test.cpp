// The height map: the file's layout and the point look-up at the corners.
#include <gtest/gtest.h>

#include <cmath>

#include "game/shell/world_state.h"
#include "game/world/height_map.h"
#include "game/world/world_data.h"
#include "tests/world/world_fixture.h"

TEST_F(WorldData, HeightMapCornersAndCells) {
    std::string grid(kHeightMapBytes, '\0');
    grid[0] = 10;                                     // column 0, row 0
    grid[1] = 1;                                      // column 1, row 0
    grid[1501] = 2;                                   // column 0, row 1
    grid[749 * 1501 + 1499] = 3;                      // the largest point look-up
    grid[750 * 1501 + 1500] = 4;                      // the last byte of the grid
    grid[375 * 1501 + 750] = 5;                       // the origin's cell
    write(kHeightMapFile, std::string(128, '\x7F') + grid + "trailing bytes are ignored");
    expectLoaded(loadHeightMap(kHeightMapFile));

    EXPECT_EQ(groundHeightAt(-15000.0f, -7500.0f), 80.0f);
    EXPECT_EQ(groundHeightAt(-14980.0f, -7500.0f), 8.0f);
    EXPECT_EQ(groundHeightAt(-14980.5f, -7480.5f), 80.0f);
    EXPECT_EQ(groundHeightAt(-15000.0f, -7480.0f), 16.0f);
    EXPECT_EQ(groundHeightAt(std::nextafter(15000.0f, 0.0f), std::nextafter(7500.0f, 0.0f)), 24.0f);
    EXPECT_EQ(groundHeightAt(0.0f, 0.0f), 40.0f);
    EXPECT_EQ(world.heightMap[kHeightMapBytes - 1], 4);
    // The header is not part of the grid; the block behind the grid stays zero.
    EXPECT_EQ(world.heightMap[kHeightMapBytes], 0);
}

TEST_F(WorldData, PointsOutsideTheGridReadAsSeaLevel) {
    write(kHeightMapFile, std::string(128 + kHeightMapBytes, '\x20'));
    expectLoaded(loadHeightMap(kHeightMapFile));
    EXPECT_EQ(groundHeightAt(-15010.0f, 0.0f), 256.0f);  // truncation keeps column 0
    EXPECT_EQ(groundHeightAt(-15030.0f, 0.0f), 0.0f);
    EXPECT_EQ(groundHeightAt(0.0f, -30000.0f), 0.0f);
    EXPECT_EQ(groundHeightAt(0.0f, 7510.0f), 256.0f);   // row 750, the grid's last row
    EXPECT_EQ(groundHeightAt(0.0f, 7530.0f), 0.0f);
    EXPECT_EQ(groundHeightAt(NAN, 0.0f), 0.0f);
}
