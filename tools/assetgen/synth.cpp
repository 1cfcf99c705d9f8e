// Sound synthesis building blocks and the wave file writer.
#include "synth.h"

#include <algorithm>
#include <cmath>

#include "noise.h"
#include "vec.h"

namespace assetgen {

// Generates mono float signals and shapes them: seeded noise and phase-accumulating oscillators
// feed in-place biquad filters, envelopes, mixing, echo and a tanh limiter, and waveFile turns the
// result into an 8-bit PCM wave image. Each noise call advances the seed, so successive calls on
// one Synth give different but repeatable noise. Filters carry their delay state across the whole
// signal; the circular variants prime that state on a first pass so a loop's start continues from
// its end. Normalizing comes last, since waveFile clamps anything beyond ±1.
Signal Synth::noise(int n) {
    Signal s(static_cast<size_t>(n), 0.0f);
    for (int i = 0; i < n; ++i) s[size_t(i)] = unitFromHash(hash2(i, int(seed), 0x5a17u)) * 2 - 1;
    seed = hash32(seed + 1);
    return s;
}

Signal Synth::tone(int n, const std::function<float(float)>& freq, int shape, float phase) const {
    Signal s(static_cast<size_t>(n), 0.0f);
    double ph = phase;
    for (int i = 0; i < n; ++i) {
        float t = float(i) / float(rate);
        // Phase is kept in cycles as a double so long signals keep their precision; only its
        // fraction picks the point in the waveform.
        double p = ph - std::floor(ph);
        float v;
        switch (shape) {
            case 1: v = float(2 * p - 1); break;
            case 2: v = p < 0.5 ? 1.0f : -1.0f; break;
            // Triangle: p of 0 gives −1, 0.25 gives 0, 0.5 gives 1, 0.75 gives 0.
            case 3: v = float(p < 0.5 ? 4 * p - 1 : 3 - 4 * p); break;
            default: v = float(std::sin(2 * M_PI * p)); break;
        }
        s[size_t(i)] = v;
        // The step is taken after writing, so the first sample sits at the starting phase; a 440
        // Hz curve at 22050 Hz adds about 0.02 cycles per sample.
        ph += double(freq(t)) / rate;
    }
    return s;
}

namespace {

struct Biquad {
    double b0, b1, b2, a1, a2, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    float run(float x) {
        double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return float(y);
    }
};

Biquad makeLowpass(int rate, float f, float q = 0.707f) {
    // The cutoff is capped at 0.45 of the rate to keep the angle below Nyquist, e.g. 9922.5 Hz at
    // 22050 Hz.
    double w = 2 * M_PI * std::min(double(f), rate * 0.45) / rate, a = std::sin(w) / (2 * q), c = std::cos(w);
    double a0 = 1 + a;
    return {(1 - c) / 2 / a0, (1 - c) / a0, (1 - c) / 2 / a0, -2 * c / a0, (1 - a) / a0};
}
Biquad makeHighpass(int rate, float f, float q = 0.707f) {
    double w = 2 * M_PI * std::min(double(f), rate * 0.45) / rate, a = std::sin(w) / (2 * q), c = std::cos(w);
    double a0 = 1 + a;
    return {(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - a) / a0};
}
Biquad makeBandpass(int rate, float f, float q) {
    double w = 2 * M_PI * std::min(double(f), rate * 0.45) / rate, a = std::sin(w) / (2 * q), c = std::cos(w);
    double a0 = 1 + a;
    // This bandpass form has unity gain at the centre frequency.
    return {a / a0, 0, -a / a0, -2 * c / a0, (1 - a) / a0};
}

// The filter is taken by value, so every call starts from fresh state; with circular set the first
// loop only warms that state up on the signal's end, and the second writes the output.
void runFilter(Signal& s, Biquad f, bool circular) {
    if (circular)
        for (float x : s) f.run(x);  // settle the state on one pass
    for (float& x : s) x = f.run(x);
}

}  // namespace

void lowpass(Signal& s, int rate, float cutoff, bool circular) { runFilter(s, makeLowpass(rate, cutoff), circular); }
void highpass(Signal& s, int rate, float cutoff, bool circular) { runFilter(s, makeHighpass(rate, cutoff), circular); }
void bandpass(Signal& s, int rate, float centre, float q, bool circular) {
    runFilter(s, makeBandpass(rate, centre, q), circular);
}

void lowpassSweep(Signal& s, int rate, const std::function<float(float)>& cutoff) {
    Biquad f = makeLowpass(rate, cutoff(0));
    for (size_t i = 0; i < s.size(); ++i) {
        // Coefficients are rebuilt every 32 samples with the cutoff floored at 20 Hz, and the old
        // history is copied in so the output does not jump; the rebuild at i = 0 replaces the
        // unclamped starting filter at once.
        if (i % 32 == 0) {
            Biquad g = makeLowpass(rate, std::max(20.0f, cutoff(float(i) / rate)));
            g.x1 = f.x1, g.x2 = f.x2, g.y1 = f.y1, g.y2 = f.y2;
            f = g;
        }
        s[i] = f.run(s[i]);
    }
}

void bandpassSweep(Signal& s, int rate, const std::function<float(float)>& centre, float q) {
    Biquad f = makeBandpass(rate, centre(0), q);
    for (size_t i = 0; i < s.size(); ++i) {
        if (i % 32 == 0) {
            Biquad g = makeBandpass(rate, std::max(20.0f, centre(float(i) / rate)), q);
            g.x1 = f.x1, g.x2 = f.x2, g.y1 = f.y1, g.y2 = f.y2;
            f = g;
        }
        s[i] = f.run(s[i]);
    }
}

void applyEnvelope(Signal& s, int rate, const std::function<float(float)>& env) {
    for (size_t i = 0; i < s.size(); ++i) s[i] *= env(float(i) / rate);
}

void mixInto(Signal& dst, const Signal& src, float gain, int offset) {
    for (size_t i = 0; i < src.size(); ++i) {
        // Offsets may be negative; samples landing outside dst are dropped and dst never grows.
        long j = long(i) + offset;
        if (j >= 0 && j < long(dst.size())) dst[size_t(j)] += src[i] * gain;
    }
}

void echo(Signal& s, int rate, float delaySeconds, float feedback, int repeats) {
    Signal dry = s;
    float g = 1;
    for (int r = 1; r <= repeats; ++r) {
        g *= feedback;
        // dry is filtered again on every repeat, so echo r has been lowpassed r times and has gain
        // feedback^r, e.g. 0.5, 0.25, 0.125 for feedback 0.5; tails past the end of s are lost.
        lowpass(dry, rate, 2500.0f);
        mixInto(s, dry, g, int(delaySeconds * r * rate));
    }
}

void normalize(Signal& s, float peak, float drive) {
    // Starting above zero keeps the division finite, so a silent signal stays silent.
    float m = 1e-6f;
    for (float& x : s) {
        x = std::tanh(x * drive);
        m = std::max(m, std::fabs(x));
    }
    for (float& x : s) x = x / m * peak;
}

float expDecay(float t, float attack, float decay) {
    // Linear rise to 1 over attack, then exponential fall with time constant decay: at attack +
    // decay the level is about 0.37.
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

std::vector<uint8_t> waveFile(const Signal& s, int rate, int bytes) {
    std::vector<uint8_t> out(44 + size_t(bytes));
    auto put32 = [&](size_t at, uint32_t v) {
        for (int k = 0; k < 4; ++k) out[at + size_t(k)] = uint8_t(v >> (8 * k));
    };
    auto put16 = [&](size_t at, uint16_t v) {
        out[at] = uint8_t(v);
        out[at + 1] = uint8_t(v >> 8);
    };
    // copy_n takes just the four letters, not the literal's terminator.
    std::copy_n("RIFF", 4, out.begin());
    put32(4, uint32_t(36 + bytes));
    std::copy_n("WAVEfmt ", 8, out.begin() + 8);
    put32(16, 16);
    put16(20, 1);  // PCM
    put16(22, 1);  // mono
    put32(24, uint32_t(rate));
    put32(28, uint32_t(rate));  // bytes per second
    put16(32, 1);               // block align
    put16(34, 8);               // bits per sample
    std::copy_n("data", 4, out.begin() + 36);
    put32(40, uint32_t(bytes));
    for (int i = 0; i < bytes; ++i) {
        float v = i < int(s.size()) ? s[size_t(i)] : 0.0f;
        // Unsigned 8-bit with 128 as zero: 1.0 maps to 255, −1.0 to 1, and padding past the
        // signal's end is 128.
        out[44 + size_t(i)] = uint8_t(std::clamp(int(std::lround(128.0f + 127.0f * v)), 0, 255));
    }
    return out;
}

}  // namespace assetgen
