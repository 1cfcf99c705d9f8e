// The two HUD layouts: the full 640 x 480 view blends its boxes into the
// frame before presentation; the smaller views draw opaque boxes straight
// onto the screen border around the view, after presentation.
#include "game/shell/hud.h"

#include "game/platform/display.h"
#include "game/shell/hud_parts.h"
#include "game/shell/hud_text.h"
#include "game/shell/world_state.h"

namespace {

constexpr int kAirSupportSprite = 480;
constexpr int kLevelWonSprite = 481;
constexpr int kDestroyedSprite = 482;
constexpr int kToFrameBuffer = 0;
constexpr int kToScreen = 1;

// Sprites of a data set that has no image in the slot are left out.
void drawHudSprite(int x, int y, int slot, int target) {
    const TextureSlot& image = world.textures[slot];
    if (image.base) drawSprite(x, y, image, target);
}

void drawEndSprites(int x, int y) {
    if (world.enemyStrength <= 0.0001f) drawHudSprite(x, y, kLevelWonSprite, kToFrameBuffer);
    if (world.shield <= 0) drawHudSprite(x, y, kDestroyedSprite, kToFrameBuffer);
}

// The four corner labels and the two counts beside the lower boxes.
void drawLabelsAndCounts() {
    drawHudText(34, 7, "SHIELD");
    drawHudText(556, 7, "ENEMY");
    drawHudText(38, 457, "AMMO");
    drawHudText(550, 457, "MISSILES");
    drawHudText(120, 457, "%d", selectedAmmo());
    drawHudText(494, 457, "%d", world.missiles);
}

// The four bars, in the frame buffer or on the screen.
template <typename Fill>
void drawBars(Fill fill) {
    if (world.enemyStrength < 0.0f) world.enemyStrength = 0.0f;
    setBarColour(world.shield);
    if (world.shield > 1) fill(8, 8, world.shield, 14);
    const int enemy = barPercent(world.enemyStrength, world.enemyStrengthTotal);
    setBoxColour(255, 64, 0);
    if (enemy > 1) fill(532, 8, enemy, 14);
    const int ammo = barPercent(float(selectedAmmo()), selectedAmmoFull());
    setBarColour(ammo);
    if (ammo > 1) fill(8, 458, ammo, 14);
    const int missiles = barPercent(float(world.missiles), world.missilesMax);
    setBarColour(missiles);
    if (missiles > 1) fill(532, 458, missiles, 14);
}

}  // namespace

void drawHud() {
    if (world.airSupportReady > 0) drawHudSprite(168, 446, kAirSupportSprite, kToFrameBuffer);
    drawEndSprites(192, 220);

    setBoxColour(0, 0, 0);
    blendFrameRect(4, 4, 108, 22);
    blendFrameRect(528, 4, 108, 22);
    blendFrameRect(4, 454, 108, 22);
    blendFrameRect(528, 454, 108, 22);
    setBoxColour(0, 0, 64);
    blendFrameRect(116, 454, 34, 22);
    blendFrameRect(490, 454, 34, 22);

    drawBars(fillFrameRect);

    stepLevelClock();
    setBoxColour(0, 0, 0);
    if (world.levelTimer == 0) blendFrameRect(290, 4, 80, 22);
    else blendFrameRect(260, 4, 120, 22);

    paceFrame();
    presentWithTint();

    drawLabelsAndCounts();
    drawScoreOrRate(276, 457, 0.5, 0.5);
    drawLevelAndClock(7);

    advanceLevelFlow();
}

void drawHudCompact() {
    if (world.viewSize == 1) drawEndSprites(128, 180);
    else drawEndSprites(72, 130);

    paceFrame();
    presentWithTint();

    setBoxColour(48, 48, 48);
    fillScreenRect(4, 4, 108, 22);
    fillScreenRect(528, 4, 108, 22);
    fillScreenRect(4, 454, 108, 22);
    fillScreenRect(528, 454, 108, 22);
    fillScreenRect(260, 4, 120, 22);
    setBoxColour(0, 0, 64);
    fillScreenRect(116, 454, 34, 22);
    fillScreenRect(490, 454, 34, 22);
    fillScreenRect(260, 454, 120, 22);

    drawBars(fillScreenRect);

    stepLevelClock();

    drawLabelsAndCounts();
    if (world.airSupportReady > 0) {
        drawHudSprite(168, 446, kAirSupportSprite, kToScreen);
    } else {
        setBoxColour(0, 0, 0);
        fillScreenRect(168, 446, 64, 30);
    }
    drawScoreOrRate(276, 458, 0.8, 0.2);
    drawLevelAndClock(6);

    advanceLevelFlow();
}
