// Writes the 640 x 480 16-bit screen as an 8-bit RGB PNG file with libpng.
#include "game/platform/host/headless/screenshot_png.h"

#include <png.h>

#include <cstdio>
#include <vector>

#include "game/platform/host/host.h"

namespace {

// Widens a channel of `bits` bits to 8 bits by repeating its top bits.
uint8_t widen(unsigned value, int bits) {
    // For 5 bits the value is shifted left 3 and its top 3 bits fill the low end: 31 gives 248 | 7
    // = 255, and 16 gives 128 | 4 = 132. For 6 bits, 63 gives 252 | 3 = 255, so full intensity
    // stays full.
    return uint8_t((value << (8 - bits)) | (value >> (2 * bits - 8)));
}

}  // namespace

bool writeScreenPng(const char* path, const uint16_t* screen, bool rgb555) {
    std::FILE* file = std::fopen(path, "wb");
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng jumps back here when a later call fails. The branch then frees the structures, closes
    // the file and reports failure.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, kScreenWidth, kScreenHeight, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // One row of 3 bytes per pixel, reused for every line. The screen is read as rows of exactly
    // kScreenWidth pixels.
    std::vector<uint8_t> row(kScreenWidth * 3);
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) {
            const unsigned p = screen[y * kScreenWidth + x];
            uint8_t* rgb = &row[size_t(x) * 3];
            // In RGB555 red is bits 10 to 14 and green bits 5 to 9. In RGB565 red is bits 11 to 15
            // and green has six bits, 5 to 10. Blue is the low 5 bits in both.
            if (rgb555) {
                rgb[0] = widen((p >> 10) & 31, 5);
                rgb[1] = widen((p >> 5) & 31, 5);
            } else {
                rgb[0] = widen((p >> 11) & 31, 5);
                rgb[1] = widen((p >> 5) & 63, 6);
            }
            rgb[2] = widen(p & 31, 5);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // A failed close, such as a final flush that does not reach the disk, also counts as failure.
    return std::fclose(file) == 0;
}
