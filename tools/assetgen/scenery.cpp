// Scenery in the free object slots: the barbed wire around the emplacement,
// palms, rocks, beach obstacles, wrecks, bunkers, grass, a lighthouse on the
// left headland, a radio mast and fishing boats far out at sea.
#include <cmath>

#include "bounding_volume.h"
#include "models.h"
#include "noise.h"
#include "world_shape.h"

namespace assetgen {

namespace {

float ground(const Terrain& t, float x, float z) { return t.heightAt(x, z); }

// A quad with holes (wire, fronds, grass) seen from both sides.
void spriteQuad(Mesh& mesh, const std::vector<Vec3>& pts, const Material* mat) {
    // Switches the mesh to Textured8CZ for this quad only and then restores it, so later faces on
    // the same mesh keep the caller's polygon type.
    PolyType keep = mesh.type;
    mesh.type = PolyType::Textured8CZ;
    mesh.twoSided(pts, mat);
    mesh.type = keep;
}

void palm(Mesh& mesh, const Materials& m, const Terrain& t, float x, float z, Random& rng) {
    // The trunk starts 10 below the ground so its base does not float on a slope.
    float y = ground(t, x, z) - 10;
    // lean is the crown's horizontal offset as a fraction of height, in direction dir.
    float height = rng.range(430, 600), lean = rng.range(-0.35f, 0.35f), dir = rng.range(0, 2 * kPi);
    Vec3 base{x, y, z};
    Vec3 bend{std::cos(dir) * lean * height, 0, std::sin(dir) * lean * height};
    // The midpoint carries a quarter of the lean, so the trunk curves instead of running straight.
    Vec3 p0 = base, p1 = base + Vec3{0, height * 0.5f, 0} + bend * 0.25f, p2 = base + Vec3{0, height, 0} + bend;
    mesh.cylinder(p0, p1, 18, 15, 6, m.palmTrunk, false, false);
    mesh.cylinder(p1, p2, 15, 11, 6, m.palmTrunk, false, true);
    int fronds = 7;
    float spin = rng.range(0, 2 * kPi);
    // Seven fronds, evenly spaced from a random starting angle.
    for (int k = 0; k < fronds; ++k) {
        float a = spin + k * 2 * kPi / fronds;
        Vec3 d{std::cos(a), 0, std::sin(a)}, n{-std::sin(a), 0, std::cos(a)};
        float len = rng.range(220, 290), droop = rng.range(0.35f, 0.7f);
        // Each frond rises to its middle and then droops: length 250 with droop 0.5 puts the
        // middle 137.5 out and 30 up, and the tip 250 out and 125 down.
        Vec3 a0 = p2, a1 = p2 + d * (len * 0.55f) + Vec3{0, len * 0.12f, 0}, a2 = p2 + d * len + Vec3{0, -len * droop, 0};
        float w = 55;
        // n is horizontal and perpendicular to d; the frond is 55 wide at the middle, half that at
        // the crown and 0.4 of it at the tip.
        spriteQuad(mesh, {a0 - n * (w * 0.5f), a0 + n * (w * 0.5f), a1 + n * w, a1 - n * w}, m.palmLeaves);
        spriteQuad(mesh, {a1 - n * w, a1 + n * w, a2 + n * (w * 0.4f), a2 - n * (w * 0.4f)}, m.palmLeaves);
    }
}

void rock(Mesh& mesh, const Materials& m, const Terrain& t, float x, float z, float size, Random& rng) {
    // Sunk a quarter of its size so the rock sits in the ground.
    float y = ground(t, x, z) - size * 0.25f;
    std::vector<Vec3> lower = ring({x, y, z}, {0, 1, 0}, size, size * rng.range(0.7f, 1.0f), 6, rng.unit());
    std::vector<Vec3> upper = ring({x + rng.range(-0.2f, 0.2f) * size, y + size * rng.range(0.6f, 0.9f), z}, {0, 1, 0},
                                   size * 0.6f, size * 0.5f, 6, rng.unit());
    std::vector<Vec3> top = ring({x, y + size * rng.range(0.9f, 1.2f), z}, {0, 1, 0}, size * 0.15f, size * 0.12f, 6, 0);
    // Three rings lofted from a wide base to a narrow top; the rng draws made in this function
    // shift every later placement that shares the same generator.
    mesh.loft({lower, upper, top}, m.rock, false, true);
}

void hedgehog(Mesh& mesh, const Materials& m, const Terrain& t, float x, float z, float turn) {
    float y = ground(t, x, z);
    Mesh h;
    // Three beams 120 long: two tilted by 45 and -45 about x, and the third turned 90 about y and
    // 45 about z.
    for (int k = 0; k < 3; ++k) {
        Mesh beam;
        beam.box({-6, -6, -60}, {6, 6, 60}, m.hedgehog);
        float rx = k == 0 ? 45 : k == 1 ? -45 : 0, ry = k == 2 ? 90 : 0, rz = k == 2 ? 45 : 0;
        beam.transform(rx, ry, rz, {0, 0, 0});
        h.append(beam);
    }
    // The whole group is yawed by turn and lifted 40 so the crossing point sits above the ground.
    h.transform(0, turn, 0, {x, y + 40, z});
    mesh.append(h);
}

Mesh wreckedBarge(const Materials& m, const Terrain& t, float x, float z, float yaw) {
    Mesh w;
    w.box({-200, -30, -540}, {200, 130, 620}, m.wreck, 4);
    w.box({-140, 130, 400}, {140, 220, 600}, m.wreckDark, 4);
    // A ramp face sloping down off the hull's -z end.
    w.face({{-180, 40, -540}, {180, 40, -540}, {180, -20, -760}, {-180, -20, -760}}, m.rust, {0, 1, -0.3f});
    // Tilted slightly and sunk 20 so the hull looks run aground.
    w.transform(-4, yaw, 6, {x, ground(t, x, z) - 20, z});
    return w;
}

Mesh pillbox(const Materials& m, const Terrain& t, float x, float z, float yaw) {
    Mesh b;
    // Octagonal walls lofted from base to roof.
    std::vector<Vec3> base = ring({0, -30, 0}, {0, 1, 0}, 150, 150, 8, 0.5f);
    std::vector<Vec3> wall = ring({0, 80, 0}, {0, 1, 0}, 140, 140, 8, 0.5f);
    std::vector<Vec3> roof = ring({0, 100, 0}, {0, 1, 0}, 110, 110, 8, 0.5f);
    b.loft({base, wall, roof}, m.bunker, false, true);
    b.box({-60, 40, -150}, {60, 62, -138}, m.rubber, 4);  // firing slit
    b.taperedBox({-260, -10, -200}, {-160, 50, 120}, 10, 10, m.sandbag, 4);
    b.transform(0, yaw, 0, {x, ground(t, x, z), z});
    return b;
}

}  // namespace

PolyList addScenery(DataSet& data, const Materials& m, const Terrain& t) {
    // A fixed seed makes every run build the same scenery; each draw below depends on the order of
    // the calls, so reordering or adding a draw moves all later placements.
    Random rng(2024);
    // Rocks, obstacles and grass spread along the whole beach: no one volume
    // round them could ever be skipped, so they go with the terrain's
    // objects, each polygon with the ground it stands on.
    PolyList clutter;

    // Barbed wire around the emplacement, where the infantry stops.
    Mesh wire;
    // A square fence with sides of 2R = 1240, centred on the origin.
    const float R = 620;
    for (int side = 0; side < 4; ++side)
        for (int k = 0; k < 8; ++k) {
            // Eight segments per side, each 155 long: side 0 with k = 0 runs from -620 to -465.
            float a = -R + 2 * R * k / 8, b = -R + 2 * R * (k + 1) / 8;
            Vec3 p, q;
            // Sides 2 and 3 swap a and b so that all four sides are walked in the same direction
            // around the square.
            if (side == 0) p = {a, 0, -R}, q = {b, 0, -R};
            else if (side == 1) p = {R, 0, a}, q = {R, 0, b};
            else if (side == 2) p = {b, 0, R}, q = {a, 0, R};
            else p = {-R, 0, b}, q = {-R, 0, a};
            // Each end follows the ground and starts 4 below it; the quad is 56 high.
            p.y = ground(t, p.x, p.z) - 4;
            q.y = ground(t, q.x, q.z) - 4;
            spriteQuad(wire, {p, q, q + Vec3{0, 56, 0}, p + Vec3{0, 56, 0}}, m.wire);
        }
    data.model.add(219, "barbed wire around the emplacement").shape = wire.polys;

    // Palms on the dunes and hills behind the beach.
    const float palmGroups[6][2] = {{-2600, 1200}, {1900, 1700}, {-5200, 2600}, {4600, 900}, {-800, 3400}, {6800, 3100}};
    const int palmObjects[6] = {220, 221, 222, 150, 151, 152};
    for (int g = 0; g < 6; ++g) {
        Mesh p;
        // below(2) is 0 or 1, so each group has 3 or 4 palms.
        int count = 3 + int(rng.below(2));
        for (int k = 0; k < count; ++k)
            palm(p, m, t, palmGroups[g][0] + rng.range(-350, 350), palmGroups[g][1] + rng.range(-300, 300), rng);
        // The bounding volume is added only after all of the object's polygons are in.
        addBoundingVolume(p.polys);
        data.model.add(palmObjects[g], "palms").shape = p.polys;
    }

    // Rocks below the headlands and scattered on the upper beach.
    Mesh rocks;
    for (int k = 0; k < 22; ++k) {
        // Odd k go to +x and even k to -x, so the 22 rocks are split evenly between the two sides.
        float side = k % 2 ? 1.0f : -1.0f;
        float x = side * rng.range(9000, 14500), z = rng.range(-5000, -2000);
        rock(rocks, m, t, x, z, rng.range(60, 190), rng);
    }
    for (int k = 0; k < 6; ++k) rock(rocks, m, t, rng.range(-7000, 7000), rng.range(-1800, 600), rng.range(40, 90), rng);
    clutter.insert(clutter.end(), rocks.polys.begin(), rocks.polys.end());

    // Steel obstacles along the water line.
    Mesh obstacles;
    for (int k = 0; k < 14; ++k) {
        float x = -7000 + k * 1000 + rng.range(-250, 250);
        // Fourteen obstacles about 1000 apart starting at x = -7000, each placed 120 to 600 beyond
        // the coast line in z.
        hedgehog(obstacles, m, t, x, coastZ(x) + rng.range(120, 600), rng.range(0, 90));
    }
    clutter.insert(clutter.end(), obstacles.polys.begin(), obstacles.polys.end());

    // Wrecks from earlier landings.
    Mesh wrecks = wreckedBarge(m, t, -3900, -4880, 160);
    wrecks.append(wreckedBarge(m, t, 5200, -4930, 200));
    addBoundingVolume(wrecks.polys);
    data.model.add(225, "wrecked landing craft").shape = wrecks.polys;

    // Pillboxes in the dunes.
    Mesh bunkers = pillbox(m, t, -1900, -500, 20);
    bunkers.append(pillbox(m, t, 2200, -300, -30));
    addBoundingVolume(bunkers.polys);
    data.model.add(226, "pillboxes").shape = bunkers.polys;

    // Grass tufts on the dunes.
    Mesh grass;
    for (int k = 0; k < 40; ++k) {
        float x = rng.range(-6000, 6000), z = rng.range(-2200, 2500);
        // Tufts within 700 of the origin on both axes are skipped, so fewer than 40 may be placed,
        // but their draws have already been made.
        if (std::fabs(x) < 700 && std::fabs(z) < 700) continue;
        float y = ground(t, x, z) - 4, a = rng.range(0, kPi), s = rng.range(60, 110);
        Vec3 d{std::cos(a) * s, 0, std::sin(a) * s}, e{-std::sin(a) * s, 0, std::cos(a) * s};
        Vec3 c{x, y, z};
        spriteQuad(grass, {c - d, c + d, c + d + Vec3{0, s * 0.7f, 0}, c - d + Vec3{0, s * 0.7f, 0}}, m.grassTuft);
        spriteQuad(grass, {c - e, c + e, c + e + Vec3{0, s * 0.7f, 0}, c - e + Vec3{0, s * 0.7f, 0}}, m.grassTuft);
    }
    clutter.insert(clutter.end(), grass.polys.begin(), grass.polys.end());

    // Lighthouse on the left headland.
    Mesh light;
    float lx = -12600, lz = -4450, ly = ground(t, lx, lz);
    // The tower runs from 20 below the ground to 620 above it, the lamp room up to 700, and the
    // roof cone narrows to a point at 760.
    light.cylinder({lx, ly - 20, lz}, {lx, ly + 620, lz}, 90, 60, 8, m.lighthouse, false, false);
    light.cylinder({lx, ly + 620, lz}, {lx, ly + 700, lz}, 48, 48, 8, m.lamp, true, false);
    light.cylinder({lx, ly + 700, lz}, {lx, ly + 760, lz}, 70, 0, 8, m.rust, true, false);
    light.box({lx - 160, ly - 20, lz + 60}, {lx + 40, ly + 140, lz + 240}, m.bunker, 4);
    addBoundingVolume(light.polys);
    data.model.add(140, "lighthouse").shape = light.polys;

    // Radio mast behind the emplacement.
    Mesh mast;
    float mx = 420, mz = 980, my = ground(t, mx, mz);
    // A mast 910 tall, with a crossbar near the top and a hut at its foot.
    mast.taperedBox({mx - 14, my - 10, mz - 14}, {mx + 14, my + 900, mz + 14}, 8, 8, m.rail, 4);
    mast.box({mx - 70, my + 840, mz - 3}, {mx + 70, my + 846, mz + 3}, m.rail);
    mast.box({mx - 90, my - 10, mz - 60}, {mx - 20, my + 70, mz + 40}, m.bunker, 4);
    addBoundingVolume(mast.polys);
    data.model.add(141, "radio mast").shape = mast.polys;

    // Fishing boats far out at sea, and a burnt-out tank on the beach.
    Mesh boats;
    const float boatPos[3][2] = {{-6500, -14500}, {3800, -15200}, {9000, -13800}};
    for (auto& b : boatPos) {
        Mesh boat;
        boat.taperedBox({-40, -10, -140}, {40, 40, 140}, 0, 0, m.navy, 4);
        boat.box({-25, 40, 20}, {25, 90, 90}, m.crateMedic, 4);
        boat.box({-3, 40, -60}, {3, 200, -54}, m.crateWood, 4);
        // Yaw comes from x (-6500 gives -65), so each boat faces a different way without drawing
        // from rng; the boats sit at y 0, not on the terrain.
        boat.transform(0, b[0] * 0.01f, 0, {b[0], 0, b[1]});
        boats.append(boat);
    }
    addBoundingVolume(boats.polys);
    data.model.add(153, "fishing boats far out").shape = boats.polys;
    Mesh burnt;
    {
        Mesh hull;
        hull.box({-125, 0, -230}, {125, 88, 220}, m.wreck, 4);
        hull.box({-70, 88, -80}, {70, 130, 100}, m.wreckDark, 4);
        // The barrel runs from the turret down towards -z.
        hull.cylinder({0, 110, -80}, {0, 60, -280}, 6, 6, 6, m.wreckDark, true, true);
        // Tilted, yawed by 35 and sunk 8 into the beach at (2700, -3300).
        hull.transform(-3, 35, 4, {2700, ground(t, 2700, -3300) - 8, -3300});
        burnt.append(hull);
    }
    addBoundingVolume(burnt.polys);
    data.model.add(154, "burnt-out tank").shape = burnt.polys;
    // Rocks, obstacles and grass go back to the caller, to be attached to the terrain's objects
    // rather than to an object here.
    return clutter;
}

}  // namespace assetgen
