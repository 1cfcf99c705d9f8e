// Controls of the headless host that only the headless runner uses: the
// input script, the pointer, the pass counter, the screen and the sound log.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

// One scripted input event, taking effect before pass `frame` + 1 runs.
struct ScriptEvent {
    enum Kind { kKey, kMove, kPress, kRelease, kJoy };
    int frame = 0;
    Kind kind = kKey;
    uint32_t virtualKey = 0;  // kKey
    uint32_t character = 0;   // kKey: 0 for keys without a character (F1..F4)
    int x = 0, y = 0;         // kMove, kJoy
    bool button = false;      // kJoy
};

// Reads an input script; on failure fills `error` with "FILE:LINE: problem".
bool headlessLoadScript(const char* path, char* error, int errorSize);
// Takes the input from `events` instead, in pass order.
void headlessSetScript(std::vector<ScriptEvent> events);
void headlessSetPointer(int x, int y);
// Queues the script's events for `completedPasses` and records the pass
// number for the sound log. Called before every pass.
void headlessBeginPass(int completedPasses);
const uint16_t* headlessScreen();
void headlessSetSoundLog(std::FILE* log);
