// The crash sequence of every flying family: what touch-down hides, books
// and spawns on and away from the gun, the smoke on the way down, and the
// touch-down heights.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/sim/unit_families.h"
#include "tests/sim/air_war_fixture.h"

namespace {

// The class runs one table of five flying families through the same touch-down and smoke checks.
class Crash : public AirWar {
protected:
    // body is the unit's main object and goingDown its falling state. touchDownLift is the height
    // above the ground at which it touches down, and hidden lists the objects hidden then.
    // strength is taken from enemyStrength and score added to the score.
    struct Family {
        const char* name;
        int body;
        int goingDown;
        float touchDownLift;
        std::vector<int> hidden;
        // The three flags mean: explodes even near the gun, damages the gun when on it, and makes
        // no smoke near the gun.
        bool explodesOnTheGun, hitsTheGun, sparesSmokeOnTheGun;
        float strength;
        int score;
    };

    // The wreck of `f` in its going-down state at (x, y, z), falling no
    // faster than 1 a frame.
    static void putWreck(const Family& f, float x, float y, float z) {
        putAircraft(f.body, x, y, z, 180.0f, f.goingDown, 100.0f);
        for (int part : f.hidden) object(part).visible = 1;
        // hitPoints 3 marks the wreck. TouchDownOnAndAwayFromTheGun checks that touch-down sets it
        // to 0 only for the troop helicopter.
        unit(f.body).hitPoints = 3;
        unit(f.body).fireRequest = 0;
        unit(f.body).counter = 0;
        unit(f.body).trailObject = 203;
        // Only the two helicopters have a rotor at body + 6 (94 and 112), and it starts at 25.
        if (f.body == 88 || f.body == 106) object(f.body + 6).angleRates[1] = 25.0f;  // the rotor
    }

    static void run(const Family& f) {
        // The transport, 207, is the only body left to the default branch.
        switch (f.body) {
            case 76: updateJets(); break;
            case 73: updateBombers(); break;
            case 88: updateAttackHelicopters(); break;
            case 106: updateTroopHelicopters(); break;
            default: updateTransport(); break;
        }
    }

    static std::vector<Family> families() {
        return {
            {"jet", 76, 15, 100.0f, {76, 203, 204}, false, true, true, 10.0f, 10},
            {"bomber", 73, 7, 100.0f, {73}, false, false, true, 0.0f, 5},
            {"attack helicopter", 88, 14, 200.0f, {88, 94, 100}, false, true, true, 10.0f, 10},
            {"troop helicopter", 106, 17, 300.0f, {106, 109, 112, 115, 136}, true, false, false, 0.0f, 2},
            {"transport", 207, 5, 100.0f, {207, 208, 209, 210, 211}, true, false, true, 0.0f, 0},
        };
    }
};

TEST_F(Crash, TouchDownOnAndAwayFromTheGun) {
    struct Place {
        float x, z;
        bool onTheGun;    // within 300 on both axes
        bool nearTheGun;  // within 400 on both axes
    };
    const Place places[] = {{250.0f, -250.0f, true, true}, {350.0f, 350.0f, false, true}, {2000.0f, 100.0f, false, false}};
    for (const Family& f : families()) {
        for (const Place& at : places) {
            // Every place starts from a fresh world with all objects defined, flat ground at 0,
            // shield 100, strength 50 and score 20, so each change can be read as a difference.
            resetWorld();
            defineObjects(0, kObjectCount - 1);
            flattenGround(0);
            world.shield = 100;
            world.enemyStrength = 50.0f;
            world.score = 20;
            // Just above touch-down; helicopters fall 1 in this frame.
            putWreck(f, at.x, f.touchDownLift - 0.5f, at.z);
            run(f);
            const std::string what = std::string(f.name) + " at " + std::to_string(at.x);
            for (int part : f.hidden) EXPECT_EQ(object(part).visible, 0) << what << " part " << part;
            EXPECT_EQ(unit(f.body).fireRequest, 3) << what;
            EXPECT_EQ(unit(f.body).counter, 5) << what;
            // An explosion is spawned unless a family that does not explode on the gun lands
            // within 400. The jet at 350, 350 gives none; at 2000, 100 it gives one.
            const bool explosion = f.explodesOnTheGun || !at.nearTheGun;
            EXPECT_EQ(activeItems(world.bigExplosionPool), explosion ? 1 : 0) << what;
            if (explosion) {
                EXPECT_EQ(world.bigExplosionPool.items[0].position[0], at.x) << what;
                EXPECT_EQ(world.bigExplosionPool.items[0].scaleX, 4.0f);
                EXPECT_EQ(world.bigExplosionPool.spawnCursor, 1);
            }
            // Only the jet and the attack helicopter hit the gun, and only within 300: shield
            // drops 5 and the camera shakes by 2.
            const bool gunHit = f.hitsTheGun && at.onTheGun;
            EXPECT_EQ(world.shield, gunHit ? 95 : 100) << what;
            EXPECT_EQ(world.cameraShake, gunHit ? 2.0f : 0.0f) << what;
            EXPECT_EQ(world.enemyStrength, 50.0f - f.strength) << what;
            EXPECT_EQ(world.score, 20 + f.score) << what;
            // Low over the gun, only the troop helicopter still smokes.
            const bool smoke = !(f.sparesSmokeOnTheGun && at.nearTheGun);
            EXPECT_EQ(activeItems(world.unitSmokePool), smoke ? 1 : 0) << what;
            // Every family sets fire request 3 and counter 5 at touch-down, as checked above.
            EXPECT_EQ(unit(f.body).hitPoints, f.body == 106 ? 0 : 3) << what;
        }
    }
}

TEST_F(Crash, NothingTouchesDownAboveTheLift) {
    for (const Family& f : families()) {
        // Starting 2.5 above the lift, the first frame's fall of at most 1 cannot reach it, so
        // nothing is hidden or requested.
        putWreck(f, 5000.0f, f.touchDownLift + 2.5f, 0.0f);
        run(f);
        EXPECT_EQ(object(f.body).visible, 1) << f.name;
        EXPECT_EQ(unit(f.body).fireRequest, 0) << f.name;
        object(f.body).visible = 0;
    }
    // Over high ground the lift counts from the ground.
    flattenGround(100);
    const Family jet = families()[0];
    // With the ground raised to 100, a jet wreck at 850 touches down on the first frame.
    putWreck(jet, 5000.0f, 850.0f, 0.0f);
    run(jet);
    EXPECT_EQ(object(76).visible, 0);
}

TEST_F(Crash, SmokeEverySecondOrFourthFrameAndNotLowOverTheGun) {
    struct Case {
        int family;
        float x, y;
        int frames, puffs;
    };
    // puffs is frames divided by the interval: 20 frames give 10 puffs at every second frame, or 5
    // at every fourth.
    const Case cases[] = {
        {0, 5000.0f, 5000.0f, 20, 10},  // jets every second frame
        {1, 5000.0f, 5000.0f, 20, 10},  // bombers too
        {2, 5000.0f, 5000.0f, 20, 5},   // attack helicopters every fourth
        {3, 5000.0f, 5000.0f, 20, 5},   // troop helicopters too
        {4, 5000.0f, 5000.0f, 20, 10},  // the transport every second
        {0, 100.0f, 1250.0f, 1, 1},     // high over the gun it smokes
        {0, 100.0f, 1200.0f, 1, 0},     // from 1200 down it does not
        {3, 100.0f, 1000.0f, 1, 1},     // the troop helicopter always does
    };
    for (const Case& c : cases) {
        const Family f = families()[size_t(c.family)];
        resetWorld();
        defineObjects(0, kObjectCount - 1);
        flattenGround(0);
        // The wreck is placed at z equal to x, so the rows at 100 sit at 100, 100, within 400 of
        // the gun on both axes.
        putWreck(f, c.x, c.y, c.x);
        for (int frame = 0; frame < c.frames; ++frame) {
            run(f);
            // The frame counters advance after every run, and the smoke interval follows them.
            advanceFrameCounters();
        }
        EXPECT_EQ(activeItems(world.unitSmokePool), c.puffs) << f.name << " at " << c.y;
        EXPECT_EQ(object(f.body).visible, 1);
        for (int i = 0; i < c.puffs; ++i) {
            const PoolItem& puff = world.unitSmokePool.items[i];
            // Puff i uses texture 335 + i, which must start at frame 0.
            EXPECT_EQ(world.textures[335 + i].frame, 0);
            // Each puff lies within 64, plus the wreck's travel of at most 100 a frame, of the
            // starting x.
            EXPECT_LE(std::fabs(puff.position[0] - c.x), 64.0f + 100.0f * c.frames);
        }
    }
}

TEST_F(Crash, FallingHelicoptersWindDownTheirRotorsAndFallFaster) {
    for (int body : {88, 106}) {
        putWreck(families()[body == 88 ? 2 : 3], 5000.0f, 6000.0f, 0.0f);
        // Starting the rotor at 21 instead of 25 lets ten frames reach the floor of 20.
        object(body + 6).angleRates[1] = 21.0f;
        float lastY = object(body).basePosition[1];
        float lastDrop = 0.0f;
        for (int frame = 1; frame <= 10; ++frame) {
            run(families()[body == 88 ? 2 : 3]);
            const float drop = lastY - object(body).basePosition[1];
            // The drop must grow every frame, so the fall speeds up.
            EXPECT_GT(drop, lastDrop) << body << " frame " << frame;
            lastDrop = drop;
            lastY = object(body).basePosition[1];
        }
        EXPECT_EQ(object(body + 6).angleRates[1], 20.0f);  // 21 less 0.25 a frame, not below 20
        // The swing rate ends at -10.
        EXPECT_EQ(unit(body).swingRate, -10.0f);
        object(body).visible = 0;
    }
}

}  // namespace
