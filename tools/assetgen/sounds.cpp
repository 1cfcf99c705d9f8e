// Synthesis of every sound effect.
#include "sounds.h"

#include <cmath>

#include "noise.h"
#include "synth.h"
#include "vec.h"

namespace assetgen {

namespace {

// The two sample rates, in Hz, used below.
constexpr int k22 = 22050, k11 = 11025;

// A broadband explosion: crack, body and rumble, with a long tail.
Signal explosion(Synth& sy, int n, float body, float rumble, float brightness, float tail) {
    const int r = sy.rate;
    Signal out = sy.silence(n);
    Signal crack = sy.noise(n);
    lowpass(crack, r, 3500.0f * brightness);
    applyEnvelope(crack, r, [&](float t) { return expDecay(t, 0.002f, 0.05f * tail); });
    mixInto(out, crack, 0.9f * brightness);
    Signal boom = sy.noise(n);
    // The cutoff starts at 900 × body + 120 Hz (1020 Hz for body 1) and falls toward 120 Hz with
    // time constant tail/3 seconds.
    lowpassSweep(boom, r, [&](float t) { return 900.0f * body * std::exp(-t * 3.0f / tail) + 120.0f; });
    applyEnvelope(boom, r, [&](float t) { return expDecay(t, 0.008f, 0.35f * tail); });
    mixInto(out, boom, 2.2f);
    Signal low = sy.noise(n);
    lowpass(low, r, 90.0f * rumble);
    // Filtering twice at the same cutoff steepens the rolloff.
    lowpass(low, r, 90.0f * rumble);
    applyEnvelope(low, r, [&](float t) { return expDecay(t, 0.02f, 0.6f * tail) * (1.0f + 0.3f * std::sin(t * 23)); });
    mixInto(out, low, 7.0f * rumble);
    // The pitch starts at 88 Hz and falls toward 38 Hz.
    Signal thump = sy.tone(n, [&](float t) { return 38.0f + 50.0f * std::exp(-t * 12); });
    applyEnvelope(thump, r, [&](float t) { return expDecay(t, 0.003f, 0.18f * tail); });
    mixInto(out, thump, 0.9f * body);
    // Falling debris crackle.
    Signal crackle = sy.noise(n);
    highpass(crackle, r, 1500.0f);
    for (size_t i = 0; i < crackle.size(); ++i) {
        float t = float(i) / r;
        // The gate is constant over each block of 180 samples (about 8 ms at 22050 Hz), so debris
        // comes in short bursts. It depends only on the block index and the synth's seed, so the
        // pattern repeats for a given seed.
        float gate = unitFromHash(hash2(int(i / 180), 9, sy.seed)) > 0.82f ? 1.0f : 0.0f;
        crackle[i] *= gate * expDecay(t, 0.15f, 0.5f * tail) * 0.25f * brightness;
    }
    mixInto(out, crackle, 1.0f);
    return out;
}

// A gun shot: a sharp crack, a short body at `bodyHz`, and an echo.
Signal gunshot(Synth& sy, int n, float bodyHz, float crackLen, float bodyLen, float echoDelay, float echoGain) {
    const int r = sy.rate;
    Signal out = sy.silence(n);
    Signal crack = sy.noise(n);
    highpass(crack, r, 800.0f);
    applyEnvelope(crack, r, [&](float t) { return expDecay(t, 0.0005f, crackLen); });
    mixInto(out, crack, 1.0f);
    Signal body = sy.noise(n);
    lowpass(body, r, bodyHz * 4);
    applyEnvelope(body, r, [&](float t) { return expDecay(t, 0.001f, bodyLen); });
    mixInto(out, body, 1.6f);
    // The thump starts at 2.5 × bodyHz (450 Hz for 180) and drops to bodyHz within tens of
    // milliseconds.
    Signal thump = sy.tone(n, [&](float t) { return bodyHz * (1.0f + 1.5f * std::exp(-t * 40)); });
    applyEnvelope(thump, r, [&](float t) { return expDecay(t, 0.001f, bodyLen * 0.8f); });
    mixInto(out, thump, 0.7f);
    // The echo is skipped when the gain is zero or below.
    if (echoGain > 0) echo(out, r, echoDelay, echoGain, 3);
    return out;
}

// Struck metal: inharmonic decaying partials.
Signal metal(Synth& sy, int n, float base, float decay, float noiseHit) {
    const int r = sy.rate;
    Signal out = sy.silence(n);
    const float ratios[6] = {1.0f, 2.32f, 4.25f, 6.63f, 9.38f, 12.1f};
    for (int k = 0; k < 6; ++k) {
        float f = base * ratios[k];
        // The ratios rise, so every partial after the first one above 45% of the sample rate would
        // also exceed it. At 22050 Hz the limit is about 9922 Hz, which keeps all six partials for
        // base 520 (top partial 6292 Hz).
        if (f > r * 0.45f) break;
        Signal p = sy.tone(n, [f](float) { return f; }, 0, 0.13f * k);
        // Higher partials decay sooner and are mixed quieter, so the tone darkens as it rings.
        float d = decay / (1.0f + 0.45f * k);
        applyEnvelope(p, r, [d](float t) { return expDecay(t, 0.001f, d); });
        mixInto(out, p, 0.5f / (1.0f + 0.3f * k));
    }
    Signal hit = sy.noise(n);
    highpass(hit, r, 1200.0f);
    applyEnvelope(hit, r, [](float t) { return expDecay(t, 0.0005f, 0.012f); });
    mixInto(out, hit, noiseHit);
    return out;
}

// A bullet ricochet: a hit and the whine of the spinning bullet.
Signal ricochet(Synth& sy, int n, float f0, float f1, float len) {
    const int r = sy.rate;
    Signal out = sy.silence(n);
    Signal hit = sy.noise(n);
    applyEnvelope(hit, r, [](float t) { return expDecay(t, 0.0005f, 0.015f); });
    mixInto(out, hit, 0.8f);
    Signal whine = sy.tone(n, [&](float t) { return f1 + (f0 - f1) * std::exp(-t * 3.0f / len) + 60 * std::sin(t * 90); });
    applyEnvelope(whine, r, [&](float t) { return expDecay(t, 0.01f, len * 0.45f) * (t < len ? 1.0f : std::exp(-(t - len) * 20)); });
    mixInto(out, whine, 0.6f);
    Signal hiss = sy.noise(n);
    bandpassSweep(hiss, r, [&](float t) { return f1 + (f0 - f1) * std::exp(-t * 3.0f / len); }, 6.0f);
    applyEnvelope(hiss, r, [&](float t) { return expDecay(t, 0.01f, len * 0.4f); });
    mixInto(out, hiss, 1.5f);
    return out;
}

// A shout: a glottal pulse train with a pitch contour through vowel formants.
Signal scream(Synth& sy, int n, float pitch, float rise, float len, const float formants[3], float rasp) {
    const int r = sy.rate;
    // The contour rises by rise at mid-length and drops 0.35 by the end. For rise 0.25: 1.16 at u
    // = 0.5 and 0.65 at u = 1. Small vibrato is layered on top, and u is held at 1 past len.
    Signal src = sy.tone(n, [&](float t) {
        float u = saturate(t / len);
        float contour = 1.0f + rise * std::sin(u * kPi) - 0.35f * u * u;
        return pitch * contour * (1.0f + 0.03f * std::sin(t * 37) + 0.02f * std::sin(t * 61));
    }, 1);
    Signal breath = sy.noise(n);
    mixInto(src, breath, rasp);
    Signal out = sy.silence(n);
    const float gains[3] = {1.0f, 0.6f, 0.35f};
    for (int k = 0; k < 3; ++k) {
        // A fresh copy of the source for each formant.
        Signal f = src;
        bandpass(f, r, formants[k], 6.0f);
        // A second band-pass at the same centre sharpens the formant peak.
        bandpass(f, r, formants[k], 4.0f);
        mixInto(out, f, gains[k] * 3.0f);
    }
    applyEnvelope(out, r, [&](float t) {
        if (t > len) return std::exp(-(t - len) * 14.0f);
        // A 40 ms onset ramp, then a sag to 0.6 by len.
        return saturate(t / 0.04f) * (1.0f - 0.4f * t / len);
    });
    return out;
}

// Radio call: squelch, crackle and a voice-like murmur inside a narrow band.
Signal radio(Synth& sy, int n) {
    const int r = sy.rate;
    Signal out = sy.silence(n);
    Signal hiss = sy.noise(n);
    bandpass(hiss, r, 1800.0f, 0.8f);
    mixInto(out, hiss, 0.12f);
    // Syllables: bursts of a buzz through changing vowel filters.
    Random rng(31);
    float t = 0.35f;
    const float total = float(n) / r;
    // Syllables stop 0.6 s before the end, which leaves room for the closing squelch at total -
    // 0.35.
    while (t < total - 0.6f) {
        int words = 2 + rng.below(4);
        for (int w = 0; w < words && t < total - 0.6f; ++w) {
            float len = rng.range(0.09f, 0.22f);
            // a is the start sample of the syllable and m its length.
            int a = int(t * r), m = int(len * r);
            float pitch = rng.range(105.0f, 150.0f);
            Signal buzz = sy.tone(m, [&](float u) { return pitch * (1.0f + 0.15f * std::sin(u * 20)); }, 1);
            Signal v = sy.silence(m);
            float f1 = rng.range(350, 800), f2 = rng.range(900, 2200);
            Signal b1 = buzz, b2 = buzz;
            bandpass(b1, r, f1, 5.0f);
            bandpass(b2, r, f2, 6.0f);
            mixInto(v, b1, 2.0f);
            mixInto(v, b2, 1.2f);
            Signal cons = sy.noise(m);
            bandpass(cons, r, rng.range(2500, 3200), 3.0f);
            // The consonant hiss is kept only for the first 30 ms of the syllable.
            applyEnvelope(cons, r, [&](float u) { return u < 0.03f ? 1.0f : 0.0f; });
            mixInto(v, cons, 0.5f);
            // A half-sine window over the syllable, so each one starts and ends at zero.
            applyEnvelope(v, r, [&](float u) { return std::sin(saturate(u / len) * kPi); });
            mixInto(out, v, 1.0f, a);
            t += len + rng.range(0.02f, 0.08f);
        }
        t += rng.range(0.15f, 0.4f);
    }
    // Squelch clicks at the start and end of transmission.
    for (float at : {0.05f, total - 0.35f}) {
        Signal sq = sy.noise(int(0.12f * r));
        bandpass(sq, r, 2200.0f, 1.0f);
        applyEnvelope(sq, r, [](float u) { return expDecay(u, 0.003f, 0.05f); });
        mixInto(out, sq, 1.2f, int(at * r));
    }
    // Limits everything to the 300 to 3000 Hz band.
    highpass(out, r, 300.0f);
    lowpass(out, r, 3000.0f);
    return out;
}

// Falling bombs: several descending whistles, the last ones closer.
Signal bombFall(Synth& sy, int n) {
    const int r = sy.rate;
    Signal out = sy.silence(n);
    const float starts[3] = {0.0f, 0.35f, 0.7f};
    for (int k = 0; k < 3; ++k) {
        // Every whistle runs to the end of the buffer: with 53312 samples (about 2.42 s), the
        // third lasts about 1.72 s.
        int a = int(starts[k] * r), m = n - a;
        // Later whistles start lower (1700, 1550, 1400 Hz) and end higher (450, 490, 530 Hz), so
        // they glide over a narrower span.
        float f0 = 1700.0f - 150.0f * k, f1 = 450.0f + 40.0f * k;
        float len = float(m) / r;
        Signal w = sy.tone(m, [&](float t) { return f1 + (f0 - f1) * (1.0f - t / len) + 8 * std::sin(t * 40); });
        // A 0.3 s fade-in, growth from 0.3 to 1 over the whistle, and a 50 ms ramp to zero at its
        // end.
        applyEnvelope(w, r, [&](float t) { return saturate(t / 0.3f) * (0.3f + 0.7f * t / len) * (t > len - 0.05f ? (len - t) / 0.05f : 1.0f); });
        mixInto(out, w, 0.35f);
    }
    Signal air = sy.noise(n);
    bandpass(air, r, 1200.0f, 1.0f);
    // The air noise rises linearly from silence to 0.15 at the end of the buffer.
    applyEnvelope(air, r, [&](float t) { return 0.15f * t / (float(n) / r); });
    mixInto(out, air, 1.0f);
    return out;
}

Signal prize(Synth& sy, int n) {
    const int r = sy.rate;
    Signal out = sy.silence(n);
    const float notes[4] = {523.25f, 659.25f, 783.99f, 1046.5f};
    for (int k = 0; k < 4; ++k) {
        // Notes start 90 ms apart and each runs to the end of the buffer.
        int a = int(0.09f * k * r);
        float f = notes[k];
        Signal car = sy.tone(n - a, [f](float t) { return f * (1.0f + 0.002f * std::sin(t * 30)); });
        Signal bell = sy.tone(n - a, [f](float) { return f * 3.5f; });
        // Mixes the carrier with a partial at 3.5 times its frequency. The partial fades with
        // exp(-8t), so it marks only the strike.
        for (size_t i = 0; i < car.size(); ++i) car[i] = car[i] * 0.8f + bell[i] * 0.2f * std::exp(-float(i) / r * 8);
        applyEnvelope(car, r, [](float t) { return expDecay(t, 0.004f, 0.25f); });
        mixInto(out, car, 0.5f, a);
    }
    return out;
}

// --- Engine loops: every periodic part completes whole cycles over the
// buffer, and noise is filtered around the loop, so the end meets the start.

float loopFreq(int n, int rate, float wanted) {
    float seconds = float(n) / rate;
    return std::max(1.0f, std::round(wanted * seconds)) / seconds;
}

// A zero lo or hi skips that filter: (0, 120) is low-pass only.
Signal loopNoise(Synth& sy, int n, float lo, float hi) {
    Signal s = sy.noise(n);
    if (hi > 0) lowpass(s, sy.rate, hi, true);
    if (lo > 0) highpass(s, sy.rate, lo, true);
    return s;
}

// Sums sine harmonics h × f with gain rolloff^(h-1), each offset by phase × h, and stops at the
// first one above 45% of the rate. The result is not normalized. A whole-cycle f makes every
// harmonic whole-cycle too.
Signal harmonics(int n, int rate, float f, int count, float rolloff, float phase = 0) {
    Signal s(size_t(n), 0.0f);
    for (int h = 1; h <= count; ++h) {
        float fh = f * h;
        if (fh > rate * 0.45f) break;
        float g = std::pow(rolloff, float(h - 1));
        for (int i = 0; i < n; ++i) s[size_t(i)] += g * std::sin(2 * kPi * fh * float(i) / rate + phase * h);
    }
    return s;
}

Signal propLoop(Synth& sy, int n, float blade, int engines) {
    const int r = sy.rate;
    Signal out = sy.silence(n);
    for (int e = 0; e < engines; ++e) {
        // Each engine is detuned 1.2% more than the last, then rounded again, so the engines beat
        // against each other and the beat also repeats over the loop.
        float f = loopFreq(n, r, blade * (1.0f + 0.012f * e));
        mixInto(out, harmonics(n, r, f, 8, 0.7f, 0.7f * e), 0.3f);
    }
    Signal turb = loopNoise(sy, n, 200, 1800);
    mixInto(out, turb, 0.6f);
    float whine = loopFreq(n, r, 1450.0f);
    mixInto(out, harmonics(n, r, whine, 2, 0.3f), 0.05f);
    Signal rumble = loopNoise(sy, n, 0, 120);
    mixInto(out, rumble, 1.4f);
    return out;
}

Signal jetLoop(Synth& sy, int n, float pitch, float roar) {
    const int r = sy.rate;
    Signal out = sy.silence(n);
    Signal a = loopNoise(sy, n, 60, 900 * roar);
    mixInto(out, a, 1.2f);
    Signal b = loopNoise(sy, n, 1500, 5000);
    mixInto(out, b, 0.35f);
    float whine = loopFreq(n, r, pitch);
    mixInto(out, harmonics(n, r, whine, 3, 0.5f), 0.08f);
    // The 0.8 Hz swell is rounded like the tones. For 20889 samples (0.947 s) it becomes one
    // cycle, or 1.056 Hz.
    float beat = loopFreq(n, r, 0.8f);
    for (int i = 0; i < n; ++i) out[size_t(i)] *= 1.0f + 0.12f * std::sin(2 * kPi * beat * float(i) / r);
    return out;
}

Signal rotorLoop(Synth& sy, int n, float slapRate, float thump, float whineHz, bool tandem) {
    const int r = sy.rate;
    Signal out = sy.silence(n);
    float f = loopFreq(n, r, slapRate);
    // Blade slaps: short low thumps with a little noise. The rate completes
    // whole cycles over the loop, so the phase is continuous at the join.
    Signal slap = sy.noise(n);
    lowpass(slap, r, 700.0f, true);
    for (int i = 0; i < n; ++i) {
        // The half-cycle offset starts the loop at phase 0.5, where the envelope is exp(-4.5),
        // about 0.011.
        double cycles = double(i) * f / r + 0.5;  // the join falls between two slaps
        float ph = float(cycles - std::floor(cycles));
        float env = std::exp(-ph * 9.0f);
        // Tandem rotors add a second slap half a cycle later at 0.7 of the level.
        if (tandem) env = std::max(env, 0.7f * std::exp(-std::fmod(ph + 0.5f, 1.0f) * 9.0f));
        // Each slap mixes the filtered noise with one sine cycle per slap period, scaled by thump.
        out[size_t(i)] += slap[size_t(i)] * env * 1.6f + std::sin(2 * kPi * ph) * env * thump;
    }
    Signal turb = loopNoise(sy, n, 400, 2500);
    mixInto(out, turb, 0.25f);
    float w = loopFreq(n, r, whineHz);
    mixInto(out, harmonics(n, r, w, 2, 0.4f), 0.05f);
    return out;
}

Signal tankLoop(Synth& sy, int n) {
    const int r = sy.rate;
    Signal out = sy.silence(n);
    float fire = loopFreq(n, r, 28.0f);
    mixInto(out, harmonics(n, r, fire, 10, 0.72f), 0.35f);
    Signal rough = loopNoise(sy, n, 0, 300);
    // The same inputs as fire, so the rough noise pulses in step with the firing harmonics.
    float am = loopFreq(n, r, 28.0f);
    for (int i = 0; i < n; ++i) rough[size_t(i)] *= 0.6f + 0.4f * std::sin(2 * kPi * am * float(i) / r);
    mixInto(out, rough, 1.4f);
    // Track links clanking.
    float clank = loopFreq(n, r, 9.0f);
    Signal ring = sy.noise(n);
    bandpass(ring, r, 1900.0f, 5.0f, true);
    for (int i = 0; i < n; ++i) {
        double cycles = double(i) * clank / r + 0.5;
        float ph = float(cycles - std::floor(cycles));
        // A burst of 1900 Hz ringing noise at each clank, decaying with exp(-25 × phase).
        out[size_t(i)] += ring[size_t(i)] * std::exp(-ph * 25.0f) * 1.8f;
    }
    Signal squeak = loopNoise(sy, n, 2500, 4500);
    mixInto(out, squeak, 0.08f);
    return out;
}

// Normalizes with the given peak and drive, then stores the encoded wave under name, replacing any
// file of that name.
void put(DataSet& data, const std::string& name, Signal s, int rate, int bytes, float peak = 0.92f, float drive = 1.0f) {
    normalize(s, peak, drive);
    data.files[name] = waveFile(s, rate, bytes);
}

// Loops must not be shaped by a fade; they are normalized gently.
void putLoop(DataSet& data, const std::string& name, Signal s, int bytes) {
    // A fixed peak and drive and a fixed rate of 22050 Hz for every loop.
    normalize(s, 0.8f, 0.8f);
    data.files[name] = waveFile(s, k22, bytes);
}

}  // namespace

void addSounds(DataSet& data) {
    // The same number is passed as the generator's sample count and as the bytes argument of the
    // wave file.
    Synth a(k22, 1);
    put(data, "Radio.wav", radio(a, 161792), k22, 161792, 0.8f);
    put(data, "Bombfall.wav", bombFall(a, 53312), k22, 53312, 0.85f);
    put(data, "Prize.wav", prize(a, 17792), k22, 17792, 0.85f);
    put(data, "Metalbig.wav", metal(a, 7520, 180.0f, 0.12f, 0.6f), k22, 7520);
    put(data, "Metallong.wav", metal(a, 16228, 310.0f, 0.28f, 0.4f), k22, 16228);
    put(data, "Metalshort.wav", metal(a, 4886, 520.0f, 0.05f, 0.8f), k22, 4886);

    Synth b(k11, 2);
    const int ricBytes[5] = {13664, 4492, 8192, 6272, 3688};
    const float ricF0[5] = {3600, 4200, 3000, 3900, 4400}, ricF1[5] = {900, 1600, 1100, 1300, 2000};
    for (int k = 0; k < 5; ++k) {
        // The whine lasts 80% of the buffer: 13664 samples at 11025 Hz is 1.24 s, so len is 0.99
        // s.
        float len = float(ricBytes[k]) / k11 * 0.8f;
        put(data, "Ricocht" + std::to_string(k + 1) + ".wav", ricochet(b, ricBytes[k], ricF0[k], ricF1[k], len), k11,
            ricBytes[k], 0.85f);
    }
    const int deadBytes[5] = {16926, 14652, 11316, 10642, 5868};
    const float pitches[5] = {210, 260, 180, 240, 300}, rises[5] = {0.25f, 0.4f, 0.15f, 0.3f, 0.5f};
    const float vowels[5][3] = {{730, 1090, 2440}, {570, 840, 2410}, {640, 1190, 2390}, {300, 870, 2240}, {660, 1720, 2410}};
    for (int k = 0; k < 5; ++k) {
        // The shout lasts 80% of the buffer, with a higher drive than the ricochets.
        float len = float(deadBytes[k]) / k11 * 0.8f;
        put(data, "Soldead" + std::to_string(k + 1) + ".wav",
            scream(b, deadBytes[k], pitches[k], rises[k], len, vowels[k], 0.25f + 0.1f * k), k11, deadBytes[k], 0.9f,
            1.5f);
    }

    Synth c(k22, 3);
    put(data, "ExBig.wav", explosion(c, 42624, 1.2f, 1.3f, 1.0f, 1.6f), k22, 42624, 0.95f, 1.4f);
    put(data, "Pistol.wav", gunshot(c, 8096, 180.0f, 0.008f, 0.03f, 0.09f, 0.25f), k22, 8096, 0.9f, 1.3f);
    put(data, "CanonClose.wav", gunshot(c, 30080, 60.0f, 0.02f, 0.16f, 0.22f, 0.45f), k22, 30080, 0.95f, 1.6f);
    {
        // A longer, louder echo than the close cannon, then a 900 Hz low-pass to dull it with
        // distance.
        Signal far = gunshot(c, 31168, 55.0f, 0.015f, 0.2f, 0.35f, 0.55f);
        lowpass(far, k22, 900.0f);
        put(data, "CanonFar.wav", far, k22, 31168, 0.8f, 1.3f);
    }
    {
        Signal m = c.silence(35648);
        Signal ign = c.noise(35648);
        // A short ignition burst under the roar.
        applyEnvelope(ign, k22, [](float t) { return expDecay(t, 0.002f, 0.06f); });
        mixInto(m, ign, 0.8f);
        Signal roar = c.noise(35648);
        // The roar band starts at 2800 Hz and slides toward 600 Hz.
        bandpassSweep(roar, k22, [](float t) { return 600.0f + 2200.0f * std::exp(-t * 1.5f); }, 0.9f);
        applyEnvelope(roar, k22, [](float t) { return saturate(t / 0.05f) * std::exp(-t * 1.4f); });
        mixInto(m, roar, 2.5f);
        put(data, "Missile.wav", m, k22, 35648, 0.9f, 1.2f);
    }
    put(data, "Rifle.wav", gunshot(c, 13888, 220.0f, 0.006f, 0.02f, 0.18f, 0.35f), k22, 13888, 0.8f, 1.2f);
    put(data, "ExClose.wav", explosion(c, 42048, 1.3f, 1.1f, 1.0f, 1.3f), k22, 42048, 0.95f, 1.6f);
    {
        // Half brightness, then a low-pass and a 0.28 s echo, for distance.
        Signal far = explosion(c, 39296, 0.9f, 1.3f, 0.5f, 1.4f);
        lowpass(far, k22, 1200.0f);
        echo(far, k22, 0.28f, 0.4f, 2);
        put(data, "ExFar.wav", far, k22, 39296, 0.85f, 1.3f);
    }
    {
        // Quarter brightness and a short tail, then a 500 Hz low-pass.
        Signal muf = explosion(c, 17536, 0.7f, 1.0f, 0.25f, 0.6f);
        lowpass(muf, k22, 500.0f);
        put(data, "ExMuffle.wav", muf, k22, 17536, 0.8f, 1.4f);
    }
    {
        Signal aa = gunshot(c, 10864, 110.0f, 0.01f, 0.06f, 0.12f, 0.2f);
        Signal clank = metal(c, 10864, 640.0f, 0.04f, 0.2f);
        // A short metallic clank over the shot.
        mixInto(aa, clank, 0.35f);
        put(data, "AntiAir.wav", aa, k22, 10864, 0.92f, 1.5f);
    }
    {
        Signal hit = explosion(c, 20168, 1.0f, 0.9f, 1.0f, 0.7f);
        // A ringing metal layer at half level over a short explosion.
        Signal ring = metal(c, 20168, 240.0f, 0.3f, 0.3f);
        mixInto(hit, ring, 0.5f);
        put(data, "ExHit.wav", hit, k22, 20168, 0.95f, 1.5f);
    }

    Synth e(k22, 4);
    // A 62 Hz blade rate for four engines over about 7.3 s.
    putLoop(data, "C130.wav", propLoop(e, 161328, 62.0f, 4), 161328);
    putLoop(data, "Jet.wav", jetLoop(e, 137788, 2300.0f, 1.3f), 137788);
    putLoop(data, "HeliAttack.wav", rotorLoop(e, 58068, 19.0f, 0.8f, 1900.0f, false), 58068);
    putLoop(data, "HeliTransport.wav", rotorLoop(e, 45440, 11.0f, 1.1f, 1300.0f, true), 45440);
    putLoop(data, "Tank.wav", tankLoop(e, 59170), 59170);
    putLoop(data, "B52.wav", jetLoop(e, 20889, 900.0f, 0.7f), 20889);
}

}  // namespace assetgen
