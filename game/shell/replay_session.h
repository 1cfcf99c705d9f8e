// A replay around one game: recording or playing back from the program's
// start to its end, with the build, data and settings checks that keep a
// replay from being played against anything but what recorded it.
#pragma once

#include <cstdio>

// Before start-up. Recording: opens the file. Playback: opens it, refuses a
// replay of another program version or pixel layout, and writes the
// recorded settings into "TidewallIn". False with a reason.
bool startReplayRecording(const char* path, char* error, int errorSize);
bool startReplayPlayback(const char* path, char* error, int errorSize);
// After start-up: the recording's header gets the data stamp; playback
// refuses a replay recorded with other data.
bool finishReplayStartUp(char* error, int errorSize);
// After pass `pass`: records or checks it; false when playback ended.
bool endReplayPass(int pass);
// Playback: why it ended early (the first differing pass and field, or the
// end of the recording), written as one line; nothing while it runs true.
void reportReplayEnd(std::FILE* out, const char* path);
// The same line into `text`; empty when playback went to the end of the
// recording or the viewer stopped it.
void replayEndReason(const char* path, char* text, int size);
// True when playback ended because the game left the recording (not just
// because the recording was over).
bool replayDiverged();
void stopReplay();
