// LoadError: what a loader reports when it refuses a data or settings file.
// Empty means success; otherwise one line naming the file, the line (text
// files) and the problem, which the program prints before it exits.
#pragma once

struct LoadError {
    char message[320] = {};
    bool ok() const { return message[0] == 0; }
};

// printf-style constructor of a failure.
LoadError loadError(const char* format, ...) __attribute__((format(printf, 1, 2)));
