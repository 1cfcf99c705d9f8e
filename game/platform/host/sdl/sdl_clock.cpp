// The SDL2 host's clocks: the millisecond tick count, calendar time and the
// processor's time-stamp counter.
#include "game/platform/host/host.h"
#include "game/platform/host/common/replay_file.h"
#include "game/platform/host/sdl/sdl_internal.h"

#include <SDL.h>

#include <ctime>

#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#define TIDEWALL_HAVE_RDTSC 1
#endif

namespace {

// Watching a replay, the game reads recorded clocks and would run as fast as
// the machine draws. The recorded readings set the pace instead: the tick
// count the frame limiter reads is waited for in real time (a jump of more
// than a second, a pause or a stall, is not waited out); without the
// limiter the passes are spread over each recorded second of the level
// clock.
constexpr uint32_t kLongestWait = 1000;
constexpr int kFirstPassesPerSecond = 34;  // the frame limiter's rate
constexpr uint32_t kShortestShowMs = 16;

struct Pace {
    bool tickSeen = false;
    uint32_t tick = 0;      // the last recorded tick count
    uint32_t tickDue = 0;   // when it was due, in SDL_GetTicks() time
    bool tickThisPass = false;
    bool calendarSeen = false;
    int64_t calendar = 0;   // the last recorded calendar second
    bool countingSecond = false;  // passesThisSecond counts a whole second
    bool calendarThisPass = false;
    int passesThisSecond = 0;
    int passesPerSecond = kFirstPassesPerSecond;
    uint32_t secondStart = 0;  // when the current recorded second began, in SDL_GetTicks() time
    uint32_t lastShown = 0;    // when a pass was last shown
};

Pace pace;

bool watching() { return replayMode() == ReplayMode::kPlaying; }

void waitUntil(uint32_t due) {
    const int32_t ahead = int32_t(due - SDL_GetTicks());
    if (ahead > 0) SDL_Delay(uint32_t(ahead));
}

void paceTick(uint32_t recorded) {
    pace.tickThisPass = true;
    const uint32_t now = SDL_GetTicks();
    const uint32_t step = recorded - pace.tick;
    if (pace.tickSeen && step <= kLongestWait) {
        const uint32_t due = pace.tickDue + step;
        waitUntil(due);
        // Behind the recording, go on from now rather than race to catch up.
        pace.tickDue = int32_t(due - now) > 0 ? due : now;
    } else {
        pace.tickDue = now;
    }
    pace.tick = recorded;
    pace.tickSeen = true;
}

void paceCalendar(int64_t recorded) {
    pace.calendarThisPass = true;
    if (pace.calendarSeen && recorded != pace.calendar) {
        if (pace.countingSecond && recorded == pace.calendar + 1 && pace.passesThisSecond > 0)
            pace.passesPerSecond = pace.passesThisSecond;
        pace.countingSecond = true;
        pace.passesThisSecond = 0;
        pace.secondStart = SDL_GetTicks();
    }
    if (!pace.calendarSeen) pace.secondStart = SDL_GetTicks();
    pace.calendar = recorded;
    pace.calendarSeen = true;
}

}  // namespace

bool sdlPaceWatchedPass() {
    if (!watching()) return true;
    const bool clocked = pace.tickThisPass || pace.calendarThisPass;
    // Passes timed by the level clock alone are spread evenly over their
    // recorded second, as many as the last whole second had; once this
    // second has had more, the rest go as fast as they are drawn.
    if (!pace.tickThisPass && pace.calendarThisPass && pace.passesThisSecond < pace.passesPerSecond)
        waitUntil(pace.secondStart +
                  uint32_t(uint64_t(pace.passesThisSecond + 1) * 1000 / uint64_t(pace.passesPerSecond)));
    ++pace.passesThisSecond;
    pace.tickThisPass = false;
    pace.calendarThisPass = false;
    const uint32_t now = SDL_GetTicks();
    // A pass that read no clock at all (the recorded game was paused and
    // spun as fast as the machine went) is shown only as often as a screen
    // refreshes: drawing every one would make the pause last longer than it
    // did.
    if (!clocked && now - pace.lastShown < kShortestShowMs) return false;
    pace.lastShown = now;
    return true;
}

// A caller that reads the same millisecond twice in a row is waiting for the
// clock to move on (the frame limiter polls it until its frame time is up):
// that wait is spent asleep until the next millisecond, not spinning on a
// processor core. Callers see the same ticks either way.
uint32_t hostTickCount() {
    if (watching()) {
        const uint32_t recorded = replayTick(SDL_GetTicks());
        paceTick(recorded);
        return recorded;
    }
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
    const int64_t seconds = replayCalendar(int64_t(std::time(nullptr)));
    if (watching()) paceCalendar(seconds);
    return seconds;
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
