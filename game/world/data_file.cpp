// Opening data files: regular files only, with their size.
#include "game/world/data_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

const char* openDataFile(const char* path, std::FILE** file, int64_t* size) {
    *file = nullptr;
    std::FILE* f = std::fopen(path, "rb");
    if (!f) return std::strerror(errno);
    struct stat info;
    if (fstat(fileno(f), &info) != 0) {
        const char* reason = std::strerror(errno);
        std::fclose(f);
        return reason;
    }
    if (!S_ISREG(info.st_mode)) {
        std::fclose(f);
        return "not a regular file";
    }
    *file = f;
    *size = int64_t(info.st_size);
    return nullptr;
}
