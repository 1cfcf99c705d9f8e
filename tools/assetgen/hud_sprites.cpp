// HUD sprites drawn with a small built-in capital font.
#include "hud_sprites.h"

#include <cstring>

namespace assetgen {

namespace {

// 5 x 7 capitals, digits and a few signs, one string of 7 rows per glyph.
struct Glyph {
    // The character this glyph draws; glyph() matches it exactly, so lower-case letters fall
    // through to the blank glyph.
    char c;
    // Seven rows of five characters each, top row first; only '#' marks a lit dot.
    const char* rows[7];
};
// The space must stay the last entry, because glyph() returns the last entry for any character it
// cannot find.
const Glyph kFont[] = {
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'C', {".####", "#....", "#....", "#....", "#....", "#....", ".####"}},
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {'G', {".####", "#....", "#....", "#..##", "#...#", "#...#", ".###."}},
    {'I', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"}},
    {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'N', {"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"}},
    {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    {'!', {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."}},
    {' ', {".....", ".....", ".....", ".....", ".....", ".....", "....."}},
};

// Linear search over the small table; a character with no entry draws as a blank cell of the same
// width.
const Glyph* glyph(char c) {
    for (const Glyph& g : kFont)
        if (g.c == c) return &g;
    return &kFont[sizeof kFont / sizeof kFont[0] - 1];
}

// Text centred at (cx, cy) with `scale` pixels per font dot, a dark outline.
void drawText(Image& img, const char* text, float cx, float cy, int scale, Colour top, Colour bottom) {
    int n = int(std::strlen(text));
    // Each glyph advances six dots (five plus a gap), and the trailing gap is dropped. For
    // example, "AIR" at scale 2 is 3 * 12 - 2 = 34 pixels wide and 14 high.
    int w = n * 6 * scale - scale, h = 7 * scale;
    int x0 = int(cx) - w / 2, y0 = int(cy) - h / 2;
    // Every outline is drawn before any fill. Otherwise a later glyph's dark outline would cover
    // the lit dots of its neighbour.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < n; ++i) {
            const Glyph* g = glyph(text[i]);
            for (int r = 0; r < 7; ++r)
                for (int c = 0; c < 5; ++c) {
                    if (g->rows[r][c] != '#') continue;
                    int px = x0 + (i * 6 + c) * scale, py = y0 + r * scale;
                    if (pass == 0) {
                        // The outline is a dark square one pixel larger on each side than the dot
                        // it surrounds.
                        fillRect(img, px - 1, py - 1, scale + 2, scale + 2, Colour{0.06f, 0.05f, 0.04f, 1});
                    } else {
                        // The gradient runs per pixel row over the whole text height. For example,
                        // at scale 2, dot row 3 and k = 1 give 7 / 14 = 0.5, halfway from top to
                        // bottom.
                        for (int k = 0; k < scale; ++k)
                            fillRect(img, px, py + k, scale, 1, mixColour(top, bottom, float(r * scale + k) / float(h)));
                    }
                }
        }
}

// A banner: a dark translucent-looking plate with bevelled edges (drawn
// solid: the sprite copy has no blend) and the text.
Image banner(int w, int h, const char* text, Colour top, Colour bottom, Colour plate) {
    // Alpha 0 everywhere, so the two-pixel margin around the plate stays transparent.
    Image img(w, h, Colour{0, 0, 0, 0});
    for (int y = 2; y < h - 2; ++y)
        for (int x = 2; x < w - 2; ++x) {
            // A two-pixel band inside the plate's border is brightened by 1.25 to make the bevel.
            // The factor after it shades the plate from 1.1 at the top to about 0.9 at the bottom.
            float edge = (y < 4 || y >= h - 4 || x < 4 || x >= w - 4) ? 1.25f : 1.0f;
            img.at(x, y) = shade(plate, edge * (0.9f + 0.2f * float(h - y) / float(h)));
        }
    // Tall banners get 4 pixels per dot, so the text is 28 of 40 rows high; shorter ones get 2.
    drawText(img, text, w / 2.0f, h / 2.0f, h >= 40 ? 4 : 2, top, bottom);
    return img;
}

}  // namespace

void addHudSprites(DataSet& data) {
    // With empty text drawText draws nothing, so the two lines are placed separately below. "AIR"
    // covers rows 2 to 15 and "STRIKE", at scale 1, rows 18 to 24 of the 30.
    Image air = banner(64, 30, "", rgb255(255, 236, 120), rgb255(230, 150, 40), rgb255(40, 58, 34));
    drawText(air, "AIR", 32, 9, 2, rgb255(255, 236, 120), rgb255(230, 150, 40));
    drawText(air, "STRIKE", 32, 21, 1, rgb255(240, 240, 220), rgb255(200, 200, 180));
    data.textures.addRgb16(480, "hudair.tex", air, "HUD: air support available");
    data.textures.addRgb16(481, "hudwon.tex",
                           banner(256, 40, "LEVEL WON", rgb255(255, 244, 160), rgb255(240, 170, 40), rgb255(30, 44, 70)),
                           "HUD: level won");
    data.textures.addRgb16(482, "hudlost.tex",
                           banner(256, 40, "DESTROYED", rgb255(255, 200, 180), rgb255(220, 40, 30), rgb255(40, 20, 18)),
                           "HUD: destroyed");
}

}  // namespace assetgen
