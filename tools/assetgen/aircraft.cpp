// Bombers, jets, attack helicopters with rotor and tail rotor, troop
// helicopters with belly ramp, main and tail rotor, the transport aircraft
// with its four propellers, and the parachuted supply drops.
#include <cmath>

#include "bounding_volume.h"
#include "models.h"

namespace assetgen {

namespace {

// A fuselage along z from stations of (z, half width, bottom, top).
struct Station {
    // Position along the fuselage axis (negative z is toward the nose), half the width in x, and
    // the lower and upper y of the cross-section.
    float z, halfW, bottom, top;
};

// One ring of `sides` points is built per station on an ellipse centred at mid-height, and loft
// joins neighbouring rings in list order. The half-step angle offset keeps vertices off the exact
// top and bottom. With 8 sides, the first point is at 22.5°, so the top, bottom and sides come out
// as flat faces.
void fuselage(Mesh& mesh, const std::vector<Station>& st, const Material* mat, int sides = 8) {
    std::vector<std::vector<Vec3>> rings;
    for (const Station& s : st) {
        std::vector<Vec3> r;
        float cy = (s.bottom + s.top) / 2, ry = (s.top - s.bottom) / 2;
        for (int i = 0; i < sides; ++i) {
            float a = (float(i) + 0.5f) / float(sides) * 2 * kPi;
            r.push_back({std::cos(a) * s.halfW, cy + std::sin(a) * ry, s.z});
        }
        rings.push_back(r);
    }
    mesh.loft(rings, mat);
}

// A flat wing panel (two sides) from root chord to tip chord.
void wing(Mesh& mesh, float side, Vec3 rootFront, float rootChord, Vec3 tipFront, float tipChord, float thick,
          const Material* top, const Material* bottom) {
    // `side` is +1 or -1 and mirrors only x. Example: rootFront x = 100 with side -1 gives a panel
    // that starts at x = -100.
    float s = side;
    Vec3 rf{s * rootFront.x, rootFront.y, rootFront.z}, rb = rf + Vec3{0, 0, rootChord};
    Vec3 tf{s * tipFront.x, tipFront.y, tipFront.z}, tb = tf + Vec3{0, 0, tipChord};
    Vec3 up{0, thick, 0};
    // Five faces are built: top at y + thick, bottom, leading edge (normal -z), trailing edge
    // (+z), and tip (normal pointing out along x). The root edge lies against the fuselage and
    // gets no face.
    mesh.face({rf + up, tf + up, tb + up, rb + up}, top, {0, 1, 0});
    mesh.face({rf, rb, tb, tf}, bottom, {0, -1, 0});
    mesh.face({rf, tf, tf + up, rf + up}, top, {0, 0, -1});
    mesh.face({rb, rb + up, tb + up, tb}, bottom, {0, 0, 1});
    mesh.face({tf, tb, tb + up, tf + up}, bottom, {s, 0, 0});
}

// A vertical fin from root to tip (two sides).
void fin(Mesh& mesh, Vec3 rootFront, float rootChord, Vec3 tipFront, float tipChord, float thick, const Material* mat) {
    // One side face at each of x = -thick/2 and x = +thick/2, with normals -x and +x.
    for (int s = -1; s <= 1; s += 2) {
        float dx = s * thick / 2;
        Vec3 rf = rootFront + Vec3{dx, 0, 0}, rb = rf + Vec3{0, 0, rootChord};
        Vec3 tf = tipFront + Vec3{dx, 0, 0}, tb = tf + Vec3{0, 0, tipChord};
        mesh.face({rf, tf, tb, rb}, mat, {float(s), 0, 0});
    }
    // A cap across the fin's tip chord, facing up.
    mesh.face({tipFront + Vec3{-thick / 2, 0, 0}, tipFront + Vec3{thick / 2, 0, 0},
               tipFront + Vec3{thick / 2, 0, tipChord}, tipFront + Vec3{-thick / 2, 0, tipChord}}, mat, {0, 1, 0});
}

// The faint disc a turning rotor sweeps, seen from above and below.
void rotorDisc(Mesh& r, float radius, float y, Vec3 axis) {
    // A 12-point ring at axis * y carries texture slot kRotorBlur.
    std::vector<Vec3> pts = ring(axis * y, axis, radius, radius, 12);
    Poly p;
    p.type = PolyType::SortTxtr32TZ;
    p.texture = slot::kRotorBlur;
    p.v = pts;
    // Angles 0..11 map around the disc texture.
    for (int i = 0; i < 12; ++i) {
        float a = float(i) * 2 * kPi / 12.0f;
        // The centre is 31.5 and the radius 31, so coordinates stay in 1..63 after rounding.
        // Example: at i = 0 the pair is (lround(62.5), lround(31.5)) = (63, 32).
        p.uv.push_back({int(std::lround(31.5f + 31.0f * std::cos(a))), int(std::lround(31.5f + 31.0f * std::sin(a)))});
    }
    r.polys.push_back(p);
    // The back copy reverses vertices and uvs together, so each texel pair stays on its vertex
    // while the winding faces the other way.
    Poly back = p;
    std::reverse(back.v.begin(), back.v.end());
    std::reverse(back.uv.begin(), back.uv.end());
    r.polys.push_back(back);
}

// Rotor blades about the y axis through the origin, with a hub.
Mesh rotorMesh(const Materials& m, int blades, float radius, float chord, float phase) {
    Mesh r;
    // The blur disc sits 4 below the hub.
    rotorDisc(r, radius, -4, {0, 1, 0});
    for (int b = 0; b < blades; ++b) {
        // Blades are spaced evenly and turned by `phase`. Example: 4 blades with phase 0.3 sit at
        // 0.3, 0.3 + π/2, 0.3 + π and 0.3 + 3π/2 radians.
        float a = (float(b) / float(blades)) * 2 * kPi + phase;
        Vec3 d{std::cos(a), 0, std::sin(a)}, n{-std::sin(a), 0, std::cos(a)};
        Vec3 p0 = d * 20.0f, p1 = d * radius;
        // Each blade runs from radius 20 out to the tip, `chord` wide across the direction n, and
        // the tip drops 6 below the root.
        std::vector<Vec3> blade = {p0 - n * (chord / 2), p1 - n * (chord / 2) + Vec3{0, -6, 0}, p1 + n * (chord / 2) + Vec3{0, -6, 0}, p0 + n * (chord / 2)};
        r.twoSided(blade, m.rotor);
    }
    // The hub is a cylinder from 14 below to 8 above the rotor plane.
    r.cylinder({0, -14, 0}, {0, 8, 0}, 22, 18, 6, m.gunmetal, true, true);
    return r;
}

// A turning propeller or tail rotor: its swept disc and the spinner, built
// in place on the parent (the rotor keeps its origin at the parent's, so it
// sits right whichever way the parent turns).
Mesh spinningDisc(const Materials& m, float radius, Vec3 centre, Vec3 axis) {
    Mesh p;
    // Disc and spinner are built around the origin along `axis`, then every vertex is moved by
    // `centre`.
    rotorDisc(p, radius, 0, axis);
    p.cylinder(axis * 12.0f, axis * -20.0f, 16, 4, 6, m.gunmetal, false, false);
    for (Poly& poly : p.polys)
        for (Vec3& v : poly.v) v = v + centre;
    return p;
}

Mesh bomberMesh(const Materials& m) {
    Mesh b;
    // The nose station is at z = -1320 and the tail at 1280; the glass face at z -1180 to -1060 is
    // the cockpit.
    fuselage(b, {{-1320, 4, 30, 60}, {-1230, 70, -20, 110}, {-1050, 105, -60, 120}, {-700, 115, -75, 115},
                 {600, 110, -70, 105}, {1050, 70, -40, 90}, {1280, 25, 20, 70}},
             m.bomberSkin);
    b.face({{-80, 95, -1180}, {80, 95, -1180}, {70, 122, -1060}, {-70, 122, -1060}}, m.glass, {0, 0.6f, -1});
    for (int s = -1; s <= 1; s += 2) {
        // The first call builds the main wing, the second the tailplane, once for each side s.
        wing(b, float(s), {100, 80, -420}, 760, {1500, 40, 380}, 260, 22, m.bomberSkin, m.bomberDark);
        wing(b, float(s), {60, 60, 1060}, 240, {520, 60, 1230}, 110, 14, m.bomberSkin, m.bomberDark);
        // Twin engine pods under the wing.
        for (int k = 0; k < 2; ++k) {
            // Example: for s = 1, k = 0 gives a pod at x 450, z -320, and k = 1 gives x 930, z 10.
            // The collision boxes below repeat this formula.
            float x = s * (450.0f + 480.0f * k), z = -320.0f + 330.0f * k;
            b.cylinder({x, 20, z - 160}, {x, 20, z + 120}, 38, 30, 6, m.bomberDark, true, true);
            // A flat panel on the pod's inner side, with its normal pointing toward the fuselage
            // (-s in x).
            b.face({{x - 4, 58, z - 100}, {x - 4, 58, z + 60}, {x - 4, 78, z + 40}, {x - 4, 78, z - 60}}, m.bomberSkin, {float(-s), 0, 0});
        }
    }
    fin(b, {0, 100, 900}, 360, {0, 560, 1180}, 150, 16, m.bomberSkin);
    // The roundel faces down under the wing centre.
    b.face({{-60, 40, -300}, {-60, 40, 300}, {60, 40, 300}, {60, 40, -300}}, m.roundel, {0, -1, 0});
    return b;
}

Mesh jetMesh(const Materials& m) {
    Mesh j;
    fuselage(j, {{-520, 2, -4, 4}, {-440, 22, -20, 22}, {-300, 36, -34, 34}, {-100, 44, -38, 40},
                 {250, 46, -36, 38}, {420, 36, -30, 30}, {470, 28, -24, 24}},
             m.jetCamo);
    // Canopy.
    j.loft({{{-20, 24, -330}, {20, 24, -330}, {0, 26, -330}},
            {{-22, 28, -240}, {22, 28, -240}, {0, 64, -240}},
            {{-20, 30, -140}, {20, 30, -140}, {0, 44, -140}}},
           m.glass);
    for (int s = -1; s <= 1; s += 2) {
        wing(j, float(s), {30, -6, -130}, 380, {340, -14, 150}, 110, 10, m.jetCamo, m.jetBelly);
        wing(j, float(s), {20, 2, 320}, 150, {170, 2, 430}, 60, 8, m.jetCamo, m.jetBelly);
        // Intakes.
        j.box({float(s) * 36 - 12, -18, -220}, {float(s) * 36 + 12, 14, -60}, m.jetCamo);
        j.face({{float(s) * 36 - 10, -16, -221}, {float(s) * 36 + 10, -16, -221}, {float(s) * 36 + 10, 12, -221}, {float(s) * 36 - 10, 12, -221}}, m.exhaust, {0, 0, -1});
        // Wing roundels on the underside, at x ±180.
        j.face({{float(s) * 180 - 28, -13, 40}, {float(s) * 180 + 28, -13, 40}, {float(s) * 180 + 28, -13, 100}, {float(s) * 180 - 28, -13, 100}}, m.roundel, {0, -1, 0});
    }
    fin(j, {0, 36, 260}, 200, {0, 190, 420}, 80, 8, m.jetCamo);
    // A square exhaust face closes the tail at z 471.
    j.face({{-24, -24, 471}, {24, -24, 471}, {24, 24, 471}, {-24, 24, 471}}, m.exhaust, {0, 0, 1});
    return j;
}

// Attack helicopter: origin at the rotor hub; nose gun 190 below and 600
// ahead, missile racks at the stub wings 105 to either side.
Mesh attackHeliMesh(const Materials& m) {
    Mesh h;
    // A narrow body with a stepped tandem cockpit and a thin tail boom.
    fuselage(h, {{-650, 8, -205, -185}, {-610, 28, -238, -150}, {-480, 38, -250, -112}, {-200, 44, -250, -78},
                 {120, 42, -240, -80}, {250, 22, -180, -120}, {700, 9, -152, -132}},
             m.heliOlive);
    // Tandem canopies.
    h.loft({{{-24, -150, -580}, {24, -150, -580}, {0, -142, -580}},
            {{-28, -122, -470}, {28, -122, -470}, {0, -96, -470}},
            {{-30, -112, -400}, {30, -112, -400}, {0, -62, -400}},
            {{-30, -90, -240}, {30, -90, -240}, {0, -52, -240}}},
           m.glass);
    // Mast fairing from y -60 up to -14, just below the hub origin.
    h.cylinder({0, -60, -40}, {0, -14, -40}, 26, 20, 6, m.heliOlive, false, true);  // mast fairing
    for (int s = -1; s <= 1; s += 2) {
        // Stub wings; a pylon cylinder hangs under each at x ±112.
        wing(h, float(s), {36, -170, -120}, 90, {130, -175, -110}, 70, 10, m.heliOlive, m.heliOlive);
        h.cylinder({float(s) * 112, -195, -190}, {float(s) * 112, -195, -20}, 17, 17, 6, m.oliveDark, true, true);
        // Engines.
        h.cylinder({float(s) * 48, -96, -130}, {float(s) * 48, -96, 60}, 20, 17, 6, m.heliOlive, true, true);
    }
    // The chin gun barrel points forward along -z from z -560 to -640, with its mount box behind
    // it.
    h.cylinder({0, -205, -560}, {0, -205, -640}, 5, 4, 6, m.gunmetal, true, true);  // chin gun
    h.box({-16, -222, -585}, {16, -190, -545}, m.oliveDark);
    fin(h, {0, -140, 600}, 130, {0, -20, 680}, 80, 10, m.heliOlive);
    // The horizontal tail is built as a wing, once for each side.
    wing(h, 1, {0, -150, 560}, 70, {110, -150, 580}, 50, 6, m.heliOlive, m.heliOlive);
    wing(h, -1, {0, -150, 560}, 70, {110, -150, 580}, 50, 6, m.heliOlive, m.heliOlive);
    return h;
}

// Troop helicopter: origin at the main rotor's hub; the cabin floor is 270
// below it. The belly ramp hinges right under the hub, so that the soldiers
// jump out over it just behind the helicopter's middle.
constexpr float kTroopRampY = -296;

Mesh troopHeliMesh(const Materials& m) {
    Mesh h;
    fuselage(h, {{-660, 40, -250, -150}, {-620, 90, -290, -80}, {-480, 118, -300, -60}, {320, 118, -300, -60},
                 {420, 80, -250, -80}, {1000, 22, -140, -90}},
             m.heliGreen, 8);
    h.face({{-60, -160, -640}, {60, -160, -640}, {80, -110, -570}, {-80, -110, -570}}, m.glass, {0, 0.3f, -1});
    for (int s = -1; s <= 1; s += 2) {
        float sx = float(s);
        h.face({{sx * 106, -200, -590}, {sx * 106, -200, -470}, {sx * 112, -120, -470}, {sx * 112, -120, -590}}, m.glass, {sx, 0, 0});
        // Cabin windows, fuel tanks on the sides, wheels.
        for (int w = 0; w < 4; ++w) {
            float z0 = -360.0f + 120.0f * w;
            h.face({{sx * 119, -180, z0}, {sx * 119, -180, z0 + 60}, {sx * 119, -140, z0 + 60}, {sx * 119, -140, z0}}, m.glass, {sx, 0, 0});
        }
        // Side tank boxes 42 wide, outside the 118 line. Example: s = 1 spans x 118..160 and s =
        // -1 spans x -160..-118.
        h.box({sx * 118 - (s > 0 ? 0 : 42), -290, -320}, {sx * 118 + (s > 0 ? 42 : 0), -220, 120}, m.heliGreen);
        // Nose wheel at z -420 and rear wheel at z 140, both with axles along x.
        h.cylinder({sx * 130, -318, -420}, {sx * 110, -318, -420}, 22, 22, 6, m.rubber, true, true);
        h.cylinder({sx * 150, -318, 140}, {sx * 125, -318, 140}, 22, 22, 6, m.rubber, true, true);
        h.face({{sx * 121, -250, 160}, {sx * 121, -250, 300}, {sx * 121, -110, 300}, {sx * 121, -110, 160}}, m.roundel, {sx, 0, 0});
    }
    // Engines and gearbox on the roof, around the rotor mast.
    h.taperedBox({-70, -60, -360}, {70, -8, 200}, 20, 30, m.heliGreen, 4);
    h.cylinder({52, -40, -330}, {52, -40, 120}, 30, 26, 6, m.oliveDark, true, true);
    h.cylinder({-52, -40, -330}, {-52, -40, 120}, 30, 26, 6, m.oliveDark, true, true);
    h.cylinder({0, -10, 0}, {0, 4, 0}, 16, 14, 6, m.gunmetal, false, true);
    fin(h, {0, -110, 880}, 120, {0, 60, 960}, 70, 12, m.heliGreen);
    return h;
}

Mesh troopRampMesh(const Materials& m) {
    // Origin at the hinge; shut it lies in the floor, open its back drops.
    Mesh r;
    // The ramp is 192 wide (x ±96), 210 long in +z from the hinge, and 8 thick. Its faces are the
    // underside, the top plate and the back edge.
    r.face({{-96, 0, 0}, {-96, 0, 210}, {96, 0, 210}, {96, 0, 0}}, m.oliveDark, {0, -1, 0});
    r.face({{-96, 8, 0}, {96, 8, 0}, {96, 8, 210}, {-96, 8, 210}}, m.rampPlate, {0, 1, 0});
    r.face({{-96, 0, 210}, {-96, 8, 210}, {96, 8, 210}, {96, 0, 210}}, m.heliGreen, {0, 0, 1});
    return r;
}

// Transport: a four-engined high-wing cargo plane; propellers are the
// separate parts 208-211.
const Vec3 kPropellers[4] = {{-700, 55, -470}, {-360, 60, -520}, {360, 60, -520}, {700, 55, -470}};

Mesh transportMesh(const Materials& m) {
    Mesh t;
    fuselage(t, {{-980, 20, -60, 20}, {-930, 90, -110, 80}, {-820, 130, -150, 130}, {500, 135, -150, 140},
                 {780, 90, -60, 150}, {960, 30, 80, 150}},
             m.transportGrey);
    t.face({{-70, 40, -940}, {70, 40, -940}, {80, 100, -860}, {-80, 100, -860}}, m.glass, {0, 0.4f, -1});
    for (int s = -1; s <= 1; s += 2) {
        wing(t, float(s), {120, 140, -320}, 330, {1120, 120, -250}, 170, 20, m.transportGrey, m.transportGrey);
        wing(t, float(s), {60, 150, 780}, 190, {420, 150, 850}, 110, 12, m.transportGrey, m.transportGrey);
        for (int k = 0; k < 2; ++k) {
            // For s < 0, k = 0 and 1 pick indices 1 and 0; for s > 0 they pick 2 and 3. On each
            // side k = 0 is the inner engine and k = 1 the outer.
            const Vec3& p = kPropellers[s < 0 ? 1 - k : 2 + k];
            // The nacelle starts 20 behind its propeller centre and runs back to +300.
            t.cylinder({p.x, p.y + 10, p.z + 20}, {p.x, p.y + 20, p.z + 300}, 40, 34, 6, m.transportGrey, true, true);
        }
        t.face({{float(s) * 136, -20, -300}, {float(s) * 136, -20, -120}, {float(s) * 137, 60, -120}, {float(s) * 137, 60, -300}}, m.roundel, {float(s), 0, 0});
    }
    fin(t, {0, 140, 640}, 330, {0, 520, 860}, 170, 16, m.transportGrey);
    return t;
}

// Supply drop: origin at the canopy; the crate hangs 450 below.
Mesh dropMesh(const Materials& m, bool medic) {
    Mesh d;
    // Three canopy rings: rim at y 40 (radius 230), mid at y 110 (radius 170) and top at y 150
    // (radius 60).
    std::vector<Vec3> rim = ring({0, 40, 0}, {0, 1, 0}, 230, 230, 10);
    std::vector<Vec3> mid = ring({0, 110, 0}, {0, 1, 0}, 170, 170, 10);
    std::vector<Vec3> top = ring({0, 150, 0}, {0, 1, 0}, 60, 60, 10);
    d.loft({rim, mid, top}, m.canopyCloth, false, true);
    // Underside of the canopy, seen from below.
    Mesh under;
    under.loft({top, mid, rim}, m.canopyCloth, true, false);
    // The inside copy's vertex and uv order is reversed, so its faces show from below.
    for (Poly& p : under.polys) std::reverse(p.v.begin(), p.v.end()), std::reverse(p.uv.begin(), p.uv.end());
    d.append(under);
    for (int k = 0; k < 4; ++k) {
        // Four cords at 45°, 135°, 225° and 315°, each running from radius 220 at the rim down to
        // radius 40 at the crate top (y -400).
        float a = (k + 0.5f) * kPi / 2;
        Vec3 top3{std::cos(a) * 220, 40, std::sin(a) * 220}, bot{std::cos(a) * 40, -400, std::sin(a) * 40};
        // n is horizontal and at right angles to the cord, scaled to 2, so each cord is a 4-wide
        // two-sided strip.
        Vec3 n = normalize(cross(bot - top3, Vec3{0, 1, 0})) * 2.0f;
        d.twoSided({top3 - n, bot - n, bot + n, top3 + n}, m.cord);
    }
    // A 96-wide crate from y -490 to -400. The medical and ammunition drops differ only in its
    // material.
    d.box({-48, -490, -48}, {48, -400, 48}, medic ? m.crateMedic : m.crateWood);
    return d;
}

}  // namespace

void addAircraft(DataSet& data, const Materials& m, ShapeSet& shapes) {
    // Each kind has a master object with its own shape. The following numbers only set instanceOf
    // to that master. Every object starts hidden (visible = 0).
    ModelObject& bomber = data.model.add(73, "bomber");
    bomber.shape = bomberMesh(m).polys;
    addBoundingVolume(bomber.shape);
    bomber.visible = 0;
    for (int k = 74; k <= 75; ++k) {
        ModelObject& o = data.model.add(k, "bomber");
        o.instanceOf = 73;
        o.visible = 0;
    }
    ModelObject& jet = data.model.add(76, "jet");
    jet.shape = jetMesh(m).polys;
    addBoundingVolume(jet.shape);
    jet.visible = 0;
    // Jets 77-87 are 11 instances of jet 76.
    for (int k = 77; k <= 87; ++k) {
        ModelObject& o = data.model.add(k, "jet");
        o.instanceOf = 76;
        o.visible = 0;
    }
    for (int k = 88; k <= 93; ++k) {
        ModelObject& o = data.model.add(k, "attack helicopter");
        if (k == 88) {
            o.shape = attackHeliMesh(m).polys;
            addBoundingVolume(o.shape);
        }
        else o.instanceOf = 88;
        o.visible = 0;
    }
    for (int k = 94; k <= 99; ++k) {
        ModelObject& o = data.model.add(k, "attack helicopter rotor");
        // Rotor k links to helicopter k - 6. Example: 94 → 88 and 99 → 93.
        if (k == 94) o.shape = rotorMesh(m, 4, 560, 34, 0.3f).polys;
        else o.instanceOf = 94;
        o.link = k - 6;
        o.visible = 0;
    }
    for (int k = 100; k <= 105; ++k) {
        ModelObject& o = data.model.add(k, "attack helicopter tail rotor");
        // Tail rotor k links to helicopter k - 12, so 100 → 88. The disc turns about x and sits at
        // the tail.
        if (k == 100) o.shape = spinningDisc(m, 95, {24, -105, 660}, {1, 0, 0}).polys;
        else o.instanceOf = 100;
        o.link = k - 12;
        o.visible = 0;
    }
    for (int k = 106; k <= 108; ++k) {
        ModelObject& o = data.model.add(k, "troop helicopter");
        if (k == 106) {
            o.shape = troopHeliMesh(m).polys;
            addBoundingVolume(o.shape);
        }
        else o.instanceOf = 106;
        o.visible = 0;
    }
    for (int k = 109; k <= 111; ++k) {
        ModelObject& o = data.model.add(k, "troop helicopter belly ramp");
        if (k == 109) o.shape = troopRampMesh(m).polys;
        else o.instanceOf = 109;
        // Ramp k links to troop helicopter k - 3 (109 → 106). The translate moves the hinge to
        // kTroopRampY below the main rotor hub.
        o.link = k - 3;
        o.translate = {0, kTroopRampY, 0};
        o.visible = 0;
    }
    for (int k = 112; k <= 114; ++k) {
        ModelObject& o = data.model.add(k, "troop helicopter main rotor");
        if (k == 112) o.shape = rotorMesh(m, 5, 600, 42, 0.0f).polys;
        else o.instanceOf = 112;
        // Main rotors 112-114 link to 106-108 through k - 6. Tail rotors 115-117 link to the same
        // helicopters through k - 9.
        o.link = k - 6;
        o.visible = 0;
    }
    for (int k = 115; k <= 117; ++k) {
        ModelObject& o = data.model.add(k, "troop helicopter tail rotor");
        if (k == 115) o.shape = spinningDisc(m, 110, {26, -40, 940}, {1, 0, 0}).polys;
        else o.instanceOf = 115;
        o.link = k - 9;
        o.visible = 0;
    }
    for (int k = 136; k <= 138; ++k) {
        ModelObject& o = data.model.add(k, "troop helicopter shadow");
        o.visible = 0;
        // Each shadow object gets its own shadowList and sets neither link nor instanceOf.
        o.shape = shadowList(-300, 300, -700, 1000, 2, 4);
    }
    ModelObject& transport = data.model.add(207, "transport aircraft");
    transport.shape = transportMesh(m).polys;
    addBoundingVolume(transport.shape);
    transport.visible = 0;
    for (int k = 0; k < 4; ++k) {
        ModelObject& o = data.model.add(208 + k, "transport propeller");
        // Each propeller has a separate shape placed at its kPropellers entry, turning about -z,
        // and links to transport 207.
        o.shape = spinningDisc(m, 130, kPropellers[k], {0, 0, -1}).polys;
        o.link = 207;
        o.visible = 0;
    }
    ModelObject& drop1 = data.model.add(212, "supply drop: medical crate (shield)");
    drop1.shape = dropMesh(m, true).polys;
    drop1.visible = 0;
    ModelObject& drop2 = data.model.add(213, "supply drop: ammunition crate");
    drop2.shape = dropMesh(m, false).polys;
    drop2.visible = 0;

    // Collision shapes 4-9; part 0 is the vital part.
    CollisionShape& b = shapes[4];
    b.name = "bomber";
    b.box(0, {-110, -70, -1320}, {110, 120, -700});
    for (int s = -1; s <= 1; s += 2)
        for (int k = 0; k < 2; ++k) {
            float x = s * (450.0f + 480.0f * k), z = -320.0f + 330.0f * k;
            b.box(0, {x - 40, -20, z - 160}, {x + 40, 60, z + 120});
        }
    // Part 1 covers the rest of the fuselage; part 2 covers the main wing, tailplane and fin.
    b.box(1, {-115, -75, -700}, {115, 115, 1280});
    b.box(2, {-1500, 40, -420}, {1500, 102, 640});
    b.box(2, {-520, 60, 1060}, {520, 76, 1300});
    b.box(2, {-10, 100, 900}, {10, 560, 1330});
    CollisionShape& j = shapes[5];
    j.name = "jet";
    j.box(0, {-44, -38, -520}, {44, 64, -130});
    j.box(1, {-46, -38, -130}, {46, 40, 470});
    j.box(2, {-340, -14, -130}, {340, 4, 260});
    j.box(2, {-170, -2, 320}, {170, 10, 470});
    j.box(2, {-4, 36, 260}, {4, 190, 500});
    CollisionShape& h1 = shapes[6];
    h1.name = "attack helicopter";
    h1.box(0, {-52, -250, -640}, {52, -50, -260});
    h1.box(1, {-130, -260, -260}, {130, -14, 260});
    h1.box(2, {-30, -200, 260}, {30, -20, 700});
    CollisionShape& h2 = shapes[7];
    h2.name = "troop helicopter";
    h2.box(0, {-118, -300, -660}, {118, -60, -440});
    h2.box(1, {-160, -320, -440}, {160, -8, 320});
    h2.box(2, {-80, -250, 320}, {80, -80, 1000});
    h2.box(2, {-6, -140, 880}, {6, 60, 1000});
    CollisionShape& t = shapes[8];
    t.name = "transport aircraft";
    t.box(0, {-135, -150, -980}, {135, 140, -700});
    t.box(1, {-135, -150, -700}, {135, 150, 960});
    t.box(2, {-1120, 120, -320}, {1120, 160, 10});
    t.box(2, {-420, 150, 780}, {420, 162, 970});
    t.box(2, {-8, 140, 640}, {8, 520, 1030});
    CollisionShape& d = shapes[9];
    d.name = "supply drop";
    // Both supply-drop boxes are in part 0: the canopy and the crate.
    d.box(0, {-230, 40, -230}, {230, 150, 230});
    d.box(0, {-48, -490, -48}, {48, -400, 48});
}

}  // namespace assetgen
