// Opening the binary and text files the game reads: only regular files are
// accepted, so a name that points at a device or a folder is refused instead
// of blocking or reading forever.
#pragma once

#include <cstdint>
#include <cstdio>

// Opens `path` for reading and reports its size in bytes. Returns nullptr on
// success, otherwise a short reason ("No such file or directory", "not a
// regular file") and leaves *file null.
const char* openDataFile(const char* path, std::FILE** file, int64_t* size);

// The folder the game looks for its files in (the working directory), for
// messages about a file that cannot be read or written there.
const char* dataFolder();

// The data stamp: while switched on (a replay is recorded or played), every
// data file opened is folded into a 64-bit hash of its name and bytes, so
// that a replay can tell whether it meets the data it was recorded with.
void startDataStamp();
// Folds in the file at `path` (its name only, when it cannot be read).
void stampDataFile(const char* path);
uint64_t dataStamp();
