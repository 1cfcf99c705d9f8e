// Effect templates and their animation strips.
#include "effects.h"

#include <cmath>
#include <functional>

#include "environment.h"
#include "noise.h"

namespace assetgen {

namespace {

using FramePainter = std::function<void(Image&, int frame, float t)>;

// Paints `frames` frames of w x h (t runs 0..1 over the frames) into one strip.
Image strip(int w, int h, int frames, const FramePainter& paint) {
    // Frames are stacked down the strip, so frame f fills rows f*h up to f*h+h-1.
    Image out(w, h * frames);
    for (int f = 0; f < frames; ++f) {
        Image img(w, h);
        // t is f/(frames-1), so the first frame gets 0 and the last gets 1. With 5 frames it runs
        // 0, 0.25, 0.5, 0.75, 1. A single frame gets 0, which avoids dividing by zero.
        paint(img, f, frames > 1 ? float(f) / float(frames - 1) : 0.0f);
        out.blit(img, 0, f * h);
    }
    return out;
}

// A soft, noisy puff centred at (cx, cy) with radius r (in pixels).
void puff(Image& img, float cx, float cy, float r, const std::function<Colour(float d, float n)>& colour, uint32_t seed,
          float turbulence = 0.35f) {
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
            // dx and dy are the distances of the pixel centre from (cx, cy), measured in radii.
            float dx = (x + 0.5f - cx) / r, dy = (y + 0.5f - cy) / r;
            float n = fbm2(dx * 2.2f + 5.0f, dy * 2.2f, 4, seed);
            // Noise scaled by `turbulence` pushes the distance in and out, which makes the edge
            // ragged. Pixels whose disturbed distance reaches 1 are left untouched.
            float d = std::sqrt(dx * dx + dy * dy) + n * turbulence;
            if (d >= 1.0f) continue;
            Colour c = colour(d, n);
            if (c.a > 0) blendOver(img.at(x, y), c);
        }
}

// fireRamp has three linear pieces. For example, heat 0.6 falls in the middle piece at
// (0.6-0.4)/0.35 ≈ 0.57 of the way from orange to yellow.
Colour fireRamp(float heat) {
    // heat 1: white-yellow core, 0.5 orange, 0 dark red.
    if (heat > 0.75f) return mixColour(rgb255(255, 214, 120), rgb255(255, 250, 220), (heat - 0.75f) / 0.25f);
    if (heat > 0.4f) return mixColour(rgb255(240, 110, 30), rgb255(255, 214, 120), (heat - 0.4f) / 0.35f);
    return mixColour(rgb255(110, 30, 10), rgb255(240, 110, 30), heat / 0.4f);
}

void paintMuzzle(Image& img, int frame, float) {
    // Frame 0 is the full flash. Frames 1 and 2 are three quarters of its size, and later frames
    // are 0.45 of it.
    float size = frame == 0 ? 1.0f : frame <= 2 ? 0.75f : 0.45f;
    float fade = frame == 0 ? 1.0f : frame <= 2 ? 0.8f : 0.5f;
    float c = img.w / 2.0f;
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
            float dx = (x + 0.5f - c) / c, dy = (y + 0.5f - c) / c;
            float r = std::sqrt(dx * dx + dy * dy) / size;
            float ang = std::atan2(dy, dx);
            // |cos(2.5·angle)| peaks five times round the circle, which gives five petals whose
            // reach runs from 0.55 to 1 of the radius. Adding the frame number turns the petals
            // from frame to frame.
            float petals = 0.55f + 0.45f * std::pow(std::fabs(std::cos(ang * 2.5f + frame)), 3.0f);
            float v = saturate(1.0f - r / petals);
            if (v <= 0) continue;
            Colour col = fireRamp(saturate(v * 1.4f));
            col.a = saturate(v * 1.6f) * fade;
            blendOver(img.at(x, y), col);
        }
}

void paintExplosion(Image& img, int frame, float t) {
    float c = img.w / 2.0f;
    // Over the strip the ball grows with √t. Its heat is gone by t = 0.575, smoke takes over
    // between t = 0.15 and 0.6, the whole puff fades out from t = 0.55, and the centre rises 6
    // pixels.
    float grow = 0.55f + 0.42f * std::sqrt(t);
    float heatFall = saturate(1.15f - t * 2.0f);
    float smoke = smoothstep(0.15f, 0.6f, t);
    float alpha = 1.0f - smoothstep(0.55f, 1.0f, t);
    // The noise seed steps once every three frames, so the pattern holds for three frames and then
    // jumps.
    puff(img, c, c - t * 6.0f, c * grow, [&](float d, float n) {
        float heat = saturate((1.0f - d) * 1.3f + n * 0.5f) * heatFall;
        Colour fire = fireRamp(heat);
        Colour sm = mixColour(rgb255(40, 36, 34), rgb255(110, 104, 98), saturate(0.5f + n));
        Colour col = mixColour(fire, sm, saturate(smoke * 1.2f - heat * 0.8f));
        col.a = saturate((1.0f - d) * 3.0f) * alpha;
        return col;
    }, 1000 + uint32_t(frame / 3), 0.45f);
}

void paintBurst(Image& img, int frame, float t) {
    float c = img.w / 2.0f;
    // The burst's centre climbs from 0.75 to 0.5 of the height while its radius grows. Frames 0
    // and 1 are tinted toward a bright flash.
    puff(img, c, img.h * (0.75f - 0.25f * t), c * (0.45f + 0.5f * std::sqrt(t)), [&](float d, float n) {
        Colour col = mixColour(rgb255(150, 132, 104), rgb255(196, 182, 150), saturate(0.5f + n));
        if (frame < 2) col = mixColour(col, rgb255(255, 230, 160), 0.6f * (1 - d));
        col.a = saturate((1.0f - d) * 2.5f) * (1.0f - t * 0.95f);
        return col;
    }, 2000, 0.4f);
}

void paintGroundBlast(Image& img, int frame, float t) {
    // A fountain of earth from the bottom edge.
    float c = img.w / 2.0f;
    // The column's height grows with √t, and `up` measures each row in units of that height from
    // the bottom edge.
    float height = img.h * (0.35f + 0.6f * std::sqrt(t));
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
            float up = (img.h - (y + 0.5f)) / height;  // 0 at the bottom
            if (up > 1.2f) continue;
            // The column widens with height. Above 0.8 of the height an extra term rounds off the
            // top, and everything above 1.2 is skipped.
            float width = 0.25f + 0.55f * up;
            float dx = (x + 0.5f - c) / (c * width);
            // Subtracting t·6 in the noise lookup scrolls the noise as the blast goes on.
            float n = fbm2(x * 0.15f, y * 0.12f - t * 6.0f, 4, 3000);
            float d = std::fabs(dx) + n * 0.5f + std::max(0.0f, up - 0.8f) * 2.5f;
            if (d >= 1.0f) continue;
            Colour col = mixColour(rgb255(70, 54, 38), rgb255(150, 126, 96), saturate(0.5f + n + up * 0.3f));
            // During the first three frames the lower part of the column glows with fire.
            if (frame < 3 && up < 0.4f) col = mixColour(col, fireRamp(1.0f - up * 2.0f), 0.7f);
            col.a = saturate((1.0f - d) * 3.0f) * (1.0f - smoothstep(0.6f, 1.0f, t));
            blendOver(img.at(x, y), col);
        }
}

void paintSplash(Image& img, int, float t) {
    float c = img.w / 2.0f;
    // `rise` is a quarter sine wave that reaches 1 at t = 2/3 and then holds. The height then
    // sinks by up to 30% over the last 0.3 of the strip.
    float rise = std::sin(std::min(1.0f, t * 1.5f) * kPi * 0.5f);
    float height = img.h * (0.3f + 0.65f * rise) * (1.0f - smoothstep(0.7f, 1.0f, t) * 0.3f);
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
            float up = (img.h - (y + 0.5f)) / height;
            if (up > 1.3f) continue;
            // The width grows with the square of the height, which flares the top of the splash.
            float width = 0.3f + 0.5f * up * up;
            float dx = (x + 0.5f - c) / (c * width);
            float n = fbm2(x * 0.3f, y * 0.1f + t * 4.0f, 3, 4000);
            float d = std::fabs(dx) + n * 0.4f + std::max(0.0f, up - 0.85f) * 3.0f;
            if (d >= 1.0f) continue;
            Colour col = mixColour(rgb255(190, 212, 222), rgb255(250, 252, 252), saturate(0.6f + n));
            col.a = saturate((1.0f - d) * 2.5f) * (0.9f - 0.85f * smoothstep(0.5f, 1.0f, t));
            blendOver(img.at(x, y), col);
        }
}

void paintDirt(Image& img, int frame, float t) {
    // A clod that crumbles: several chunks drifting apart and fading.
    float c = img.w / 2.0f;
    // The generator gets the same seed on every frame, and the draws per frame are the same. The
    // chunks therefore keep their directions, colours and base sizes, and only t moves, shrinks
    // and fades them.
    Random rng(5000);
    int chunks = 5;
    for (int k = 0; k < chunks; ++k) {
        float ang = rng.range(0, 2 * kPi), dist = rng.range(0.0f, 0.25f) + t * 0.45f;
        float r = c * rng.range(0.25f, 0.45f) * (1.0f - 0.5f * t);
        Colour col = mixColour(rgb255(58, 44, 30), rgb255(104, 84, 60), rng.unit());
        col.a = 1.0f - smoothstep(0.6f, 1.0f, t);
        drawDisc(img, c + std::cos(ang) * dist * c, c + std::sin(ang) * dist * c, r, col, 1.0f);
    }
    (void)frame;
}

void paintSoldierHit(Image& img, int, float t) {
    float c = img.w / 2.0f;
    puff(img, c, c, c * (0.4f + 0.55f * t), [&](float d, float n) {
        Colour col = mixColour(rgb255(120, 20, 16), rgb255(150, 120, 100), saturate(t * 1.2f + n * 0.3f));
        col.a = saturate((1.0f - d) * 2.0f) * (1.0f - t);
        return col;
    }, 6000, 0.5f);
}

void paintImpact(Image& img, int frame, float t) {
    float c = img.w / 2.0f;
    // The seed differs per frame, so the seven rays point in new directions every frame.
    Random rng(7000 + uint32_t(frame));
    float fade = 1.0f - t;
    // A soft halo and a sharper white core both shrink as t rises, and everything fades with 1 -
    // t.
    drawDisc(img, c, c, c * (0.5f - 0.3f * t), Colour{1.0f, 0.92f, 0.6f, 0.9f * fade}, 2.0f);
    drawDisc(img, c, c, c * (0.22f - 0.12f * t), Colour{1.0f, 1.0f, 0.95f, fade}, 1.0f);
    for (int k = 0; k < 7; ++k) {
        float ang = rng.range(0, 2 * kPi), len = c * rng.range(0.5f, 0.95f) * (0.4f + 0.6f * t);
        drawCapsule(img, c, c, c + std::cos(ang) * len, c + std::sin(ang) * len, 1.0f, 0.3f,
                    Colour{1.0f, 0.8f, 0.4f, fade});
    }
}

// `dark` picks the palette, the opacity and the seed range. Dark smoke also starts out
// fire-coloured for the first 12% of its life.
void paintSmoke(Image& img, int frame, float t, bool dark) {
    float c = img.w / 2.0f;
    puff(img, c, c, c * (0.35f + 0.6f * std::sqrt(t)), [&](float d, float n) {
        Colour col = dark ? mixColour(rgb255(28, 26, 26), rgb255(74, 70, 68), saturate(0.5f + n))
                          : mixColour(rgb255(150, 148, 146), rgb255(214, 212, 208), saturate(0.5f + n));
        if (dark && t < 0.12f) col = mixColour(fireRamp(0.7f), col, t / 0.12f);
        col.a = saturate((1.0f - d) * 2.0f) * (dark ? 0.9f : 0.7f) * (1.0f - smoothstep(0.3f, 1.0f, t));
        return col;
    }, (dark ? 8000u : 9000u) + uint32_t(frame / 6), 0.45f);
}

void paintTrail(Image& img, int frame, float) {
    float c = img.w / 2.0f;
    // (frame·7)%4 gives 0, 3, 2, 1 for frames 0 to 3, so the flicker runs 0.8, 1.0, 0.933 and
    // 0.867.
    float flicker = 0.8f + 0.2f * float((frame * 7) % 4) / 3.0f;
    drawDisc(img, c, c, c * 0.9f * flicker, Colour{1.0f, 0.55f, 0.15f, 0.45f}, c * 0.6f);
    drawDisc(img, c, c, c * 0.45f * flicker, Colour{1.0f, 0.9f, 0.6f, 0.95f}, 3.0f);
}

void paintMark(Image& img, int frame, float) {
    // Looping flames: 37 frames, every flicker completes a whole number of cycles.
    const float phase = float(frame) / 37.0f * 2 * kPi;
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
            float u = (x + 0.5f) / img.w - 0.5f, v = 1.0f - (y + 0.5f) / img.h;  // v up
            float sway = 0.08f * std::sin(phase * 2 + v * 6) + 0.05f * std::sin(phase * 3 + v * 11);
            float width = 0.42f * (1.0f - v) * (0.85f + 0.15f * std::sin(phase * 4 + v * 9));
            // The flame narrows toward the top and sways more there. The floor of 0.02 keeps the
            // tip from dividing by zero width.
            float d = std::fabs(u - sway * v) / std::max(0.02f, width);
            if (d >= 1.0f || v > 0.95f) continue;
            float heat = saturate((1.0f - d) * (1.1f - v));
            Colour col = fireRamp(heat);
            col.a = saturate((1.0f - d) * 2.0f) * saturate((1.0f - v) * 1.5f);
            blendOver(img.at(x, y), col);
        }
}

Image glowDot(int size, Colour core, Colour halo) {
    Image img(size, size);
    float c = size / 2.0f;
    drawDisc(img, c, c, c * 0.95f, halo, c * 0.6f);
    drawDisc(img, c, c, c * 0.4f, core, 1.5f);
    return img;
}

void addEffectTexture(DataSet& data, int first, int count, const std::string& file, const Image& img, int frames,
                      const std::string& note) {
    // Only `first` holds the pixels. The following count-1 slots are instances of it. For example,
    // the muzzle flash in slot 6 with count 8 gives slots 7 to 13 pointing at 6.
    data.textures.addArgb32(first, file, img, frames, note);
    for (int i = 1; i < count; ++i) data.textures.addInstance(first + i, first);
}

// The jets' smoke trails: a long soft streak behind the jet, two crossed
// planes so that it reads from any side.
void addJetTrails(DataSet& data) {
    Image img(64, 256);
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
            // `along` runs from 0 at the jet to 1 at the far end of the trail. The width grows and
            // the opacity falls along it, and the first 8% is tinted with fire.
            float along = (y + 0.5f) / img.h;  // 0 at the jet
            float u = (x + 0.5f) / img.w - 0.5f;
            float width = 0.18f + 0.3f * along;
            float n = fbm2(x * 0.08f, y * 0.05f, 4, 9900);
            float d = std::fabs(u) / width + n * 0.3f;
            if (d >= 1.0f) continue;
            Colour col = mixColour(rgb255(40, 38, 38), rgb255(120, 116, 112), saturate(along + n));
            if (along < 0.08f) col = mixColour(fireRamp(0.8f), col, along / 0.08f);
            col.a = saturate((1.0f - d) * 2.0f) * (1.0f - along) * 0.85f;
            img.at(x, y) = col;
        }
    // The trail image lands in slot 467, and slots 468 to 470 are instances of it, one for each
    // trail object.
    addEffectTexture(data, 467, 4, "jettrail.tex", img, 1, "smoke trails of crashing jets (objects 203-206)");
    for (int k = 0; k < 4; ++k) {
        ModelObject& o = data.model.add(203 + k, "smoke trail of a crashing jet");
        o.visible = 0;
        // Each streak runs from z = 200 to z = 2400 and widens from a half-width of 40 to 260.
        const float len = 2200, w0 = 40, w1 = 260;
        // Each quad is added twice. The copy has its vertices and uv reversed together, so it
        // faces the other way with the same mapping, and the trail shows from both sides.
        auto quad = [&](std::vector<Vec3> pts) {
            Poly p;
            p.type = PolyType::SortTxtr32TZ;
            p.texture = 467 + k;
            p.v = pts;
            p.uv = {{0, 0}, {63, 0}, {63, 255}, {0, 255}};
            o.shape.push_back(p);
            Poly back = p;
            std::reverse(back.v.begin(), back.v.end());
            std::reverse(back.uv.begin(), back.uv.end());
            o.shape.push_back(back);
        };
        // One plane lies flat and one stands upright, crossed along the trail's axis.
        quad({{-w0, 0, 200}, {w0, 0, 200}, {w1, 0, 200 + len}, {-w1, 0, 200 + len}});
        quad({{0, -w0, 200}, {0, w0, 200}, {0, w1, 200 + len}, {0, -w1, 200 + len}});
    }
}

}  // namespace

void addTemplate(DataSet& data, int object, const std::string& note, int copies, int firstSlot, int fixedSlot,
                 PolyType type, float x0, float y0, float x1, float y1, int texW, int texH) {
    ModelObject& o = data.model.add(object, note);
    o.visible = 1;
    Poly p;
    p.type = type;
    // Facing +z (toward the camera at rest), counter-clockwise.
    p.v = {{x0, y1, 0}, {x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}};
    // Texture row 0 maps to y1, so the top of the image sits at the quad's upper edge.
    p.uv = {{0, 0}, {0, texH - 1}, {texW - 1, texH - 1}, {texW - 1, 0}};
    // The shape gets one polygon plus one per copy. For the muzzle flash (copies 8, first slot 6)
    // the textures are 6, 6, 7 … 13. With a fixed slot, every polygon uses that slot.
    p.texture = fixedSlot >= 0 ? fixedSlot : firstSlot;
    o.shape.push_back(p);
    for (int i = 0; i < copies; ++i) {
        p.texture = fixedSlot >= 0 ? fixedSlot : firstSlot + i;
        o.shape.push_back(p);
    }
}

void addEffects(DataSet& data) {
    using namespace std::placeholders;
    const PolyType T = PolyType::SortTxtr32TZ;

    data.textures.addArgb32(slot::kTracer, "tracer.tex", glowDot(16, {1, 1, 0.8f, 1}, {1, 0.6f, 0.2f, 0.7f}), 1,
                            "shell tracer");
    data.textures.addArgb32(slot::kHeavyShell, "heavyshell.tex", glowDot(16, {1, 0.9f, 0.6f, 1}, {1, 0.4f, 0.1f, 0.6f}),
                            1, "heavy shell");
    {
        Image g(16, 16);
        drawDisc(g, 8, 8, 5.5f, Colour{0.22f, 0.24f, 0.16f, 1}, 1.0f);
        drawDisc(g, 6.5f, 6.5f, 2.0f, Colour{0.45f, 0.48f, 0.36f, 1}, 1.0f);
        data.textures.addArgb32(slot::kGrenade, "grenade.tex", g, 1, "grenades thrown by soldiers");
    }

    {
        // A turning rotor's swept disc: faint, darker toward the blade tips.
        Image disc(64, 64);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                float r = std::hypot(x + 0.5f - 32, y + 0.5f - 32) / 31.5f;
                if (r > 1.0f) continue;
                // The rotor disc's opacity is 0.10 in the middle and rises to about 0.32 toward
                // the rim. It then falls to about 0.12 over the outer 4%, which softens the edge.
                float a = 0.10f + 0.22f * smoothstep(0.55f, 0.95f, r) - 0.2f * smoothstep(0.96f, 1.0f, r);
                disc.at(x, y) = Colour{0.16f, 0.17f, 0.17f, std::max(0.0f, a)};
            }
        data.textures.addArgb32(slot::kRotorBlur, "rotorblur.tex", disc, 1, "turning rotor and propeller discs");
    }
    // The frame count of each strip matches the frames passed to addArgb32. The slot count is the
    // size of the matching template's pool.
    addEffectTexture(data, 6, 8, "muzzle.tex", strip(64, 64, 5, paintMuzzle), 5, "muzzle flashes (slots 6-13)");
    addEffectTexture(data, 33, 8, "explosion.tex", strip(64, 64, 32, paintExplosion), 32, "big explosions (33-40)");
    addEffectTexture(data, 41, 8, "burst.tex", strip(32, 32, 12, paintBurst), 12, "shell bursts (41-48)");
    addEffectTexture(data, 49, 8, "blast.tex", strip(64, 64, 12, paintGroundBlast), 12, "ground blasts (49-56)");
    addEffectTexture(data, 57, 8, "splash.tex", strip(32, 64, 20, paintSplash), 20, "splashes (57-64)");
    addEffectTexture(data, 65, 36, "dirt.tex", strip(16, 16, 60, paintDirt), 60, "dirt clods (65-100)");
    addEffectTexture(data, 102, 4, "soldierhit.tex", strip(32, 32, 10, paintSoldierHit), 10, "soldier hits (102-105)");
    addEffectTexture(data, 106, 8, "impact.tex", strip(32, 32, 16, paintImpact), 16, "impact flashes (106-113)");
    // bind fixes `dark` at false for pale smoke. The aircraft smoke below binds it to true.
    addEffectTexture(data, 115, 120, "smoke.tex", strip(32, 32, 60, std::bind(paintSmoke, _1, _2, _3, false)), 60,
                     "smoke puffs (115-234)");
    addEffectTexture(data, 235, 12, "trail.tex", strip(32, 32, 4, paintTrail), 4, "missile exhaust (235-246)");
    addEffectTexture(data, 335, 120, "unitsmoke.tex", strip(32, 32, 60, std::bind(paintSmoke, _1, _2, _3, true)), 60,
                     "burning aircraft smoke (335-454)");
    // The flames use 37 frames, the same count paintMark's loop is built on.
    addEffectTexture(data, 455, 12, "flames.tex", strip(16, 32, 37, paintMark), 37, "burning soldiers (455-466)");

    // Templates: object, pool size, first slot, facing quad (x0, y0, x1, y1).
    addTemplate(data, 35, "shell template (ShellPool, 80)", 80, 0, slot::kTracer, T, -9, -9, 9, 9, 16, 16);
    addTemplate(data, 36, "muzzle flash template (8)", 8, 6, -1, T, -16, -16, 16, 16, 64, 64);
    addTemplate(data, 144, "heavy shell template (4)", 4, 0, slot::kHeavyShell, T, -12, -12, 12, 12, 16, 16);
    addTemplate(data, 145, "big explosion template (8)", 8, 33, -1, T, -64, -64, 64, 64, 64, 64);
    // Burst, blast and splash quads start at y = 0, so they rise from their origin, matching
    // painters that build up from the image's bottom half.
    addTemplate(data, 146, "shell burst template (8)", 8, 41, -1, T, -32, 0, 32, 64, 32, 32);
    addTemplate(data, 147, "ground blast template (8)", 8, 49, -1, T, -70, 0, 70, 140, 64, 64);
    addTemplate(data, 148, "splash template (8)", 8, 57, -1, T, -30, 0, 30, 90, 32, 64);
    addTemplate(data, 149, "dirt template (36)", 36, 65, -1, T, -10, -10, 10, 10, 16, 16);
    addTemplate(data, 155, "soldier hit template (4)", 4, 102, -1, T, -28, -28, 28, 28, 32, 32);
    addTemplate(data, 156, "impact template (8)", 8, 106, -1, T, -14, -14, 14, 14, 32, 32);
    addTemplate(data, 199, "smoke template (120)", 120, 115, -1, T, -26, -26, 26, 26, 32, 32);
    addTemplate(data, 200, "missile exhaust template (12)", 12, 235, -1, T, -12, -12, 12, 12, 32, 32);
    addTemplate(data, 201, "aircraft smoke template (120)", 120, 335, -1, T, -34, -34, 34, 34, 32, 32);
    addTemplate(data, 202, "burning soldier template (12)", 12, 455, -1, T, -40, -60, 40, 60, 16, 32);
    addTemplate(data, 218, "grenade template (8)", 8, 0, slot::kGrenade, T, -7, -7, 7, 7, 16, 16);

    // The jet trails add both the textures in slots 467 to 470 and the objects 203 to 206.
    addJetTrails(data);
}

}  // namespace assetgen
