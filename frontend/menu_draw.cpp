// Drawing of every menu screen over the backdrop, in the HUD's colours:
// grey-white text on half-dark boxes, green for what is new, orange marks.
#include "frontend/menu_draw.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "frontend/menu_backdrop.h"
#include "frontend/menu_pixels.h"
#include "frontend/menu_text.h"

namespace {

// The HUD's text colour, its clock green and its ENEMY-bar orange.
constexpr int kText[3] = {224, 224, 224};
constexpr int kGreen[3] = {0, 224, 0};
constexpr int kOrange[3] = {255, 64, 0};

// Each colour is an array of three 0-255 components (red, green, blue), narrowed to bytes here, so
// any table passed in must hold at least three entries.
void text(uint16_t* s, TextSize size, int x, int y, const int* c, const char* t, int opacity = 255) {
    menuTextDraw(s, size, x, y, uint8_t(c[0]), uint8_t(c[1]), uint8_t(c[2]), t, opacity);
}

// Centres horizontally on the screen's middle column; only the top edge, y, is chosen by the
// caller.
void centred(uint16_t* s, TextSize size, int y, const int* c, const char* t, int opacity = 255) {
    menuTextCentred(s, size, kMenuWidth / 2, y, uint8_t(c[0]), uint8_t(c[1]), uint8_t(c[2]), t, opacity);
}

// The name over the menu, with a dark drop shadow.
void drawTitle(uint16_t* s, int y, int opacity = 255) {
    // The shadow is drawn first, 4 pixels right and down, so the light title then covers all of it
    // but its offset edge; it takes three quarters of the opacity, e.g. 255 gives 191.
    menuTextCentred(s, TextSize::Title, kMenuWidth / 2 + 4, y + 4, 0, 0, 0, "TIDEWALL", opacity * 3 / 4);
    menuTextCentred(s, TextSize::Title, kMenuWidth / 2, y, 236, 236, 236, "TIDEWALL", opacity);
}

void drawHint(uint16_t* s, const char* hint) {
    // The box is 12 pixels wider than the text on each side and sits at the fixed hint line, y
    // 450.
    const int width = menuTextWidth(TextSize::Small, hint) + 24;
    fillRect(s, (kMenuWidth - width) / 2, 450, width, 22, 0, 0, 0, 128);
    centred(s, TextSize::Small, 453, kText, hint);
}

// The banner about the last game, above the items: as wide as its text, at
// most the screen less a margin; a longer text loses its middle to "...".
void drawNotice(uint16_t* s, const char* notice) {
    constexpr int kMostWidth = kMenuWidth - 40;
    char shown[512];
    // The text is trimmed to 24 pixels under the widest banner, leaving the same 12 pixel margin
    // on each side as the hint.
    fitText(TextSize::Small, notice, kMostWidth - 24, shown, sizeof shown);
    // A floor of 420 pixels keeps short notices in a banner of steady size.
    const int width = std::max(420, menuTextWidth(TextSize::Small, shown) + 24);
    fillRect(s, (kMenuWidth - width) / 2, 142, width, 24, 0, 0, 0, 128);
    centred(s, TextSize::Small, 146, kOrange, shown);
}

void drawItems(const MenuModel& m, uint16_t* s) {
    MenuItem items[kMaxMenuItems];
    const int count = menuItems(m, items);
    for (int i = 0; i < count; ++i) {
        const MenuItem& item = items[i];
        // A disabled item is never drawn as selected, even when m.selected points at it.
        const bool selected = i == m.selected && item.enabled;
        if (selected) {
            fillRect(s, item.x, item.y, item.width, item.height, 0, 0, 64);
            fillRect(s, item.x, item.y, 6, item.height, kOrange[0], kOrange[1], kOrange[2]);
        } else {
            fillRect(s, item.x, item.y, item.width, item.height, 0, 0, 0, 128);
        }
        static const int kWhite[3] = {255, 255, 255};
        static const int kGrey[3] = {120, 120, 120};
        // Grey for disabled items, white for the selected one, the HUD's text colour otherwise.
        const int* colour = !item.enabled ? kGrey : selected ? kWhite : kText;
        // Centres a label assumed to be 19 pixels tall, e.g. an item 35 high puts its text 8
        // pixels down.
        centred(s, TextSize::Medium, item.y + (item.height - 19) / 2, colour, item.label);
    }
}

void drawIntro(const MenuModel& m, uint16_t* s) {
    // Every step of the sequence is timed by this count of menu ticks since the intro began.
    const int t = m.ticks;
    // The beach fades in from black.
    if (t < 20) fillRect(s, 0, 0, kMenuWidth, kMenuHeight, 0, 0, 0, 255 - t * 255 / 20);
    // A jet crosses the sky, high above where the title lands.
    drawJet(s, 700 - t * 6, 40 + t / 8, 40, 26, 30, 44);
    // The title drops in and lands with a bang: a white flash and a shake.
    int titleY = 120;
    // A quadratic drop, falling faster as it goes: from y -80 at tick 0 to 120 at kIntroTitleTick;
    // halfway there it is -80 + 200 / 4 = -30.
    if (t < kIntroTitleTick) titleY = -80 + (120 + 80) * t * t / (kIntroTitleTick * kIntroTitleTick);
    int shake = 0;
    // The shake alternates between sides and shrinks over 8 ticks, from 5 pixels on landing to 2
    // four ticks later (5 * 4 / 8 in integers); the flash lasts the first 3 of them.
    if (t >= kIntroTitleTick && t < kIntroTitleTick + 8) shake = (t % 2 ? 5 : -5) * (kIntroTitleTick + 8 - t) / 8;
    if (t >= kIntroTitleTick && t < kIntroTitleTick + 3) fillRect(s, 0, 0, kMenuWidth, kMenuHeight, 255, 255, 240, 160);
    drawTitle(s, titleY + shake);
    if (t > 40) {
        // The tagline fades in at 12 steps a tick, fully shown from tick 62; its box reaches only
        // half that opacity.
        const int fade = std::min(255, (t - 40) * 12);
        // After tick 70 the box grows from 42 to 76 pixels so it also holds the second line.
        fillRect(s, 60, 204, 520, t > 70 ? 76 : 42, 0, 0, 0, fade / 2);
        centred(s, TextSize::Large, 210, kText, "Hold the beach.", fade);
    }
    if (t > 70) {
        static const int kSub[3] = {200, 200, 200};
        centred(s, TextSize::Medium, 250, kSub, "Barges, tanks, jets and helicopters are coming in.",
                std::min(255, (t - 70) * 12));
    }
    // From tick 100 the hint blinks, 15 ticks shown and 15 hidden.
    if (t > 100 && (t / 15) % 2 == 0) drawHint(s, "Press any key");
}

void drawResult(const MenuModel& m, uint16_t* s) {
    const GameResult& r = m.result;
    fillRect(s, 100, 150, 440, 236, 0, 0, 0, 128);
    // A game state of 0 is reported as the gun destroyed; every other value as the player leaving.
    centred(s, TextSize::Large, 160, r.gameState == 0 ? kOrange : kText,
            r.gameState == 0 ? "Your gun was destroyed" : "You left the battle");
    char line[kNameBytes + 96], points[32];
    // A continued game counts for the table only with the points it added.
    const bool continued = m.resultStartScore > 0;
    formatPoints(pointsAdded(m), points, sizeof points);
    if (continued) std::snprintf(line, sizeof line, "Level %d - %s points in this game", r.levelNumber, points);
    else std::snprintf(line, sizeof line, "Level %d", r.levelNumber);
    centred(s, TextSize::Medium, 206, kText, line);
    formatPoints(r.score, points, sizeof points);
    std::snprintf(line, sizeof line, "Score  %s", points);
    centred(s, TextSize::Large, 234, kGreen, line);
    if (m.resultPlace >= 0) {
        std::snprintf(line, sizeof line, "Place %d among the best ten. Your name:", m.resultPlace + 1);
        centred(s, TextSize::Medium, 282, kText, line);
        fillRect(s, 200, 312, 240, 34, 0, 0, 64);
        const bool caret = (m.ticks / 10) % 2 == 0;
        std::snprintf(line, sizeof line, "%s%s", m.name, caret ? "_" : " ");
        // The width always counts an underscore, so the name does not move when the caret blinks
        // to a space.
        const int width = menuTextWidth(TextSize::Medium, m.name) + menuTextWidth(TextSize::Medium, "_");
        text(s, TextSize::Medium, kMenuWidth / 2 - width / 2, 319, kGreen, line);
    } else {
        const char* none = continued ? "No points added this time." : "No points this time.";
        // Separates a game that added points too few for the table from one that added none.
        centred(s, TextSize::Medium, 300, kText, pointsAdded(m) > 0 ? "Not enough for the best ten this time." : none);
    }
    drawItems(m, s);
    drawHint(s, m.resultPlace >= 0 ? "Type your name, then Enter   Esc: no entry" : "Enter or click to go on");
}

void drawScores(const MenuModel& m, uint16_t* s) {
    fillRect(s, 90, 118, 460, 292, 0, 0, 0, 128);
    centred(s, TextSize::Large, 126, kText, "Best scores");
    static const int kHead[3] = {160, 160, 160};
    text(s, TextSize::Small, 120, 166, kHead, "#");
    text(s, TextSize::Small, 160, 166, kHead, "NAME");
    text(s, TextSize::Small, 350, 166, kHead, "LEVEL");
    // The heading is right-aligned at x 520, the same edge the score cells below use.
    text(s, TextSize::Small, 520 - menuTextWidth(TextSize::Small, "SCORE"), 166, kHead, "SCORE");
    if (m.scores.count == 0) centred(s, TextSize::Medium, 250, kText, "No scores yet. Go and make one.");
    for (int i = 0; i < m.scores.count; ++i) {
        const ScoreEntry& e = m.scores.entries[i];
        // Rows are 22 pixels apart from y 186, so ten entries end near y 384, inside the box that
        // reaches 410.
        const int y = 186 + i * 22;
        // The row named by m.highlightedRow is drawn in green, all others in the text colour.
        const int* c = i == m.highlightedRow ? kGreen : kText;
        char cell[32];
        std::snprintf(cell, sizeof cell, "%d", i + 1);
        text(s, TextSize::Medium, 120, y, c, cell);
        text(s, TextSize::Medium, 160, y, c, e.name);
        std::snprintf(cell, sizeof cell, "%d", e.level);
        text(s, TextSize::Medium, 350, y, c, cell);
        formatPoints(e.score, cell, sizeof cell);
        text(s, TextSize::Medium, 520 - menuTextWidth(TextSize::Medium, cell), y, c, cell);
    }
    drawItems(m, s);
    drawHint(s, "Enter or Esc to go back");
}

}  // namespace

void drawMenu(const MenuModel& m, const uint16_t* backdrop, uint16_t* s) {
    // Each frame starts from a fresh copy of the backdrop; the caller may pass the title's game
    // picture here instead, so nothing drawn on a previous frame remains.
    std::memcpy(s, backdrop, sizeof(uint16_t) * kMenuWidth * kMenuHeight);
    switch (m.screen) {
    case MenuScreen::Intro:
        drawIntro(m, s);
        return;
    case MenuScreen::Result:
        drawTitle(s, 40);
        drawResult(m, s);
        return;
    case MenuScreen::Scores:
        // The scores screen puts the title higher than the others to leave room for its box
        // starting at y 118.
        drawTitle(s, 26);
        drawScores(m, s);
        return;
    case MenuScreen::Main:
        drawTitle(s, 60);
        // The banner appears only when the last game left no result or a replay failed; m.notice
        // is drawn as given.
        if (m.gameLeftNoResult || m.replayFailed) drawNotice(s, m.notice);
        drawItems(m, s);
        drawHint(s, "Up/Down choose   Enter select   Esc quit   F11 full screen");
        return;
    case MenuScreen::Options:
        drawTitle(s, 60);
        drawItems(m, s);
        // Said only on the options screen, where the sound setting is shown.
        if (m.noSound) {
            fillRect(s, 140, 424, 360, 24, 0, 0, 0, 128);
            centred(s, TextSize::Small, 428, kOrange, "Sound: off - no sound device found");
        }
        drawHint(s, "Up/Down choose   Left/Right or Enter change   Esc back");
        return;
    }
}
