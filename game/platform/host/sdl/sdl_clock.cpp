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

// A caller that reads the same millisecond twice in a row is waiting for the
// clock to move on (the frame limiter polls it until its frame time is up):
// that wait is spent asleep until the next millisecond, not spinning on a
// processor core. Callers see the same ticks either way.
uint32_t hostTickCount() {
    static uint32_t lastRead = 0;
    static bool readBefore = false;
    uint32_t now = SDL_GetTicks();
    if (readBefore && now == lastRead) {
        SDL_Delay(1);
        now = SDL_GetTicks();
    }
    lastRead = now;
    readBefore = true;
    return replayTick(now);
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
