// Landing barges with their bow ramps, tanks (hull, turret, gun mount,
// barrel), armoured personnel carriers with rear ramps, and their shadows.
#include <array>
#include <cmath>

#include "bounding_volume.h"
#include "models.h"

namespace assetgen {

namespace {

// Barge: origin at the water line amidships, bow toward -z. The cargo deck is
// at y 40, where tanks, APCs and soldiers ride; the bow ramp hinges at the
// deck's front edge.
constexpr float kBargeBow = -560, kBargeStern = 650, kBargeHalf = 205, kBargeTop = 150, kDeck = 40;

Mesh bargeHull(const Materials& m, bool wrecked) {
    Mesh h;
    const Material* hull = wrecked ? m.wreck : m.navy;
    const Material* deck = wrecked ? m.wreckDark : m.navyDeck;
    const float w = kBargeHalf, wi = w - 22, bot = -12, b = kBargeBow, s = kBargeStern;
    // Outer sides, slightly flared.
    for (int side = -1; side <= 1; side += 2) {
        float sx = float(side);
        h.face({{sx * (w - 15), bot, b}, {sx * (w - 15), bot, s}, {sx * w, kBargeTop, s}, {sx * w, kBargeTop, b}}, hull, {sx, 0, 0});
        h.face({{sx * wi, kDeck, b}, {sx * wi, kDeck, 440}, {sx * wi, kBargeTop, 440}, {sx * wi, kBargeTop, b}}, hull, {-sx, 0, 0});
        h.face({{sx * wi, kBargeTop, b}, {sx * w, kBargeTop, b}, {sx * w, kBargeTop, s}, {sx * wi, kBargeTop, s}}, deck, {0, 1, 0});
        // Front edges of the side walls around the ramp opening.
        h.face({{sx * wi, kDeck - 50, b}, {sx * (w - 15), bot, b}, {sx * w, kBargeTop, b}, {sx * wi, kBargeTop, b}}, hull, {0, 0, -1});
    }
    // Bow sill under the ramp, transom, cargo deck.
    h.face({{-wi, kDeck, b}, {wi, kDeck, b}, {w - 15, bot, b}, {-(w - 15), bot, b}}, hull, {0, 0, -1});
    h.face({{-(w - 15), bot, s}, {w - 15, bot, s}, {w, kBargeTop, s}, {-w, kBargeTop, s}}, hull, {0, 0, 1});
    h.face({{-wi, kDeck, b}, {-wi, kDeck, 440}, {wi, kDeck, 440}, {wi, kDeck, b}}, deck, {0, 1, 0});
    // Wheelhouse at the stern, with a mast.
    h.box({-150, kDeck, 440}, {150, 250, 630}, hull, 4);
    h.box({-70, 250, 520}, {70, 300, 620}, hull, 4);
    h.box({-6, 300, 560}, {6, 420, 572}, m.gunmetal, 4);
    if (wrecked) h.box({-60, 250, 480}, {40, 262, 560}, m.wreckDark, 4);
    return h;
}

// Ramp: origin at the hinge; closed it leans forward 20 degrees, so that when
// the barge lowers it by 80 degrees it slopes gently down to the water.
Mesh bargeRamp(const Materials& m, bool wrecked) {
    Mesh r;
    const Material* plate = wrecked ? m.wreck : m.rampPlate;
    const float w = kBargeHalf - 24, len = 200, lean = 20 * kDegree, t = 10;
    Vec3 up{0, std::cos(lean), -std::sin(lean)};
    Vec3 normal{0, std::sin(lean), std::cos(lean)};  // toward the cargo deck
    Vec3 top = up * len;
    auto P = [&](float x, Vec3 base) { return Vec3{x, base.y, base.z}; };
    Vec3 o{0, 0, 0}, ob = normal * -t, tb = top + normal * -t;
    r.face({P(-w, o), P(w, o), P(w, top), P(-w, top)}, plate, normal);       // inner face
    r.face({P(-w, ob), P(-w, tb), P(w, tb), P(w, ob)}, plate, -normal);      // outer face
    r.face({P(-w, top), P(w, top), P(w, tb), P(-w, tb)}, m.navyDeck, up);    // top edge
    r.face({P(-w, o), P(-w, top), P(-w, tb), P(-w, ob)}, plate, {-1, 0, 0});
    r.face({P(w, o), P(w, ob), P(w, tb), P(w, top)}, plate, {1, 0, 0});
    return r;
}

// Tank: hull origin on the ground between the tracks, front toward -z.
constexpr float kTankTurretY = 92, kTankMountY = 24;

void tankTracks(Mesh& h, const Material* side, const Material* band) {
    std::vector<std::pair<float, float>> profile = {{-232, 34}, {-196, 0}, {196, 0}, {232, 34}, {214, 58}, {-214, 58}};
    for (int s = -1; s <= 1; s += 2) {
        float x0 = s > 0 ? 82 : -126, x1 = s > 0 ? 126 : -82;
        Mesh tr;
        extrudeX(tr, profile, x0, x1, side, band);
        h.append(tr);
    }
}

Mesh tankHull(const Materials& m, bool wrecked) {
    Mesh h;
    const Material* paint = wrecked ? m.wreck : m.olive;
    tankTracks(h, wrecked ? m.wreckDark : m.wheels, wrecked ? m.wreckDark : m.track);
    std::vector<std::pair<float, float>> body = {{-238, 52}, {224, 52}, {224, 88}, {-168, 93}};
    extrudeX(h, body, -130, 130, paint, paint);
    h.box({-82, 12, -190}, {82, 52, 200}, wrecked ? m.wreckDark : m.oliveDark, 4 | 8);
    // Engine deck grille and stowage.
    h.box({-70, 88, 120}, {70, 94, 210}, wrecked ? m.wreckDark : m.oliveDark, 4);
    h.box({100, 88, -60}, {124, 104, 100}, wrecked ? m.wreckDark : m.oliveDark, 4);
    if (wrecked) {
        // Torn fender and a plate blown loose.
        h.face({{-130, 88, -120}, {-150, 70, -60}, {-140, 95, 20}}, m.wreckDark, {-1, 0.5f, 0});
        h.box({-40, 93, -40}, {40, 98, 30}, m.wreckDark, 4);
    }
    return h;
}

Mesh tankTurret(const Materials& m, bool wrecked) {
    Mesh t;
    const Material* paint = wrecked ? m.wreck : m.olive;
    // Octagonal turret, longer toward the rear bustle; origin on its axis.
    std::vector<Vec3> lowRing, highRing;
    const float xs[8] = {-40, 40, 74, 74, 52, -52, -74, -74}, zs[8] = {-78, -78, -40, 48, 104, 104, 48, -40};
    for (int i = 0; i < 8; ++i) {
        lowRing.push_back({xs[i], 0, zs[i]});
        highRing.push_back({xs[i] * 0.84f, 44, zs[i] * 0.86f + 6});
    }
    t.loft({lowRing, highRing}, paint, false, true);
    // Commander's cupola and hatch.
    t.cylinder({30, 44, 36}, {30, 58, 36}, 16, 14, 8, wrecked ? m.wreckDark : m.oliveDark, false, true);
    if (!wrecked) t.box({-46, 44, 30}, {-20, 48, 60}, m.oliveDark, 4);
    // A wrecked turret sits askew, lifted off its ring by the blast.
    if (wrecked) t.transform(-7, 9, 5, {4, 5, 8});
    return t;
}

Mesh tankMount(const Materials& m) {
    Mesh mt;
    mt.box({-28, -15, -96}, {28, 15, -62}, m.gunmetal);  // bare steel suits the intact and the burnt tank
    mt.box({-16, 8, -90}, {-6, 20, -64}, m.oliveDark, 4);  // sight
    return mt;
}

Mesh tankBarrel(const Materials& m) {
    Mesh b;
    b.cylinder({0, 0, -96}, {0, 0, -228}, 7, 6, 8, m.gunmetal, false, false);
    b.cylinder({0, 0, -150}, {0, 0, -172}, 8.5f, 8.5f, 8, m.gunmetal, true, true);  // fume extractor
    b.cylinder({0, 0, -228}, {0, 0, -246}, 9.5f, 9.5f, 8, m.oliveDark, true, true);  // muzzle brake
    return b;
}

// APC: origin on the ground at the rear ramp's hinge (so that the ramp sits
// right whichever way the hull turns), front toward -z; the soldiers leave
// over the ramp right at the origin.
constexpr float kApcRampY = 18, kApcBack = 0, kApcShift = -206;

Mesh apcHull(const Materials& m, bool wrecked) {
    Mesh h;
    const Material* paint = wrecked ? m.wreck : m.olive;
    std::vector<std::pair<float, float>> body = {{-218, 40}, {-226, 62}, {-150, 108}, {200, 108}, {206, 18}, {-190, 18}};
    extrudeX(h, body, -100, 100, paint, paint);
    // Running gear in the skirts.
    for (int s = -1; s <= 1; s += 2) {
        float x0 = s > 0 ? 100 : -112, x1 = s > 0 ? 112 : -100;
        extrudeX(h, {{-180, 0}, {180, 0}, {188, 44}, {-188, 44}}, x0, x1, wrecked ? m.wreckDark : m.wheels,
                 wrecked ? m.wreckDark : m.track);
    }
    // Commander's hatch with a machine gun.
    h.cylinder({-40, 108, -60}, {-40, 124, -60}, 20, 18, 8, wrecked ? m.wreckDark : m.oliveDark, false, true);
    h.box({-42, 124, -140}, {-38, 130, -70}, m.gunmetal, 4);
    h.box({40, 108, 20}, {80, 116, 120}, wrecked ? m.wreckDark : m.oliveDark, 4);
    h.transform(0, 0, 0, {0, 0, kApcShift});
    return h;
}

// APC rear ramp: origin at the hinge, standing up when closed; opening turns
// its top backward and down.
Mesh apcRamp(const Materials& m, bool wrecked) {
    Mesh r;
    const Material* plate = wrecked ? m.wreckDark : m.olive;
    r.box({-82, 0, 0}, {82, 86, 8}, plate);
    return r;
}

void addShadow(DataSet& data, int object, std::array<float, 4> r, int nx, int nz, const std::string& note) {
    ModelObject& o = data.model.add(object, note);
    o.visible = 0;
    o.shape = shadowList(r[0], r[1], r[2], r[3], nx, nz);
}

}  // namespace

void addGroundUnits(DataSet& data, const Materials& m, ShapeSet& shapes) {
    // Barges 11-22 and ramps 23-34.
    ModelObject& barge = data.model.add(11, "landing barge (soldiers)");
    barge.shape = bargeHull(m, false).polys;
    addBoundingVolume(barge.shape);
    barge.visible = 0;
    for (int k = 12; k <= 22; ++k) {
        ModelObject& o = data.model.add(k, k <= 16 ? "landing barge (soldiers)" : "landing barge (tank / APC)");
        o.instanceOf = 11;
        o.visible = 0;
    }
    ModelObject& ramp = data.model.add(23, "bow ramp of barge 11");
    ramp.shape = bargeRamp(m, false).polys;
    ramp.link = 11;
    ramp.translate = {0, kDeck, kBargeBow};
    ramp.visible = 0;
    for (int k = 24; k <= 34; ++k) {
        ModelObject& o = data.model.add(k, "bow ramp of barge " + std::to_string(k - 12));
        o.instanceOf = 23;
        o.link = k - 12;
        o.translate = {0, kDeck, kBargeBow};
        o.visible = 0;
    }

    // Tanks 37-42 with turret +6, mount +12, barrel +18; wrecked looks as
    // the second lists of hull and turret.
    ModelObject& hull = data.model.add(37, "tank hull (intact, then wrecked)");
    hull.shape = tankHull(m, false).polys;
    hull.hasBackup = true;
    hull.backup = tankHull(m, true).polys;
    addBoundingVolume(hull.shape);
    addBoundingVolume(hull.backup);
    hull.visible = 0;
    hull.hasBBox = true;
    hull.bbox = {110, -205, -110, -205, 110, 205, -110, 205};
    hull.translate = {0, 40, 0};
    hull.rotate = {0, 180, 0};
    for (int k = 38; k <= 42; ++k) {
        ModelObject& o = data.model.add(k, "tank hull");
        o.instanceOf = 37;
        o.visible = 0;
        o.hasBBox = true;
        o.bbox = hull.bbox;
        o.translate = {0, 40, 0};
        o.rotate = {0, 180, 0};
    }
    for (int k = 43; k <= 48; ++k) {
        ModelObject& o = data.model.add(k, "tank turret");
        if (k == 43) {
            o.shape = tankTurret(m, false).polys;
            o.hasBackup = true;
            o.backup = tankTurret(m, true).polys;
        } else {
            o.instanceOf = 43;
        }
        o.link = k - 6;
        o.translate = {0, kTankTurretY, 0};
        o.visible = 0;
    }
    for (int k = 49; k <= 54; ++k) {
        ModelObject& o = data.model.add(k, "tank gun mount");
        if (k == 49) o.shape = tankMount(m).polys;
        else o.instanceOf = 49;
        o.link = k - 6;
        o.translate = {0, kTankMountY, 0};
        o.visible = 0;
    }
    for (int k = 55; k <= 60; ++k) {
        ModelObject& o = data.model.add(k, "tank gun barrel");
        if (k == 55) o.shape = tankBarrel(m).polys;
        else o.instanceOf = 55;
        o.link = k - 6;
        o.visible = 0;
    }

    // APCs 61-66 (64-66 are never shown) and rear ramps 67-72.
    ModelObject& apc = data.model.add(61, "APC hull (intact, then wrecked)");
    apc.shape = apcHull(m, false).polys;
    apc.hasBackup = true;
    apc.backup = apcHull(m, true).polys;
    addBoundingVolume(apc.shape);
    addBoundingVolume(apc.backup);
    apc.visible = 0;
    apc.hasBBox = true;
    apc.bbox = {100, -416, -100, -416, 100, -6, -100, -6};
    apc.translate = {0, 40, 0};
    apc.rotate = {0, 180, 0};
    for (int k = 62; k <= 66; ++k) {
        ModelObject& o = data.model.add(k, "APC hull");
        o.instanceOf = 61;
        o.visible = 0;
        o.hasBBox = true;
        o.bbox = apc.bbox;
        o.translate = {0, 40, 0};
        o.rotate = {0, 180, 0};
    }
    for (int k = 67; k <= 72; ++k) {
        ModelObject& o = data.model.add(k, "APC rear ramp");
        if (k == 67) {
            o.shape = apcRamp(m, false).polys;
            o.hasBackup = true;
            o.backup = apcRamp(m, true).polys;
        } else {
            o.instanceOf = 67;
        }
        o.link = k - 6;
        o.translate = {0, kApcRampY, kApcBack};
        o.visible = 0;
    }

    // Shadows: tanks 118-123, APC slots 124-129, spare 130-135.
    for (int k = 118; k <= 123; ++k) addShadow(data, k, {-150, 150, -255, 255}, 2, 3, "tank shadow");
    for (int k = 124; k <= 129; ++k) addShadow(data, k, {-135, 135, -450, 30}, 2, 3, "APC shadow");
    for (int k = 130; k <= 135; ++k) addShadow(data, k, {-135, 135, -240, 240}, 1, 1, "spare shadow (never shown)");

    // Collision shapes 0 and 1 (barges), 2 (APC), 3 (tank).
    for (int s = 0; s < 2; ++s) {
        CollisionShape& c = shapes[size_t(s)];
        c.name = "landing barge";
        c.box(0, {-kBargeHalf, -10, kBargeBow - 40}, {kBargeHalf, kBargeTop, kBargeStern});
        c.box(0, {-150, kDeck, 440}, {150, 250, 630});
    }
    shapes[2].name = "APC";
    shapes[2].box(0, {-112, 0, -432}, {112, 108, 0});
    shapes[3].name = "tank: turret, then hull";
    shapes[3].box(0, {-74, kTankTurretY, -90}, {74, kTankTurretY + 46, 104});
    shapes[3].box(0, {-28, kTankTurretY + kTankMountY - 15, -246}, {28, kTankTurretY + kTankMountY + 15, -62});
    shapes[3].box(1, {-130, 0, -238}, {130, 93, 224});
}

}  // namespace assetgen
