// The file in which a game program leaves the one-line reason it could not
// start or go on (a data file it refused, results it could not write), so
// that the menu can show the player what went wrong.
#pragma once

constexpr const char* kErrorFile = "TidewallError";

// Names the file; until then leaveErrorFile does nothing (the headless
// runner, for one, leaves no such file).
void setErrorFile(const char* path);
// Writes `message` as the file's one line, through a temporary file renamed
// over the old one, so a reader never sees half a line.
void leaveErrorFile(const char* message);
