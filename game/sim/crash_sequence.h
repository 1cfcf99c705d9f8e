// The crash of a flying unit that has been hit: smoke on its way down, and at
// touch-down the wreck hidden, the big explosion, debris, the crash
// countdown, the booking and the sound. Each family differs only in the
// traits below.
#pragma once

struct CrashTraits {
    // Below this pitch the dive stops steepening (pitchCommand cleared).
    bool clampsPitch;
    float pitchFloor;
    // Jets and the transport smoke before the touch-down test; the
    // helicopters and bombers after it.
    bool smokesBeforeTouchDown;
    // Frames between smoke puffs: 2 (frameCounter2) or 4 (frameCounter4).
    int smokePeriod;
    // No smoke within 400 of the gun on both axes at or below height 1200.
    bool sparesGunSmoke;
    // Jets: the two trail objects named by `trailObject` follow the wreck.
    bool laysTrail;
    // The wreck touches down when it sinks below ground + touchDownLift.
    float touchDownLift;
    // Objects hidden with the body, as offsets from it.
    int partOffsets[4];
    int partCount;
    // False: no big explosion within 400 of the gun on both axes.
    bool explodesOnTheGun;
    // A touch-down within 300 of the gun on both axes shakes the camera and
    // costs 5 shield points.
    bool hitsTheGun;
    // Records per debris piece; 0 leaves no debris.
    int shatterPieces;
    bool clearsHitPoints;
    float strength;  // taken off enemyStrength at touch-down
    int score;       // added to score at touch-down
};

// One frame of the crash of object `body` (its own fall already applied).
void runCrashSequence(int body, const CrashTraits& traits);
