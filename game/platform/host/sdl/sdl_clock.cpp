// The SDL2 host's clocks: the millisecond tick count, calendar time and the
// processor's time-stamp counter.
#include "game/platform/host/host.h"
#include "game/platform/host/common/replay_file.h"

#include <SDL.h>

#include <ctime>

#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#define TIDEWALL_HAVE_RDTSC 1
#endif

uint32_t hostTickCount() {
    return replayTick(SDL_GetTicks());
}

int64_t hostCalendarSeconds() {
    return replayCalendar(int64_t(std::time(nullptr)));
}

// The rate line of the HUD divides a clock rate in hertz by the difference of
// two readings, so the counter must count processor cycles where it can.
// Elsewhere SDL's high-resolution counter stands in for it.
uint64_t hostTimeStampCounter() {
#ifdef TIDEWALL_HAVE_RDTSC
    return replayTimeStampCounter(__rdtsc());
#else
    return replayTimeStampCounter(SDL_GetPerformanceCounter());
#endif
}

bool hostTimeStampCounterReadable() {
    return replayFlag('R', true);
}
