// The fuzz targets' working folder and memory blocks.
#include "tests/fuzz/fuzz_support.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/platform/display.h"

namespace {

std::string folder;

void writeBytes(const char* name, size_t size, uint8_t fill) {
    std::FILE* f = std::fopen(name, "wb");
    if (!f) std::abort();
    for (size_t i = 0; i < size; ++i) std::fputc(int((fill + i * 7) & 0xFF), f);
    std::fclose(f);
}

void removeFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace

void prepareFuzzFolder() {
    if (!folder.empty()) return;
    std::string pattern = (std::filesystem::temp_directory_path() / "tidewall-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data()) || chdir(pattern.c_str()) != 0) std::abort();
    folder = pattern;
    std::atexit(removeFolder);
    // Files the seeds name: a palette, maps of 8, 16 and 32 bits (64 x 64
    // behind a 128-byte header), an environment map and a short file.
    writeBytes("pal", 768, 3);
    writeBytes("t8", 128 + 64 * 64, 1);
    writeBytes("t16", 128 + 64 * 64 * 2, 2);
    writeBytes("t32", 128 + 64 * 64 * 4, 5);
    writeBytes("env", 128 + 256 * 256, 9);
    writeBytes("short", 100, 0);
    if (!initDisplay()) std::abort();
}

void writeFuzzInput(const char* name, const uint8_t* data, size_t size) {
    std::FILE* f = std::fopen(name, "wb");
    if (!f) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
}
