// WorldState: the single global record of the game. Every subsystem reads
// and writes it directly; it holds only plain values and fixed tables, and
// `world = WorldState{}` returns it to its program-start values.
#pragma once

#include <cstdint>

#include "game/combat/pool_item.h"
#include "game/platform/host/host.h"
#include "game/render/render_context.h"
#include "game/render/render_stats.h"
#include "game/sim/unit_control.h"
#include "game/world/scene_object.h"
#include "game/world/shape_data.h"
#include "game/world/texture_slot.h"

constexpr int kSoldierCount = 84;

// Scalar fields: type, name, value at program start. The state dump walks
// this list, so a scalar field added here is dumped under its own name.
#define TIDEWALL_WORLD_SCALARS(X)                                        \
    /* game flow */                                                      \
    X(int16_t, gameState, 0)                                             \
    X(int16_t, weaponMode, 0)                                            \
    X(int16_t, levelEnded, 0)                                            \
    X(int32_t, endCountdown, 0)                                          \
    X(int32_t, levelNumber, 0)                                           \
    X(int32_t, score, 0)                                                 \
    X(int32_t, levelStartScore, 0)                                       \
    X(int32_t, shield, 0)                                                \
    X(float, enemyStrength, 0.0f)                                        \
    X(float, enemyStrengthTotal, 0.0f)                                   \
    X(int16_t, hitFlash, 0)                                              \
    X(int32_t, frameCounter2, 0)                                         \
    X(int32_t, frameCounter4, 0)                                         \
    X(int16_t, plainSky, 1)                                              \
    X(int16_t, soundOn, 1)                                               \
    /* aiming, camera and fire control */                                \
    X(float, gunYaw, 0.0f)                                               \
    X(float, gunPitch, 0.0f)                                             \
    X(int16_t, aimX, 0)                                                  \
    X(int16_t, aimY, 0)                                                  \
    X(float, mouseSensitivity, 0.02f)                                    \
    X(int16_t, invertPitch, 0)                                           \
    X(int16_t, useJoystick, 0)                                           \
    X(int16_t, fireButton, 0)                                            \
    X(int32_t, fireCadence, 0)                                           \
    X(int16_t, weapon2Latch, 0)                                          \
    X(float, cameraShake, 0.0f)                                          \
    X(int16_t, airSupportReady, 0)                                       \
    X(int32_t, airSupportTimer, 0)                                       \
    /* ammunition */                                                     \
    X(int32_t, gunAmmo, 0)                                               \
    X(float, gunAmmoMax, 0.0f)                                           \
    X(int32_t, gunAmmoCap, 0)                                            \
    X(int32_t, weapon1Ammo, 0)                                           \
    X(float, weapon1AmmoMax, 0.0f)                                       \
    X(int32_t, weapon2Ammo, 0)                                           \
    X(int32_t, missiles, 0)                                              \
    X(float, missilesMax, 0.0f)                                          \
    /* options, HUD clock and rate line */                               \
    X(int16_t, viewSize, 0)                                              \
    X(int16_t, frameLimiter, 1)                                          \
    X(int16_t, showFrameRate, 0)                                         \
    X(int32_t, cpuMhz, 300)                                              \
    X(float, cpuHz, 300000000.0f)                                        \
    X(int32_t, levelTimer, 0)                                            \
    X(int64_t, lastClockSecond, 0)                                       \
    X(uint32_t, lastFrameTick, 0)                                        \
    X(uint32_t, lastTsc, 0)                                              \
    X(float, smoothedFps, 30.0f)                                         \
    /* HUD text colour of the window, 0xRRGGBB; start-up sets it to */   \
    /* (224, 224, 224) and the level clock switches it to green. */      \
    X(uint32_t, textColour, 0xE0E0E0)                                    \
    /* unit simulation and combat bookkeeping */                         \
    X(int32_t, attackRoll, 0)                                            \
    X(int16_t, blastCentre, 0)                                           \
    X(int16_t, dropToggle, 0)                                            \
    X(int16_t, airSupportBombCount, 0)                                   \
    X(int32_t, casingCounter, 217)                                         \
    X(int32_t, jetTrailCursor, 0)                                        \
    X(int32_t, missileCursor, 0)                                         \
    X(int32_t, bombCursor, 0)                                            \
    /* display */                                                        \
    X(int32_t, viewOffsetX, 0)                                           \
    X(int32_t, viewOffsetY, 0)                                           \
    /* random generator state */                                         \
    X(uint32_t, randSeed, 0)

struct WorldState {
#define TIDEWALL_DECLARE_SCALAR(type, name, start) type name = start;
    TIDEWALL_WORLD_SCALARS(TIDEWALL_DECLARE_SCALAR)
#undef TIDEWALL_DECLARE_SCALAR

    float spinAngles[4] = {};
    float cameraMatrix[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    float cameraPosition[3] = {0, 820, 0};
    // "Aggression" a b c d of the level, stored as a+500, b+40, c+50, d+320.
    int32_t aggression[4] = {};
    // Per sound effect, the copy its next start plays.
    int32_t soundCopyIndex[33] = {};

    // The window message taken last; it persists while no new one is waiting.
    HostMessage message;

    // World tables.
    SceneObject objects[kObjectCount];
    UnitControl units[kObjectCount];
    TextureSlot textures[kTextureSlotCount];

    // Item pools.
    ItemPool<80> shellPool;
    ItemPool<8> muzzleFlashPool;
    ItemPool<kSoldierCount> soldierPool;
    SoldierState soldierStates[kSoldierCount];
    ItemPool<4> heavyShellPool;
    ItemPool<8> bigExplosionPool;
    ItemPool<8> shellBurstPool;
    ItemPool<8> groundBlastPool;
    ItemPool<8> splashPool;
    ItemPool<36> dirtPool;
    ItemPool<4> soldierHitPool;
    ItemPool<8> impactPool;
    ItemPool<120> smokePool;
    ItemPool<12> trailPool;
    ItemPool<120> unitSmokePool;
    ItemPool<12> soldierMarkPool;
    ItemPool<8> soldierShotPool;

    // Display: fill patterns (one packed colour in each 16-bit lane), the
    // memory blocks allocated once at start-up, and the render context.
    uint64_t clearColour = 0;
    uint64_t boxColour = 0;
    uint16_t* frameBuffer = nullptr;
    int16_t* depthBuffer = nullptr;
    uint8_t* workArea = nullptr;
    uint8_t* sortArea = nullptr;
    uint8_t* deferredBuffer = nullptr;
    uint8_t* heightMap = nullptr;
    uint8_t* textureHeap = nullptr;
    RenderContext renderContext;
    RenderStats renderStats;

    // The shape arena (shape data, then the polygon stream) in the work area.
    uint32_t* shapeStreamStart = nullptr;   // first word of the model file's records
    uint32_t* shapeStreamCursor = nullptr;  // write cursor, stays valid after loading
    uint8_t* textureHeapCursor = nullptr;
    int32_t colourRampCount = 0;
    CollisionShapes collisionShapes;
    // The polygon list of every slot the model file leaves undefined: only
    // the end word, so a slot shown later draws nothing.
    uint32_t emptyPolygonList = 0x01000000;
};

extern WorldState world;
