// Parsing of the headless runner's input script.
#pragma once

#include "game/platform/host/headless/headless_host.h"

constexpr int kMaxScriptEvents = 65536;

// Parses one line ("F key C", "F move X Y", "F press", "F release",
// "F joy X Y B"; '#' starts a comment). Returns 1 for an event, 0 for a blank
// line, -1 for a bad line with the reason in `error`.
int parseScriptLine(const char* line, ScriptEvent* event, char* error, int errorSize);
