// Formatting of loader failures.
#include "game/world/load_error.h"

#include <cstdarg>
#include <cstdio>

LoadError loadError(const char* format, ...) {
    LoadError error;
    va_list args;
    va_start(args, format);
    std::vsnprintf(error.message, sizeof error.message, format, args);
    va_end(args);
    // A message that formats to nothing would read as success, so it becomes "?"; longer ones are
    // cut at 319 characters.
    if (error.message[0] == 0) error.message[0] = '?';
    return error;
}
