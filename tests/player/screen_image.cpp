// Screenshots read back with libpng, and expected pictures drawn with the
// hosts' text renderer.
#include "tests/player/screen_image.h"

#include <png.h>

#include <cstdio>
#include <stdexcept>

#include "game/platform/host/common/text_draw.h"

// Keeps the top 5 bits of red, 6 of green and 5 of blue. For example (200, 100, 50) gives 0xC800 |
// 0x0320 | 6 = 0xCB26, and (255, 255, 255) gives 0xFFFF.
uint16_t rgb565(int red, int green, int blue) {
    return uint16_t(((red & 0xF8) << 8) | ((green & 0xFC) << 3) | (blue >> 3));
}

void ScreenImage::text(int x, int y, uint8_t red, uint8_t green, uint8_t blue, const std::string& text) {
    char error[256];
    // The renderer is set up before every draw; its error text becomes the exception message.
    if (!textInit(error, sizeof error)) throw std::runtime_error(error);
    // A row pitch of 640 x 2 bytes matches the 16-bit pixels, and false picks the RGB565 layout
    // that rgb565 and the screenshots use.
    textDraw(pixels.data(), 640 * 2, false, x, y, red, green, blue, text.c_str(), int(text.size()));
}

ScreenImage readScreenshot(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) throw std::runtime_error(path + ": no screenshot");
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports read errors by jumping back here, so the structures and file are released
    // before throwing.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(file);
        throw std::runtime_error(path + ": not a PNG file");
    }
    png_init_io(png, file);
    png_read_info(png, info);
    // Only this exact format is read, so the 640 x 3 byte row buffer holds every row that
    // png_read_row writes.
    if (png_get_image_width(png, info) != 640 || png_get_image_height(png, info) != 480 ||
        png_get_color_type(png, info) != PNG_COLOR_TYPE_RGB || png_get_bit_depth(png, info) != 8) {
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(file);
        throw std::runtime_error(path + ": not a 640 x 480 RGB screenshot");
    }
    ScreenImage image;
    std::vector<uint8_t> row(640 * 3);
    for (int y = 0; y < 480; ++y) {
        png_read_row(png, row.data(), nullptr);
        // The screenshot widens each channel by repeating its top bits, so
        // the top bits are the 16-bit pixel's channels again.
        for (int x = 0; x < 640; ++x)
            image.pixels[size_t(y) * 640 + size_t(x)] = rgb565(row[size_t(x) * 3], row[size_t(x) * 3 + 1], row[size_t(x) * 3 + 2]);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return image;
}

// Scans rows top to bottom and each row left to right, so the reported pixel is the topmost, then
// leftmost. at() does no bounds check, so the rectangle must lie inside 640 x 480.
std::string firstDifference(const ScreenImage& a, const ScreenImage& b, int x0, int y0, int width, int height) {
    for (int y = y0; y < y0 + height; ++y)
        for (int x = x0; x < x0 + width; ++x)
            if (a.at(x, y) != b.at(x, y)) {
                char text[64];
                // For example "12,5: f800 vs 0000"; 64 bytes hold any two coordinates and two hex
                // pixels.
                std::snprintf(text, sizeof text, "%d,%d: %04x vs %04x", x, y, a.at(x, y), b.at(x, y));
                return text;
            }
    return "";
}
