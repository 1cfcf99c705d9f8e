// Material painters and the three model atlases.
#include "materials.h"

#include <cmath>

#include "noise.h"

namespace assetgen {

namespace {

// Base paint with mottling, fine grain and grime toward the bottom.
Painter paint(Colour base, float mottle, float grain, uint32_t seed, float grime = 0.15f) {
    return [=](Image& img, Random&) {
        for (int y = 0; y < img.h; ++y)
            for (int x = 0; x < img.w; ++x) {
                float m = fbm2(x / 14.0f, y / 14.0f, 3, seed);
                float g = valueNoise2(x * 0.9f, y * 0.9f, seed + 1);
                float k = 1.0f + m * mottle + g * grain - grime * float(y) / float(img.h);
                img.at(x, y) = shade(base, k);
            }
    };
}

// Paint with panel lines and rivets every `panel` texels.
Painter panels(Colour base, int panelW, int panelH, uint32_t seed, float mottle = 0.12f) {
    Painter p = paint(base, mottle, 0.05f, seed);
    return [=](Image& img, Random& r) {
        p(img, r);
        for (int y = 0; y < img.h; ++y)
            for (int x = 0; x < img.w; ++x) {
                bool lineX = x % panelW == 0, lineY = y % panelH == 0;
                if (lineX || lineY) img.at(x, y) = shade(img.at(x, y), 0.72f);
                else if ((x % panelW == 1) || (y % panelH == 1)) img.at(x, y) = shade(img.at(x, y), 1.08f);
                if (x % panelW == 3 && y % 6 == 3) img.at(x, y) = shade(img.at(x, y), 0.8f);
            }
    };
}

Painter camo(Colour a, Colour b, Colour c, uint32_t seed) {
    return [=](Image& img, Random&) {
        for (int y = 0; y < img.h; ++y)
            for (int x = 0; x < img.w; ++x) {
                float n1 = fbm2(x / 18.0f, y / 12.0f, 3, seed), n2 = fbm2(x / 15.0f + 9, y / 20.0f, 3, seed + 5);
                Colour col = n1 > 0.12f ? b : a;
                if (n2 > 0.22f) col = c;
                img.at(x, y) = shade(col, 1.0f + 0.06f * valueNoise2(x * 0.8f, y * 0.8f, seed + 9));
            }
    };
}

Painter tracks() {
    return [](Image& img, Random&) {
        for (int y = 0; y < img.h; ++y)
            for (int x = 0; x < img.w; ++x) {
                int link = x % 8;
                float k = link < 2 ? 0.55f : link < 6 ? 0.9f : 0.75f;
                k += 0.08f * valueNoise2(x * 0.7f, y * 0.7f, 41);
                Colour base = rgb255(66, 62, 56);
                if (y < 2 || y >= img.h - 2) k *= 0.8f;
                img.at(x, y) = shade(base, k);
            }
    };
}

// Road wheels seen from the side, on a dark track band (fitted to the face).
Painter wheelSide() {
    return [](Image& img, Random&) {
        Colour track = rgb255(56, 52, 48), wheel = rgb255(74, 80, 56), hub = rgb255(48, 50, 40);
        for (int y = 0; y < img.h; ++y)
            for (int x = 0; x < img.w; ++x) img.at(x, y) = shade(track, 0.9f + 0.1f * float((x / 3) % 2));
        int n = 5;
        float r = img.h * 0.36f;
        for (int k = 0; k < n; ++k) {
            float cx = (k + 0.5f) * img.w / float(n), cy = img.h * 0.55f;
            drawDisc(img, cx, cy, r, wheel, 1.0f);
            drawDisc(img, cx, cy, r * 0.45f, hub, 1.0f);
        }
        fillRect(img, 0, 0, img.w, int(img.h * 0.12f), shade(track, 0.75f));
    };
}

Painter wreckPaint(float darkness) {
    return [=](Image& img, Random&) {
        for (int y = 0; y < img.h; ++y)
            for (int x = 0; x < img.w; ++x) {
                float n = fbm2(x / 10.0f, y / 10.0f, 4, 61);
                Colour burnt = rgb255(34, 30, 28), rust = rgb255(120, 62, 34);
                Colour c = mixColour(burnt, rust, saturate(0.4f + n * 1.4f) * (1 - darkness));
                img.at(x, y) = shade(c, 1.0f + 0.15f * valueNoise2(x * 0.8f, y * 0.8f, 62));
            }
    };
}

Painter glassPaint() {
    return [](Image& img, Random&) {
        for (int y = 0; y < img.h; ++y)
            for (int x = 0; x < img.w; ++x) {
                float t = float(y) / img.h;
                Colour c = mixColour(rgb255(150, 180, 200), rgb255(30, 44, 60), t);
                float streak = std::exp(-std::pow((x - y * 0.6f - img.w * 0.25f) / 3.0f, 2.0f));
                c = mixColour(c, rgb255(230, 240, 245), streak * 0.6f);
                img.at(x, y) = c;
            }
    };
}

Painter roundelPaint() {
    return [](Image& img, Random&) {
        for (Colour& c : img.px) c = rgb255(96, 104, 92);
        float cx = img.w / 2.0f, cy = img.h / 2.0f, r = img.w * 0.46f;
        drawDisc(img, cx, cy, r, rgb255(236, 232, 220), 1.0f);
        drawDisc(img, cx, cy, r * 0.72f, rgb255(176, 30, 28), 1.0f);
        drawDisc(img, cx, cy, r * 0.3f, rgb255(236, 232, 220), 1.0f);
    };
}

Painter cratePaint(bool medic) {
    return [=](Image& img, Random&) {
        Colour base = medic ? rgb255(226, 224, 214) : rgb255(112, 104, 64);
        for (int y = 0; y < img.h; ++y)
            for (int x = 0; x < img.w; ++x) {
                float plank = medic ? 1.0f : 0.92f + 0.08f * float((y / 8) % 2);
                float n = valueNoise2(x * 0.3f, y * 1.5f, 71);
                img.at(x, y) = shade(base, plank + 0.06f * n);
            }
        int b = img.w / 10;
        fillRect(img, 0, 0, img.w, b, shade(base, 0.7f));
        fillRect(img, 0, img.h - b, img.w, b, shade(base, 0.7f));
        fillRect(img, 0, 0, b, img.h, shade(base, 0.7f));
        fillRect(img, img.w - b, 0, b, img.h, shade(base, 0.7f));
        if (medic) {
            int w = img.w / 6, l = img.w / 2;
            fillRect(img, img.w / 2 - w / 2, img.h / 2 - l / 2, w, l, rgb255(196, 30, 30));
            fillRect(img, img.w / 2 - l / 2, img.h / 2 - w / 2, l, w, rgb255(196, 30, 30));
        } else {
            // Stencilled rounds.
            for (int k = 0; k < 3; ++k)
                fillRect(img, img.w / 4 + k * img.w / 5, img.h / 3, img.w / 12, img.h / 3, rgb255(214, 184, 60));
        }
    };
}

Painter clothPaint() {
    return [](Image& img, Random&) {
        for (int y = 0; y < img.h; ++y)
            for (int x = 0; x < img.w; ++x) {
                bool stripe = (x / (img.w / 4)) % 2 == 0;
                Colour c = stripe ? rgb255(236, 232, 222) : rgb255(214, 96, 48);
                img.at(x, y) = shade(c, 0.92f + 0.08f * float(y) / img.h);
            }
    };
}

Painter jacketPaint() {
    // Perforated cooling jacket: rows of holes.
    return [](Image& img, Random&) {
        Colour steel = rgb255(62, 64, 70);
        for (int y = 0; y < img.h; ++y)
            for (int x = 0; x < img.w; ++x) {
                float k = 1.0f + 0.05f * valueNoise2(x * 0.5f, y * 0.5f, 81);
                img.at(x, y) = shade(steel, k);
            }
        for (int y = 4; y < img.h; y += 10)
            for (int x = 4; x < img.w; x += 10) drawDisc(img, float(x), float(y), 2.6f, rgb255(14, 14, 16), 0.8f);
        for (int y = 0; y < img.h; ++y) img.at(img.w / 2, y) = shade(img.at(img.w / 2, y), 1.15f);
    };
}

Painter steelPaint() {
    return [](Image& img, Random&) {
        for (int y = 0; y < img.h; ++y)
            for (int x = 0; x < img.w; ++x) {
                float band = 0.85f + 0.3f * std::exp(-std::pow((float(y) / img.h - 0.35f) / 0.15f, 2.0f));
                float k = band + 0.04f * valueNoise2(x * 0.2f, y * 1.0f, 82);
                img.at(x, y) = shade(rgb255(70, 72, 78), k);
            }
    };
}

Painter diamondPlate() {
    return [](Image& img, Random&) {
        for (int y = 0; y < img.h; ++y)
            for (int x = 0; x < img.w; ++x) {
                int u = (x + y) % 8, v = (x - y + 64) % 8;
                bool bump = (u == 0 && (y / 4) % 2 == 0) || (v == 0 && (y / 4) % 2 == 1);
                float k = 0.95f + 0.08f * valueNoise2(x * 0.15f, y * 0.15f, 83) + (bump ? 0.18f : 0.0f);
                img.at(x, y) = shade(rgb255(92, 94, 90), k);
            }
    };
}

Painter sandbagPaint() {
    return [](Image& img, Random&) {
        for (Colour& c : img.px) c = rgb255(80, 74, 56);
        int bw = img.w / 4, bh = img.h / 4;
        for (int row = 0; row < 4; ++row)
            for (int k = -1; k < 5; ++k) {
                float cx = (k + (row % 2) * 0.5f + 0.5f) * bw, cy = (row + 0.5f) * bh;
                for (int y = 0; y < img.h; ++y)
                    for (int x = 0; x < img.w; ++x) {
                        float dx = (x + 0.5f - cx) / (bw * 0.52f), dy = (y + 0.5f - cy) / (bh * 0.55f);
                        float d = dx * dx + dy * dy;
                        if (d < 1) img.at(x, y) = shade(rgb255(176, 158, 116), 1.05f - 0.35f * d + 0.05f * valueNoise2(x * 0.8f, y * 0.8f, 84));
                    }
            }
    };
}

Painter palmLeafPaint() {
    return [](Image& img, Random&) {
        for (Colour& c : img.px) c = Colour{0, 0, 0, 0};
        // A frond: a curved rib with leaflets; drawn to fill the patch.
        float w = float(img.w), h = float(img.h);
        for (int k = 0; k < 26; ++k) {
            float t = (k + 0.5f) / 26.0f;
            float x = t * w, y = h * 0.5f + std::sin(t * 2.2f) * h * 0.08f;
            float len = h * 0.46f * (1.0f - t * 0.7f);
            Colour leaf = mixColour(rgb255(58, 96, 38), rgb255(104, 140, 56), float(k % 3) / 2.0f);
            drawCapsule(img, x, y, x + w * 0.05f, y - len, 2.2f, 0.8f, leaf);
            drawCapsule(img, x, y, x + w * 0.05f, y + len, 2.2f, 0.8f, shade(leaf, 0.85f));
        }
        drawCapsule(img, 0, h * 0.5f, w, h * 0.5f + std::sin(2.2f) * h * 0.08f, 2.0f, 1.0f, rgb255(110, 100, 56));
    };
}

Painter wirePaint() {
    return [](Image& img, Random&) {
        for (Colour& c : img.px) c = Colour{0, 0, 0, 0};
        Colour wire = rgb255(70, 66, 62);
        // Coils: overlapping loops, and a post at each end.
        for (int k = 0; k < 9; ++k) {
            float cx = (k + 0.5f) * img.w / 9.0f, cy = img.h * 0.55f, r = img.h * 0.38f;
            for (int a = 0; a < 48; ++a) {
                float t0 = a / 48.0f * 2 * kPi, t1 = (a + 1) / 48.0f * 2 * kPi;
                drawCapsule(img, cx + std::cos(t0) * r * 0.9f, cy + std::sin(t0) * r, cx + std::cos(t1) * r * 0.9f,
                            cy + std::sin(t1) * r, 0.7f, 0.7f, wire);
            }
        }
        for (int k = 0; k < 3; ++k) {
            float y = img.h * (0.2f + 0.3f * k);
            drawCapsule(img, 0, y, float(img.w), y + 1, 0.6f, 0.6f, wire);
        }
        fillRect(img, 0, 0, 3, img.h, rgb255(84, 66, 44));
        fillRect(img, img.w - 3, 0, 3, img.h, rgb255(84, 66, 44));
    };
}

Painter grassPaint() {
    return [](Image& img, Random& rng) {
        for (Colour& c : img.px) c = Colour{0, 0, 0, 0};
        for (int k = 0; k < 40; ++k) {
            float x = rng.range(2, float(img.w) - 2);
            float lean = rng.range(-6, 6), hgt = rng.range(0.4f, 0.95f) * img.h;
            Colour col = mixColour(rgb255(120, 128, 64), rgb255(170, 160, 96), rng.unit());
            drawCapsule(img, x, float(img.h), x + lean, img.h - hgt, 1.2f, 0.4f, col);
        }
    };
}

Painter lighthousePaint() {
    return [](Image& img, Random&) {
        for (int y = 0; y < img.h; ++y)
            for (int x = 0; x < img.w; ++x) {
                bool red = (y / (img.h / 6)) % 2 == 1;
                img.at(x, y) = shade(red ? rgb255(180, 40, 34) : rgb255(230, 226, 216), 0.95f + 0.05f * valueNoise2(x * 0.4f, y * 0.4f, 91));
            }
    };
}

}  // namespace

Materials buildMaterials(DataSet& data) {
    Materials m{};
    m.atlases.push_back(std::make_shared<Atlas>(slot::kUnitAtlas, 1024, "units.tex", false));
    Atlas& units = *m.atlases.back();
    auto reg = [&](Atlas& a, const char* name, int w, int h, float upt, Painter p, bool fit = false) {
        return a.material(name, w, h, 4, upt, std::move(p), fit);
    };
    m.olive = reg(units, "olive", 64, 64, 3.0f, panels(rgb255(96, 102, 62), 24, 20, 11));
    m.oliveDark = reg(units, "oliveDark", 32, 32, 3.0f, paint(rgb255(68, 72, 46), 0.12f, 0.05f, 12));
    m.track = reg(units, "track", 64, 16, 4.0f, tracks());
    m.wheels = reg(units, "wheels", 128, 32, 4.0f, wheelSide(), true);
    m.wreck = reg(units, "wreck", 64, 64, 3.0f, wreckPaint(0.2f));
    m.wreckDark = reg(units, "wreckDark", 32, 32, 3.0f, wreckPaint(0.7f));
    m.gunmetal = reg(units, "gunmetal", 64, 16, 3.0f, steelPaint());
    m.rubber = reg(units, "rubber", 16, 16, 4.0f, paint(rgb255(40, 40, 40), 0.1f, 0.05f, 13));
    m.navy = reg(units, "navy", 64, 64, 6.0f, panels(rgb255(104, 112, 116), 32, 21, 14, 0.18f));
    m.navyDeck = reg(units, "navyDeck", 64, 64, 6.0f, panels(rgb255(86, 90, 88), 12, 64, 15, 0.2f));
    m.rampPlate = reg(units, "rampPlate", 64, 64, 4.0f, panels(rgb255(98, 104, 106), 64, 8, 16, 0.2f), true);
    m.rust = reg(units, "rust", 32, 32, 6.0f, paint(rgb255(120, 70, 42), 0.3f, 0.1f, 17));
    m.jetCamo = reg(units, "jetCamo", 64, 64, 8.0f, camo(rgb255(92, 104, 88), rgb255(120, 128, 112), rgb255(70, 78, 66), 18));
    m.jetBelly = reg(units, "jetBelly", 32, 32, 8.0f, panels(rgb255(168, 176, 180), 16, 16, 19));
    m.glass = reg(units, "glass", 32, 32, 3.0f, glassPaint(), true);
    m.bomberSkin = reg(units, "bomberSkin", 64, 64, 12.0f, panels(rgb255(150, 154, 156), 20, 14, 20, 0.08f));
    m.bomberDark = reg(units, "bomberDark", 32, 32, 12.0f, paint(rgb255(60, 64, 66), 0.1f, 0.05f, 21));
    m.heliOlive = reg(units, "heliOlive", 64, 64, 5.0f, panels(rgb255(78, 86, 58), 20, 18, 22));
    m.heliGreen = reg(units, "heliGreen", 64, 64, 6.0f, camo(rgb255(86, 96, 64), rgb255(104, 100, 72), rgb255(62, 70, 48), 23));
    m.rotor = reg(units, "rotor", 32, 8, 8.0f, paint(rgb255(42, 44, 44), 0.05f, 0.05f, 24));
    m.transportGrey = reg(units, "transportGrey", 64, 64, 10.0f, panels(rgb255(122, 128, 118), 22, 16, 25));
    m.roundel = reg(units, "roundel", 32, 32, 4.0f, roundelPaint(), true);
    m.exhaust = reg(units, "exhaust", 16, 16, 4.0f, paint(rgb255(34, 32, 30), 0.1f, 0.1f, 26));
    m.propeller = reg(units, "propeller", 16, 16, 4.0f, paint(rgb255(30, 30, 32), 0.05f, 0.05f, 27));
    m.missileWhite = reg(units, "missileWhite", 32, 16, 3.0f, paint(rgb255(222, 222, 214), 0.05f, 0.03f, 28));
    m.missileRed = reg(units, "missileRed", 16, 16, 3.0f, paint(rgb255(180, 36, 30), 0.05f, 0.03f, 29));
    m.bombOlive = reg(units, "bombOlive", 32, 16, 3.0f, paint(rgb255(76, 82, 54), 0.1f, 0.03f, 30));
    m.brass = reg(units, "brass", 16, 16, 2.0f, paint(rgb255(196, 156, 64), 0.08f, 0.04f, 32));
    m.crateWood = reg(units, "crateWood", 64, 64, 2.0f, cratePaint(false), true);
    m.crateMedic = reg(units, "crateMedic", 64, 64, 2.0f, cratePaint(true), true);
    m.canopyCloth = reg(units, "canopyCloth", 64, 32, 6.0f, clothPaint(), true);
    m.cord = reg(units, "cord", 8, 8, 4.0f, paint(rgb255(200, 196, 184), 0.05f, 0.05f, 31));
    units.build(data.textures, "vehicles, boats, aircraft, ordnance and drops");

    m.atlases.push_back(std::make_shared<Atlas>(slot::kGunAtlas, 1024, "guns.tex", false));
    Atlas& guns = *m.atlases.back();
    m.gunSteel = reg(guns, "gunSteel", 128, 64, 0.6f, steelPaint());
    m.gunJacket = reg(guns, "gunJacket", 64, 128, 0.5f, jacketPaint());
    m.gunShield = reg(guns, "gunShield", 128, 128, 0.8f, panels(rgb255(86, 92, 62), 40, 40, 41, 0.1f));
    m.deckPlate = reg(guns, "deckPlate", 128, 128, 1.2f, diamondPlate());
    m.concrete = reg(guns, "concrete", 128, 128, 1.5f, paint(rgb255(150, 146, 136), 0.18f, 0.08f, 42));
    m.sandbag = reg(guns, "sandbag", 128, 64, 0.8f, sandbagPaint());
    m.ammoBox = reg(guns, "ammoBox", 64, 64, 0.8f, cratePaint(false), true);
    m.rail = reg(guns, "rail", 32, 32, 1.0f, paint(rgb255(70, 74, 60), 0.1f, 0.05f, 43));
    m.rock = reg(guns, "rock", 64, 64, 6.0f, paint(rgb255(120, 114, 102), 0.35f, 0.12f, 44, 0.05f));
    m.hedgehog = reg(guns, "hedgehog", 32, 32, 2.0f, wreckPaint(0.5f));
    m.bunker = reg(guns, "bunker", 64, 64, 4.0f, paint(rgb255(136, 132, 120), 0.25f, 0.1f, 45));
    m.palmTrunk = reg(guns, "palmTrunk", 32, 64, 3.0f, panels(rgb255(120, 96, 66), 32, 6, 46, 0.2f));
    m.lighthouse = reg(guns, "lighthouse", 64, 64, 10.0f, lighthousePaint(), true);
    m.lamp = reg(guns, "lamp", 16, 16, 4.0f, paint(rgb255(250, 236, 170), 0.02f, 0.02f, 47));
    guns.build(data.textures, "the guns, the emplacement and solid scenery");

    m.atlases.push_back(std::make_shared<Atlas>(slot::kSceneryAtlas, 256, "scenery.tex", true));
    Atlas& scenery = *m.atlases.back();
    m.palmLeaves = scenery.material("palmLeaves", 128, 64, 2, 4.0f, palmLeafPaint(), true);
    m.wire = scenery.material("wire", 128, 32, 2, 4.0f, wirePaint(), true);
    m.grassTuft = scenery.material("grassTuft", 64, 32, 2, 4.0f, grassPaint(), true);
    scenery.build(data.textures, "scenery sprites with holes: palm fronds, wire, grass");

    // Soft ground shadow: 255 leaves the ground as it is, lower darkens.
    std::vector<uint8_t> shadow(64 * 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            float dx = (x + 0.5f - 32) / 30.0f, dy = (y + 0.5f - 32) / 30.0f;
            float d = std::sqrt(dx * dx + dy * dy);
            float k = 1.0f - 0.5f * (1.0f - smoothstep(0.55f, 1.0f, d));
            shadow[size_t(y) * 64 + x] = uint8_t(std::lround(k * 255));
        }
    data.textures.addIntensity(slot::kShadow, "shadow.tex", shadow, 64, 64, "soft ground shadow (darken)");
    return m;
}

}  // namespace assetgen
