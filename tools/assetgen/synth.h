// A small sound synthesizer for the effects: noise, oscillators, filters,
// envelopes, and the 8-bit wave file writer. Loops are made periodic over
// their whole length so that they repeat without a click.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace assetgen {

using Signal = std::vector<float>;

struct Synth {
    int rate;
    uint32_t seed;
    explicit Synth(int r, uint32_t s = 1) : rate(r), seed(s) {}

    Signal silence(int n) const { return Signal(size_t(n), 0.0f); }
    Signal noise(int n);
    // Oscillator with a frequency curve f(t) in Hz; shape 0 sine, 1 saw,
    // 2 square, 3 triangle.
    Signal tone(int n, const std::function<float(float)>& freq, int shape = 0, float phase = 0) const;
};

// Filters (in place). `circular` runs the filter over the signal twice so
// that its state wraps around: the result loops seamlessly.
void lowpass(Signal& s, int rate, float cutoff, bool circular = false);
void highpass(Signal& s, int rate, float cutoff, bool circular = false);
void bandpass(Signal& s, int rate, float centre, float q, bool circular = false);
// Time-varying filters: the cutoff or centre follows f(t).
void lowpassSweep(Signal& s, int rate, const std::function<float(float)>& cutoff);
void bandpassSweep(Signal& s, int rate, const std::function<float(float)>& centre, float q);

void applyEnvelope(Signal& s, int rate, const std::function<float(float)>& env);
void mixInto(Signal& dst, const Signal& src, float gain, int offset = 0);
// A simple echo tail: repeated, darker, quieter copies.
void echo(Signal& s, int rate, float delaySeconds, float feedback, int repeats);
// Soft limiting and scaling to a peak level.
void normalize(Signal& s, float peak, float drive = 1.0f);

// Envelope helpers.
float expDecay(float t, float attack, float decay);

// An 8-bit mono wave file: the canonical 44-byte header, then exactly
// `bytes` samples (the signal is cut or padded with silence).
std::vector<uint8_t> waveFile(const Signal& s, int rate, int bytes);

}  // namespace assetgen
