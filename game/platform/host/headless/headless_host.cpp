// The headless host: no window and no device. A virtual clock, a scripted
// input queue, a screen kept in memory and a log of sound calls, so that the
// same script gives the same run every time.
#include "game/platform/host/headless/headless_host.h"
#include "game/platform/host/common/replay_file.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "game/platform/host/common/message_queue.h"
#include "game/platform/host/common/text_draw.h"
#include "game/platform/host/headless/headless_script.h"
#include "game/platform/host/host.h"
#include "game/platform/joystick_axis.h"

namespace {

// The tick count starts here and advances 1 ms on every read.
constexpr uint32_t kStartTick = 1000000;
// Calendar time of tick 0 (an arbitrary fixed second).
constexpr int64_t kCalendarEpoch = 1000000000;
// The time-stamp counter runs at 300 MHz of virtual time, plus one
// millisecond's worth per pass.
constexpr uint64_t kCyclesPerMillisecond = 300000;

struct SoundBuffer {
    char file[64];
    int original;  // the buffer this one duplicates (itself for an original)
    int copy;      // 0 for the original, then 1, 2 ... per duplicate
    uint32_t lengthMs;  // how long one play lasts in virtual time
    bool playing;
    bool looping;
    uint32_t endTick;
};

struct HeadlessHost {
    bool rgb555 = false;
    uint32_t tick = kStartTick;
    MessageQueue queue;
    int pointerX = 320, pointerY = 240;
    bool buttonHeld = false;
    alignas(16) uint16_t screen[kScreenWidth * kScreenHeight] = {};
    std::vector<ScriptEvent> script;
    size_t nextEvent = 0;
    int pass = 0;
    std::FILE* soundLog = nullptr;
    std::vector<SoundBuffer> sounds;
    bool joystickOpen = false;
    int joystickX = 320, joystickY = 240;
    bool joystickButton = false;
};

HeadlessHost host;

// The raw axis value that reads back as `target` on a 0..maximum range.
int rawAxisFor(int target, int maximum) {
    int low = -32768, high = 32767;
    while (low < high) {
        const int mid = low + (high - low) / 2;
        if (mapJoystickAxis(mid, 0, maximum) < target) low = mid + 1;
        else high = mid;
    }
    return low;
}

void postMouse(uint32_t message) {
    HostMessage m;
    m.message = message;
    m.wParam = host.buttonHeld ? 1 : 0;
    m.x = host.pointerX;
    m.y = host.pointerY;
    host.queue.post(m);
}

void queueEvent(const ScriptEvent& event) {
    switch (event.kind) {
        case ScriptEvent::kKey: {
            HostMessage down;
            down.message = kMsgKeyDown;
            down.wParam = event.virtualKey;
            down.charCode = event.character;
            host.queue.post(down);
            HostMessage up;
            up.message = kMsgKeyUp;
            up.wParam = event.virtualKey;
            host.queue.post(up);
            break;
        }
        case ScriptEvent::kMove:
            host.pointerX = event.x;
            host.pointerY = event.y;
            postMouse(kMsgMouseMove);
            break;
        case ScriptEvent::kPress:
            host.buttonHeld = true;
            postMouse(kMsgLeftButtonDown);
            break;
        case ScriptEvent::kRelease:
            host.buttonHeld = false;
            postMouse(kMsgLeftButtonUp);
            break;
        case ScriptEvent::kJoy:
            host.joystickX = event.x;
            host.joystickY = event.y;
            host.joystickButton = event.button;
            break;
    }
}

void logSound(int buffer, const char* action, int volume) {
    if (!host.soundLog) return;
    const SoundBuffer& sound = host.sounds[size_t(buffer)];
    std::fprintf(host.soundLog, "%d %s %d %s %d\n", host.pass, sound.file, sound.copy, action, volume);
}

bool validSound(int buffer) { return buffer >= 0 && size_t(buffer) < host.sounds.size(); }

}  // namespace

// ---- runner controls ---------------------------------------------------------

bool headlessLoadScript(const char* path, char* error, int errorSize) {
    std::FILE* file = std::fopen(path, "r");
    if (!file) {
        std::snprintf(error, errorSize, "%s: cannot open the file", path);
        return false;
    }
    char line[256];
    int lineNumber = 0;
    std::vector<ScriptEvent> events;
    bool ok = true;
    while (std::fgets(line, sizeof line, file)) {
        ++lineNumber;
        ScriptEvent event;
        char reason[160];
        const int result = parseScriptLine(line, &event, reason, sizeof reason);
        if (result < 0) {
            std::snprintf(error, errorSize, "%s:%d: %s", path, lineNumber, reason);
            ok = false;
            break;
        }
        if (result == 1) events.push_back(event);
    }
    std::fclose(file);
    if (!ok) return false;
    headlessSetScript(std::move(events));
    return true;
}

void headlessSetScript(std::vector<ScriptEvent> events) {
    // Events of the same pass keep their order.
    std::stable_sort(events.begin(), events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    host.script = std::move(events);
    host.nextEvent = 0;
}

void headlessSetPointer(int x, int y) {
    host.pointerX = x;
    host.pointerY = y;
}

void headlessBeginPass(int completedPasses) {
    host.pass = completedPasses;
    while (host.nextEvent < host.script.size() && host.script[host.nextEvent].frame <= completedPasses)
        queueEvent(host.script[host.nextEvent++]);
}

const uint16_t* headlessScreen() { return host.screen; }

void headlessSetSoundLog(std::FILE* log) { host.soundLog = log; }

// ---- host interface -------------------------------------------------------------

bool hostInit(const HostConfig& config, char* error, int errorSize) {
    host.rgb555 = config.rgb555;
    return textInit(error, errorSize);
}

void hostShutdown() { textShutdown(); }

bool hostPeekMessage(HostMessage* message) { return replayPeek(host.queue.take(message), message); }

void hostTranslateMessage(const HostMessage& message) { translateKeyMessage(host.queue, message); }

// Nothing else can arrive while the game waits, so an empty queue yields an
// empty message instead of blocking for ever.
void hostGetMessage(HostMessage* message) {
    if (!host.queue.take(message)) *message = HostMessage{};
    replayGet(message);
}

void hostGetCursorPos(int* x, int* y) {
    *x = host.pointerX;
    *y = host.pointerY;
    replayCursor(x, y);
}

void hostShowCursor(bool) {}
void hostCentrePointer() {}
void hostSetTitle(const char*) {}

uint32_t hostTickCount() { return replayTick(host.tick++); }
int64_t hostCalendarSeconds() { return replayCalendar(kCalendarEpoch + int64_t(host.tick / 1000)); }
// Every pass also costs one virtual millisecond of processor time, so that the
// counter moves from pass to pass even when nothing reads the tick count
// (the frame limiter off) and the rate line reads a finite rate.
uint64_t hostTimeStampCounter() {
    return replayTimeStampCounter((uint64_t(host.tick) + uint64_t(host.pass)) * kCyclesPerMillisecond);
}
bool hostTimeStampCounterReadable() { return replayFlag('R', true); }

uint16_t* hostLockScreen(int* pitchBytes) {
    *pitchBytes = kScreenWidth * 2;
    return host.screen;
}

void hostUnlockScreen() {}

void hostDrawText(int x, int y, uint8_t red, uint8_t green, uint8_t blue, const char* text, int length) {
    textDraw(host.screen, kScreenWidth * 2, host.rgb555, x, y, red, green, blue, text, length);
}

void hostEndPass() {}

int hostLoadSound(const char* path, int byteCount, int samplesPerSecond) {
    std::FILE* file = std::fopen(path, "rb");
    if (!file) return -1;
    std::fclose(file);
    SoundBuffer sound = {};
    std::snprintf(sound.file, sizeof sound.file, "%s", path);
    sound.lengthMs = samplesPerSecond > 0 ? uint32_t(int64_t(byteCount) * 1000 / samplesPerSecond) : 0;
    sound.original = int(host.sounds.size());
    host.sounds.push_back(sound);
    return int(host.sounds.size() - 1);
}

int hostDuplicateSound(int buffer) {
    if (!validSound(buffer)) return -1;
    SoundBuffer copy = host.sounds[size_t(buffer)];
    int copies = 0;
    for (const SoundBuffer& s : host.sounds)
        if (s.original == copy.original) ++copies;
    copy.copy = copies;
    copy.playing = false;
    host.sounds.push_back(copy);
    return int(host.sounds.size() - 1);
}

// A one-shot plays for its length in virtual time; a playing buffer is not
// restarted.
void hostPlaySound(int buffer, bool looping) {
    if (!validSound(buffer) || hostSoundPlaying(buffer)) return;
    SoundBuffer& sound = host.sounds[size_t(buffer)];
    sound.playing = true;
    sound.looping = looping;
    sound.endTick = host.tick + sound.lengthMs;
    logSound(buffer, looping ? "loop" : "play", 0);
}

void hostStopSound(int buffer) {
    if (!validSound(buffer)) return;
    host.sounds[size_t(buffer)].playing = false;
    logSound(buffer, "stop", 0);
}

bool hostSoundPlaying(int buffer) {
    if (!validSound(buffer)) return false;
    SoundBuffer& sound = host.sounds[size_t(buffer)];
    if (sound.playing && !sound.looping && int32_t(host.tick - sound.endTick) >= 0) sound.playing = false;
    return sound.playing;
}

void hostSetSoundVolume(int buffer, int hundredthsOfDecibel) {
    if (validSound(buffer)) logSound(buffer, "volume", hundredthsOfDecibel);
}

bool hostOpenJoystick() {
    host.joystickOpen = true;
    return replayFlag('J', true);
}

bool hostReadJoystick(int* rawX, int* rawY, bool* button0) {
    bool read = false;
    if (host.joystickOpen) {
        *rawX = rawAxisFor(host.joystickX, 639);
        *rawY = rawAxisFor(host.joystickY, 479);
        *button0 = host.joystickButton;
        read = true;
    }
    return replayJoystick(read, rawX, rawY, button0);
}
