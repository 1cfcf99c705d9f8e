// Number helpers of the renderer: the reciprocal tables that replace every
// division by a row or pixel count, 16.16 fixed point, and float rounding.
#pragma once

#include <array>
#include <cstdint>

#if defined(__SSE__) || defined(__x86_64__)
#include <xmmintrin.h>
#else
#include <cmath>
#endif

constexpr int kReciprocalCount = 1025;

// ReciprocalTable: entry 0 is 0, entry n is round(65536 / n).
constexpr std::array<int32_t, kReciprocalCount> makeReciprocalTable() {
    std::array<int32_t, kReciprocalCount> table{};
    for (int n = 1; n < kReciprocalCount; ++n) table[size_t(n)] = (65536 + n / 2) / n;
    return table;
}
inline constexpr std::array<int32_t, kReciprocalCount> kReciprocalTable = makeReciprocalTable();

// The same for real steps of the perspective path: entry n is 1 / n.
constexpr std::array<float, kReciprocalCount> makeRealReciprocalTable() {
    std::array<float, kReciprocalCount> table{};
    for (int n = 1; n < kReciprocalCount; ++n) table[size_t(n)] = 1.0f / float(n);
    return table;
}
inline constexpr std::array<float, kReciprocalCount> kRealReciprocalTable = makeRealReciprocalTable();

// 16.16 fixed point. Accumulators are unsigned so that stepping past the
// range wraps as the 32-bit registers of the original arithmetic do.
constexpr uint32_t kHalf = 0x8000;
constexpr uint32_t toFixed(int32_t value) { return (uint32_t(value) << 16) + kHalf; }
// a - b, wrapping like a 32-bit subtraction.
constexpr int32_t difference(int32_t a, int32_t b) { return int32_t(uint32_t(a) - uint32_t(b)); }
// value x reciprocal, wrapping like a 32-bit multiplication.
constexpr uint32_t fixedStep(int32_t value, int32_t reciprocal) {
    return uint32_t(value) * uint32_t(reciprocal);
}
// Integer part of a 16.16 value (floor).
constexpr int32_t integerPart(uint32_t fixed) { return int32_t(fixed) >> 16; }

// Rounds to the nearest integer, ties to even, as the processor's default
// rounding does. Values out of range (and NaN) give INT32_MIN.
inline int32_t roundToInt(float value) {
#if defined(__SSE__) || defined(__x86_64__)
    return _mm_cvtss_si32(_mm_set_ss(value));
#else
    if (!(value > -2147483648.0f && value < 2147483648.0f)) return INT32_MIN;
    return int32_t(std::nearbyint(value));
#endif
}
