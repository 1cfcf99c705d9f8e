// Sound effects: the bank of static buffers, effect starts and engine loops.
#pragma once

// The effects of the sound bank, in the bank's order.
enum SoundEffect {
    kEffectRadio, kEffectBombfall, kEffectPrize,
    kEffectMetalbig, kEffectMetallong, kEffectMetalshort,
    kEffectRicocht1, kEffectRicocht2, kEffectRicocht3, kEffectRicocht4, kEffectRicocht5,
    kEffectSoldead1, kEffectSoldead2, kEffectSoldead3, kEffectSoldead4, kEffectSoldead5,
    kEffectExBig, kEffectPistol, kEffectCanonClose, kEffectCanonFar, kEffectMissile,
    kEffectRifle, kEffectExClose, kEffectExFar, kEffectExMuffle, kEffectAntiAir, kEffectExHit,
    kEffectC130, kEffectJet, kEffectHeliAttack, kEffectHeliTransport, kEffectTank, kEffectB52,
    kEffectCount
};

void initSound();
void updateEngineSounds();
// Stops "Radio.wav" and the six engine loops.
void stopAllLoops();
// Starts one effect (the next copy of an effect with copies) when sound is on.
void playEffect(int effect);
// Sets the effect's volume from a distance (-0.15 dB per 100 units, never
// below silence) and starts it; used for crash explosions.
void playEffectAt(int effect, float distance);
