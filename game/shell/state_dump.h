// The game state as JSON (for tests and our own checks) and the one-line
// per-pass trace of the headless runner.
#pragma once

#include <cstdint>
#include <cstdio>

void writeStateDump(std::FILE* out, int frame);
void writeTraceHeader(std::FILE* out);
void writeTraceLine(std::FILE* out, int frame, uint64_t screenHash);
