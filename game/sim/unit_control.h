// UnitControl: the per-object unit record beside every SceneObject.
#pragma once

#include <cstdint>

struct UnitControl {
    int32_t state = 0;
    int32_t counter = 0;
    float headingX = 0;
    float headingY = 0;
    float headingZ = 0;
    float speed = 0;
    float acceleration = 0;
    float maxSpeed = 0;
    float bboxCorners[8] = {};    // four (x, z) corners in the unit's own frame
    float groundCorners[10] = {};  // the corners in world (x, z), then the first again
    float previousYaw = 0;
    float target[3] = {};
    float turnRate = 0;
    float turnCommand = 0;
    float pitchRate = 0;
    float pitchCommand = 0;
    float climbRate = 0;
    float climbCommand = 0;
    float swingRate = 0;
    float stopLine = 0;
    int32_t fireRequest = 0;
    int32_t hitPoints = 0;
    int32_t ammo = 0;
    int32_t trailObject = 0;
    int32_t revive = 0;
    int32_t delay = 0;
    int32_t delayCount = 0;
};
