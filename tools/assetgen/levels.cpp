// The campaign of sixty levels.
//
// How it rises:
//   1-5    Landing barges with infantry only (two barges, then up to six,
//          from level 3 one of them arriving later in the level);
//          the supply plane brings a crate now and then. Plenty of
//          ammunition, no enemy aggression to speak of.
//   6-10   The first tank barges; one attack helicopter, then a jet. The
//          heavy gun gets enough rounds for every tank twice over.
//   11-20  Armoured personnel carriers join (on barges 20-22, each barge
//          carries either a tank or an APC, never both); more jets, bombers
//          overhead from level 12, troop helicopters from level 14; a
//          second wave of tank barges arrives later in the level.
//   21-30  Every kind of enemy at once; aircraft come back after a loss
//          ("Revive"), tanks and jets grow more aggressive.
//   31-50  Full barge waves, three APCs, six tanks, up to eight jets with
//          returns, four attack helicopters and three troop helicopters.
//   Aircraft come in two waves: about half of each group from the start,
//   the rest a minute or so later (sooner in the later levels); troop
//   helicopters arrive one at a time.
//   51-60  The hardest levels; they repeat for every level past 60, so they
//          stay winnable: ammunition always covers the enemy several times.
//
// Rules the files keep: every hull's "Visible" is written in every level (a
// level that left one out would inherit the last level's value); barges,
// tanks, APCs and troop helicopters get "Revive" 0 or 1 only, and only while
// hidden at the start (a revived unit appears once; more would count without
// appearing); a tank or APC is present only with its barge, and its "Revive"
// and "Delay" match the barge's so they arrive together; "Artillery" (air
// support) is offered again in every level that has it.
#include "levels.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "noise.h"

namespace assetgen {

namespace {

struct Plan {
    int soldierBarges = 0, soldierBargesLate = 0;  // barges 11-16 at start / arriving later
    int tankBarges = 0, tankBargesLate = 0;        // tanks on barges 17-22
    int apcs = 0;                                  // APCs on barges 20-22 (instead of tanks there)
    int jets = 0, jetReturns = 0;
    int helis = 0, heliReturns = 0;
    int troopHelis = 0, troopHelisLate = 0;
    // Aircraft come in two waves: these fly from the start, the rest of each
    // group `airWaveDelay` frames later; troop helicopters one at a time.
    int jetsFirstWave = 0, helisFirstWave = 0, bombersFirstWave = 0;
    int airWaveDelay = 1500, troopWaveDelay = 900;
    int bombers = 0, bomberReturns = 0;
    int lateDelay = 1800;
    int ammoGun = 2000, ammoHeavy = 30, missiles = 6;
    int time = 240;
    int aggrJet = 0, aggrHeli = 0, aggrTank = 0;
    bool artillery = false;
    int supplyDelay = 1500;
};

Plan planFor(int level) {
    Plan p;
    const int n = level;
    auto ramp = [n](int from, int to, int lo, int hi) {
        if (n <= from) return lo;
        if (n >= to) return hi;
        return lo + (hi - lo) * (n - from) / (to - from);
    };
    // From level 3 on part of the infantry lands as a second wave, so the
    // beach fills over minutes rather than in the first seconds.
    const int soldierBargesEarly = ramp(1, 12, 2, 6);
    p.soldierBargesLate = n >= 3 ? std::min(soldierBargesEarly - 1, ramp(3, 15, 1, 2)) : 0;
    p.soldierBarges = soldierBargesEarly - p.soldierBargesLate;
    if (n >= 16) p.soldierBarges = ramp(16, 40, 4, 3);  // the rest come as a second wave
    if (n >= 16) p.soldierBargesLate = std::min(6 - p.soldierBarges, ramp(16, 40, 1, 3));
    p.tankBarges = n >= 6 ? ramp(6, 34, 1, 4) : 0;
    p.tankBargesLate = n >= 10 ? ramp(10, 50, 1, 2) : 0;
    p.apcs = n >= 11 ? ramp(11, 36, 1, 3) : 0;
    p.jets = n >= 9 ? ramp(9, 50, 1, 8) : 0;
    p.jetReturns = n >= 21 ? ramp(21, 55, 1, 3) : 0;
    p.helis = n >= 7 ? ramp(7, 44, 1, 4) : 0;
    p.heliReturns = n >= 24 ? ramp(24, 56, 1, 2) : 0;
    p.troopHelis = n >= 14 ? ramp(14, 40, 1, 3) : 0;
    p.troopHelisLate = 0;
    p.bombers = n >= 12 ? ramp(12, 42, 1, 3) : 0;
    p.bomberReturns = n >= 30 ? ramp(30, 60, 1, 3) : 0;
    p.lateDelay = ramp(16, 60, 2400, 1200);
    // The first wave grows slowly, the second carries the rest: a jet, a
    // helicopter and a bomber open the air war, and from the twenties on
    // about half of each group flies from the start.
    p.jetsFirstWave = std::max(1, (p.jets + 1) / 2);
    p.helisFirstWave = std::max(1, (p.helis + 1) / 2);
    p.bombersFirstWave = std::max(1, p.bombers - 1);
    p.airWaveDelay = ramp(9, 60, 2100, 1200);
    p.troopWaveDelay = ramp(14, 60, 1200, 600);
    p.aggrJet = n >= 9 ? ramp(9, 60, 0, 7) : -1;
    p.aggrHeli = n >= 7 ? ramp(7, 60, 0, 10) : -1;
    p.aggrTank = n >= 6 ? ramp(6, 60, 0, 6) : -1;
    p.artillery = n % 3 == 0 || n >= 51;
    p.supplyDelay = ramp(1, 60, 1500, 2400);
    p.time = 150 + 15 * std::min(12, n / 4);

    // Ammunition: the twin gun gets about twelve rounds per soldier and forty
    // per aircraft life; the heavy gun three rounds per tank or APC and more.
    int soldiers = 8 * (p.soldierBarges + p.soldierBargesLate) + 6 * (p.apcs + p.troopHelis);
    int aircraft = p.jets * (1 + p.jetReturns) + p.helis * (1 + p.heliReturns);
    int armour = p.tankBarges + p.tankBargesLate + p.apcs;
    p.ammoGun = std::max(1200, 12 * soldiers + 45 * aircraft + 400);
    p.ammoHeavy = 12 + 3 * armour + (n >= 6 ? 6 : 0);
    p.missiles = 4 + std::min(8, aircraft / 2 + armour / 3);
    return p;
}

std::string levelText(int level) {
    const Plan p = planFor(level);
    std::string out;
    char buf[96];
    auto line = [&](const char* fmt, auto... args) {
        std::snprintf(buf, sizeof buf, fmt, args...);
        out += buf;
        out += '\n';
    };
    line("Ammo %d %d %d", p.ammoGun, p.ammoHeavy, p.missiles);
    line("Time %d", p.time);
    line("Aggression %d %d %d %d", p.aggrJet, p.aggrHeli, 0, p.aggrTank);
    line("Artillery %d", p.artillery ? 1 : 0);

    // Barges 11-22 and their cargo.
    int tanksNow = std::min(p.tankBarges, 6), tanksLate = std::min(p.tankBargesLate, 6 - tanksNow);
    int apcs = std::min(p.apcs, 3);
    // Barges 20-22 carry the APCs first; tanks take barges 17-19, then the
    // remaining ones of 20-22.
    bool tankOn[6] = {}, tankLate[6] = {}, apcOn[3] = {};
    for (int i = 0; i < apcs; ++i) apcOn[i] = true;
    int placed = 0;
    for (int b = 0; b < 6 && placed < tanksNow + tanksLate; ++b) {
        if (b >= 3 && apcOn[b - 3]) continue;
        if (placed < tanksNow) tankOn[b] = true;
        else tankLate[b] = true;
        ++placed;
    }
    line("Object Barge");
    for (int b = 0; b < 12; ++b) {
        if (b) line("ObjectInc");
        bool now, late;
        if (b < 6) {
            now = b < p.soldierBarges;
            late = !now && b < p.soldierBarges + p.soldierBargesLate;
        } else {
            int k = b - 6;
            now = tankOn[k] || (k >= 3 && apcOn[k - 3]);
            late = tankLate[k];
        }
        line("Visible %d", now ? 1 : 0);
        line("Revive %d", late ? 1 : 0);
        line("Delay %d", late ? p.lateDelay + 150 * (b % 3) : 0);
    }
    line("Object Tank");
    for (int k = 0; k < 6; ++k) {
        if (k) line("ObjectInc");
        line("Visible %d", tankOn[k] ? 1 : 0);
        line("Revive %d", tankLate[k] ? 1 : 0);
        line("Delay %d", tankLate[k] ? p.lateDelay + 150 * ((k + 6) % 3) : 0);
    }
    line("Object APC");
    for (int k = 0; k < 3; ++k) {
        if (k) line("ObjectInc");
        line("Visible %d", apcOn[k] ? 1 : 0);
        line("Revive 0");
    }
    // An aircraft group in two waves: of its first `active` slots, the first
    // `firstWave` fly from the start and come back `returns` times after a
    // loss; the others arrive later as a second wave, each with as many lives
    // (a hidden slot's "Revive" counts its appearances). Returns come
    // `delayBase` + `delayStep` x slot frames after a loss; the second wave
    // arrives `waveDelay` frames after the start, its slots spaced the same.
    auto aircraft = [&](const char* kind, int slots, int active, int firstWave, int returns, int delayBase,
                        int delayStep, int waveDelay) {
        line("Object %s", kind);
        for (int k = 0; k < slots; ++k) {
            if (k) line("ObjectInc");
            const bool now = k < std::min(active, firstWave);
            const bool later = !now && k < active;
            line("Visible %d", now ? 1 : 0);
            line("Revive %d", now ? returns : later ? returns + 1 : 0);
            line("Delay %d", (later ? waveDelay : delayBase) + delayStep * k);
        }
    };
    aircraft("Bomber", 3, p.bombers, p.bombersFirstWave, p.bomberReturns, 900, 300, p.airWaveDelay + 300);
    aircraft("Jet", 12, p.jets, p.jetsFirstWave, p.jetReturns, 600, 120, p.airWaveDelay);
    aircraft("Helicopter1", 6, p.helis, p.helisFirstWave, p.heliReturns, 700, 150, p.airWaveDelay + 150);
    // Troop helicopters appear once: the first from the start, the others
    // one after another later in the level.
    line("Object Helicopter2");
    for (int k = 0; k < 3; ++k) {
        if (k) line("ObjectInc");
        const bool on = k < p.troopHelis;
        line("Visible %d", on && k == 0 ? 1 : 0);
        line("Revive %d", on && k > 0 ? 1 : 0);
        line("Delay %d", on && k > 0 ? p.troopWaveDelay * k : 0);
    }
    line("Object C130");
    line("Delay %d", p.supplyDelay);
    line("End");
    return out;
}

}  // namespace

void addLevels(DataSet& data) {
    for (int level = 1; level <= 60; ++level) {
        char name[16];
        std::snprintf(name, sizeof name, level < 10 ? "Level_0%d" : "Level_%d", level);
        addFile(data, name, levelText(level));
    }
}

}  // namespace assetgen
