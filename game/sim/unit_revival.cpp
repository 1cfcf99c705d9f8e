// The revive scheduler: a hidden unit with a pending "Revive" comes into play
// when its delay has run down. Barges, ground vehicles and troop helicopters
// appear once; aircraft come back `revive` times, each at a fresh random
// place; the transport flies a new pass every `delay` frames until it is
// shot down.
#include <climits>
#include <initializer_list>

#include "game/shell/object_visibility.h"
#include "game/shell/random.h"
#include "game/shell/world_state.h"
#include "game/sim/units.h"
#include "game/sim/unit_families.h"

namespace {

constexpr int kSoldiersPerBarge = 8;

// True in the frame a hidden unit's pending appearance is due. A delay that
// starts at 0 or below is due at once, instead of counting down for ever.
bool dueNow(int hull) {
    UnitControl& unit = world.units[hull];
    if (unit.revive <= 0 || world.objects[hull].visible != 0) return false;
    return --unit.delayCount <= 0;
}

void show(std::initializer_list<int> objects) {
    for (int n : objects) showObject(n, true);
}

void faceTheBeach(SceneObject& object) {
    object.angles[0] = 0.0f;
    object.angles[1] = 180.0f;
    object.angles[2] = 0.0f;
}

void reviveBarges() {
    for (int barge = kFirstBarge; barge <= kLastBarge; ++barge) {
        if (!dueNow(barge)) continue;
        world.units[barge].revive = 0;
        show({barge, barge + kBargeRampOffset});
        if (barge <= 16) {
            const int first = (barge - kFirstBarge) * kSoldiersPerBarge;
            for (int n = first; n < first + kSoldiersPerBarge; ++n) world.soldierPool.items[n].active = 1;
        }
    }
}

void reviveGroundVehicles() {
    for (int tank = kFirstTank; tank <= kLastTank; ++tank) {
        if (!dueNow(tank)) continue;
        world.units[tank].revive = 0;
        world.units[tank].hitPoints = 1;
        show({tank, tank + kTurretOffset, tank + kMountOffset, tank + kBarrelOffset});
    }
    for (int apc = kFirstApc; apc <= kLastApc; ++apc) {
        if (!dueNow(apc)) continue;
        world.units[apc].revive = 0;
        world.units[apc].hitPoints = 1;
        show({apc, apc + kApcRampOffset});
    }
}

// An aircraft's next life: `delay` frames until the one after, one life less.
void startNextLife(UnitControl& unit) {
    unit.delayCount = unit.delay;
    unit.revive -= 1;
}

void reviveJets() {
    for (int jet = kFirstJet; jet <= kLastJet; ++jet) {
        if (!dueNow(jet)) continue;
        SceneObject& object = world.objects[jet];
        UnitControl& unit = world.units[jet];
        startNextLife(unit);
        showObject(jet, true);
        object.basePosition[0] = float((drawRandom() >> 1) - 8192);
        object.basePosition[1] = float((drawRandom() >> 3) + 2000);
        object.basePosition[2] = float(drawRandom() - 65000);
        faceTheBeach(object);
        unit.speed = float((drawRandom() >> 10) + 160);
        unit.hitPoints = 4;
        unit.ammo = 2;
        unit.state = 1;
    }
}

void reviveBombers() {
    static constexpr float kAltitudes[3] = {6000.0f, 7500.0f, 9000.0f};
    for (int bomber = kFirstBomber; bomber <= kLastBomber; ++bomber) {
        if (!dueNow(bomber)) continue;
        SceneObject& object = world.objects[bomber];
        UnitControl& unit = world.units[bomber];
        startNextLife(unit);
        showObject(bomber, true);
        object.basePosition[0] = float((drawRandom() >> 1) - 8192);
        object.basePosition[2] = float(drawRandom() - 63000);
        object.basePosition[1] = kAltitudes[bomber - kFirstBomber];
        faceTheBeach(object);
        unit.speed = 160.0f;
        unit.acceleration = 0.0f;
        unit.hitPoints = 8;
        unit.state = 1;
    }
}

void reviveAttackHelicopters() {
    for (int heli = kFirstAttackHelicopter; heli <= kLastAttackHelicopter; ++heli) {
        if (!dueNow(heli)) continue;
        SceneObject& object = world.objects[heli];
        UnitControl& unit = world.units[heli];
        startNextLife(unit);
        show({heli, heli + 6, heli + 12});
        object.basePosition[0] = float((drawRandom() >> 1) - 8192);
        object.basePosition[1] = float((drawRandom() >> 5) + 1500);
        object.basePosition[2] = float(drawRandom() - 65000);
        faceTheBeach(object);
        unit.maxSpeed = 140.0f;
        unit.speed = 140.0f;
        unit.acceleration = 0.0f;
        unit.hitPoints = 8;
        unit.ammo = 12;
        world.objects[heli + 6].angleRates[1] = 55.0f;  // rotor
        unit.state = 1;
    }
}

void reviveTroopHelicopters() {
    for (int heli = kFirstTroopHelicopter; heli <= kLastTroopHelicopter; ++heli) {
        if (!dueNow(heli)) continue;
        world.units[heli].revive = 0;
        show({heli, heli + 3, heli + 6, heli + 9});
        world.objects[heli + 6].angleRates[1] = 25.0f;  // rotor
    }
}

// A new pass of the transport every `delay` frames while it has hit points.
void scheduleTransport() {
    UnitControl& unit = world.units[kTransport];
    SceneObject& object = world.objects[kTransport];
    if (unit.delayCount > INT_MIN) --unit.delayCount;
    if (unit.delayCount > 0 || object.visible != 0 || unit.hitPoints <= 0) return;
    for (int n = kTransport; n <= kLastTransportPart; ++n) showObject(n, true);
    unit.delayCount = unit.delay;
    unit.speed = 140.0f;
    unit.state = 0;
    object.angles[0] = 0.0f;
    object.angles[2] = 0.0f;
    unit.turnRate = 0.0f;
    unit.turnCommand = 0.0f;
    unit.pitchRate = 0.0f;
    unit.pitchCommand = 0.0f;
}

}  // namespace

void reviveUnits() {
    reviveBarges();
    reviveGroundVehicles();
    reviveJets();
    reviveBombers();
    reviveAttackHelicopters();
    reviveTroopHelicopters();
    scheduleTransport();
}
