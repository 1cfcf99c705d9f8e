// Soldier sprite frames from an articulated body.
#include "soldiers.h"

#include <algorithm>
#include <cmath>

#include "effects.h"

namespace assetgen {

namespace {

// Frames are 64 by 128 pixels, and all 139 are stacked top to bottom in one strip. poseFor's
// ranges cover indices 0 to 138.
constexpr int kFrameW = 64, kFrameH = 128, kFrames = 139;
// Each frame is drawn at twice the width and height (128 by 256) and then halved by downsample2,
// which smooths the capsule edges and the outline.
constexpr int kSuper = 2;  // supersampling

// Joint angles of one pose, degrees. Body pitch turns the whole body about
// the hips' side axis: 90 lies face down with the head toward the viewer,
// -90 lies on the back.
struct Pose {
    // Body units are shared with the renderer. At 60 with straight legs, the 30-unit thigh and
    // 29-unit shin reach about 59 units down, so the feet sit near the ground.
    float pelvisY = 60;   // height of the hips above the ground
    float pelvisZ = 0;    // forward shift
    float bodyPitch = 0;
    float lean = 0;       // torso lean forward relative to the hips
    float hipL = 0, kneeL = 0, hipR = 0, kneeR = 0;
    // Applied as a rotateZ of side times spread, so the two legs mirror each other.
    float spreadL = 4, spreadR = 4;  // legs apart (degrees outward)
    float shoulderL = 0, elbowL = 0, shoulderR = 0, elbowR = 0;
    float armOutL = 10, armOutR = 10;
    // lerpPose does not blend this value. It takes it from whichever input pose is nearer.
    int rifle = 0;        // 0 held across the chest, 1 aimed forward, 2 in the right hand raised, 3 dropped, 4 none
    float headTilt = 0;
    // In body, a value above zero mixes every segment colour, rifle included, toward a dark brown
    // by this fraction.
    float soot = 0;       // blackening of the flying deaths
};

// Starts from a copy of the nearer pose so that unblended fields, such as rifle, switch at the
// midpoint. Every float is then blended linearly. t is not clamped; for example, hipL from 10 to
// 30 at t = 0.25 gives 15.
Pose lerpPose(const Pose& a, const Pose& b, float t) {
    Pose p = t < 0.5f ? a : b;
    auto L = [t](float x, float y) { return x + (y - x) * t; };
    p.pelvisY = L(a.pelvisY, b.pelvisY);
    p.pelvisZ = L(a.pelvisZ, b.pelvisZ);
    p.bodyPitch = L(a.bodyPitch, b.bodyPitch);
    p.lean = L(a.lean, b.lean);
    p.hipL = L(a.hipL, b.hipL);
    p.kneeL = L(a.kneeL, b.kneeL);
    p.hipR = L(a.hipR, b.hipR);
    p.kneeR = L(a.kneeR, b.kneeR);
    p.spreadL = L(a.spreadL, b.spreadL);
    p.spreadR = L(a.spreadR, b.spreadR);
    p.shoulderL = L(a.shoulderL, b.shoulderL);
    p.elbowL = L(a.elbowL, b.elbowL);
    p.shoulderR = L(a.shoulderR, b.shoulderR);
    p.elbowR = L(a.elbowR, b.elbowR);
    p.armOutL = L(a.armOutL, b.armOutL);
    p.armOutR = L(a.armOutR, b.armOutR);
    p.headTilt = L(a.headTilt, b.headTilt);
    p.soot = L(a.soot, b.soot);
    return p;
}

// phase is in radians, and one stride spans 2π. The legs swing opposite to each other through the
// sign of sin. Each knee bends only during its own half of the cos cycle: at phase 0, kneeL = 15
// and kneeR = 70; at π, the values swap. pelvisY bobs from 58 at mid-stride to 61 at the extremes.
Pose runPose(float phase) {
    Pose p;
    float s = std::sin(phase), c = std::cos(phase);
    p.pelvisY = 58 + 3 * std::fabs(c);
    p.lean = 14;
    p.hipL = 38 * s;
    p.hipR = -38 * s;
    p.kneeL = 15 + 55 * std::max(0.0f, -c);
    p.kneeR = 15 + 55 * std::max(0.0f, c);
    p.shoulderL = 22 - 12 * s;
    p.elbowL = 62;
    p.shoulderR = 18 + 12 * s;
    p.elbowR = 70;
    p.rifle = 0;
    return p;
}

// Leaves rifle at its default of 0, with both elbows bent to hold the rifle across the chest.
Pose standPose() {
    Pose p;
    p.pelvisY = 61;
    p.shoulderL = 20;
    p.elbowL = 62;
    p.shoulderR = 16;
    p.elbowR = 70;
    return p;
}

// Rifle mode 1 with the left arm raised to 80 degrees and nearly straight under the barrel. The
// right arm is bent and spread 30 degrees out toward the stock.
Pose aimStanding() {
    Pose p;
    p.pelvisY = 61;
    p.spreadL = p.spreadR = 9;
    p.hipL = 8;
    p.hipR = -8;
    p.shoulderL = 80;
    p.elbowL = 10;
    p.shoulderR = 60;
    p.elbowR = 70;
    p.armOutR = 30;
    p.rifle = 1;
    return p;
}

// Keeps the arms and rifle of aimStanding and drops the hips to 34. The left thigh points forward
// (hip 80, knee 85), while the right knee bends past the thigh (-5 - 95 = -100 of shin flex), so
// the right shin lies back along the ground.
Pose kneelAim() {
    Pose p = aimStanding();
    p.pelvisY = 34;
    p.hipL = 80;
    p.kneeL = 85;
    p.hipR = -5;
    p.kneeR = 95;
    p.lean = 8;
    return p;
}

// bodyPitch 86 lays the body almost face down, and pelvisY 9 puts the hips near the ground. When
// sin is positive the left leg draws up; when it is negative the right leg does. The arms swing
// ±20 degrees about 150 in opposite phase. The rifle lies on the ground.
Pose pronePose(float phase) {
    Pose p;
    p.bodyPitch = 86;
    p.pelvisY = 9;
    p.lean = -6;
    p.headTilt = -40;
    float s = std::sin(phase);
    p.hipL = 10 + 25 * std::max(0.0f, s);
    p.kneeL = 20 + 50 * std::max(0.0f, s);
    p.hipR = 10 + 25 * std::max(0.0f, -s);
    p.kneeR = 20 + 50 * std::max(0.0f, -s);
    p.spreadL = 14 + 10 * std::max(0.0f, s);
    p.spreadR = 14 + 10 * std::max(0.0f, -s);
    p.shoulderL = 150 + 20 * s;
    p.elbowL = 50 - 30 * s;
    p.shoulderR = 150 - 20 * s;
    p.elbowR = 50 + 30 * s;
    p.armOutL = p.armOutR = 25;
    p.rifle = 3;
    return p;
}

// pronePose(0) gives symmetric legs because sin(0) = 0. The arms are raised and the rifle switches
// to aimed.
Pose proneAim() {
    Pose p = pronePose(0);
    p.shoulderL = 165;
    p.elbowL = 10;
    p.shoulderR = 150;
    p.elbowR = 40;
    p.headTilt = -50;
    p.rifle = 1;
    return p;
}

// Each stage maps t to its own u in [0,1], and the values match at t = 0.3 (shoulder -90, elbow
// 90, lean -10) and at t = 0.55 (170, 10, 20), so the swing has no jumps. In follow-through the
// right shoulder settles from 170 to 25.
Pose throwPose(float t) {
    // 0..0.3 wind up, 0.3..0.55 throw (release), then follow through.
    Pose p = standPose();
    p.spreadL = p.spreadR = 10;
    p.hipL = 18;
    p.hipR = -14;
    p.kneeL = 12;
    p.rifle = 4;
    p.shoulderL = 40;
    p.elbowL = 30;
    if (t < 0.3f) {
        float u = t / 0.3f;
        p.shoulderR = -30 - 60 * u;
        p.elbowR = 40 + 50 * u;
        p.lean = -10 * u;
        p.armOutR = 20;
    } else if (t < 0.55f) {
        float u = (t - 0.3f) / 0.25f;
        p.shoulderR = -90 + 260 * u;
        p.elbowR = 90 - 80 * u;
        p.lean = -10 + 30 * u;
        p.armOutR = 20;
    } else {
        float u = (t - 0.55f) / 0.45f;
        p.shoulderR = 170 - 145 * u;
        p.elbowR = 10 + 80 * u;
        p.lean = 20 - 20 * u;
        // The rifle reappears across the chest once u passes 0.6, that is, for t above 0.55 + 0.6
        // × 0.45 = 0.82.
        p.rifle = u > 0.6f ? 0 : 4;
    }
    return p;
}

// Maps a frame index to a pose: 0–10 run, 11–17 drop prone, 18–32 crawl, 33–36 prone aim, 37–40
// rise to a run, 41–46 kneel, 47–52 standing aim, 53–74 throw, 75–93 shot while running, 94–105
// dying prone, 106–117 thrown backward, and 118–138 the flying deaths.
Pose poseFor(int f) {
    const float twoPi = 2 * kPi;
    // Dividing by 11 rather than 10 stops the cycle one frame short of 2π, so frame 10 leads back
    // into frame 0 without a repeated pose.
    if (f <= 10) return runPose(float(f) / 11.0f * twoPi);
    if (f <= 17) return lerpPose(runPose(0), pronePose(0), float(f - 11) / 6.0f);
    // 15 frames (18 to 32) divided by 15, so the crawl also ends one step short of a full cycle.
    if (f <= 32) return pronePose(float(f - 18) / 15.0f * twoPi);
    if (f <= 36) {
        Pose p = proneAim();
        if (f == 35) p.pelvisZ = -3;  // recoil
        return p;
    }
    // Ends exactly on the pose of run frame 8: f = 40 gives t = 1.
    if (f <= 40) return lerpPose(proneAim(), runPose(8.0f / 11.0f * twoPi), float(f - 36) / 4.0f);
    if (f <= 46) return lerpPose(standPose(), kneelAim(), float(f - 41) / 5.0f);
    if (f <= 52) return lerpPose(standPose(), aimStanding(), float(f - 47) / 5.0f);
    // 22 frames; t reaches 1 at f = 74.
    if (f <= 74) return throwPose(float(f - 53) / 21.0f);
    if (f <= 93) {
        // Hit while running: arms fly up, knees give, falls on the face.
        float t = float(f - 75) / 18.0f;
        Pose a = runPose(0), b = pronePose(kPi / 2);
        b.shoulderL = 170;
        b.shoulderR = 120;
        b.armOutL = 40;
        b.armOutR = 35;
        b.kneeL = b.kneeR = 10;
        b.headTilt = 0;
        Pose mid = a;
        mid.shoulderL = mid.shoulderR = 150;
        mid.elbowL = mid.elbowR = 20;
        mid.kneeL = mid.kneeR = 70;
        mid.pelvisY = 45;
        mid.bodyPitch = 25;
        mid.rifle = 3;
        // The first 35% of t blends the run into the buckled mid pose, and the next 50% blends
        // into the fall. saturate then holds b, so frames 91 to 93 (t above 0.85) show the same
        // pose.
        Pose p = t < 0.35f ? lerpPose(a, mid, t / 0.35f) : lerpPose(mid, b, saturate((t - 0.35f) / 0.5f));
        // Forced, because lerpPose would otherwise carry the rifle value of a for the first half
        // of each blend.
        p.rifle = 3;
        return p;
    }
    if (f <= 105) {
        float t = float(f - 94) / 11.0f;
        Pose p = pronePose(0);
        // Three half-cycles of a sine damped by (1 - t). It is zero at both ends and drives the
        // head and knee spasms below.
        float jerk = std::sin(t * kPi * 3) * (1 - t);
        p.headTilt = -40 + 40 * t + 20 * jerk;
        p.shoulderL = 150 - 40 * t;
        p.shoulderR = 150 - 60 * t;
        p.armOutL = 25 + 40 * t;
        p.armOutR = 25 + 50 * t;
        p.elbowL = p.elbowR = 30 * (1 - t);
        p.kneeL = 20 + 10 * jerk;
        p.kneeR = 20 - 10 * jerk;
        p.rifle = 3;
        return p;
    }
    if (f <= 117) {
        // Thrown backward from a standing position.
        float t = float(f - 106) / 11.0f;
        Pose a = aimStanding(), b;
        b.bodyPitch = -84;
        b.pelvisY = 9;
        b.shoulderL = 160;
        b.shoulderR = 140;
        b.armOutL = 50;
        b.armOutR = 45;
        b.hipL = 20;
        b.kneeL = 30;
        b.hipR = 5;
        b.kneeR = 10;
        b.spreadL = b.spreadR = 15;
        b.headTilt = 20;
        // The exponent below 1 front-loads the motion: at t = 0.5 the blend is already 0.574.
        Pose p = lerpPose(a, b, std::pow(t, 0.8f));
        p.rifle = 3;
        return p;
    }
    // The flying deaths: flailing, curled, spread flat; smoked by the blast.
    int k = f - 118;
    Pose p;
    p.rifle = 4;
    p.soot = 0.5f;
    // These frames are rendered centred, so body height 60 falls at the middle of the image.
    // Raising the pelvis keeps the figure near that centre.
    p.pelvisY = 64;
    if (f <= 126) {
        float t = float(k) / 8.0f;
        // Three half-cycles over the nine frames make the limbs flail back and forth.
        float w = std::sin(t * kPi * 3);
        p.shoulderL = 150 + 30 * w;
        p.shoulderR = 120 - 40 * w;
        p.armOutL = 60;
        p.armOutR = 50;
        p.elbowL = 30;
        p.elbowR = 40 + 20 * w;
        p.hipL = 40 + 30 * w;
        p.kneeL = 60;
        p.hipR = -20 - 20 * w;
        p.kneeR = 40;
        p.spreadL = p.spreadR = 20;
        p.lean = 20 * w;
    } else if (f <= 132) {
        float t = float(f - 127) / 5.0f;
        // Thighs at 90–100 degrees with knees bent 120 curl the body into a ball.
        p.hipL = p.hipR = 90 + 10 * t;
        p.kneeL = p.kneeR = 120;
        p.shoulderL = p.shoulderR = 60;
        p.elbowL = p.elbowR = 110;
        p.lean = 30;
        p.headTilt = 30;
    } else {
        float t = float(f - 133) / 5.0f;
        p.shoulderL = p.shoulderR = 90 + 20 * t;
        p.armOutL = p.armOutR = 75;
        p.spreadL = p.spreadR = 30;
        p.hipL = p.hipR = 5;
        p.kneeL = 20;
        p.kneeR = 35;
        p.soot = 0.7f;
    }
    return p;
}

// A tapered capsule from a to b with radius ra at a and rb at b, in one colour. When a equals b it
// draws as a sphere (head, helmet).
struct Segment {
    Vec3 a, b;
    float ra, rb;
    Colour col;
};

Vec3 rotX(const Vec3& v, float deg) { return rotateX(v, deg); }

// Builds the body's segments in world space (y up, z toward the viewer).
std::vector<Segment> body(const Pose& p) {
    const Colour jacket = rgb255(104, 110, 72), trousers = rgb255(90, 96, 64), helmet = rgb255(70, 80, 52);
    const Colour skin = rgb255(196, 148, 116), boots = rgb255(46, 38, 30), webbing = rgb255(64, 60, 42);
    const Colour wood = rgb255(96, 66, 40), steel = rgb255(44, 44, 48), pack = rgb255(84, 82, 58);
    // Push order matters: the rifle code reads s[5] and s[11], so the six segments of each side
    // must be pushed first.
    std::vector<Segment> s;
    // Local frame of the hips; the torso leans forward by `lean`.
    auto place = [&](Vec3 v) { return rotX(v, p.bodyPitch) + Vec3{0, p.pelvisY, p.pelvisZ}; };
    // Lean is applied before pitch, so the torso leans relative to the hips and the whole body
    // turns together.
    auto torso = [&](Vec3 v) { return place(rotX(v, p.lean)); };
    // Forward lean: rotation about x by a positive angle tips +y toward +z.
    Vec3 chest = torso({0, 34, 0}), neck = torso({0, 48, 0}), headC = torso(rotX({0, 58, 0}, 0));
    // Difference of two torso-mapped points, so the translation cancels and only the rotated up
    // direction remains.
    Vec3 headDir = normalize(torso(rotX(Vec3{0, 1, 0}, p.headTilt)) - torso({0, 0, 0}));
    // Replaces the value set above: the head centre sits 9.5 units from the neck along the tilted
    // head direction.
    headC = neck + headDir * 9.5f;
    // Limb directions: flexion swings a limb from hanging down toward +z.
    auto limb = [&](float flex, float out, float side) {
        Vec3 d = rotX(Vec3{0, -1, 0}, -flex);
        d = rotateZ(d, side * out);
        return d;
    };
    // side -1 is the right half and +1 the left. Each pass pushes thigh, shin, boot, upper arm,
    // forearm and hand in that order.
    for (int side = -1; side <= 1; side += 2) {
        bool left = side > 0;
        float hip = left ? p.hipL : p.hipR, knee = left ? p.kneeL : p.kneeR, spread = left ? p.spreadL : p.spreadR;
        Vec3 hipP = place({side * 8.0f, 0, 0});
        // Legs are pitched with the body but not leaned, so torso lean never moves the legs.
        Vec3 thigh = rotX(limb(hip, spread, float(side)), p.bodyPitch);
        Vec3 kneeP = hipP + thigh * 30.0f;
        // The knee subtracts from the hip flexion: with hip 38 and knee 70, the shin flexes -32,
        // pointing back.
        Vec3 shin = rotX(limb(hip - knee, spread, float(side)), p.bodyPitch);
        Vec3 ankle = kneeP + shin * 29.0f;
        // The foot points forward along +z, tilted by 30% of the shin flexion, and is 9 units
        // long.
        Vec3 foot = ankle + normalize(rotX(rotX(Vec3{0, 0, 1}, -(hip - knee) * 0.3f), p.bodyPitch)) * 9.0f;
        s.push_back({hipP, kneeP, 7.0f, 6.0f, trousers});
        s.push_back({kneeP, ankle, 5.8f, 4.8f, trousers});
        s.push_back({ankle, foot, 4.8f, 4.4f, boots});
        float sh = left ? p.shoulderL : p.shoulderR, el = left ? p.elbowL : p.elbowR, out = left ? p.armOutL : p.armOutR;
        Vec3 shoulderP = torso({side * 14.0f, 42, 0});
        Vec3 upper = rotX(rotX(limb(sh, out, float(side)), p.lean), p.bodyPitch);
        Vec3 elbowP = shoulderP + upper * 21.0f;
        // Forearm flexion adds to the shoulder's. With the rifle across the chest, the forearm's
        // sideways angle is -45, the opposite sense to the arm's outward spread. Otherwise it is
        // half that spread.
        Vec3 fore = rotX(rotX(limb(sh + el, p.rifle == 0 ? -45.0f : out * 0.5f, float(side)), p.lean), p.bodyPitch);
        Vec3 hand = elbowP + fore * 19.0f;
        s.push_back({shoulderP, elbowP, 5.5f, 4.8f, jacket});
        s.push_back({elbowP, hand, 4.6f, 4.0f, jacket});
        // A short stub 2 units past the wrist, in the forearm's direction.
        s.push_back({hand, hand + fore * 2.0f, 3.6f, 3.4f, skin});
    }
    s.push_back({place({-7, -2, 0}), place({7, -2, 0}), 8.5f, 8.5f, trousers});  // hips
    s.push_back({torso({0, 6, 0}), chest, 10.5f, 12.5f, jacket});
    s.push_back({torso({0, 7, 0}), torso({0, 9, 0}), 11.2f, 11.2f, webbing});  // belt
    // The pack sits behind the back, at negative z.
    s.push_back({torso({0, 22, -9}), torso({0, 40, -10}), 8.0f, 8.5f, pack});
    s.push_back({chest, neck, 5.0f, 4.5f, skin});
    s.push_back({headC, headC, 8.0f, 8.0f, skin});
    // Offset along the head direction and 1 unit back, with a larger radius, so the helmet covers
    // the top of the head sphere.
    s.push_back({headC + headDir * 3.5f + Vec3{0, 0, -1}, headC + headDir * 3.5f + Vec3{0, 0, -1}, 9.8f, 9.8f, helmet});

    // The rifle.
    Vec3 handR = s[5].a, handL = s[11].a;  // hands of the right (side -1) and left arms
    Vec3 a, b;
    bool show = true;
    // a is the butt and b the muzzle. The first 35% of the length is drawn as the wooden stock,
    // the rest as the steel barrel.
    switch (p.rifle) {
        case 0: a = handR + Vec3{-4, -6, 2}; b = handL + Vec3{8, 14, 4}; break;           // across the chest
        // The butt is near the right shoulder. The barrel points toward the left hand, pushed 30
        // units toward +z, and is 70 units long.
        case 1: a = torso({-8, 44, 4}); b = a + normalize(handL - a + Vec3{0, 0, 30}) * 70.0f; break;  // aimed at the viewer
        case 2: a = handR; b = handR + Vec3{0, 60, 0}; break;
        // y is forced to 3 after place, so the rifle rests on the ground whatever the body pitch.
        case 3: a = place({22, 0, 10}); a.y = 3; b = a + Vec3{-8, 0, 62}; break;          // lying on the ground
        // Mode 4, and any value not listed, draws no rifle.
        default: show = false;
    }
    if (show) {
        Vec3 dir = normalize(b - a);
        float len = length(b - a);
        s.push_back({a, a + dir * (len * 0.35f), 3.2f, 2.6f, wood});
        s.push_back({a + dir * (len * 0.35f), b, 2.0f, 1.6f, steel});
    }
    if (p.soot > 0)
        for (Segment& g : s) g.col = mixColour(g.col, rgb255(34, 30, 28), p.soot);
    return s;
}

// Draws the body seen from the front, a little to one side and from above,
// with lit, rounded limbs.
Image renderFrame(const Pose& pose, bool centred) {
    const int W = kFrameW * kSuper, H = kFrameH * kSuper;
    Image img(W, H);
    // Larger z is nearer the viewer, so each pixel keeps the nearest surface. The buffer starts
    // far behind everything.
    std::vector<float> depth(size_t(W) * H, -1e9f);
    std::vector<Segment> segs = body(pose);
    const float yaw = 24.0f, tilt = 24.0f;
    // Turns the body 24 degrees about y, then tilts it 24 degrees about x.
    auto view = [&](Vec3 v) { return rotateX(rotateY(v, yaw), tilt); };
    // About 1.96 supersampled pixels per body unit.
    const float scale = float(kSuper) * 0.98f;
    // Centred frames put body height 60 at mid-image plus that offset. Others put ground height 0
    // four supersampled pixels (two final pixels) above the bottom edge.
    const float ox = W * 0.5f, oy = centred ? H * 0.5f + 60.0f * scale : H - 2.0f * kSuper;
    const Vec3 light = normalize(Vec3{-0.5f, 0.7f, 0.6f});
    for (const Segment& g : segs) {
        Vec3 a = view(g.a), b = view(g.b);
        // Screen y grows downward, hence the subtraction.
        float ax = ox + a.x * scale, ay = oy - a.y * scale, bx = ox + b.x * scale, by = oy - b.y * scale;
        float ra = g.ra * scale, rb = g.rb * scale;
        // Capsule bounding box, clipped to the image by the loop limits.
        int x0 = int(std::floor(std::min(ax - ra, bx - rb))), x1 = int(std::ceil(std::max(ax + ra, bx + rb)));
        int y0 = int(std::floor(std::min(ay - ra, by - rb))), y1 = int(std::ceil(std::max(ay + ra, by + rb)));
        float dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
        for (int y = std::max(0, y0); y <= std::min(H - 1, y1); ++y)
            for (int x = std::max(0, x0); x <= std::min(W - 1, x1); ++x) {
                float px = x + 0.5f - ax, py = y + 0.5f - ay;
                // The pixel is projected onto the segment axis and clamped to [0,1], so the ends
                // round off as circles. A zero-length segment uses t = 0 and draws a disk.
                float t = len2 > 0 ? saturate((px * dx + py * dy) / len2) : 0;
                float qx = px - t * dx, qy = py - t * dy;
                float r = ra + (rb - ra) * t;
                float d2 = qx * qx + qy * qy;
                if (d2 >= r * r) continue;
                // A sphere normal built from the pixel's offset inside the local radius. ny is
                // negated because screen y points down, and nz completes unit length.
                float nx = qx / r, ny = -qy / r, nz = std::sqrt(std::max(0.0f, 1 - nx * nx - ny * ny));
                // Axis depth plus the bulge toward the viewer, divided by scale to return to body
                // units.
                float z = a.z + (b.z - a.z) * t + nz * r / scale;
                float& dz = depth[size_t(y) * W + x];
                if (z < dz) continue;
                dz = z;
                // Ambient 0.55 plus diffuse up to 0.6, so lit ranges from 0.55 to 1.15 before
                // shade.
                float lit = 0.55f + 0.6f * std::max(0.0f, nx * light.x + ny * light.y + nz * light.z);
                Colour c = shade(g.col, lit);
                // Alpha 1 marks a covered pixel; the outline pass tests alpha against 0.5.
                c.a = 1;
                img.at(x, y) = c;
            }
    }
    // A dark outline keeps the figure readable against sand and grass.
    Image out = img;
    // Skipping the border row and column keeps the neighbour reads in bounds.
    for (int y = 1; y < H - 1; ++y)
        for (int x = 1; x < W - 1; ++x)
            if (img.at(x, y).a < 0.5f) {
                bool edge = img.at(x - 1, y).a > 0.5f || img.at(x + 1, y).a > 0.5f || img.at(x, y - 1).a > 0.5f ||
                            img.at(x, y + 1).a > 0.5f;
                if (edge) out.at(x, y) = Colour{0.12f, 0.12f, 0.09f, 1};
            }
    // Halves to the final 64 by 128 frame.
    return downsample2(out);
}

}  // namespace

void addSoldiers(DataSet& data) {
    Image strip(kFrameW, kFrameH * kFrames);
    // Frames 118 and up, the flying deaths, are rendered centred; the rest stand on the bottom
    // edge.
    for (int f = 0; f < kFrames; ++f) strip.blit(renderFrame(poseFor(f), f >= 118), 0, f * kFrameH);
    QuantizeOptions q;
    q.transparentZero = true;
    q.dither = false;
    data.textures.addPalette(247, "soldier.tex", strip, kFrames, q, "soldier frames 0-138 (slots 247-330, 331-334)");
    // Registers slots 248 to 334, 87 in all, as instances of slot 247.
    for (int s = 248; s <= 334; ++s) data.textures.addInstance(s, 247);

    addTemplate(data, 139, "soldier template (SoldierPool, 84)", 84, 247, -1, PolyType::Textured8CZ, -32, 0, 32, 128,
                kFrameW, kFrameH);
    // Objects 157 to 160 each show one full frame from slots 331 to 334.
    for (int k = 0; k < 4; ++k) {
        ModelObject& o = data.model.add(157 + k, "flying soldier");
        o.visible = 0;
        Poly p;
        p.type = PolyType::Textured8CZ;
        p.texture = 331 + k;
        // A 64 by 128 quad centred on the origin, which matches the centred rendering of these
        // frames. Each uv entry maps its vertex to the matching frame corner.
        p.v = {{-32, 64, 0}, {-32, -64, 0}, {32, -64, 0}, {32, 64, 0}};
        p.uv = {{0, 0}, {0, kFrameH - 1}, {kFrameW - 1, kFrameH - 1}, {kFrameW - 1, 0}};
        o.shape.push_back(p);
        // The back as well: the body spins about its own axis while it flies.
        Poly back = p;
        // Reversing both lists flips the winding so the back face points the other way, while each
        // vertex keeps its texel.
        std::reverse(back.v.begin(), back.v.end());
        std::reverse(back.uv.begin(), back.uv.end());
        o.shape.push_back(back);
    }
}

}  // namespace assetgen
