// Spawning sprite effects: each spawn takes the pool's cursor, restarts the
// item's texture animation at the item's place and advances the cursor.
#pragma once

// First texture slot of each effect pool: item i animates slot first + i.
constexpr int kMuzzleFlashSlot = 6;
constexpr int kBigExplosionSlot = 33;
constexpr int kShellBurstSlot = 41;
constexpr int kGroundBlastSlot = 49;
constexpr int kSplashSlot = 57;
constexpr int kDirtSlot = 65;
constexpr int kSoldierHitSlot = 102;
constexpr int kImpactSlot = 106;
constexpr int kSmokeSlot = 115;
constexpr int kTrailSlot = 235;
constexpr int kSoldierSlot = 247;
constexpr int kFlyingSoldierSlot = 331;
constexpr int kUnitSmokeSlot = 335;
constexpr int kSoldierMarkSlot = 455;

// Random spread of dirt clods: ground impacts and the air strike throw them
// further than a hit unit does.
constexpr float kGroundDirtSpread = 0.003f;
constexpr float kUnitDirtSpread = 0.002f;

// Each returns the item index used. Spawns that take a scale set both of the
// item's scales; the others keep the scales the item had.
int spawnMuzzleFlash(float x, float y, float z, float scale);
int spawnBigExplosion(float x, float y, float z);  // scale 4.0
int spawnShellBurst(float x, float y, float z);
int spawnGroundBlast(float x, float y, float z);
int spawnSplash(float x, float y, float z);
int spawnImpact(float x, float y, float z, float scale);
int spawnSoldierHit(float x, float y, float z);
int spawnSmoke(float x, float y, float z);
int spawnUnitSmoke(float x, float y, float z);
int spawnSoldierMark(float x, float y, float z, float scaleX, float scaleY);
// Six clods around (cx, cz) at height y, thrown with the given spread.
void spawnDirt(float cx, float y, float cz, float spread);
