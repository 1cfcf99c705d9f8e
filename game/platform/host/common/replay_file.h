// Replays: every value the game core reads from the host (messages, the
// pointer, the clocks, the joystick), pass by pass, with checkpoints of the
// simulation state every kReplayCheckpointPasses passes. A host records the
// values it hands out, or hands out the recorded ones instead of its own.
#pragma once

#include <cstdint>

#include "game/platform/host/host.h"

constexpr int kReplayCheckpointPasses = 35;
constexpr int kReplaySettingsBytes = 256;

struct ReplayHeader {
    char program[32] = {};  // the program and simulation version that recorded it
    uint32_t rgb555 = 0;    // pixel layout of the recording build
    uint64_t dataStamp = 0;  // hash of the data files the game read
    uint32_t settingsLength = 0;
    char settings[kReplaySettingsBytes] = {};  // "TidewallIn" as the game found it
};

enum class ReplayMode { kOff, kRecording, kPlaying };
ReplayMode replayMode();

// Starts recording into `path`; the header is written by replayWriteHeader
// once start-up knows the data stamp. False with a reason on failure.
bool replayStartRecording(const char* path, char* error, int errorSize);
void replayWriteHeader(const ReplayHeader& header);
// Opens `path` for playback and reads its header.
bool replayStartPlayback(const char* path, ReplayHeader* header, char* error, int errorSize);
// Reads only the header of `path` (which build recorded it, its settings),
// leaving any recording or playback alone. False with a reason.
bool replayReadHeader(const char* path, ReplayHeader* header, char* error, int errorSize);
// Closes the file (a recording is complete from then on).
void replayStop();

// Values the core reads: recorded as they are handed out, or replaced by the
// recorded ones. After the recording ends or disagrees, playback hands out
// the live values and replayProblem says what happened.
bool replayPeek(bool taken, HostMessage* message);
void replayGet(HostMessage* message);
void replayCursor(int* x, int* y);
uint32_t replayTick(uint32_t live);
int64_t replayCalendar(int64_t live);
uint64_t replayTimeStampCounter(uint64_t live);
bool replayFlag(char tag, bool live);
bool replayJoystick(bool read, int* rawX, int* rawY, bool* button0);

// The end of pass `pass` (1, 2, ...). Records the pass mark and, every
// kReplayCheckpointPasses passes, the state hashes; in playback checks them.
// Returns false when playback ended here: the recording is over or the game
// left it (replayProblem says which).
bool replayEndPass(int pass, const uint32_t* stateHashes, int count);
// Playback watched by a player who asked to stop (Esc, the window closed):
// the current pass is played to its end and replayEndPass then ends playback.
// Playback stopped so has no problem to report.
void replayStopWatching();
bool replayStoppedByViewer();
// Playback: empty while all is well; else what ended it. `mismatchField` is
// the index of the first differing state field, or -1.
const char* replayProblem();
int replayMismatchField();
bool replayRanOut();
// Byte offset in the file of the first value with `tag` recorded after the
// mark of pass `pass` (for tests that alter one value); -1 if there is none.
long replayOffsetOf(const char* path, int pass, char tag);
