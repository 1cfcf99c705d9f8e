// The error file for the menu.
#include "game/shell/error_file.h"

#include <cstdio>

namespace {
// Stays null until setErrorFile names a file, and while null leaveErrorFile returns without
// writing.
const char* errorPath = nullptr;
}  // namespace

void setErrorFile(const char* path) {
    errorPath = path;
}

void leaveErrorFile(const char* message) {
    if (!errorPath) return;
    char temporary[256];
    std::snprintf(temporary, sizeof temporary, "%s.tmp", errorPath);
    std::FILE* file = std::fopen(temporary, "w");
    if (!file) return;
    bool ok = std::fprintf(file, "%s\n", message) >= 0;
    ok = std::fclose(file) == 0 && ok;
    // The temporary replaces the old file only when both the write and the close succeed;
    // otherwise the temporary is removed and any old file stays unchanged.
    if (!ok || std::rename(temporary, errorPath) != 0) std::remove(temporary);
}
