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
