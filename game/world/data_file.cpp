// Opening data files: regular files only, with their size.
#include "game/world/data_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// While set, openDataFile folds every file it opens into the stamp; the start value and the
// multiplier in fold are those of 64-bit FNV-1a.
bool stamping = false;
uint64_t stamp = 0xcbf29ce484222325ull;

void fold(const void* data, size_t bytes) {
    const uint8_t* p = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < bytes; ++i) stamp = (stamp ^ p[i]) * 0x100000001b3ull;
}

void foldFile(const char* path, std::FILE* file) {
    // The name goes in with its terminating zero, so a file's name stays apart from its bytes; the
    // rewind leaves the caller reading from the start.
    fold(path, std::strlen(path) + 1);
    static uint8_t chunk[1 << 16];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) fold(chunk, got);
    std::rewind(file);
}

}  // namespace

void startDataStamp() {
    stamping = true;
    stamp = 0xcbf29ce484222325ull;
}

void stampDataFile(const char* path) {
    std::FILE* file = nullptr;
    int64_t size = 0;
    const bool wasStamping = stamping;
    // Switched off around the open so that openDataFile does not fold the file as well; it is
    // folded once, below.
    stamping = false;
    const char* reason = openDataFile(path, &file, &size);
    stamping = wasStamping;
    if (reason) {
        fold(path, std::strlen(path) + 1);
        return;
    }
    foldFile(path, file);
    std::fclose(file);
}

uint64_t dataStamp() { return stamp; }

const char* dataFolder() {
    static char folder[4096];
    if (!getcwd(folder, sizeof folder)) std::snprintf(folder, sizeof folder, "%s", "(the working folder)");
    return folder;
}

const char* openDataFile(const char* path, std::FILE** file, int64_t* size) {
    *file = nullptr;
    std::FILE* f = std::fopen(path, "rb");
    if (!f) return std::strerror(errno);
    struct stat info;
    if (fstat(fileno(f), &info) != 0) {
        // The reason is taken before fclose, which may change errno.
        const char* reason = std::strerror(errno);
        std::fclose(f);
        return reason;
    }
    if (!S_ISREG(info.st_mode)) {
        std::fclose(f);
        return "not a regular file";
    }
    if (stamping) foldFile(path, f);
    *file = f;
    *size = int64_t(info.st_size);
    return nullptr;
}
