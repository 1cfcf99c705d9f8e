// The player's side: the emplacement's deck quarters and side stores
// (objects 1-6, shown and hidden by the gun's bearing), the tower under the
// deck (7), the three weapons with their barrels, recoiling parts and
// casings, and the ordnance: missiles, rockets and bombs.
#include <cmath>

#include "models.h"
#include "world_shape.h"

namespace assetgen {

namespace {

// The guns pivot 30 below the gunner's eye, so they stay fixed in the view;
// every part keeps its origin at the pivot (offsets are in the vertices).
constexpr float kGunPivotY = 790.0f;

Mesh twinGunMount(const Materials& m) {
    // The breech housing sits low between the barrels, mostly below the view.
    Mesh g;
    g.box({-24, -34, -112}, {24, -14, -60}, m.gunShield);
    g.cylinder({-44, -22, -92}, {44, -22, -92}, 7, 7, 8, m.gunSteel, true, true);  // trunnion
    for (int s = -1; s <= 1; s += 2) g.box({s * 30.0f - 8, -16, -96}, {s * 30.0f + 8, -6, -70}, m.gunSteel, 4);
    return g;
}

Mesh twinGunBarrel(const Materials& m, float x) {
    Mesh b;
    b.cylinder({x, 0, -70}, {x, 0, -172}, 6.5f, 6.5f, 8, m.gunJacket, true, true, 0.5f);
    b.cylinder({x, 0, -172}, {x, 0, -210}, 3.6f, 3.6f, 8, m.gunSteel, false, false, 0.5f);
    b.cylinder({x, 0, -210}, {x, 0, -226}, 5.2f, 4.8f, 8, m.gunSteel, true, true, 0.5f);
    return b;
}

Mesh heavyMount(const Materials& m) {
    // A low cradle; only its front edge shows at the bottom of the view.
    Mesh g;
    g.box({-30, -48, -140}, {30, -24, -70}, m.gunShield);
    for (int s = -1; s <= 1; s += 2) g.box({s * 30.0f - (s > 0 ? 0 : 10), -40, -120}, {s * 30.0f + (s > 0 ? 10 : 0), -22, -96}, m.gunSteel);
    return g;
}

Mesh heavyBarrel(const Materials& m) {
    Mesh b;
    b.cylinder({0, -10, -104}, {0, -10, -160}, 11, 10, 10, m.gunShield, true, false, 0.5f);  // recoil sleeve
    b.cylinder({0, -10, -160}, {0, -10, -246}, 8, 6.5f, 10, m.gunSteel, false, false, 0.5f);
    b.cylinder({0, -10, -246}, {0, -10, -266}, 10, 10, 10, m.gunSteel, true, true, 0.5f);  // muzzle brake
    return b;
}

// Weapon 2: a machine gun to the right of the heavy gun's axis; its barrel
// jacket (object 215) slides back with each shot.
// Small and low in the view: only the barrel's end and the front of the
// receiver show at the bottom of the screen, right of the score text and
// left of the missile count.
constexpr float kMachineGunX = 15.0f;  // the barrel's offset from the axis

Mesh machineGun(const Materials& m) {
    constexpr float x = kMachineGunX;
    Mesh g;
    g.box({x - 9, -12, -82}, {x + 9, 6, -58}, m.gunSteel);
    g.box({x - 3, 6, -80}, {x + 3, 10, -74}, m.gunSteel, 4);   // rear sight
    g.box({x - 7, -30, -78}, {x + 7, -12, -66}, m.gunShield);  // feed and grip
    g.cylinder({x, 2, -82}, {x, 2, -114}, 2.4f, 2.4f, 6, m.gunSteel, false, true);
    g.box({x - 1, 2, -113}, {x + 1, 8, -110}, m.gunSteel, 4);  // front sight
    return g;
}

Mesh machineGunJacket(const Materials& m) {
    Mesh j;
    j.cylinder({kMachineGunX, 2, -82}, {kMachineGunX, 2, -104}, 4.5f, 4.5f, 8, m.gunJacket, true, true);
    return j;
}

// Thrown out about 90 units in front of the gunner's eye, so it is kept to
// the size of a real round beside the gun: still a fair tumble across the view.
Mesh casing(const Materials& m) {
    Mesh c;
    c.cylinder({0, 0, -5}, {0, 0, 5}, 1.6f, 1.6f, 6, m.brass, true, true);
    return c;
}

Mesh missile(float radius, float length, const Material* body, const Material* nose) {
    Mesh ms;
    float half = length / 2;
    ms.cylinder({0, 0, -half}, {0, 0, half}, radius, radius, 6, body, false, true);
    ms.cylinder({0, 0, -half}, {0, 0, -half - radius * 3}, radius, 0, 6, nose, false, false);
    for (int k = 0; k < 4; ++k) {
        float a = k * kPi / 2 + kPi / 4;
        Vec3 d{std::cos(a), std::sin(a), 0};
        ms.twoSided({d * radius + Vec3{0, 0, half - radius * 3}, d * (radius * 2.6f) + Vec3{0, 0, half - radius},
                     d * (radius * 2.6f) + Vec3{0, 0, half}, d * radius + Vec3{0, 0, half}}, body);
    }
    return ms;
}

Mesh bomb(const Materials& m) {
    Mesh b;
    b.cylinder({0, 0, -50}, {0, 0, 40}, 16, 16, 8, m.bombOlive, false, false);
    b.cylinder({0, 0, -50}, {0, 0, -78}, 16, 4, 8, m.bombOlive, false, true);
    b.cylinder({0, 0, 40}, {0, 0, 80}, 16, 6, 8, m.bombOlive, false, true);
    for (int k = 0; k < 4; ++k) {
        float a = k * kPi / 2;
        Vec3 d{std::cos(a), std::sin(a), 0};
        b.twoSided({d * 8.0f + Vec3{0, 0, 52}, d * 26.0f + Vec3{0, 0, 60}, d * 26.0f + Vec3{0, 0, 90}, d * 8.0f + Vec3{0, 0, 88}}, m.gunmetal);
    }
    return b;
}

// One quarter of the gun deck (sx, sz give the quarter's signs), with its
// kerb and a stack of sandbags at the corner.
Mesh deckQuarter(const Materials& m, float sx, float sz) {
    Mesh q;
    const float y = kDeckHeight, H = kDeckHalf;
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
            float x0 = sx * 75 * i, x1 = sx * 75 * (i + 1), z0 = sz * 75 * j, z1 = sz * 75 * (j + 1);
            q.face({{x0, y, z0}, {x1, y, z0}, {x1, y, z1}, {x0, y, z1}}, m.deckPlate, {0, 1, 0});
        }
    // Kerb along the quarter's two outer edges.
    float xa = std::min(0.0f, sx * H), xb = std::max(0.0f, sx * H), za = std::min(0.0f, sz * H), zb = std::max(0.0f, sz * H);
    q.box({sx > 0 ? H - 10 : -H, y, za}, {sx > 0 ? H : -H + 10, y + 12, zb}, m.concrete, 4);
    q.box({xa, y, sz > 0 ? H - 10 : -H}, {xb, y + 12, sz > 0 ? H : -H + 10}, m.concrete, 4);
    // Sandbags in the corner.
    float cx0 = sx > 0 ? H - 70 : -H + 10, cz0 = sz > 0 ? H - 70 : -H + 10;
    q.taperedBox({cx0, y + 12, cz0}, {cx0 + 60, y + 34, cz0 + 60}, 8, 8, m.sandbag, 4);
    return q;
}

}  // namespace

void addEmplacement(DataSet& data, const Materials& m) {
    // Quarter k is shown while the gun bears toward it (the game's table):
    // 1 sea-left, 2 sea-right, 3 land-left, 4 land-right.
    const float quarters[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    const char* names[4] = {"deck quarter toward the sea, left", "deck quarter toward the sea, right",
                            "deck quarter inland, left", "deck quarter inland, right"};
    for (int k = 0; k < 4; ++k) {
        ModelObject& o = data.model.add(1 + k, names[k]);
        o.shape = deckQuarter(m, quarters[k][0], quarters[k][1]).polys;
    }
    // Side stores: ammunition boxes on the left, a field telephone and a
    // shell rack on the right.
    Mesh left, right;
    for (int k = 0; k < 3; ++k) {
        left.box({-134, kDeckHeight, -50.0f + 34 * k}, {-104, kDeckHeight + 22, -22.0f + 34 * k}, m.ammoBox);
        left.box({-130, kDeckHeight + 22, -44.0f + 34 * k}, {-108, kDeckHeight + 40, -24.0f + 34 * k}, m.ammoBox);
    }
    right.box({104, kDeckHeight, -40}, {136, kDeckHeight + 30, -10}, m.gunShield);
    right.box({108, kDeckHeight + 30, -36}, {130, kDeckHeight + 36, -14}, m.gunSteel, 4);
    right.box({108, kDeckHeight, 10}, {132, kDeckHeight + 48, 60}, m.rail);
    ModelObject& o5 = data.model.add(5, "ammunition boxes, left side of the deck");
    o5.shape = left.polys;
    ModelObject& o6 = data.model.add(6, "telephone and shell rack, right side of the deck");
    o6.shape = right.polys;

    // The tower under the deck: four pillars at the obstacle points the
    // tanks avoid, and the gun's pedestal.
    Mesh tower;
    for (int k = 0; k < 4; ++k) {
        float x = quarters[k][0] * 120, z = quarters[k][1] * 120;
        tower.box({x - 18, landHeight(x, z) - 20, z - 18}, {x + 18, kDeckHeight - 1, z + 18}, m.concrete, 4 | 8);
    }
    tower.cylinder({0, kDeckHeight, 0}, {0, kGunPivotY - 22, 0}, 26, 20, 8, m.gunShield, false, true);
    ModelObject& o7 = data.model.add(7, "tower under the gun deck and the gun's pedestal");
    o7.shape = tower.polys;
}

void addWeapons(DataSet& data, const Materials& m) {
    ModelObject& w0 = data.model.add(8, "weapon 0: twin gun mount");
    w0.translate = {0, kGunPivotY, 0};
    w0.shape = twinGunMount(m).polys;
    ModelObject& b9 = data.model.add(9, "weapon 0: left barrel");
    b9.link = 8;
    b9.shape = twinGunBarrel(m, -30).polys;
    ModelObject& b10 = data.model.add(10, "weapon 0: right barrel");
    b10.link = 8;
    b10.shape = twinGunBarrel(m, 30).polys;

    ModelObject& w1 = data.model.add(142, "weapons 1 and 2: heavy mount");
    w1.translate = {0, kGunPivotY, 0};
    w1.visible = 0;
    w1.shape = heavyMount(m).polys;
    ModelObject& b143 = data.model.add(143, "weapon 1: heavy barrel");
    b143.link = 142;
    b143.visible = 0;
    b143.shape = heavyBarrel(m).polys;
    ModelObject& mg = data.model.add(214, "weapon 2: machine gun");
    mg.link = 142;
    mg.visible = 0;
    mg.shape = machineGun(m).polys;
    ModelObject& jacket = data.model.add(215, "weapon 2: recoiling barrel jacket");
    jacket.link = 214;
    jacket.visible = 0;
    jacket.shape = machineGunJacket(m).polys;
    for (int k = 216; k <= 217; ++k) {
        ModelObject& o = data.model.add(k, "weapon 2: ejected casing");
        if (k == 216) o.shape = casing(m).polys;
        else o.instanceOf = 216;
        o.visible = 0;
    }
}

void addOrdnance(DataSet& data, const Materials& m) {
    for (int k = 161; k <= 162; ++k) {
        ModelObject& o = data.model.add(k, "player's guided missile");
        if (k == 161) o.shape = missile(9, 120, m.missileWhite, m.missileRed).polys;
        else o.instanceOf = 161;
        o.visible = 0;
    }
    for (int k = 163; k <= 174; ++k) {
        ModelObject& o = data.model.add(k, "helicopter rocket");
        if (k == 163) o.shape = missile(7, 90, m.bombOlive, m.oliveDark).polys;
        else o.instanceOf = 163;
        o.visible = 0;
    }
    for (int k = 175; k <= 190; ++k) {
        ModelObject& o = data.model.add(k, "bomb");
        if (k == 175) o.shape = bomb(m).polys;
        else o.instanceOf = 175;
        o.visible = 0;
    }
}

}  // namespace assetgen
