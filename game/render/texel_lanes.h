// Eight pixels at a time for the span fillers where the build has SSE2: the
// 16.16 coordinates of eight neighbouring pixels in two registers of four
// 32-bit lanes, and the texel offsets they address. The sums are the same
// 32-bit sums as the pixel-by-pixel loops, so both give the same texels.
#pragma once

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>

// low := start, start + step, start + 2 step, start + 3 step; high := the
// next four.
inline void stepLanes(uint32_t start, uint32_t step, __m128i& low, __m128i& high) {
    low = _mm_setr_epi32(int32_t(start), int32_t(start + step), int32_t(start + 2 * step), int32_t(start + 3 * step));
    high = _mm_add_epi32(low, _mm_set1_epi32(int32_t(4 * step)));
}

// index[k] := (integer part of v << shift) + integer part of u for the
// eight lanes; `rowShift` holds the shift in its low 64 bits.
inline void texelOffsets(__m128i uLow, __m128i uHigh, __m128i vLow, __m128i vHigh, __m128i rowShift,
                         int32_t (&index)[8]) {
    _mm_store_si128(reinterpret_cast<__m128i*>(index),
                    _mm_add_epi32(_mm_sll_epi32(_mm_srai_epi32(vLow, 16), rowShift), _mm_srai_epi32(uLow, 16)));
    _mm_store_si128(reinterpret_cast<__m128i*>(index + 4),
                    _mm_add_epi32(_mm_sll_epi32(_mm_srai_epi32(vHigh, 16), rowShift), _mm_srai_epi32(uHigh, 16)));
}
#endif
