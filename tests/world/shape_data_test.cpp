// The shape data file: the words of each shape, the entry table and the
// arena the model file continues in.
#include <gtest/gtest.h>

#include "game/shell/world_state.h"
#include "game/world/shape_arena.h"
#include "game/world/shape_data.h"
#include "game/world/world_data.h"
#include "tests/world/world_fixture.h"

TEST_F(WorldData, ShapeWordsPartsAndEntryPoints) {
    expectLoaded(loadShapes("Scale 10 Translate 5 5 5\n"   // undone by the first "Object"
                            "Object Part P 3 1 2 3 4 5 6 7 8 9 Part Part ObjectEnd\n"
                            "Object Scale 2 Translate 100 0 -1 Part P 4 1 1 1 2 2 2 3 3 3 4 4 4 ObjectEnd\n"
                            "End"));
    const CollisionShapes& shapes = world.collisionShapes;
    ASSERT_EQ(shapes.count, 2);
    const uint32_t* s0 = shapes.shapes[0];
    EXPECT_EQ(s0, shapeArenaBegin());
    EXPECT_EQ(s0[0], kShapeNextPart);
    EXPECT_EQ(s0[1], 3u);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(wordFloat(s0[2 + i]), float(i + 1));
    // Two more markers: the shape has parts 0, 1 and 2 (the hit test counts from -1).
    EXPECT_EQ(s0[11], kShapeNextPart);
    EXPECT_EQ(s0[12], kShapeNextPart);
    EXPECT_EQ(s0[13], kShapeEnd);
    const uint32_t* s1 = shapes.shapes[1];
    EXPECT_EQ(s1, s0 + 14);
    EXPECT_EQ(s1[1], 4u);
    EXPECT_EQ(wordFloat(s1[2]), 102.0f);
    EXPECT_EQ(wordFloat(s1[3]), 2.0f);
    EXPECT_EQ(wordFloat(s1[4]), 1.0f);
    EXPECT_EQ(s1[14], kShapeEnd);
    EXPECT_EQ(s1[15], kShapeDataEnd);
    // The model file continues right behind the last word.
    EXPECT_EQ(world.shapeStreamCursor, s1 + 16);
    // Shapes the file does not define read as an empty shape.
    for (int k = 2; k < kMaxCollisionShapes; ++k) EXPECT_EQ(*shapes.shapes[k], kShapeEnd) << k;
}

TEST_F(WorldData, ElevenShapesAndNineteenPointsAreTheLimits) {
    std::string text;
    for (int k = 0; k < kMaxCollisionShapes; ++k) {
        text += "Object Part P 19";
        for (int i = 0; i < 19; ++i) text += " 0 0 0";
        text += " ObjectEnd\n";
    }
    expectLoaded(loadShapes(text + "End"));
    EXPECT_EQ(world.collisionShapes.count, kMaxCollisionShapes);
    EXPECT_EQ(world.collisionShapes.shapes[10][1], 19u);
}

TEST_F(WorldData, ModelFileFollowsTheShapeData) {
    write("ShapeData2", "Object Part ObjectEnd End");
    write("Tidewall.3D", "Object 0 ObjectEnd End");
    expectLoaded(loadShapeData("ShapeData2"));
    expectLoaded(loadModelFile("Tidewall.3D"));
    EXPECT_EQ(world.shapeStreamStart, shapeArenaBegin() + 3);
    EXPECT_EQ(world.objects[0].shape, shapeArenaBegin() + 3);
    EXPECT_EQ(world.shapeStreamCursor, shapeArenaBegin() + 5);
}
