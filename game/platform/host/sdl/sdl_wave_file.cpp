// Reading a wave file's samples for the SDL2 host.
#include "game/platform/host/sdl/sdl_wave_file.h"

#include <sys/stat.h>

#include <cstdio>

int readWaveSamples(const char* path, uint8_t* samples, int byteCount) {
    // A folder or a pipe of that name holds no sound (and a pipe would keep
    // the game waiting for a writer).
    struct stat info;
    if (byteCount <= 0 || stat(path, &info) != 0 || !S_ISREG(info.st_mode)) return 0;
    std::FILE* file = std::fopen(path, "rb");
    if (!file) return 0;
    size_t count = 0;
    if (std::fseek(file, kWaveHeaderBytes, SEEK_SET) == 0) count = std::fread(samples, 1, size_t(byteCount), file);
    std::fclose(file);
    return int(count);
}
