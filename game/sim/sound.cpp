// Sound effects: 33 short effects loaded whole at start-up into static
// buffers (61 with the copies that let one effect overlap itself), started
// by game events, and six engine loops whose loudness follows the nearest
// unit of their kind.
#include "game/sim/sound.h"

#include <cmath>
#include <cstdlib>

#include "game/platform/host/host.h"
#include "game/shell/world_state.h"

namespace {

struct EffectFile {
    const char* file;
    int bytes;             // sample bytes loaded after the 44-byte header
    int samplesPerSecond;  // 8-bit mono
    int copies;            // buffers in all, the first one included
    int volume;            // hundredths of a decibel, set at load
};

constexpr int kRate22 = 22050;
constexpr int kRate11 = 11025;

constexpr EffectFile kEffects[kEffectCount] = {
    {"Radio.wav", 161792, kRate22, 1, 0},
    {"Bombfall.wav", 53312, kRate22, 1, 0},
    {"Prize.wav", 17792, kRate22, 1, 0},
    {"Metalbig.wav", 7520, kRate22, 1, 0},
    {"Metallong.wav", 16228, kRate22, 1, 0},
    {"Metalshort.wav", 4886, kRate22, 1, 0},
    {"Ricocht1.wav", 13664, kRate11, 1, 0},
    {"Ricocht2.wav", 4492, kRate11, 1, 0},
    {"Ricocht3.wav", 8192, kRate11, 1, 0},
    {"Ricocht4.wav", 6272, kRate11, 1, 0},
    {"Ricocht5.wav", 3688, kRate11, 1, 0},
    {"Soldead1.wav", 16926, kRate11, 1, -1000},
    {"Soldead2.wav", 14652, kRate11, 1, -1000},
    {"Soldead3.wav", 11316, kRate11, 1, -1000},
    {"Soldead4.wav", 10642, kRate11, 1, -1000},
    {"Soldead5.wav", 5868, kRate11, 1, -1000},
    {"ExBig.wav", 42624, kRate22, 1, 0},
    {"Pistol.wav", 8096, kRate22, 2, 0},
    {"CanonClose.wav", 30080, kRate22, 2, 0},
    {"CanonFar.wav", 31168, kRate22, 2, 0},
    {"Missile.wav", 35648, kRate22, 2, 0},
    {"Rifle.wav", 13888, kRate22, 4, 0},
    {"ExClose.wav", 42048, kRate22, 4, 0},
    {"ExFar.wav", 39296, kRate22, 4, 0},
    {"ExMuffle.wav", 17536, kRate22, 6, 0},
    {"AntiAir.wav", 10864, kRate22, 10, 0},
    {"ExHit.wav", 20168, kRate22, 2, 0},
    {"C130.wav", 161328, kRate22, 1, 0},
    {"Jet.wav", 137788, kRate22, 1, 0},
    {"HeliAttack.wav", 58068, kRate22, 1, 0},
    {"HeliTransport.wav", 45440, kRate22, 1, 0},
    {"Tank.wav", 59170, kRate22, 1, 0},
    {"B52.wav", 20889, kRate22, 1, 0},
};

constexpr int kMaxCopies = 10;
constexpr int kSilent = -10000;

// The host's buffer of every copy of every effect; -1 where the file or the
// sound device is missing, which leaves that copy silent.
int bank[kEffectCount][kMaxCopies];

struct EngineGroup {
    int effect;
    int first, last;  // object numbers counted, inclusive
    int first2, last2;  // a second range, or -1
    int audibleUpTo;
    int volumeShift;  // volume = -(d >> shift)
    bool skipFinished;  // ground vehicles whose state is 20 are not heard
};

constexpr EngineGroup kEngineGroups[] = {
    {kEffectC130, 207, 207, -1, -1, 30000, 3, false},
    {kEffectB52, 73, 75, -1, -1, 18000, 2, false},
    {kEffectJet, 76, 87, -1, -1, 30000, 3, false},
    {kEffectHeliAttack, 88, 93, -1, -1, 18000, 2, false},
    {kEffectHeliTransport, 106, 108, -1, -1, 18000, 2, false},
    {kEffectTank, 37, 42, 61, 63, 6500, 0, true},
};

int clampVolume(double volume) {
    if (!(volume >= kSilent)) return kSilent;  // also for a distance that is not a number
    return volume > 0 ? 0 : int(volume);
}

// The larger of the truncated distances along x and z from the gun.
int unitDistance(int object) {
    const float* p = world.objects[object].basePosition;
    const long x = std::labs(long(p[0]));
    const long z = std::labs(long(p[2]));
    const long d = x > z ? x : z;
    return d > 999999 ? 999999 : int(d);
}

int nearestInGroup(const EngineGroup& group, int first, int last) {
    int nearest = 999999;
    for (int n = first; n <= last && n >= 0; ++n) {
        if (world.objects[n].visible != 1) continue;
        if (group.skipFinished && world.units[n].state == 20) continue;
        const int d = unitDistance(n);
        if (d < nearest) nearest = d;
    }
    return nearest;
}

}  // namespace

void initSound() {
    static_assert(sizeof world.soundCopyIndex / sizeof world.soundCopyIndex[0] == kEffectCount);
    for (int e = 0; e < kEffectCount; ++e) {
        const EffectFile& f = kEffects[e];
        for (int c = 0; c < kMaxCopies; ++c) bank[e][c] = -1;
        bank[e][0] = hostLoadSound(f.file, f.bytes, f.samplesPerSecond);
        if (bank[e][0] < 0) continue;
        hostSetSoundVolume(bank[e][0], f.volume);
        for (int c = 1; c < f.copies; ++c) bank[e][c] = hostDuplicateSound(bank[e][0]);
    }
}

void playEffect(int effect) {
    if (world.soundOn != 1 || effect < 0 || effect >= kEffectCount) return;
    int32_t& index = world.soundCopyIndex[effect];
    hostPlaySound(bank[effect][index], false);
    if (++index >= kEffects[effect].copies) index = 0;
}

void playEffectAt(int effect, float distance) {
    if (world.soundOn != 1 || effect < 0 || effect >= kEffectCount) return;
    const int buffer = bank[effect][world.soundCopyIndex[effect]];
    hostSetSoundVolume(buffer, clampVolume(std::trunc(-0.15 * double(distance))));
    playEffect(effect);
}

void updateEngineSounds() {
    for (const EngineGroup& group : kEngineGroups) {
        int d = nearestInGroup(group, group.first, group.last);
        if (group.first2 >= 0) {
            const int d2 = nearestInGroup(group, group.first2, group.last2);
            if (d2 < d) d = d2;
        }
        const int buffer = bank[group.effect][0];
        if (d <= group.audibleUpTo) {
            hostSetSoundVolume(buffer, clampVolume(-double(d >> group.volumeShift)));
            if (!hostSoundPlaying(buffer)) hostPlaySound(buffer, true);
        } else if (hostSoundPlaying(buffer)) {
            hostStopSound(buffer);
        }
    }
}

void stopAllLoops() {
    static constexpr int kLoops[] = {kEffectRadio, kEffectC130, kEffectJet, kEffectHeliAttack,
                                     kEffectHeliTransport, kEffectTank, kEffectB52};
    for (int effect : kLoops) hostStopSound(bank[effect][0]);
}
